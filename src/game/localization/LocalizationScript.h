#pragma once
// The current language and the translated texts. Its statics are read by every
// screen: the language flags, the shared texts, and the hovered-upgrade values
// that the upgrade tree keeps here.
#include <array>
#include <string>
#include <string_view>

#include "game/localization/Languages.h"
#include "game/localization/LocalizationScreenTexts.h"
#include "game/progression/ArtifactList.h"
#include "game/state/SceneRefs.h"
#include "platform/Component.h"

class AudioManager;
class LevelMechanics;
class TheAnvil;
namespace pf {
class SceneObject;
class Text;
}  // namespace pf

/// The shared texts, in their order: X(field, written by NoChangeStrings). The
/// texts themselves are rows of data/texts.tsv under the field's name; the last
/// four are written by the screen texts instead.
#define LOCALIZATION_SHARED_TEXTS(X) \
    X(pickaxe1_name, true) \
    X(pickaxe2_name, true) \
    X(pickaxe3_name, true) \
    X(pickaxe4_name, true) \
    X(pickaxe5_name, true) \
    X(pickaxe6_name, true) \
    X(pickaxe7_name, true) \
    X(pickaxe8_name, true) \
    X(pickaxe9_name, true) \
    X(pickaxe10_name, true) \
    X(pickaxe11_name, true) \
    X(pickaxe12_name, true) \
    X(pickaxe13_name, true) \
    X(pickaxe14_name, true) \
    X(rolled, true) \
    X(oresTripled, true) \
    X(price, true) \
    X(talentLevel, true) \
    X(durability, true) \
    X(levelUp, true) \
    X(skin, true) \
    X(artifactFound, true) \
    X(horn, true) \
    X(device, true) \
    X(bone, true) \
    X(meteorite, true) \
    X(book, true) \
    X(sack, true) \
    X(goldRing, true) \
    X(royalRing, true) \
    X(dice, true) \
    X(cheese, true) \
    X(wolf, true) \
    X(axe, true) \
    X(runestone, true) \
    X(skull, true) \
    X(crafting, true) \
    X(closeString, true) \
    X(holdToCraft, false) \
    X(clickToEquip, false) \
    X(startMining, false) \
    X(outOfTime, false)

/// Labels of elements that NoChangeStrings writes from its own key (X(field)),
/// and the close labels that all show closeString.
#define LOCALIZATION_FIXED_LABELS(X) X(purchaseText) X(cost) X(artifactBuffTooltip)
#define LOCALIZATION_CLOSE_LABELS(X) \
    X(skillTreeClose) X(talentClose) X(talentLevelClose) X(theMineInfoClose) X(artifactClose)

/// The statistics screen's three headings: X(field, heading object in the scene).
#define LOCALIZATION_STATS_HEADINGS(X)          \
    X(talentStats, "TalentStatsTitle")          \
    X(globalStats, "GlobalStatsTitle")          \
    X(rocksMinedStats, "RocksMinedStatsTitle")

/// The statistics screen's 47 labels in their order under the headings:
/// X(field, row stem of the statistics screen, whose label is "<stem>_leftText").
#define LOCALIZATION_STATS_LABELS(X)                   \
    X(potionsDrank, potionsDrank)                      \
    X(chestsOpened, chestsOpened)                      \
    X(goldenChestsOpened, goldenChestsOpened)          \
    X(theMine2XTriggered, theMine2XTriggered)          \
    X(theMineDoubleTriggered, theMineDoubleTriggered)  \
    X(inflateBurstTriggered, inflateBurstTriggered)    \
    X(hammersSpawned, hammersSpawned)                  \
    X(midasTouchSessions, midasTouchSessions)          \
    X(zeusTriggers, zeusTriggers)                      \
    X(energiDrinksDrank, energiDrinksDrank)            \
    X(flowersSpawned, flowersSpawned)                  \
    X(campfiresSpawned, campfiresSpawned)              \
    X(d100Rolls, d100Rolls)                            \
    X(miningSessions, miningSessions)                  \
    X(timeSpentMining, timeSpentMining)                \
    X(totalRocksSpawned, totalRocksSpawned)            \
    X(totalRocksMined, totalRockMined)                 \
    X(pickaxeSpawned, pickaxesSpawned)                 \
    X(pickaxeHits, pickaxeHits)                        \
    X(oresMined, oresMined)                            \
    X(barsBrafted, barsCrafted)                        \
    X(bardMinedTheMine, bardMinedTHEMINE)              \
    X(xpGained, experienceGained)                      \
    X(totalLevelUps, totalLevelUps)                    \
    X(doubleXpGained, doubleXPGained)                  \
    X(doubleOredGained, doubleOreGained)               \
    X(X2pickaxePowerHits, doublePickaxePowerHits)      \
    X(instaMineHits, instaMinePickaxeHits)             \
    X(lightningStrikes, lightningStrikes)              \
    X(dynamiteExplosions, dynamiteExplosions)          \
    X(plazmaBallsSpawned, plazmaBallsSpawned)          \
    X(goldChunkRocks, goldChunkMined)                  \
    X(fullGoldRocks, fullGoldMined)                    \
    X(copperChunkMined, copperChunkMined)              \
    X(fullCopperMined, fullCopperMined)                \
    X(ironChunkMined, ironChunkMined)                  \
    X(fullIronMined, fullIronMined)                    \
    X(cobaltChunkMined, cobaltChunkMined)              \
    X(fullCobaltMined, fullCobaltMined)                \
    X(uraniumChunkMined, uraniumChunkMined)            \
    X(fullUraniumMined, fullUraniumMined)              \
    X(ismiumChunkMined, ismiumChunkMined)              \
    X(fullIsmiumMined, fullIsmiumMined)                \
    X(iridiumChunkMined, iridiumChunkMined)            \
    X(fullIridiumMined, fullIridiumMined)              \
    X(painiteChunkMined, painiteChunkMined)            \
    X(fullPainiteMined, fullPainiteMined)

/// The scene references of LocalizationScript, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define LOCALIZATIONSCRIPT_SCENE_REFS(X)                                              \
    X(levelScript, LevelMechanics*)                                                   \
    X(theAnvilScript, TheAnvil*)                                                      \
    X(audioManager, AudioManager*)                                                    \
    X(timeToMine, pf::Text*)                                                          \
    X(timeToMineUpgraded, pf::Text*)                                                  \
    X(materialsMined, pf::Text*)                                                      \
    X(materialsMinedUpgraded, pf::Text*)                                              \
    X(artifactName_text, pf::Text*)                                                   \
    X(artifactDesc_text, pf::Text*)                                                   \
    /* The 14 pictures inside the artifact tooltip, in artifact order. */             \
    X(artifactTooltipImages, std::array<pf::SceneObject*, kArtifactCount>)            \
    X(potionTooltipName, pf::Text*)                                                   \
    X(potionTooltipDesc, pf::Text*)                                                   \
    X(skillTreeName_text, pf::Text*)                                                  \
    X(skillTreeDesc_text, pf::Text*)                                                  \
    X(skillTreePrice_text, pf::Text*)                                                 \
    X(skillTreePurchased_text, pf::Text*)                                             \
    X(musicBy, pf::Text*)                                                             \
    X(resetYes, pf::Text*)                                                            \
    X(resetNo, pf::Text*)                                                             \
    X(levelUpSessionDone, pf::Text*)                                                  \
    X(talentName_tooltip, pf::Text*)                                                  \
    X(talentDesc_tooltip, pf::Text*)                                                  \
    /* The name and description elements of each card, index card text number - 1. */ \
    X(cardNameTexts, std::array<pf::Text*, 20>)                                       \
    X(cardDescTexts, std::array<pf::Text*, 20>)                                       \
    X(talentLeft1, pf::Text*)                                                         \
    X(talentLeft2, pf::Text*)                                                         \
    X(talentLeft3, pf::Text*)

class LocalizationScript : public pf::ComponentOf<LocalizationScript> {
public:
#define GS_OWNER_LocalizationScript GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_LocalizationScript
    // Exactly one is set once a language has been chosen.
#define LOCALIZATION_DECLARE_FLAG(e, code, name, flag, flagObject) static inline bool flag = false;
    DELVMOOR_LANGUAGES(LOCALIZATION_DECLARE_FLAG)
#undef LOCALIZATION_DECLARE_FLAG

    // ---- shared texts in the current language (empty until the first language refresh) ----
#define LOCALIZATION_DECLARE_TEXT(name, byNoChangeStrings) static inline std::string name;
    LOCALIZATION_SHARED_TEXTS(LOCALIZATION_DECLARE_TEXT)
#undef LOCALIZATION_DECLARE_TEXT
    /// Keeps a hovered tree node's price (rounded half up: 1234.5 -> 1235,
    /// 1234.49 -> 1234) and counts, then builds its tooltip and steps.
    void SetSkillTreeTexts(const std::string& upgradeName, int upgradeType, double upgradePrice, int purchaseCount,
                           int totalPurchaseCount);
    /// The half-up rounding of a shown or charged tree price.
    static double RoundHoverPrice(double upgradePrice);

    // ---- set in the scene ----
    LOCALIZATIONSCRIPT_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

    // One flag object per language, each with a button whose click event the
    // choice invokes; exactly one is shown after a choice.
#define LOCALIZATION_DECLARE_FLAG_OBJECT(e, code, name, flag, flagObject) pf::SceneObject* flagObject = nullptr;
    DELVMOOR_LANGUAGES(LOCALIZATION_DECLARE_FLAG_OBJECT)
#undef LOCALIZATION_DECLARE_FLAG_OBJECT
    // Text elements that this component writes.
#define LOCALIZATION_DECLARE_TEXT_FIELD(field, ...) pf::Text* field = nullptr;
    LOCALIZATION_FIXED_LABELS(LOCALIZATION_DECLARE_TEXT_FIELD)
    LOCALIZATION_CLOSE_LABELS(LOCALIZATION_DECLARE_TEXT_FIELD)
    LOCALIZATION_STATS_HEADINGS(LOCALIZATION_DECLARE_TEXT_FIELD)
    LOCALIZATION_STATS_LABELS(LOCALIZATION_DECLARE_TEXT_FIELD)
#undef LOCALIZATION_DECLARE_TEXT_FIELD

    // ---- the Mine's two upgrade tooltips, the artifact and potion tooltips, the finale ----
    /// The last artifact name and description built (kept between calls).
    std::string artifactTooltipName;
    std::string artifactDescName;
#define LOCALIZATION_ENDING_TEXTS(X)                                                                        \
    X(craftPickaxe) X(youCraftedDiamond) X(thankYOuForPlaying) X(developedByEnd) X(musicByEnd)              \
        X(customArtByEnd) X(againThankYou) X(aSteamReview) X(alsoJoin) X(whatWouldDoNext) X(exitGameCredits) \
            X(delvmoorCredits)
    /// The team's lines of the credits, written with the finale's texts.
#define LOCALIZATION_CREDITS_TEAM_TEXTS(X) X(creditsProgramming) X(creditsDesign) X(creditsPlaytesting)
#define LOCALIZATION_DECLARE_ENDING_FIELD(field) pf::Text* field = nullptr;
    LOCALIZATION_ENDING_TEXTS(LOCALIZATION_DECLARE_ENDING_FIELD)
    LOCALIZATION_CREDITS_TEAM_TEXTS(LOCALIZATION_DECLARE_ENDING_FIELD)
#undef LOCALIZATION_DECLARE_ENDING_FIELD

    /// The Mine's time tooltip (true: the mining time now and after one more time
    /// upgrade) or bars tooltip (false: the bars per cycle now and after one more
    /// bars upgrade). The other pair is left as it is.
    void TheMineTexts(bool isMineSpeed);
    /// The artifact tooltip of artifact 1..14: its picture, name and description
    /// with the artifact's current strength. Another number shows no picture and
    /// the previous name and description.
    void ArtifactsTooltipText(int artifactNumber);
    /// The potion tooltip of "materialIncrease", "pickaxeIncrease", "xpIncrease" or
    /// "doubleXpAndMaterialIncrease" with this run's strength; another id writes nothing.
    void PotionText(const std::string& potionName);
    /// The finale's craft button and the credits, in the language of the set
    /// flag; nothing without one. The music line ends in musicCreditName1.
    void EndingTexts();

    /// Chooses the language: the stored "language", or the device's region on
    /// the first start; every text is built before any component starts.
    void onCreate() override;

    /// Chooses the language of a two-letter region name and applies it.
    void SetLanguageByRegion(const std::string& regionName);
    /// Applies the current language (false), or steps to the next one first
    /// (true: the player's language button), then refreshes every text.
    void ChooseLanguage(bool changeLanguage);
    /// The shared texts and the fixed labels (the refresh's first step).
    void NoChangeStrings();
    /// The statistics screen's headings and labels.
    void StatsText();

    /// The index of the set language flag, testing them in the game's order;
    /// 0 when none is set.
    static int SetFlagLanguage();
    /// A text of the table in the language of the set flag.
    static const std::string& TextOf(std::string_view key, int language);

    // ---- the upgrade tree's tooltip (SkillTreeText, in src/game/upgrades/texts) ----

    /// Writes the tooltip of one upgrade in the current language (title,
    /// description, price line, purchase count line and their layout) and sets
    /// the step statics of its text key, which the purchase then applies. The
    /// price arrives already rounded.
    void SkillTreeText(const std::string& upgradeName, int upgradeType, double upgradePrice, int purchaseCount,
                       int totalPurchaseCount);


    /// A shared text and its key in the text table.
    struct SharedText {
        std::string* field;
        std::string_view key;
        bool byNoChangeStrings;
    };
    static const std::array<SharedText, 42>& SharedTexts();

    /// Writes the English texts into every shared text (tests of screens that
    /// show them, without a language refresh).
    static void SetSharedTextsEnglish();

    // ---- text elements of the screens (wired in the scene) ----
#define LOCALIZATION_TEXT_ELEMENT(name) pf::Text* name = nullptr;
    LOCALIZATION_OTHER_TEXT_FIELDS(LOCALIZATION_TEXT_ELEMENT)
    LOCALIZATION_TUTORIAL_TEXT_FIELDS(LOCALIZATION_TEXT_ELEMENT)
    LOCALIZATION_TUTORIAL_OK_FIELDS(LOCALIZATION_TEXT_ELEMENT)
#undef LOCALIZATION_TEXT_ELEMENT
#define LOCALIZATION_TITLE_ELEMENT(name, key) pf::Text* name = nullptr;
    LOCALIZATION_TITLE_TEXT_FIELDS(LOCALIZATION_TITLE_ELEMENT)
#undef LOCALIZATION_TITLE_ELEMENT

    /// The fixed labels of the screens without a builder of their own, in the
    /// current language (English before a choice), and the composer's name,
    /// the reset's answer words and four shared texts.
    void SetOtherTexts();
    /// The texts and OK labels of the six tutorial frames; the touch layout
    /// has its own wording of two of them.
    void TutText();

    // ---- talent cards: the texts last built and the elements they go to ----
    std::string talentNameString;
    std::string talentDescString;
    /// The cards-left line last written, and its three elements.
    std::string talentCardsLeftString;
    /// Builds the name and description of card 1..20 in the current language (any other
    /// number only copies the last built texts into the tooltip).
    void TalentTexts(int talentNumber);
    /// The line telling how many talent cards remain, when two, one or none do.
    void TalentCardsLeftText();

private:
    /// Every text builder, in its fixed order (every choice ends with it).
    void RefreshAllTexts();
    pf::SceneObject* FlagObject(int language) const;
};
