/*
 * Starts the updater as a process of its own, passing it the publisher host and the config.ini
 * path through its environment. An installed updater is used if there is one; otherwise the
 * carried program is written to disk and made executable. merged_environment builds the child's
 * environment from this process's own. launch_detached spawns the child in a new session and reaps
 * it on a background thread, and start_updater ties the steps together.
 */
#include "app/updater_launch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <thread>

#include "app/program_files.h"
#include "embedded.h"
#include "files/replace_file.h"

extern char** environ;

namespace quvolo {

std::optional<std::filesystem::path> write_updater(const std::filesystem::path& folder) {
    // Replacing a running updater is safe: the old one keeps its file until it exits.
    const auto target = updater_path(folder);
    std::string ignored_reason;
    // The reason for a failed write is dropped; the caller only sees nullopt.
    if (!write_file_replacing(target.string(), updater_program(), ignored_reason)) {
        return std::nullopt;
    }
    using std::filesystem::perms;
    std::error_code error;
    // Adds the execute bits for owner, group and others and keeps the existing bits; if this
    // fails, the result is nullopt even though the file was written.
    std::filesystem::permissions(target, perms::owner_exec | perms::group_exec | perms::others_exec,
                                 std::filesystem::perm_options::add, error);
    return error ? std::nullopt : std::optional(target);
}

std::vector<std::string> merged_environment(
    const char* const* base, const std::vector<std::pair<std::string, std::string>>& extra) {
    std::vector<std::string> environment;
    // `base` must end with a null pointer, as environ does.
    for (const char* const* entry = base; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        // Matching on "NAME=" rather than the bare name means an extra QUVOLO_CONFIG drops
        // QUVOLO_CONFIG=... but keeps a variable such as QUVOLO_CONFIG_X.
        const auto overridden = std::ranges::any_of(
            extra, [&](const auto& variable) { return text.starts_with(variable.first + "="); });
        // A variable set twice is read as its first setting: the handed-over one must be the only.
        if (!overridden) {
            environment.emplace_back(text);
        }
    }
    // The extra variables follow the inherited ones, in the order given.
    for (const auto& [name, value] : extra) {
        environment.push_back(name + "=" + value);
    }
    return environment;
}

bool launch_detached(const std::filesystem::path& program,
                     const std::vector<std::pair<std::string, std::string>>& extra_environment) {
    std::vector<std::string> environment = merged_environment(environ, extra_environment);
    std::vector<char*> envp;
    // envp points into the strings of `environment`, which is not resized after this loop and
    // lives until posix_spawn has returned.
    for (auto& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string program_text = program.string();
    char* argv[] = {program_text.data(), nullptr};

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // POSIX_SPAWN_SETSID starts the child in a session of its own, apart from this process's
    // session and controlling terminal.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    // posix_spawn, unlike posix_spawnp, does not search PATH: the path is used as given, so a
    // relative path is taken from the current directory.
    const int failed = posix_spawn(&child, argv[0], nullptr, &attributes, argv, envp.data());
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        return false;
    }
    // Reaped on a thread of its own so that the window never waits and no zombie is left.
    std::thread([child] {
        int status = 0;
        ::waitpid(child, &status, 0);
    }).detach();
    return true;
}

bool start_updater(const ProgramFolders& folders, const Hosts& hosts) {
    // The carried updater is written only when no installed one was found.
    const auto path =
        folders.installed_updater ? folders.installed_updater : write_updater(folders.files);
    return path && launch_detached(*path, {{"QUVOLO_PUBLISHER", hosts.publisher},
                                           {"QUVOLO_CONFIG", config_path(folders.files).string()}});
}

}  // namespace quvolo
