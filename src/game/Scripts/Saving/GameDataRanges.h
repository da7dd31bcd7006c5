#pragma once
// The range of every numeric field of the save record (GameDataRanges.def), and
// the one rule that applies it to a loaded record.
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "game/Scripts/Saving/GameData.h"

/// The values play can reach for one int, float or double field.
struct FieldRange {
    std::string_view name;
    double low;
    double high;
};

/// A bound that is no bound: the field keeps any value up to infinity.
inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

inline constexpr FieldRange kGameDataRanges[] = {
#define GD_RANGE(name, low, high) {#name, low, high},
#include "game/Scripts/Saving/GameDataRanges.def"
#undef GD_RANGE
};

/// The row of the named field, or none.
const FieldInfo* FindField(std::string_view name);

/// A field's value widened to double (bools as 0 or 1).
double FieldValue(const GameData& data, const FieldInfo& field);
/// Sets a field from a double, converted to its type (an int saturates at its limits, NaN gives 0).
void SetFieldValue(GameData& data, const FieldInfo& field, double value);

/// Brings every field outside its range to the nearest bound, with one warning
/// naming each. A NaN goes to the field's new-game value. Returns how many
/// fields were repaired.
int ClampRecordToRanges(GameData& data);
