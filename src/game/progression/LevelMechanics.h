#pragma once
// Experience, levels, talent points and the deck of 20 talent cards. Experience
// is held in hundredths of the shown value: the first level needs 1.0 (shown as 100).
#include <array>
#include <string>

#include "game/Scripts/Saving/IDataPersistence.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class AudioManager;
class LocalizationScript;
class SpawnProjectiles;
class Tutorial;
namespace pf {
class Animation;
class SceneObject;
class Slider;
class Text;
}  // namespace pf

/// Number of talents (the talent list's length).
inline constexpr int kTalentCount = 0
#define TALENT(n, id, card, badge, text) +1
#include "game/progression/levels/Talents.def"
    ;
static_assert(kTalentCount == 20, "the deck has 20 talents");

class LevelMechanics : public pf::ComponentOf<LevelMechanics>, public IDataPersistence {
public:
    // ---- saved (statics; currentXP and xpNeedForNextLvl are instance fields below) ----
#define GD_FIELD_LevelMechanics GD_DECLARE_STATIC
#define GD_MEMBER_LevelMechanics(type, name, value)
#include "game/Scripts/Saving/OwnerFields.inc"

#define GS_OWNER_LevelMechanics GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_LevelMechanics

    // ---- instance state ----
#define GD_FIELD_LevelMechanics(type, name, value)
#define GD_MEMBER_LevelMechanics GD_DECLARE_MEMBER
#include "game/Scripts/Saving/OwnerFields.inc"
    /// Talent numbers of the three slots of the hand on screen, 0 for empty.
    int card1Number = 0;
    int card2Number = 0;
    int card3Number = 0;
    int cardsChosen = 0;
    int cardNumberToMove = 0;
    int startCardsAdded = 0;
    bool setSpecificCards = false;
    /// Kind of the current sign buff, 0 for none, 1 to 4.
    int signBuff = 0;

    // ================= scene references =================
    // ---- levels ----
    pf::Slider* xpSlider = nullptr;
    pf::Text* levelText = nullptr;
    pf::Text* needToReachText = nullptr;
    pf::Text* talentScreen_talentPoints = nullptr;
    pf::Text* talentLevelText = nullptr;
    pf::Text* rockDurabilityTooltipText = nullptr;
    /// The level-up banner's animation; its object carries the banner's text.
    pf::Animation* levelUpAnim = nullptr;
    Tutorial* tutorialScript = nullptr;
    AudioManager* audioManager = nullptr;
    pf::SceneObject* talentTooltip = nullptr;
    pf::SceneObject* talentDark = nullptr;
    pf::SceneObject* closeTalentBtn = nullptr;
    pf::SceneObject* talentLevelTooltip = nullptr;
    pf::SceneObject* talentLevelDark = nullptr;
    pf::SceneObject* closeTalentLevelTooltip = nullptr;
    // ---- deck ----
    /// The card and the badge of each talent, index talent number - 1.
    std::array<pf::SceneObject*, kTalentCount> cards{};
    std::array<pf::SceneObject*, kTalentCount> badges{};
    /// The card objects of the hand on screen, by slot.
    std::array<pf::SceneObject*, 3> storeCard{};
    /// The card row the slots are placed in.
    pf::SceneObject* cardRow = nullptr;
    pf::SceneObject* talentGrid = nullptr;
    pf::SceneObject* moveCardHere = nullptr;
    std::array<pf::Animation*, 3> lockedTalents{};
    pf::SceneObject* blockFrame = nullptr;
    pf::SceneObject* unlockParent = nullptr;
    pf::SceneObject* choose1Parent = nullptr;
    pf::SceneObject* blockBtn = nullptr;
    pf::SceneObject* card1Left = nullptr;
    pf::SceneObject* card2Left = nullptr;
    pf::SceneObject* cardAllChosen = nullptr;
    pf::SceneObject* allTalentCardsChosenBlockBtn = nullptr;
    pf::Text* revealTalentsPriceText = nullptr;
    pf::SceneObject* goldenCursorCard = nullptr;
    pf::SceneObject* goldenCursorLeft = nullptr;
    pf::SceneObject* goldenCircleCard = nullptr;
    pf::SceneObject* goldenCircleLeft = nullptr;
    pf::Animation* potionTooltipAnim = nullptr;
    pf::Animation* talentTooltipAnim = nullptr;
    pf::Animation* talentLevelAnim = nullptr;
    LocalizationScript* locScript = nullptr;
    // ---- effects ----
    pf::SceneObject* energiDrinkTopRight = nullptr;
    pf::SceneObject* sign = nullptr;
    pf::Text* signBuffText = nullptr;
    SpawnProjectiles* spawnProjectilesScript = nullptr;

    // ================= life cycle =================
    void onCreate() override;
    void onFrame() override;

    /// Assigns the talent constants and the neutral effect values.
    static void SetOriginalStats();

    // ---- experience and levels ----
    /// Experience for one broken rock, with its multipliers and doubling rolls.
    void GiveXP();
    void SetTalentTexts();
    void OpenTalenTooltip();
    void CloseTalentTooltip();
    void OpenTalentLevelTooltip();
    void CloseTalentLevelTooltip();
    /// The curve factor of the level just reached.
    static float LevelCurveFactor(int newLevel);

    // ---- the deck ----
    void AddTalentCards();
    void SetCard();
    void UnlockTalents();
    void ChooseTalent();
    void MoveCard(std::string name);
    void ResetLevel();
    /// Whether talent n (1..20) may be dealt into the current hand.
    bool IsEligible(int n) const;
    /// Talent number 1..20 of a talent id, 0 for none.
    static int TalentNumber(const std::string& id);
    static bool IsChosen(int n);

    // ---- effects ----
    void SetSignText();

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;

private:
    pf::Routine Wait();
    pf::Routine SetLevelAnimOff();
    pf::Routine RemoveBlockedTalentCards();
    pf::Routine MoveCardToUnlockedTalents(pf::SceneObject* objectToMove, std::string name);
    pf::Routine ChanceToIncreaseMiningErea();
    pf::Routine DoubleSizeCooldown();
    pf::Routine StartZeus();
    pf::Routine ChanceToDrinkEnergiDRink();
    pf::Routine ChangeSignBuff();
    void LevelUp();
    std::string BarLine() const;
    /// The talent's effect when its card lands (choice) or at start-up (restore).
    void ApplyTalent(int n, bool atChoice);
    void LayOutHand(int cards);
    void play(const char* sound);
    /// Places the talent into slot cardsChosen and advances the count.
    void PlaceInSlot(int n);
};
