#include "game/Scripts/Saving/GameDataJson.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {
using ordered = nlohmann::ordered_json;
using json = nlohmann::json;

void put(ordered::object_t& obj, const char* key, bool v) { obj.emplace_back(key, v); }
void put(ordered::object_t& obj, const char* key, int v) { obj.emplace_back(key, v); }
// A float widened to double prints the digits that give back the same float.
void put(ordered::object_t& obj, const char* key, float v) { obj.emplace_back(key, static_cast<double>(v)); }
void put(ordered::object_t& obj, const char* key, double v) { obj.emplace_back(key, v); }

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

double number(const json& j, const char* key) {
    if (!j.is_number()) fail(key, "is not a number.");
    double v = j.get<double>();
    if (!std::isfinite(v)) fail(key, "is out of range.");
    return v;
}

void get(const json& j, const char* key, float& out) {
    double v = number(j, key);
    if (std::fabs(v) > static_cast<double>(FLT_MAX)) fail(key, "is out of range for a float.");
    out = static_cast<float>(v);
}

void get(const json& j, const char* key, double& out) { out = number(j, key); }
}  // namespace

std::string GameDataToJson(const GameData& data) {
    ordered j = ordered::object();
    auto& obj = j.get_ref<ordered::object_t&>();
    obj.reserve(kGameDataFieldCount);
#define GD_FIELD(owner, type, name, value) put(obj, #name, data.name);
#define GD_MEMBER GD_FIELD
#include "game/Scripts/Saving/GameDataFields.def"
#undef GD_FIELD
#undef GD_MEMBER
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
#define GD_FIELD(owner, type, name, value) \
    if (auto it = j.find(#name); it != end) get(*it, #name, data.name);
#define GD_MEMBER GD_FIELD
#include "game/Scripts/Saving/GameDataFields.def"
#undef GD_FIELD
#undef GD_MEMBER
    return data;
}
