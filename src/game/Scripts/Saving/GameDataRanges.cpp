#include "game/Scripts/Saving/GameDataRanges.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "platform/Log.h"

namespace {

std::string text(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The value within [low, high] for a loaded value, or the new-game value for a NaN.
template <class T>
T clampTo(T v, double low, double high, T newGame) {
    if constexpr (std::is_same_v<T, int>) {
        const double lo = std::ceil(low), hi = std::floor(high);
        if (v < lo) return static_cast<int>(lo);
        if (v > hi && hi < static_cast<double>(std::numeric_limits<int>::max())) return static_cast<int>(hi);
        return v;
    } else {
        // Bounds in the field's own precision, so a repaired value is inside them at the next load.
        const T lo = static_cast<T>(low), hi = static_cast<T>(high);
        // A NaN is nowhere near a bound: the field starts over from its new-game value.
        if (std::isnan(v)) return newGame;
        return v < lo ? lo : v > hi ? hi : v;
    }
}

bool repair(GameData& d, const FieldInfo& field, const FieldRange& range) {
    static const GameData fresh;
    bool changed = false;
    visitField(fresh, field, [&](const auto& newGame) {
        visitField(d, field, [&](auto& value) {
            using T = std::remove_reference_t<decltype(value)>;
            if constexpr (!std::is_same_v<T, bool>) {
                const T before = value;
                const T after = clampTo<T>(before, range.low, range.high, static_cast<T>(newGame));
                // Compared by value: a NaN that stays NaN never does, and a NaN is always repaired.
                if (after == before) return;
                value = after;
                changed = true;
                pf::Log::warning("Save file value " + std::string(range.name) + " = " +
                                 text(static_cast<double>(before)) + " is outside " + text(range.low) + ".." +
                                 text(range.high) + "; using " + text(static_cast<double>(after)));
            }
        });
    });
    return changed;
}

}  // namespace

const FieldInfo* FindField(std::string_view name) {
    for (const FieldInfo& f : kGameDataFields)
        if (f.name == name) return &f;
    return nullptr;
}

double FieldValue(const GameData& d, const FieldInfo& field) {
    double out = 0;
    visitField(d, field, [&](const auto& value) { out = static_cast<double>(value); });
    return out;
}

void SetFieldValue(GameData& d, const FieldInfo& field, double v) {
    visitField(d, field, [&](auto& value) {
        using T = std::remove_reference_t<decltype(value)>;
        if constexpr (std::is_same_v<T, bool>) {
            value = v != 0;
        } else if constexpr (std::is_same_v<T, int>) {
            constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
            value = std::isnan(v) ? 0 : static_cast<int>(std::fmin(std::fmax(v, lo), hi));
        } else {
            value = static_cast<T>(v);
        }
    });
}

int ClampRecordToRanges(GameData& d) {
    int repaired = 0;
    for (const FieldRange& range : kGameDataRanges) {
        const FieldInfo* field = FindField(range.name);
        if (field && repair(d, *field, range)) ++repaired;  // a test checks that every row names a field
    }
    return repaired;
}
