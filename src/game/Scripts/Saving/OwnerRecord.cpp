/*
 * Moves values between a save record and the owners' statics through one table of untyped
 * addresses, built from the same rows as the field table. Both copies run the same loop and differ
 * only in the direction of the assignment. visitField supplies each field's type, which turns the
 * address back into a typed static.
 */
#include "game/Scripts/Saving/OwnerRecord.h"

#include <type_traits>

#include "game/Scripts/Saving/GameData.h"
#include "game/front/Tutorial.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheEnding.h"
#include "game/progression/TheMine.h"
#include "game/state/AllStats.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/upgrades/SkillTree.h"

namespace {

// Every owner static has the type its row gives.
#define GD_FIELD(owner, type, name, value) static_assert(std::is_same_v<decltype(owner::name), type>);
// Instance fields expand to nothing here, as they have no static to check.
#define GD_MEMBER(owner, type, name, value)
#include "game/Scripts/Saving/GameDataFields.def"
#undef GD_FIELD
#undef GD_MEMBER

// Row by row with the field table: the owner's static, or none for an instance field.
void* const kStatics[] = {
#define GD_FIELD(owner, type, name, value) &owner::name,
#define GD_MEMBER(owner, type, name, value) nullptr,
#include "game/Scripts/Saving/GameDataFields.def"
#undef GD_FIELD
#undef GD_MEMBER
};
static_assert(std::size(kStatics) == kGameDataFieldCount);

template <class Record, class Copy>
void ForStatics(Record& data, std::string_view owner, Copy copy) {
    for (std::size_t i = 0; i < kGameDataFieldCount; ++i) {
        const FieldInfo& f = kGameDataFields[i];
        // An owner name that matches no row copies nothing and reports nothing.
        if (!kStatics[i] || (!owner.empty() && f.owner != owner)) continue;
        visitField(data, f, [&](auto& field) {
            using T = std::remove_cvref_t<decltype(field)>;
            // The cast relies on the assertions above, which hold each static to its row's type.
            copy(field, *static_cast<T*>(kStatics[i]));
        });
    }
}

}  // namespace

void CopyStaticsFromRecord(const GameData& data, std::string_view owner) {
    ForStatics(data, owner, [](const auto& field, auto& value) { value = field; });
}

void CopyStaticsToRecord(GameData& data, std::string_view owner) {
    ForStatics(data, owner, [](auto& field, const auto& value) { field = value; });
}

// An index past the table's end gives nullptr too, just like an instance field.
void* OwnerStaticAddress(std::size_t index) { return index < kGameDataFieldCount ? kStatics[index] : nullptr; }
