/*
 * Shows, resets and persists the lifetime counters. Most methods expand one shared field list with
 * a different macro, so a counter and its value text stay paired by name. Value texts are
 * rewritten each frame while the screen is open, but the question marks change only when
 * CheckQuestionMarkText is called.
 */
#include "game/state/AllStats.h"

#include <string>

#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/OwnerRecord.h"
#include "game/progression/LevelMechanics.h"
#include "game/state/FormatNumbers.h"
#include "game/upgrades/SkillTree.h"
#include "platform/NullSafe.h"
#include "platform/SceneObject.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Text.h"

namespace {

using pf::setShown;

// Counts are plain whole numbers; amounts use the big-number text; experience
// is kept in hundredths of what the player sees.
std::string ValueText(int v) { return pf::NumberFormat::integer(v); }
std::string ValueText(double v) { return FormatNumbers::FormatPoints(v); }
// The counter's type selects the overload, so changing a field's type also changes how it is
// displayed. An experience of 2.5 shows as 250.
std::string ValueText(float experience) {
    float shown = experience * 100.0f;
    return FormatNumbers::FormatPoints(static_cast<double>(shown));
}

}  // namespace

void AllStats::onFrame() {
    if (isInStats) RefreshValueTexts();
}

void AllStats::RefreshValueTexts() {
// A counter whose text is not set in the scene is skipped.
#define ALLSTATS_WRITE(type, name, value) \
    if (name##Text) name##Text->setText(ValueText(name));
#define GD_FIELD_AllStats ALLSTATS_WRITE
#include "game/Scripts/Saving/OwnerFields.inc"
#undef ALLSTATS_WRITE
}

void AllStats::CheckQuestionMarkText() {
// The gate is evaluated once per row, so exactly one of label and question mark is asked to show.
#define ALLSTATS_GATE(stem, gate)          \
    {                                      \
        const bool open = (gate);          \
        setShown(stem##_leftText, open);       \
        setShown(stem##_questionmark, !open);  \
    }
    ALLSTATS_GATED_ROWS(ALLSTATS_GATE)
#undef ALLSTATS_GATE
}

void AllStats::ResetStats() {
// Resets to the type's zero; the list's value column is ignored.
#define ALLSTATS_RESET(type, name, value) name = type{};
#define GD_FIELD_AllStats ALLSTATS_RESET
#include "game/Scripts/Saving/OwnerFields.inc"
#undef ALLSTATS_RESET
}

// Passes every scene pointer through the clone map, both the value texts and the gated rows'
// objects.
void AllStats::remapReferences(const pf::CloneMap& map) {
#define ALLSTATS_REMAP_TEXT(type, name, value) name##Text = map.fix(name##Text);
#define GD_FIELD_AllStats ALLSTATS_REMAP_TEXT
#include "game/Scripts/Saving/OwnerFields.inc"
#undef ALLSTATS_REMAP_TEXT
#define ALLSTATS_REMAP_ROW(stem, gate)                  \
    stem##_leftText = map.fix(stem##_leftText);         \
    stem##_questionmark = map.fix(stem##_questionmark);
    ALLSTATS_GATED_ROWS(ALLSTATS_REMAP_ROW)
#undef ALLSTATS_REMAP_ROW
}

// The owner name selects the record's fields and must match the one in SaveData.
void AllStats::LoadData(const GameData& data) {
    CopyStaticsFromRecord(data, "AllStats");
}

void AllStats::SaveData(GameData& data) {
    CopyStaticsToRecord(data, "AllStats");
}
