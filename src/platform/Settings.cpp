/*
 * Keeps typed settings in one map in memory and mirrors it to a text file. The first access loads
 * the file through ensureLoaded, and later reads are answered from the map. A setter checks its
 * input, asks store whether anything changed, and only then has flush write the whole map again.
 * The parser applies the same limits as the setters, so text made by writtenText can be read back.
 */
#include "platform/Settings.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <variant>

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace pf {
namespace {
// File format: one "key<TAB>i<TAB>value", "key<TAB>f<TAB>value" or
// "key<TAB>s<TAB>value" a line, after a first line "delvmoor-settings 1". Keys
// are free text without tab or newline; texts have no control characters.
constexpr const char* kHeader = "delvmoor-settings 1";
// The file holds a few dozen short lines; anything larger is not ours.
constexpr std::size_t kFileLimit = std::size_t{1} << 20;

using Values = std::map<std::string, std::variant<int, float, std::string>>;

// The flag tells "not read yet" from "read and empty", so a missing file is not looked for at each
// access.
struct Store {
    bool loaded = false;
    Values values;
};
Store g;

// A tab in a key would shift the fields of its line and a newline would split it, so neither could
// be read back.
bool validKey(const std::string& k) { return !k.empty() && k.find_first_of("\t\n\r") == std::string::npos; }

bool validText(const std::string& t) {
    // Read as unsigned so that the bytes of UTF-8 text, 0x80 and above, do not come out negative
    // and fail the test against the space.
    for (unsigned char ch : t)
        if (ch < ' ' || ch == 0x7f) return false;
    return true;
}

void ensureLoaded() {
    if (!g.loaded) Settings::reload();
}

// One stored value from one line; false for a line that cannot be read.
bool parseLine(const std::string& line, Values& out) {
    auto t1 = line.find('\t');
    if (t1 == std::string::npos) return false;
    auto t2 = line.find('\t', t1 + 1);
    // The second tab must sit exactly two places after the first, leaving one character for the
    // kind. In "volume<TAB>i<TAB>7" the tabs are at 6 and 8 and the kind is at 7.
    if (t2 == std::string::npos || t2 != t1 + 2) return false;
    std::string key = line.substr(0, t1);
    char kind = line[t1 + 1];
    std::string val = line.substr(t2 + 1);
    if (!validKey(key)) return false;
    const char* first = val.data();
    const char* last = val.data() + val.size();
    if (kind == 'i') {
        int v = 0;
        auto r = std::from_chars(first, last, v);
        // The number must fill the whole field: "7x" stops before the end and is refused, as is a
        // value too large for int.
        if (r.ec != std::errc() || r.ptr != last) return false;
        out[key] = v;
        return true;
    }
    if (kind == 'f') {
        float v = 0;
        auto r = std::from_chars(first, last, v);
        // from_chars accepts "inf" and "nan", so those need a test of their own.
        if (r.ec != std::errc() || r.ptr != last || !std::isfinite(v)) return false;
        out[key] = v;
        return true;
    }
    if (kind == 's') {
        if (!validText(val)) return false;
        // When a key appears on several lines, the last readable one wins.
        out[key] = val;
        return true;
    }
    return false;
}

// Every line that can be read; a bad line is dropped alone, so one odd value
// does not cost the player the rest of their settings.
Values parse(const std::string& text, const std::string& path) {
    Values out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The header is skipped only as the first line. If it differs, it is reported as a bad
        // line and the rest is still read.
        if (number == 1 && line == kHeader) continue;
        if (line.empty()) continue;
        if (!parseLine(line, out))
            Log::warning("Stored settings could not be read at line " + std::to_string(number) + " of " + path +
                         "; that line was dropped");
    }
    return out;
}

// Stores a value; true when it differs from what was stored.
template <class T>
bool store(const std::string& key, T value) {
    auto it = g.values.find(key);
    if (it != g.values.end()) {
        // Null when the stored value has another type, so replacing int 1 with float 1 counts as a
        // change.
        const T* old = std::get_if<T>(&it->second);
        if (old && *old == value) return false;
    }
    g.values[key] = value;
    return true;
}
}  // namespace

std::string Settings::path() { return Files::combine(Application::configPath(), "settings.txt"); }

void Settings::reload() {
    // Set before reading, so a failed read leaves an empty map that counts as loaded and is not
    // tried again by ensureLoaded.
    g.loaded = true;
    g.values.clear();
    std::string p = path();
    // No file is a normal state and gives no warning.
    if (!Files::exists(p)) return;
    ReadResult in = Files::read(p, kFileLimit);
    if (!in) {
        Log::warning("Stored settings could not be read and were reset: " + p + "\n" + in.error);
        return;
    }
    g.values = parse(*in.text, p);
}

// Replaces the values in memory without touching the file. Marking them as loaded keeps the next
// access from reading the file over them.
void Settings::readText(const std::string& text) {
    g.loaded = true;
    g.values = parse(text, "the given text");
}

std::string Settings::writtenText() {
    ensureLoaded();
    std::string out = std::string(kHeader) + "\n";
    char buf[64];
    // The map is sorted by key, so equal values give the same text whatever order they were set
    // in.
    for (auto& [k, v] : g.values) {
        if (std::holds_alternative<int>(v)) {
            out += k + "\ti\t" + std::to_string(std::get<int>(v)) + "\n";
        } else if (std::holds_alternative<float>(v)) {
            // Without a precision, to_chars writes the shortest text that reads back as the same
            // float, and it ignores the locale. It adds no terminating zero, so r.ptr marks the
            // end.
            auto r = std::to_chars(buf, buf + sizeof buf, std::get<float>(v));
            out += k + "\tf\t" + std::string(buf, r.ptr) + "\n";
        } else {
            out += k + "\ts\t" + std::get<std::string>(v) + "\n";
        }
    }
    return out;
}

bool Settings::flush() {
    // Also loads the file if nothing has yet, so an early flush does not replace it with an empty
    // map.
    const std::string out = writtenText();
    std::string dir = Application::configPath();
    if (!Files::createDirectory(dir)) {
        Log::warning("Stored settings could not be written to " + dir);
        return false;
    }
    IoResult r = Files::writeAtomic(path(), out);
    if (!r) Log::warning("Stored settings could not be written: " + r.error);
    return r.ok;
}

// True for a value of any type, so a getter may still return its fallback for a key that exists.
bool Settings::hasKey(const std::string& key) {
    ensureLoaded();
    return g.values.count(key) != 0;
}

int Settings::getInt(const std::string& key, int fallback) {
    ensureLoaded();
    auto it = g.values.find(key);
    if (it == g.values.end()) return fallback;
    // Types are not converted: a value stored as float gives the fallback here, even if it is
    // whole.
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

float Settings::getFloat(const std::string& key, float fallback) {
    ensureLoaded();
    auto it = g.values.find(key);
    if (it == g.values.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) {
    ensureLoaded();
    auto it = g.values.find(key);
    if (it == g.values.end()) return fallback;
    if (auto* t = std::get_if<std::string>(&it->second)) return *t;
    return fallback;
}

void Settings::setString(const std::string& key, const std::string& value) {
    ensureLoaded();
    // A bad key or text is ignored without a warning, and the old value stays.
    if (!validKey(key) || !validText(value)) return;
    // The new value stays in memory even when the write fails; flush logs that and its result is
    // not used here.
    if (store(key, value)) flush();
}

void Settings::setInt(const std::string& key, int value) {
    ensureLoaded();
    if (!validKey(key)) return;
    // Unchanged values are not written: the volumes are set again at every start.
    if (store(key, value)) flush();
}

void Settings::setFloat(const std::string& key, float value) {
    ensureLoaded();
    // NaN never equals itself, so it would count as changed at each call, and parseLine would drop
    // it on the next load.
    if (!validKey(key) || !std::isfinite(value)) return;
    if (store(key, value)) flush();
}

void Settings::deleteKey(const std::string& key) {
    ensureLoaded();
    // erase returns how many entries it removed, so an unknown key causes no write.
    if (g.values.erase(key)) flush();
}

void Settings::deleteAll() {
    ensureLoaded();
    if (g.values.empty()) return;
    g.values.clear();
    // Leaves a file that holds only the header line.
    flush();
}

}  // namespace pf
