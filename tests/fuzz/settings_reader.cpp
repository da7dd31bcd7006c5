// libFuzzer target for the stored-settings reader: any text is read line by
// line without a crash; what is kept writes a text that reads back to the same
// text, and no float read is ever infinite or NaN.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/Log.h"
#include "platform/Settings.h"

namespace {
[[noreturn]] void fail(const char* what, const std::string& a, const std::string& b) {
    std::fprintf(stderr, "%s\n--- first ---\n%s\n--- second ---\n%s\n", what, a.c_str(), b.c_str());
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pf::Log::setQuiet(true);
    pf::Log::clear();
    pf::Settings::readText(std::string(reinterpret_cast<const char*>(data), size));
    const std::string first = pf::Settings::writtenText();
    pf::Settings::readText(first);
    const std::string second = pf::Settings::writtenText();
    if (first != second) fail("the written settings do not read back to the same text", first, second);
    // Every float kept is a number the mixer and the frame can use.
    std::istringstream lines(second);
    std::string line;
    while (std::getline(lines, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos || line.compare(tab, 3, "\tf\t") != 0) continue;
        if (!std::isfinite(pf::Settings::getFloat(line.substr(0, tab), 0.0f)))
            fail("a float setting is not finite", line, second);
    }
    return 0;
}
