/*
 * Collects log lines in one process-wide list and echoes some of them to stderr. The level
 * shortcuts all go through write(), which stores the entry first and then decides on the echo, so
 * the search methods also find lines that were never printed.
 */
#include "platform/Log.h"

#include <cstdio>
#include <set>

namespace pf {
namespace {
std::vector<LogEntry> g_entries;
bool g_verbose = false;
bool g_quiet = false;
std::size_t g_capacity = 100000;
std::set<std::string, std::less<>> g_warnedOnce;
}  // namespace

void Log::info(std::string_view t) { write(LogLevel::Info, t); }
void Log::warning(std::string_view t) { write(LogLevel::Warning, t); }
void Log::error(std::string_view t) { write(LogLevel::Error, t); }
void Log::warningOnce(std::string_view t) {
    // The set is separate from the entries, so a warning stays given even after its entry was
    // dropped.
    if (g_warnedOnce.emplace(t).second) write(LogLevel::Warning, t);
}

void Log::write(LogLevel level, std::string_view text) {
    // Half the list goes at once, so the shift is not paid on every line: with a capacity of 4,
    // the fifth line drops two and leaves three.
    if (g_entries.size() >= g_capacity && !g_entries.empty())
        g_entries.erase(g_entries.begin(), g_entries.begin() + static_cast<long>(g_entries.size() / 2));
    g_entries.push_back({level, std::string(text)});
    if (g_quiet) return;
    if (level == LogLevel::Info && !g_verbose) return;
    const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    // A string_view need not end in a null character, hence the explicit length.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
}

const std::vector<LogEntry>& Log::entries() { return g_entries; }
void Log::clear() {
    g_entries.clear();
    g_warnedOnce.clear();
}

bool Log::contains(std::string_view text, LogLevel level) {
    for (const auto& e : g_entries)
        if (e.level == level && e.text.find(text) != std::string::npos) return true;
    return false;
}
bool Log::contains(std::string_view text) {
    for (const auto& e : g_entries)
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}
int Log::count(std::string_view text) {
    int n = 0;
    for (const auto& e : g_entries)
        if (e.text.find(text) != std::string::npos) ++n;
    return n;
}
void Log::setVerbose(bool v) { g_verbose = v; }
void Log::setQuiet(bool q) { g_quiet = q; }
void Log::setCapacity(std::size_t n) { g_capacity = n ? n : 1; }

}  // namespace pf
