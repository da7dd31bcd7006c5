#pragma once
// The save record: every value that outlives the application. Its fields, their
// order (the order of the save file's keys) and their new-game values come from
// GameDataFields.def.
#include <array>
#include <cstddef>
#include <string_view>

class GameData {
public:
#define GD_FIELD(owner, type, name, value) type name = value;
#define GD_MEMBER GD_FIELD
#include "game/Scripts/Saving/GameDataFields.def"
#undef GD_FIELD
#undef GD_MEMBER

    /// A record with the new-game values.
    GameData() { SkillTreeSaves(); }

    /// Sets the upgrade-tree block to its new-game values.
    void SkillTreeSaves();

    bool operator==(const GameData&) const = default;
};

/// Field kinds as they appear in the save file.
enum class FieldType { Bool, Int, Float, Double };

template <class T>
constexpr FieldType fieldTypeOf();
template <> constexpr FieldType fieldTypeOf<bool>() { return FieldType::Bool; }
template <> constexpr FieldType fieldTypeOf<int>() { return FieldType::Int; }
template <> constexpr FieldType fieldTypeOf<float>() { return FieldType::Float; }
template <> constexpr FieldType fieldTypeOf<double>() { return FieldType::Double; }

/// One field of the record: its key, type and owning component.
struct FieldInfo {
    std::string_view name;
    FieldType type;
    std::string_view owner;
};

inline constexpr std::size_t kGameDataFieldCount = 0
#define GD_FIELD(owner, type, name, value) +1
#define GD_MEMBER GD_FIELD
#include "game/Scripts/Saving/GameDataFields.def"
#undef GD_FIELD
#undef GD_MEMBER
    ;

/// Every field in declaration order.
inline constexpr std::array<FieldInfo, kGameDataFieldCount> kGameDataFields{{
#define GD_FIELD(owner, type, name, value) {#name, fieldTypeOf<type>(), #owner},
#define GD_MEMBER GD_FIELD
#include "game/Scripts/Saving/GameDataFields.def"
#undef GD_FIELD
#undef GD_MEMBER
}};

static_assert(kGameDataFieldCount == 519, "the save record has 519 fields");
