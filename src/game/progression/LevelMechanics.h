#pragma once
// Experience, levels, talent points and the deck of 20 talent cards. Experience
// is held in hundredths of the shown value: the first level needs 1.0 (shown as 100).
#include <array>
#include <string>

#include "game/Scripts/Saving/IDataPersistence.h"
#include "game/state/SceneRefs.h"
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

/// The scene references of LevelMechanics, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define LEVELMECHANICS_SCENE_REFS(X)                                             \
    X(xpSlider, pf::Slider*)                                                     \
    X(levelText, pf::Text*)                                                      \
    X(needToReachText, pf::Text*)                                                \
    X(talentScreen_talentPoints, pf::Text*)                                      \
    X(talentLevelText, pf::Text*)                                                \
    X(rockDurabilityTooltipText, pf::Text*)                                      \
    /* The level-up banner's animation; its object carries the banner's text. */ \
    X(levelUpAnim, pf::Animation*)                                               \
    X(tutorialScript, Tutorial*)                                                 \
    X(audioManager, AudioManager*)                                               \
    X(talentTooltip, pf::SceneObject*)                                           \
    X(talentDark, pf::SceneObject*)                                              \
    X(closeTalentBtn, pf::SceneObject*)                                          \
    X(talentLevelTooltip, pf::SceneObject*)                                      \
    X(talentLevelDark, pf::SceneObject*)                                         \
    X(closeTalentLevelTooltip, pf::SceneObject*)                                 \
    /* The card and the badge of each talent, index talent number - 1. */        \
    X(cards, std::array<pf::SceneObject*, kTalentCount>)                         \
    X(badges, std::array<pf::SceneObject*, kTalentCount>)                        \
    /* The card objects of the hand on screen, by slot. */                       \
    X(storeCard, std::array<pf::SceneObject*, 3>)                                \
    /* The card row the slots are placed in. */                                  \
    X(cardRow, pf::SceneObject*)                                                 \
    X(talentGrid, pf::SceneObject*)                                              \
    X(moveCardHere, pf::SceneObject*)                                            \
    X(lockedTalents, std::array<pf::Animation*, 3>)                              \
    X(blockFrame, pf::SceneObject*)                                              \
    X(unlockParent, pf::SceneObject*)                                            \
    X(choose1Parent, pf::SceneObject*)                                           \
    X(blockBtn, pf::SceneObject*)                                                \
    X(card1Left, pf::SceneObject*)                                               \
    X(card2Left, pf::SceneObject*)                                               \
    X(cardAllChosen, pf::SceneObject*)                                           \
    X(allTalentCardsChosenBlockBtn, pf::SceneObject*)                            \
    X(revealTalentsPriceText, pf::Text*)                                         \
    X(goldenCursorCard, pf::SceneObject*)                                        \
    X(goldenCursorLeft, pf::SceneObject*)                                        \
    X(goldenCircleCard, pf::SceneObject*)                                        \
    X(goldenCircleLeft, pf::SceneObject*)                                        \
    X(potionTooltipAnim, pf::Animation*)                                         \
    X(talentTooltipAnim, pf::Animation*)                                         \
    X(talentLevelAnim, pf::Animation*)                                           \
    X(locScript, LocalizationScript*)                                            \
    X(energiDrinkTopRight, pf::SceneObject*)                                     \
    X(sign, pf::SceneObject*)                                                    \
    X(signBuffText, pf::Text*)                                                   \
    X(spawnProjectilesScript, SpawnProjectiles*)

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

    // ---- scene references ----
    LEVELMECHANICS_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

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
