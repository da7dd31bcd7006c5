#pragma once
// The save record: every value that outlives the application. Its fields, their
// order (the order of the save file's keys) and their new-game values come from
// GameDataFields.def.
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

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

/// One field of the record: its key, type, owning component and place in a record.
struct FieldInfo {
    std::string_view name;
    FieldType type;
    std::string_view owner;
    /// Byte offset of the field inside a GameData.
    std::size_t offset;
    /// False for an instance field of its owner, true for a static.
    bool isStatic;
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
#define GD_FIELD(owner, type, name, value) {#name, fieldTypeOf<type>(), #owner, offsetof(GameData, name), true},
#define GD_MEMBER(owner, type, name, value) {#name, fieldTypeOf<type>(), #owner, offsetof(GameData, name), false},
#include "game/Scripts/Saving/GameDataFields.def"
#undef GD_FIELD
#undef GD_MEMBER
}};

// The field rows address a record by offset.
static_assert(std::is_standard_layout_v<GameData>);

/// Calls fn with the row's field of the record, as a reference of its own type
/// (const when the record is).
template <class Record, class Fn>
void visitField(Record& record, const FieldInfo& field, Fn&& fn) {
    static_assert(std::is_same_v<std::remove_const_t<Record>, GameData>);
    using Byte = std::conditional_t<std::is_const_v<Record>, const char, char>;
    Byte* at = reinterpret_cast<Byte*>(&record) + field.offset;
    auto as = [at]<class T>(T*) -> auto& {
        return *reinterpret_cast<std::conditional_t<std::is_const_v<Record>, const T, T>*>(at);
    };
    switch (field.type) {
        case FieldType::Bool: fn(as(static_cast<bool*>(nullptr))); return;
        case FieldType::Int: fn(as(static_cast<int*>(nullptr))); return;
        case FieldType::Float: fn(as(static_cast<float*>(nullptr))); return;
        case FieldType::Double: fn(as(static_cast<double*>(nullptr))); return;
    }
}

/// Size in bytes of a field of the given kind.
constexpr std::size_t fieldSize(FieldType type) {
    switch (type) {
        case FieldType::Bool: return sizeof(bool);
        case FieldType::Int: return sizeof(int);
        case FieldType::Float: return sizeof(float);
        case FieldType::Double: return sizeof(double);
    }
    return 0;
}

static_assert(kGameDataFieldCount == 519, "the save record has 519 fields");
