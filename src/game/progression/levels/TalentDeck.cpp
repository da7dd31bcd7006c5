// The talent deck: hands dealt under covers, the paid reveal, the choice and the
// card's flight into the grid of chosen talents, and the full reset.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/front/MainMenu.h"
#include "game/front/effects/HoverOverIncreaseSize.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheMine.h"
#include "game/progression/achievements/Achievements.h"
#include "game/upgrades/SkillTree.h"
#include "platform/NullSafe.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/Animation.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Text.h"

namespace {

using pf::setShown;

using pf::SceneObject;
using pf::Vec3;

// The three tables are built from the same list, so talent n sits at index n - 1 in each. The
// position of a row decides, not the number written in it: rows out of order would tie a card to
// another talent's flag.
bool* const kChosen[] = {
#define TALENT(n, id, card, badge, text) &LevelMechanics::id##_chosen,
#include "game/progression/levels/Talents.def"
};
// Stops the build when a row is added or removed without changing kTalentCount, which bounds the
// loops and index checks over these tables.
static_assert(std::size(kChosen) == kTalentCount);

const char* const kIds[] = {
#define TALENT(n, id, card, badge, text) #id,
#include "game/progression/levels/Talents.def"
};

constexpr int kTextNumbers[] = {
#define TALENT(n, id, card, badge, text) text,
#include "game/progression/levels/Talents.def"
};

/// The slots of a hand in the card row.
constexpr Vec3 kSlots[3] = {{-424, 14.6f, 0}, {0, 14.6f, 0}, {424, 14.6f, 0}};

void playClip(pf::Animation* a, const char* clip) {
    if (a) a->playFromStart(clip);
}

void playClip(SceneObject* o, const char* clip) {
    if (o)
        if (auto* a = o->getComponent<pf::Animation>()) a->playFromStart(clip);
}

}  // namespace

bool LevelMechanics::IsChosen(int n) { return n >= 1 && n <= kTalentCount && *kChosen[n - 1]; }

// Returns 0 for an id not in the list, which no talent uses. The card's flight then skips the
// badge, the flag and the effect.
int LevelMechanics::TalentNumber(const std::string& id) {
    for (int n = 1; n <= kTalentCount; ++n)
        if (id == kIds[n - 1]) return n;
    return 0;
}

// Decides whether a talent may be dealt now. Those tied to a feature wait until it is unlocked or
// few cards remain: talent 6 needs the anvil, but comes without it once cardsLeft is 7 or lower,
// so the deck can still be finished.
bool LevelMechanics::IsEligible(int n) const {
    if (n < 1 || n > kTalentCount || IsChosen(n)) return false;
    // Keeps a talent from appearing twice in one hand. The numbers have to be cleared before a new
    // deal, or the old hand stays barred.
    if (card1Number == n || card2Number == n || card3Number == n) return false;
    const bool artifacts = Artifacts::artifactsFound != 0;
    switch (n) {
        case 2: return cardsLeft < 6 || potionDrinker_chosen;
        case 5:
        case 7: return cardsLeft < 8 || TheMine::isTheMineUnlocked;
        case 6: return cardsLeft < 8 || TheAnvil::isTheAnvilUnlocked;
        case 12: {
            const int bought = (SkillTree::lightningBeamChancePH_1_purchased ? 1 : 0) +
                               (SkillTree::lightningBeamChanceS_1_purchased ? 1 : 0);
            return bought == 2 || (bought == 1 && cardsLeft < 7) || (bought == 0 && cardsLeft < 9);
        }
        case 14:
        case 16: return cardsLeft < 8 || artifacts;
        case 15: return cardsLeft < 8 || (xMarksTheSpor_chosen && artifacts);
        default: return true;
    }
}

// Brings the deck's markers up to date and deals the next hand. The markers are only ever switched
// on here, so ResetLevel hides them itself. While a saved hand is being restored no card is dealt
// from here.
void LevelMechanics::AddTalentCards() {
    if (cardsLeft <= 2) setShown(card1Left, true);
    if (cardsLeft <= 1) setShown(card2Left, true);
    if (cardsLeft <= 0) {
        setShown(cardAllChosen, true);
        if (MainMenu::isInTalents) setShown(allTalentCardsChosenBlockBtn, true);
    }
    if (locScript) locScript->TalentCardsLeftText();
    // PlaceInSlot takes the next slot from this count, so it has to be zero before SetCard deals.
    cardsChosen = 0;
    for (SceneObject* c : cards) setShown(c, false);
    if (!setSpecificCards) SetCard();
}

// Puts talent n into the next free slot and records it twice: card1Number and its fellows bar it
// from the rest of the hand, while talentCard1Picked and its fellows are what a restored hand is
// read from.
void LevelMechanics::PlaceInSlot(int n) {
    const int k = cardsChosen;
    if (k < 0 || k > 2) return;
    SceneObject* card = cards[static_cast<std::size_t>(n - 1)];
    storeCard[static_cast<std::size_t>(k)] = card;
    setShown(card, true);
    if (locScript) locScript->TalentTexts(kTextNumbers[n - 1]);
    int* number[3] = {&card1Number, &card2Number, &card3Number};
    int* saved[3] = {&talentCard1Picked, &talentCard2Picked, &talentCard3Picked};
    *number[k] = n;
    *saved[k] = n;
    ++cardsChosen;
}

// Places one card per call and calls itself until the hand has three cards, or as many as are
// left. A restored hand does not recurse: it takes one call per card, with startCardsAdded from 1
// to 3 naming the saved one.
void LevelMechanics::SetCard() {
    if (cardsLeft == 0) return;
    int n = 0;
    if (setSpecificCards) {
        // A restored hand shows the cards it was saved with, even one that would no longer
        // be dealt (chosen just before the save, or held back by a purchase since).
        const int saved[3] = {talentCard1Picked, talentCard2Picked, talentCard3Picked};
        if (startCardsAdded >= 1 && startCardsAdded <= 3) n = saved[startCardsAdded - 1];
        if (n < 1 || n > kTalentCount) return;
    } else {
        // Redrawing until a talent is eligible would wait forever when none is:
        // then the hand simply ends with the cards it has.
        bool any = false;
        for (int t = 1; t <= kTalentCount && !any; ++t) any = IsEligible(t);
        if (!any) {
            // A short hand still has to be laid out: with four cards left but only two eligible,
            // the third call ends here with two cards placed.
            if (cardsChosen > 0) LayOutHand(cardsChosen);
            return;
        }
        // The check above found an eligible talent, so the redraw has one to hit.
        do n = pf::Random::range(1, kTalentCount + 1);
        while (!IsEligible(n));
    }
    PlaceInSlot(n);
    // Read after PlaceInSlot, so it counts the card just placed; the hand is laid out only once
    // the last card is in.
    const int c = cardsChosen;
    if (cardsLeft >= 3) {
        if (c < 3 && !setSpecificCards) SetCard();
        else if (c == 3) LayOutHand(3);
    } else if (cardsLeft == 2) {
        if (c < 2 && !setSpecificCards) SetCard();
        else if (c == 2) LayOutHand(2);
    } else {
        LayOutHand(1);
    }
}

// Puts the cards at x = -424, 0 and 424. ChooseTalent recognises a card by these places, so moving
// the slots means changing its limits too.
void LevelMechanics::LayOutHand(int count) {
    for (int i = 0; i < count && i < 3; ++i) {
        SceneObject* card = storeCard[static_cast<std::size_t>(i)];
        if (!card) continue;
        card->setActive(true);
        card->setLocalPosition(kSlots[i]);
    }
}

void LevelMechanics::onFrame() {
    if (!MainMenu::isInTalents || !revealTalentsPriceText) return;
    revealTalentsPriceText->setText(pf::NumberFormat::composite(
        "{0} {1}{2}", {LocalizationScript::price, totalTalentPoints < newTalentsPrice ? "<color=red>" : "<color=green>",
                       newTalentsPrice}));
}

void LevelMechanics::UnlockTalents() {
    // A deal that found no eligible talent left the hand empty: revealing it
    // would charge for a choice that can never be made.
    const bool emptyHand = card1Number == 0 && card2Number == 0 && card3Number == 0;
    // isInChoose1 stays set until the chosen card has landed, so a hand cannot be paid for twice.
    if (totalTalentPoints < newTalentsPrice || isInChoose1 || emptyHand) {
        play("CantAfford");
        return;
    }
    totalTalentPoints -= newTalentsPrice;
    if (talentScreen_talentPoints)
        talentScreen_talentPoints->setText(pf::NumberFormat::fixed(static_cast<double>(totalTalentPoints), 0));
    // Raised after paying, so the next reveal costs one more: with 5 points and a price of 1, 4
    // points remain and the next hand costs 2.
    ++newTalentsPrice;
    setShown(blockBtn, true);
    isBlockFrameActive = true;
    setShown(unlockParent, false);
    setShown(choose1Parent, true);
    isInChoose1 = true;
    setShown(blockFrame, true);
    startRoutine(RemoveBlockedTalentCards());
}

pf::Routine LevelMechanics::RemoveBlockedTalentCards() {
    const float waits[3] = {0.2f, 0.2f, 0.35f};
    for (int i = 0; i < 3; ++i) {
        play("FadeIn");
        playClip(lockedTalents[static_cast<std::size_t>(i)], "RemoveBlockedCard");
        co_await pf::Wait{waits[i]};
    }
    setShown(blockFrame, false);
}

void LevelMechanics::ChooseTalent() {
    play("FadeIn");
    setShown(blockFrame, true);
    const float x = HoverOverIncreaseSize::xPos;
    // The limits lie one unit inside the slots at -424, 0 and 424. MoveCard uses the resulting
    // number afterwards, so this has to run first.
    if (x < -423.0f) cardNumberToMove = 0;
    else if (x > -1.0f && x < 1.0f) cardNumberToMove = 1;
    else if (x > 423.0f) cardNumberToMove = 2;
    // The other cards of the hand go down.
    auto down = [this](int slot) { playClip(storeCard[static_cast<std::size_t>(slot)], "TalentCardDown"); };
    switch (cardNumberToMove) {
        case 0:
            // cardsLeft still counts the card being chosen. With two left only slots 0 and 1 were
            // dealt, and storeCard[2] may still hold a card from an earlier hand.
            if (cardsLeft >= 2) down(1);
            if (cardsLeft >= 3) down(2);
            break;
        case 1:
            down(0);
            if (cardsLeft >= 3) down(2);
            break;
        default:
            down(0);
            down(1);
            break;
    }
}

void LevelMechanics::MoveCard(std::string name) {
    SceneObject* card = storeCard[static_cast<std::size_t>(std::clamp(cardNumberToMove, 0, 2))];
    if (card) startRoutine(MoveCardToUnlockedTalents(card, std::move(name)));
}

// Lifts the card for 0.45 s, pauses 0.2 s, flies it for 0.5 s, then books the choice and deals the
// next hand. Input stays blocked throughout, as blockFrame goes up in ChooseTalent and comes down
// only at the end here.
pf::Routine LevelMechanics::MoveCardToUnlockedTalents(SceneObject* objectToMove, std::string name) {
    // Lift.
    const Vec3 s0 = objectToMove->localScale();
    const Vec3 s1{s0.x * 1.15f, s0.y * 1.15f, s0.z * 1.15f};
    const Vec3 p0 = objectToMove->worldPosition();
    const Vec3 p1{p0.x, p0.y + 0.5f, p0.z};
    float elapsed = 0;
    while (true) {
        elapsed += pf::Time::deltaTime();
        const float t = std::min(elapsed / 0.45f, 1.0f);
        objectToMove->setLocalScale({s0.x + (s1.x - s0.x) * t, s0.y + (s1.y - s0.y) * t, s0.z + (s1.z - s0.z) * t});
        objectToMove->setWorldPosition({p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t, p0.z});
        if (elapsed >= 0.45f) break;
        co_await pf::NextFrame{};
    }
    co_await pf::Wait{0.2f};

    // Along a curve into the grid, turning once and shrinking.
    play("CardWoosh");
    const Vec3 start = p1;
    const Vec3 end = moveCardHere ? moveCardHere->worldPosition() : p1;
    // The control point lies 1.0 above the middle of the straight path. Halfway the weights are
    // 0.25, 0.5 and 0.25, so the card passes 0.5 above that path.
    const Vec3 mid{(start.x + end.x) / 2, (start.y + end.y) / 2 + 1.0f, start.z};
    const float a0 = objectToMove->localRotation();
    const float a1 = a0 + 360.0f;
    const Vec3 s2{0.2f, 0.2f, 0.2f};
    elapsed = 0;
    while (elapsed < 0.5f) {
        elapsed += pf::Time::deltaTime();
        // The last frame can carry u past 1; the landing then puts the position right, while scale
        // and rotation use the clamped value.
        const float u = elapsed / 0.5f;
        const float w0 = (1 - u) * (1 - u), w1 = 2 * u * (1 - u), w2 = u * u;
        objectToMove->setWorldPosition({w0 * start.x + w1 * mid.x + w2 * end.x, w0 * start.y + w1 * mid.y + w2 * end.y,
                                        start.z});
        const float uc = std::clamp(u, 0.0f, 1.0f);
        objectToMove->setLocalScale({s1.x + (s2.x - s1.x) * uc, s1.y + (s2.y - s1.y) * uc, s1.z + (s2.z - s1.z) * uc});
        objectToMove->setLocalRotation(a0 + (a1 - a0) * uc);
        co_await pf::NextFrame{};
    }

    // Landing.
    objectToMove->setWorldPosition(end);
    objectToMove->setLocalScale(s2);
    objectToMove->setLocalRotation(a1);
    objectToMove->setActive(false);
    ++talentLevel;
    if (talentLevelText) playClip(&talentLevelText->object(), "TalentLevelPop");
    play("CardPop");
    // Lowered before the check, the texts and the markers below, which all go by the new count.
    --cardsLeft;
    Achievements::CheckAch();

    if (const int n = TalentNumber(name); n != 0) {
        SceneObject* badge = badges[static_cast<std::size_t>(n - 1)];
        if (badge) badge->setSiblingIndex(20);
        if (moveCardHere) moveCardHere->setSiblingIndex(20);
        setShown(badge, true);
        *kChosen[n - 1] = true;
        ApplyTalent(n, true);
    }

    SetTalentTexts();
    if (locScript) locScript->TalentCardsLeftText();
    if (cardsLeft <= 2) setShown(card1Left, true);
    if (cardsLeft <= 1) setShown(card2Left, true);
    if (cardsLeft < 1) setShown(cardAllChosen, true);
    for (pf::Animation* cover : lockedTalents) playClip(cover, "BlockedCardDown");

    // Gives the covers time to come down before the cards beneath them are exchanged.
    co_await pf::Wait{0.45f};
    // Without this the two cards not chosen would count as still in the hand and could not be
    // dealt again.
    card1Number = card2Number = card3Number = 0;
    setSpecificCards = false;
    AddTalentCards();
    setShown(blockFrame, false);
    setShown(unlockParent, true);
    setShown(choose1Parent, false);
    isInChoose1 = false;
    setShown(blockBtn, false);
    isBlockFrameActive = false;
}

// Puts levels, talents and deck back to a new game. The state has to be cleared before
// AddTalentCards, because the deal goes by the chosen flags, the hand's numbers and cardsLeft.
void LevelMechanics::ResetLevel() {
    setShown(sign, false);
    SetOriginalStats();
    SkillTree::SkillTreePrices();
    for (SceneObject* c : cards) setShown(c, false);
    for (SceneObject* b : badges) setShown(b, false);
    level = 1;
    totalTalentPoints = 0;
    extraTalentPointPerLevelCOUNT = 0;
    extraTalentPointBOOK = 0;
    talentLevel = 1;
    // With no bonus, 34 rocks at 0.03 give 1.02 and pass the first requirement of 1.0.
    xpFromRock = 0.03f;
    newTalentsPrice = 1;
    xpNeedForNextLvl = 1.0f;
    currentXP = 0;
    isInChoose1 = false;
    isBlockFrameActive = false;
    for (bool* chosen : kChosen) *chosen = false;
    // A card still in flight would otherwise land in the new game, lower cardsLeft and mark its
    // talent as chosen.
    stopAllRoutines();
    // A burst or a drink cut short by the reset would otherwise stay on into the new game.
    isDoubleAreaSize = false;
    isEnergiDrinkActive = false;
    isZeusActive = false;
    setShown(energiDrinkTopRight, false);
    SetTalentTexts();
    card1Number = card2Number = card3Number = 0;
    setSpecificCards = false;
    cardsLeft = 20;
    talentCard1Picked = talentCard2Picked = talentCard3Picked = 0;
    AddTalentCards();
    // Chosen cards ended their flight at a scale of 0.2 and would come back tiny. Their rotation
    // needs no reset, being one full turn.
    for (SceneObject* c : cards)
        if (c) c->setLocalScale({1, 1, 0});
    for (SceneObject* o : {card1Left, card2Left, cardAllChosen, allTalentCardsChosenBlockBtn}) setShown(o, false);
    for (pf::Animation* cover : lockedTalents) {
        if (!cover) continue;
        // The covers are put back whole, as the reset may have caught them in the middle of a
        // reveal.
        cover->object().setActive(true);
        cover->object().setLocalScale({1, 1, 1});
        cover->object().setLocalPosition({0, 0, 0});
    }
    setShown(choose1Parent, false);
    setShown(unlockParent, true);
    for (pf::Animation* cover : lockedTalents) playClip(cover, "BlockedCardDown");
}
