#pragma once
// The current language and the translated texts. Its statics are read by every
// screen: the language flags, the shared texts, and the hovered-upgrade values
// that the upgrade tree keeps here.
#include <array>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace pf {
class Text;
}

/// The shared texts: one line per text, with its English wording.
#define LOCALIZATION_SHARED_TEXTS(X) \
    X(pickaxe1_name, "Mr. Rusty") \
    X(pickaxe2_name, "Sir. Goldy") \
    X(pickaxe3_name, "Royale-Pick") \
    X(pickaxe4_name, "Old Reliable") \
    X(pickaxe5_name, "The Opulaxe") \
    X(pickaxe6_name, "Stonesplitter") \
    X(pickaxe7_name, "Dagger-Pick") \
    X(pickaxe8_name, "Uranium Fever") \
    X(pickaxe9_name, "Forgeborn ") \
    X(pickaxe10_name, "Crimson Sovereign") \
    X(pickaxe11_name, "The Gemcutter") \
    X(pickaxe12_name, "Kings Companion") \
    X(pickaxe13_name, "The Crusher") \
    X(pickaxe14_name, "Diamond Pickaxe") \
    X(rolled, "Rolled:") \
    X(oresTripled, "Ores multiplied X5!") \
    X(price, "Price:") \
    X(talentLevel, "Talent level:") \
    X(durability, "Durability") \
    X(levelUp, "LEVEL UP!") \
    X(skin, "SKIN ") \
    X(artifactFound, "Artifact found!") \
    X(horn, "Ox Horn") \
    X(device, "Ancient Device") \
    X(bone, "Fossilized Bone") \
    X(meteorite, "Meteorite Ore") \
    X(book, "Magic Book") \
    X(sack, "Sack of Gold") \
    X(goldRing, "Gold Ring") \
    X(royalRing, "Royal Ring") \
    X(dice, "Ancient Dice") \
    X(cheese, "Holy Cheese") \
    X(wolf, "Wolf Claw") \
    X(axe, "Warrior's Axe") \
    X(runestone, "Runestone") \
    X(skull, "Warrior's Skull") \
    X(crafting, "Crafting") \
    X(closeString, "CLOSE") \
    X(holdToCraft, "Hold to craft") \
    X(clickToEquip, "Click to equip") \
    X(startMining, "START MINING!") \
    X(outOfTime, "OUT OF TIME!")

class LocalizationScript : public pf::ComponentOf<LocalizationScript> {
public:
    /// Language index 1..11 after a choice, 0 before the first.
    static inline int languageChosen = 0;
    // Exactly one is set once a language has been chosen.
    static inline bool isEnglish = false;
    static inline bool isFrench = false;
    static inline bool isItalian = false;
    static inline bool isGerman = false;
    static inline bool isSpanish = false;
    static inline bool isJapanese = false;
    static inline bool isKorean = false;
    static inline bool isPolish = false;
    static inline bool isPortugese = false;
    static inline bool isRussian = false;
    static inline bool isSimplefiedChinese = false;

    // ---- shared texts in the current language (empty until the first language refresh) ----
#define LOCALIZATION_DECLARE_TEXT(name, english) static inline std::string name;
    LOCALIZATION_SHARED_TEXTS(LOCALIZATION_DECLARE_TEXT)
#undef LOCALIZATION_DECLARE_TEXT
    static inline std::string yes;
    static inline std::string no;
    static inline std::string ok;
    static inline std::string musicCreditName1;

    // ---- the hovered upgrade: its price (rounded half up), levels and the price last shown ----
    static inline double currentHoverPrice = 0;
    static inline int currentPurchaseCount = 0;
    static inline int currentTotalPurchaseCount = 0;
    static inline double currentSkillTreePrice = 0;

    // ---- what buying the hovered upgrade's next level adds to (or takes from) its run parameter ----
    static inline int rockSpawnIncrease = 0;
    static inline float xpIncrease = 0;
    static inline int moreTalentPointsReduce = 0;
    static inline float goldRockChanceIncrease = 0;
    static inline float fullGoldRockChanceIncrease = 0;
    static inline float copperRockChanceIncrease = 0;
    static inline float fullCopperRockChanceIncrease = 0;
    static inline float ironRockChanceIncrease = 0;
    static inline float fullIronRockChanceIncrease = 0;
    static inline float cobaltRockChanceIncrease = 0;
    static inline float fullCobaltRockChanceIncrease = 0;
    static inline float uraniumRockChanceIncrease = 0;
    static inline float fullUraniumRockChanceIncrease = 0;
    static inline float ismiumRockChanceIncrease = 0;
    static inline float fullIsmiumRockChanceIncrease = 0;
    static inline float iridiumRockChanceIncrease = 0;
    static inline float fullIridiumRockChanceIncrease = 0;
    static inline float painiteRockChanceIncrease = 0;
    static inline float fullPainiteRockChanceIncrease = 0;
    static inline float lightningTriggerChanceS_Increase = 0;
    static inline float lightningTriggerChancePH_Increase = 0;
    static inline float lightningDamageIncrease = 0;
    static inline float lightningSizeIncrease = 0;
    static inline float dynamiteStickChanceIncrease = 0;
    static inline float explosionSizeIncrease = 0;
    static inline float explosionDamagageIncrease = 0;
    static inline float plazmaBallChanceIncrease = 0;
    static inline float plazmaBallTimerIncrease = 0;
    static inline float plazmaBallTotalSizeIncrease = 0;
    static inline float plazmaBallTotalDamageIncrease = 0;
    static inline int materialsFromChunkRocksIncrease = 0;
    static inline int materialsFromFullRocksIncrease = 0;
    static inline float materialsWorthIncrease = 0;
    static inline float improvedPickaxeIncrease = 0;
    static inline float miningAreaIncrease = 0;
    static inline float spawnEveryRockIncrease = 0;
    static inline float spawnEverySecondIncrease = 0;
    static inline float spawnWhenMinedIncrease = 0;
    static inline float chanceToMineRandomRockIncrease = 0;
    static inline float spawnPickaxeEverySecondIncrease = 0;
    static inline int moreTimeIncrease = 0;
    static inline float doubleXpAndGoldChanceIncrease = 0;
    static inline float doubleDamageChanceIncrease = 0;
    static inline float instaMineChanceIncrease = 0;

    /// A shared text and its English wording.
    struct SharedText {
        std::string* field;
        std::string_view english;
    };
    static const std::array<SharedText, 42>& SharedTexts();

    /// Writes the English wording into every shared text.
    static void SetSharedTextsEnglish();

    // ---- talent cards: the texts last built and the elements they go to ----
    std::string talentNameString;
    std::string talentDescString;
    pf::Text* talentName_tooltip = nullptr;
    pf::Text* talentDesc_tooltip = nullptr;
    /// The name and description elements of each card, index card text number - 1.
    std::array<pf::Text*, 20> cardNameTexts{};
    std::array<pf::Text*, 20> cardDescTexts{};
    /// The cards-left line last written, and its three elements.
    std::string talentCardsLeftString;
    pf::Text* talentLeft1 = nullptr;
    pf::Text* talentLeft2 = nullptr;
    pf::Text* talentLeft3 = nullptr;
    /// Builds the name and description of card 1..20 in the current language (any other
    /// number only copies the last built texts into the tooltip).
    void TalentTexts(int talentNumber);
    /// The line telling how many talent cards remain, when two, one or none do.
    void TalentCardsLeftText();
};
