#include "game/Scripts/Saving/GameDataJson.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/Log.h"

namespace {
using ordered = nlohmann::ordered_json;
using json = nlohmann::json;

void put(ordered::object_t& obj, const char* key, bool v) { obj.emplace_back(key, v); }
void put(ordered::object_t& obj, const char* key, int v) { obj.emplace_back(key, v); }
// JSON has no number for infinity or NaN, and a counter that grows without bound
// reaches infinity: such a value is written as one of these strings, which the
// reader takes back for float and double fields only.
constexpr const char* kPositiveInfinity = "Infinity";
constexpr const char* kNegativeInfinity = "-Infinity";
constexpr const char* kNotANumber = "NaN";

const char* nonFiniteText(double v) {
    if (std::isnan(v)) return kNotANumber;
    return v > 0 ? kPositiveInfinity : kNegativeInfinity;
}

void putReal(ordered::object_t& obj, const char* key, double v) {
    if (std::isfinite(v)) {
        obj.emplace_back(key, v);
        return;
    }
    const char* text = nonFiniteText(v);
    pf::Log::warning(std::string("Save record field ") + key + " is not a finite number; written as \"" + text +
                     "\"");
    obj.emplace_back(key, text);
}

// A float widened to double prints the digits that give back the same float.
void put(ordered::object_t& obj, const char* key, float v) { putReal(obj, key, static_cast<double>(v)); }
void put(ordered::object_t& obj, const char* key, double v) { putReal(obj, key, v); }

[[noreturn]] void fail(const char* key, const char* what) {
    throw std::runtime_error(std::string("The value of \"") + key + "\" " + what);
}

void get(const json& j, const char* key, bool& out) {
    if (!j.is_boolean()) fail(key, "is not a bool.");
    out = j.get<bool>();
}

void get(const json& j, const char* key, int& out) {
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) fail(key, "is out of range for an int.");
        out = static_cast<int>(v);
    } else if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            fail(key, "is out of range for an int.");
        out = static_cast<int>(v);
    } else {
        fail(key, "is not an integer.");
    }
}

// The value of a non-finite float or double, written as its string; none for any other string.
template <class T>
std::optional<T> nonFinite(const std::string& s) {
    if (s == kPositiveInfinity) return std::numeric_limits<T>::infinity();
    if (s == kNegativeInfinity) return -std::numeric_limits<T>::infinity();
    if (s == kNotANumber) return std::numeric_limits<T>::quiet_NaN();
    return std::nullopt;
}

double number(const json& j, const char* key) {
    if (!j.is_number()) fail(key, "is not a number.");
    double v = j.get<double>();
    // A number too large for a double is not what the writer writes.
    if (!std::isfinite(v)) fail(key, "is out of range.");
    return v;
}

template <class T>
bool getNonFinite(const json& j, T& out) {
    if (!j.is_string()) return false;
    std::optional<T> v = nonFinite<T>(j.get_ref<const std::string&>());
    if (v) out = *v;
    return v.has_value();
}

void get(const json& j, const char* key, float& out) {
    if (j.is_string()) {
        if (!getNonFinite(j, out)) fail(key, "is not a number.");
        return;
    }
    double v = number(j, key);
    if (std::fabs(v) > static_cast<double>(FLT_MAX)) fail(key, "is out of range for a float.");
    out = static_cast<float>(v);
}

void get(const json& j, const char* key, double& out) {
    if (j.is_string()) {
        if (!getNonFinite(j, out)) fail(key, "is not a number.");
        return;
    }
    out = number(j, key);
}
}  // namespace

std::string GameDataToJson(const GameData& data) {
    ordered j = ordered::object();
    auto& obj = j.get_ref<ordered::object_t&>();
    obj.reserve(kGameDataFieldCount);
    for (const FieldInfo& f : kGameDataFields) {
        const std::string key(f.name);
        visitField(data, f, [&](const auto& value) { put(obj, key.c_str(), value); });
    }
    return j.dump(2, ' ', true);
}

GameData GameDataFromJson(std::string_view text) {
    json j;
    try {
        j = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        throw std::runtime_error(e.what());
    }
    if (j.is_null()) throw std::runtime_error("The save file holds no record.");
    if (!j.is_object()) throw std::runtime_error("The save file does not hold a JSON object.");
    GameData data;
    const auto end = j.end();
    std::size_t keysFound = 0;
    for (const FieldInfo& f : kGameDataFields) {
        const std::string key(f.name);
        auto it = j.find(key);
        if (it == end) continue;
        visitField(data, f, [&](auto& value) { get(*it, key.c_str(), value); });
        ++keysFound;
    }
    // An object without a single key of the record is no save, and taking it for
    // a new game would let the next verification copy that over the backup.
    if (keysFound == 0) throw std::runtime_error("The save file holds none of the record's keys.");
    return data;
}
