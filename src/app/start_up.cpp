/*
 * Picks which config.ini to read and turns it into the hosts every query uses. When the file names
 * no hosts, it falls back to a built-in demo marketplace. The returned HostSetup carries a note
 * for the user whenever that fallback, or an unusable entry, changes what queries will reach.
 */
#include "app/start_up.h"

#include <cstdlib>

#include "app/host_config.h"
#include "app/ini_file.h"
#include "demo/demo_marketplace.h"

namespace quvolo {

std::filesystem::path choose_config_path(
    const std::filesystem::path& program_dir,
    const std::optional<std::filesystem::path>& explicit_path) {
    // An explicit path wins even over the environment. An empty QUVOLO_CONFIG counts as unset, so
    // "QUVOLO_CONFIG=" still falls through to program_dir/config.ini.
    if (explicit_path) {
        return *explicit_path;
    }
    if (const char* from_environment = std::getenv("QUVOLO_CONFIG");
        from_environment && *from_environment) {
        return from_environment;
    }
    return program_dir / "config.ini";
}

HostSetup set_up_hosts(const std::filesystem::path& config_file) {
    std::string problem;
    // A file that cannot be read becomes an empty IniFile, so configured_hosts finds nothing and
    // the demo path runs; `problem` keeps the reason for the note.
    const IniFile config = IniFile::load(config_file, problem).value_or(IniFile());
    if (auto hosts = configured_hosts(config)) {
        std::string note;
        for (const auto& key : unusable_host_keys(config)) {
            note += (note.empty() ? "config.ini 的 [hosts] 一节中这些服务没有可用的 http:// 地址，"
                                    "相应的查询会得到空结果："
                                  : "、") +
                    key;
        }
        return {std::move(*hosts), nullptr, note};
    }
    std::shared_ptr<demo::DemoMarketplace> demo = demo::DemoMarketplace::start({});
    // With no configured hosts and no demo, the setup has empty hosts and no demo, so every query
    // answers empty.
    if (!demo) {
        return {{},
                nullptr,
                (problem.empty() ? "没有配置服务器地址" : "配置文件未读取（" + problem + "）") +
                    "，演示市场也无法启动：所有查询都会得到空结果。"};
    }
    const std::string base = demo->base_url();
    const std::string why = problem.empty() ? "没有配置服务器地址（config.ini 的 [hosts] 一节）"
                                            : "配置文件未读取（" + problem + "）";
    // Ownership of the demo moves into the setup, beside hosts built from its base URL.
    return {hosts_all_at(base), std::move(demo),
            "演示市场：" + why + "，已在 " + base + " 启动内置的演示市场。"};
}

}  // namespace quvolo
