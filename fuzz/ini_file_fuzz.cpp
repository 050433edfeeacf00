#include <cstdint>
#include <string>

#include "app/ini_file.h"
#include "fuzz_check.h"

using quvolo::IniFile;
using quvolo::fuzz::check;

// config.ini as a careless or hostile hand left it: every line kept as it was, and a key
// written is read back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    IniFile file = IniFile::parse(text);
    file.value("hosts", "trading");
    file.has_section("hosts");
    const std::string before = file.text();
    check(IniFile::parse(before).text() == before);
    file.set_value("基本配置", "版本号", "1.101");
    check(file.value("基本配置", "版本号") == "1.101");
    return 0;
}
