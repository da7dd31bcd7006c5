#include "game/Scripts/Saving/GameState.h"

#include <string>
#include <type_traits>

#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/GameStateOwners.inc"
#include "game/Scripts/Saving/OwnerRecord.h"
#include "platform/text/Culture.h"

namespace {

// The start value of every unsaved static, one constant each, and a row that
// pairs the static with it. One assignment per type copies a row.
#define GS_FIELD(owner, type, name, ...) const std::add_const_t<type> kStart_##owner##_##name = __VA_ARGS__;
#include "game/Scripts/Saving/GameStateFields.def"
#undef GS_FIELD

template <class T>
void AssignFrom(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

struct StartRow {
    void* field;
    const void* start;
    void (*assign)(void*, const void*);
};

const StartRow kStartRows[] = {
#define GS_FIELD(owner, type, name, ...) {&owner::name, &kStart_##owner##_##name, &AssignFrom<type>},
#include "game/Scripts/Saving/GameStateFields.def"
#undef GS_FIELD
};

// Statics declared from lists of their own: the tree's current prices, the
// language flags and the shared texts.
double* const kTreePrices[] = {
#define TREE_UPGRADE(stem, price, ...) &SkillTree::price,
#include "game/upgrades/economy/UpgradeCatalogue.def"
#undef TREE_UPGRADE
};
bool* const kLanguageFlags[] = {
#define GS_FLAG(e, code, name, flag, flagObject) &LocalizationScript::flag,
    DELVMOOR_LANGUAGES(GS_FLAG)
#undef GS_FLAG
};
std::string* const kSharedTexts[] = {
#define GS_TEXT(name, byNoChangeStrings) &LocalizationScript::name,
    LOCALIZATION_SHARED_TEXTS(GS_TEXT)
#undef GS_TEXT
};

}  // namespace

void ResetAllGameState() {
    for (const StartRow& row : kStartRows) row.assign(row.field, row.start);
    for (double* price : kTreePrices) *price = 0;
    for (bool* flag : kLanguageFlags) *flag = false;
    for (std::string* text : kSharedTexts) text->clear();

    // The number formats' culture is read from the device once and kept; a
    // culture set for one game (or test) must not stay for the next.
    pf::Culture::resetCurrent();

    // The saved statics take a new game's values; instance fields start fresh
    // with every new owner object.
    CopyStaticsFromRecord(GameData{});
}
