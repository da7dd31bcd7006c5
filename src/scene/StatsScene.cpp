// The statistics frame of the hub (opened by the hub, which sets
// AllStats.isInStats) and the ledger's counter texts for the run screen and
// the hub bar, which those screens place in their own layouts.
#include <string>
#include <string_view>

#include "game/localization/LocalizationScript.h"
#include "game/state/AllStats.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/StatsColumn.h"
#include "platform/Log.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "game/ObjectNames.h"
#include "scene/SceneParts.h"

namespace scene {

namespace {

struct StatRow {
    const char* counter;
};

// In the order of the screen: talent rows, global rows, rock rows.
constexpr StatRow kRows[] = {
    {"potionsDrank"},
    {"chestsOpened"},
    {"goldenChestsOpened"},
    {"theMine2XTriggers"},
    {"theMineDoubleTriggers"},
    {"inflateBurstTriggers"},
    {"hammersSpawned"},
    {"midasTouchSessions"},
    {"zeusTriggers"},
    {"energiDrinksDrank"},
    {"flowersSpawned"},
    {"campfiresSpawned"},
    {"d100Rolls"},
    {"miningSessions"},
    {"timeSpentMining"},
    {"totalRocksSpawned"},
    {"totalRockMined"},
    {"pickaxesSpawned"},
    {"pickaxeHits"},
    {"totalLevelUps"},
    {"doubleXPGained"},
    {"doubleOreGained"},
    {"doublePickaxePowerHits"},
    {"instaMinePickaxeHits"},
    {"lightningStrikes"},
    {"dynamiteExplosions"},
    {"plazmaBallsSpawned"},
    {"oresMined"},
    {"barsCrafted"},
    {"bardMinedTHEMINE"},
    {"experienceGained"},
    {"goldChunkMined"},
    {"fullGoldMined"},
    {"copperChunkMined"},
    {"fullCopperMined"},
    {"ironChunkMined"},
    {"fullIronMined"},
    {"cobaltChunkMined"},
    {"fullCobaltMined"},
    {"uraniumChunkMined"},
    {"fullUraniumMined"},
    {"ismiumChunkMined"},
    {"fullIsmiumMined"},
    {"iridiumChunkMined"},
    {"fullIridiumMined"},
    {"painiteChunkMined"},
    {"fullPainiteMined"},
};
static_assert(std::size(kRows) == 47);
constexpr int kTalentRows = 13;
// The frame and its three columns, in canvas units (pixels of a 1080-high screen).
constexpr float kFrameWidth = 1400;
constexpr float kFrameHeight = 980;
constexpr float kColumnWidth = kFrameWidth / 3;
constexpr float kLabelWidth = 322;
constexpr float kValueWidth = 118;
constexpr float kRowHeight = 34;
// A label's element holds three lines; the column spaces the rows by the lines they show.
constexpr float kLabelLines = 94;
// The smallest size a player reads at 800 x 600.
constexpr float kFontSize = 25;
constexpr int kGlobalRows = 18;

// Rows whose label object name differs from the counter name.
std::string RowStem(std::string_view counter) {
    if (counter == "theMine2XTriggers") return "theMine2XTriggered";
    if (counter == "theMineDoubleTriggers") return "theMineDoubleTriggered";
    if (counter == "inflateBurstTriggers") return "inflateBurstTriggered";
    return std::string(counter);
}

pf::Text& addText(pf::Scene& s, const std::string& name, SceneObject* parent, pf::Vec2 pos, pf::Vec2 size,
                  std::string content, float fontSize, pf::HAlign align) {
    SceneObject& o = s.create(name, parent);
    o.setLocalPosition({pos.x, pos.y, 0});
    o.addComponent<pf::RectArea>(size);
    pf::Text& t = o.addComponent<pf::Text>(std::move(content), fontSize);
    t.hAlign = align;
    t.vAlign = pf::VAlign::Middle;
    return t;
}

// Binds the value text and, for gated rows, the label and question mark.
void bindRow(AllStats& stats, const std::string& counter, pf::Text* value, SceneObject* label,
             SceneObject* questionMark) {
    bool bound = false;
#define BIND_VALUE(type, name, v) \
    if (counter == #name) {       \
        stats.name##Text = value; \
        bound = true;             \
    }
#define GD_FIELD_AllStats BIND_VALUE
#include "game/Scripts/Saving/OwnerFields.inc"
#undef BIND_VALUE
    const std::string stem = RowStem(counter);
    bool gated = false;
#define BIND_GATE(rowStem, gate)               \
    if (stem == #rowStem) {                    \
        stats.rowStem##_leftText = label;      \
        stats.rowStem##_questionmark = questionMark; \
        gated = true;                          \
    }
    ALLSTATS_GATED_ROWS(BIND_GATE)
#undef BIND_GATE
    if (!bound) pf::Log::error("Statistics row without a counter: " + counter);
    if (!gated && questionMark) questionMark->setActive(false);
}

// The localization writes each row's label in the current language.
void bindLabel(LocalizationScript* loc, const std::string& stem, pf::Text* label) {
    if (!loc) return;
#define BIND_LABEL(field, rowStem) \
    if (stem == #rowStem) {        \
        loc->field = label;        \
        return;                    \
    }
    LOCALIZATION_STATS_LABELS(BIND_LABEL)
#undef BIND_LABEL
    pf::Log::error("Statistics row without a label text: " + stem);
}

}  // namespace

SceneObject& buildStatsScreen(pf::Scene& s) {
    SceneObject* owner = s.findAny(object_names::kAllStats);
    AllStats* stats = owner ? owner->getComponent<AllStats>() : nullptr;
    SceneObject* locObject = s.findAny(object_names::kLocalizationScript);
    LocalizationScript* loc = locObject ? locObject->getComponent<LocalizationScript>() : nullptr;

    SceneObject& frame = s.create(object_names::kStatsFrame);
    // As wide as a 4:3 screen shows, so it is never scaled below its texts' size.
    frame.addComponent<pf::RectArea>(pf::Vec2{kFrameWidth, kFrameHeight});
    // Opaque: the hub's screen must not show through the rows.
    frame.addComponent<pf::Image>("", pf::Color{0.09f, 0.08f, 0.11f, 1});

    const float columnX[] = {-kColumnWidth, 0, kColumnWidth};
    pf::Text* LocalizationScript::*headings[] = {
#define HEADING_FIELD(field, objectName) &LocalizationScript::field,
        LOCALIZATION_STATS_HEADINGS(HEADING_FIELD)
#undef HEADING_FIELD
    };
    const char* headingNames[] = {
#define HEADING_NAME(field, objectName) objectName,
        LOCALIZATION_STATS_HEADINGS(HEADING_NAME)
#undef HEADING_NAME
    };
    for (int c = 0; c < 3; ++c) {
        // Below the close button's corner.
        pf::Text& t = addText(s, headingNames[c], &frame, {columnX[c], kFrameHeight / 2 - 105}, {300, 80}, "", 32,
                              pf::HAlign::Center);
        t.wordWrap = true;
        if (loc) loc->*headings[c] = &t;
    }

    StatsColumn* columns[3];
    for (int c = 0; c < 3; ++c) {
        columns[c] = &frame.addComponent<StatsColumn>();
        columns[c]->top = kFrameHeight / 2 - 160;
        columns[c]->rowHeight = kRowHeight;
        columns[c]->padding = 2;
    }
    int index = 0;
    for (const StatRow& r : kRows) {
        int column = index < kTalentRows ? 0 : (index < kTalentRows + kGlobalRows ? 1 : 2);
        int line = column == 0 ? index : (column == 1 ? index - kTalentRows : index - kTalentRows - kGlobalRows);
        ++index;
        const std::string stem = RowStem(r.counter);
        SceneObject& row = s.create(stem + "_row", &frame);
        row.setLocalPosition({columnX[column], columns[column]->top - kRowHeight * (static_cast<float>(line) + 0.5f), 0});
        row.addComponent<pf::RectArea>(pf::Vec2{kColumnWidth - 20, kRowHeight});
        columns[column]->rows.push_back(&row);
        // The label on the left, wrapping where a language runs long; the value on the right.
        const float labelX = -(kColumnWidth - 20) / 2 + kLabelWidth / 2;
        const float valueX = (kColumnWidth - 20) / 2 - kValueWidth / 2;
        pf::Text& label = addText(s, stem + "_leftText", &row, {labelX, 0}, {kLabelWidth, kLabelLines}, "", kFontSize,
                                  pf::HAlign::Left);
        label.wordWrap = true;
        bindLabel(loc, stem, &label);
        pf::Text& mark = addText(s, stem + "_questionmark", &row, {labelX, 0}, {kLabelWidth, kLabelLines}, "???",
                                 kFontSize, pf::HAlign::Left);
        mark.color = pf::Color{0.6f, 0.6f, 0.65f, 1};
        pf::Text& value = addText(s, std::string(r.counter) + "Text", &row, {valueX, 0}, {kValueWidth, kLabelLines}, "0",
                                  kFontSize, pf::HAlign::Right);
        value.color = pf::Color{0.98f, 0.82f, 0.35f, 1};
        if (stats) bindRow(*stats, r.counter, &value, &label.object(), &mark.object());
    }
    if (!stats) pf::Log::error("The statistics screen found no AllStats");
    if (!loc) pf::Log::error("The statistics screen found no LocalizationScript");
    frame.setActive(false);
    return frame;
}

void buildCounterTexts(pf::Scene& s) {
    SceneObject* owner = s.findAny(object_names::kGoldAndOreMechanics);
    GoldAndOreMechanics* ledger = owner ? owner->getComponent<GoldAndOreMechanics>() : nullptr;
    if (!ledger) {
        pf::Log::error("The counter texts found no GoldAndOreMechanics");
        return;
    }
    const char* metals[] = {"gold", "copper", "iron", "cobalt", "uranium", "ismium", "iridium", "painite"};
    // Just right of the ore icons (at x -886, about 26 wide).
    constexpr float kOreCounterLeft = -850;
    // The run's counters stand beside the ore icons down the left edge, the bar
    // totals beside the bar icons along the bottom, in canvas units (pixels of a
    // 1080-high screen; the camera sees 10 world units).
    SceneObject& runCounters = s.create(object_names::kOreCounters);
    runCounters.setLocalScale({10.0f / 1080.0f, 10.0f / 1080.0f, 1});
    SceneObject& hubCounters = s.create(object_names::kBarCounters);
    hubCounters.setLocalScale({10.0f / 1080.0f, 10.0f / 1080.0f, 1});
    pf::Text* GoldAndOreMechanics::*oreTexts[] = {
        &GoldAndOreMechanics::goldText_MineScreen,    &GoldAndOreMechanics::copperText_MineScreen,
        &GoldAndOreMechanics::ironText_MineScreen,    &GoldAndOreMechanics::cobaltText_MineScreen,
        &GoldAndOreMechanics::uraniumText_MineScreen, &GoldAndOreMechanics::ismiumText_MineScreen,
        &GoldAndOreMechanics::iridiumText_MineScreen, &GoldAndOreMechanics::painiteText_MineScreen};
    pf::Text* GoldAndOreMechanics::*barTexts[] = {
        &GoldAndOreMechanics::goldBarText_mainMenu,    &GoldAndOreMechanics::copperBarText_mainMenu,
        &GoldAndOreMechanics::ironBarText_mainMenu,    &GoldAndOreMechanics::cobaltBarText_mainMenu,
        &GoldAndOreMechanics::uraniumBarText_mainMenu, &GoldAndOreMechanics::ismiumBarText_mainMenu,
        &GoldAndOreMechanics::iridiumBarText_mainMenu, &GoldAndOreMechanics::painiteBarText_mainMenu};
    for (int i = 0; i < 8; ++i) {
        const float y = 389 - 59.4f * static_cast<float>(i);
        // Placed by their left edge beside the ore icon: a counter's pulse grows
        // it to the right, away from the icon.
        pf::Text& ore = addText(s, std::string(metals[i]) + "Text_MineScreen", &runCounters, {kOreCounterLeft, y},
                                {120, 40}, "0", 24, pf::HAlign::Left);
        ore.object().getComponent<pf::RectArea>()->pivot = {0, 0.5f};
        // Run counters rest at 1.4, the scale their pulse returns to.
        ore.object().setLocalScale({1.4f, 1.4f, 1});
        ledger->*oreTexts[i] = &ore;
        const float x = -525 + 172.8f * static_cast<float>(i);
        pf::Text& bar = addText(s, std::string(metals[i]) + "BarText_mainMenu", &hubCounters, {x, -491}, {120, 40}, "0",
                                24, pf::HAlign::Left);
        ledger->*barTexts[i] = &bar;
    }
}

}  // namespace scene
