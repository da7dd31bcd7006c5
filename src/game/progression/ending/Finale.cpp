// The finale sequence: the diamonds after the big rock breaks, the craft of the
// diamond pickaxe, the credits and the return to the start screen.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/front/effects/CircleTransition.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheEnding.h"
#include "game/progression/achievements/Achievements.h"
#include "game/run/SetRockScreen.h"
#include "game/state/MobileAndTesting.h"
#include "platform/NullSafe.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/Animation.h"
#include "platform/render/ParticleEffect.h"
#include "platform/text/Text.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Image.h"

namespace {

using pf::setShown;

// Switches the whole object that carries the component, not just the component. A null reference
// is skipped, so an unset one costs only its own effect.
template <class C>
void showOwner(C* component, bool on) {
    if (component) component->object().setActive(on);
}

void playAnimation(pf::SceneObject* o) {
    if (!o) return;
    if (pf::Animation* a = o->getComponent<pf::Animation>()) a->play();
}

void setAlpha(pf::Image* image, float a) {
    if (image) image->color.a = a;
}

constexpr float kTwoPi = 6.2831855f;
/// Where the credits put the language flags: their place on the start screen.
constexpr pf::Vec3 kFlagsForCredits{-426, -431, 0};
/// The credits frame starts below the screen and scrolls up to here.
constexpr float kCreditsStartY = -2248.18f;
constexpr float kCreditsEndY = 387.0f;
constexpr float kCreditsScrollTime = 37.0f;
constexpr float kDotTime = 0.35f;

}  // namespace

// Without an audio manager the sequence simply runs on in silence.
void TheEnding::PlaySound(const char* name) {
    if (AudioManager* a = Audio()) a->Play(name);
}

// ---------------------------------------------------------------- diamonds

void TheEnding::onFrame() {
    // broken is the latch: bigRockBroken stays true for the rest of the finale, and without the
    // latch each frame would start the diamonds again. GoToMainMenu clears both, so a later finale
    // can run.
    if (!bigRockBroken || broken) return;
    // The count picks the sound in FloatDiamond, so it has to start from zero for each finale.
    diamondCount = 0;
    pf::Cursor::setVisible(true);
    broken = true;
    startRoutine(DiamondAnims());
}

void TheEnding::ShowDiamond(pf::SceneObject* diamond) {
    setShown(endingStuff, true);
    setShown(cursorCollider, false);
    pf::Cursor::setVisible(true);
    // Raised with each diamond and lowered only at the end of DiamondAnims, once the craft button
    // has had its time to appear.
    setShown(blockScreen, true);
    setShown(diamond, true);
    playAnimation(diamond);
    if (diamond) startRoutine(FloatDiamond(diamond));
}

// Counted from the start, the diamonds come at 0.45, 1.55 and 2.65 s, the craft button at 3.55 s,
// and blockScreen goes at about 3.78 s. The third diamond is shown before the second.
pf::Routine TheEnding::DiamondAnims() {
    co_await pf::Wait{0.45f};
    ShowDiamond(diamond1);
    co_await pf::Wait{1.1f};
    ShowDiamond(diamond3);
    co_await pf::Wait{1.1f};
    ShowDiamond(diamond2);
    co_await pf::Wait{0.9f};
    setShown(craftButton, true);
    playAnimation(craftButton);
    co_await pf::Wait{0.233f};
    PlaySound("CardPop");
    setShown(blockScreen, false);
}

pf::Routine TheEnding::FloatDiamond(pf::SceneObject* diamond) {
    PlaySound("EndingWoosh");
    co_await pf::Wait{0.417f};
    // Counts arrivals, not diamond numbers: diamond3 is shown second and so plays the second
    // sound. The 0.417 s wait is shorter than the 1.1 s between diamonds, so the counts come in
    // the order shown.
    ++diamondCount;
    if (diamondCount == 1) PlaySound("DiamodSound1");
    else if (diamondCount == 2) PlaySound("DiamodSound2");
    else if (diamondCount == 3) PlaySound("DiamodSound3");
    // The rest pose is read after the wait, so it is the pose the diamond has by then. The float
    // is computed around it each frame and never adds up, which keeps the diamond from drifting.
    const pf::Vec3 restScale = diamond->localScale();
    const pf::Vec3 restPosition = diamond->localPosition();
    const pf::Vec3 restEuler = diamond->localEuler();
    // Separate random phases keep the diamonds, and the three motions of each one, from moving in
    // step.
    const float a = pf::Random::range(0.0f, kTwoPi);
    const float b = pf::Random::range(0.0f, kTwoPi);
    const float c = pf::Random::range(0.0f, kTwoPi);
    // PressCraftPickaxe ends this loop by setting isCraftingStarted; the rest pose is then put
    // back.
    while (!isCraftingStarted) {
        const float t = pf::Time::time();
        // The sine is mapped from -1..1 to 0..1, so the scale swings between 1.85 and 2.05, one
        // swing taking about 6.28 s. Sine and cosine with the same phase below move the diamond on
        // a circle of radius 13 around its rest position.
        const float s = 1.85f + 0.2f * std::clamp((std::sin(t + a) + 1.0f) / 2.0f, 0.0f, 1.0f);
        diamond->setLocalScale({s, s, s});
        diamond->setLocalPosition(
            {restPosition.x + 13.0f * std::sin(t + b), restPosition.y + 13.0f * std::cos(t + b), restPosition.z});
        diamond->setLocalEuler({restEuler.x, restEuler.y, restEuler.z + 5.0f * std::sin(t + c)});
        co_await pf::NextFrame{};
    }
    diamond->setLocalScale(restScale);
    diamond->setLocalPosition(restPosition);
    diamond->setLocalEuler(restEuler);
}

// ---------------------------------------------------------------- crafting

void TheEnding::PressCraftPickaxe() {
    PlaySound("Merge");
    pf::Cursor::setVisible(true);
    SetRockScreen::isInMiningSession = false;
    TheAnvil::pickaxe14_crafted = true;
    pf::Cursor::setDefault();
    // Ends the floating of every diamond, so it has to be set for the slide below to have the
    // positions to itself.
    isCraftingStarted = true;
    setShown(craftButton, false);
    startRoutine(Crafting());
    startRoutine(FadeInImage(craftingFrame));
    for (pf::SceneObject* d : {diamond1, diamond2})
        if (d) startRoutine(MoveLocalPosXToZero(d));
}

pf::Routine TheEnding::FadeInImage(pf::Image* image) {
    if (!image) co_return;
    setAlpha(image, 0.0f);
    float elapsed = 0.0f;
    // A craftingTime of zero skips the loop, so nothing is divided by it, and the line after the
    // loop still leaves the image fully opaque.
    while (elapsed < craftingTime) {
        elapsed += pf::Time::deltaTime();
        setAlpha(image, std::clamp(elapsed / craftingTime, 0.0f, 1.0f));
        co_await pf::NextFrame{};
    }
    setAlpha(image, 1.0f);
}

pf::Routine TheEnding::MoveLocalPosXToZero(pf::SceneObject* diamond) {
    const pf::Vec3 from = diamond->localPosition();
    // Only x changes; y and z stay at the values the diamond had when the slide began.
    const pf::Vec3 to{0.0f, from.y, from.z};
    float elapsed = 0.0f;
    while (elapsed < craftingTime) {
        elapsed += pf::Time::deltaTime();
        diamond->setLocalPosition(pf::Vec3::lerp(from, to, std::clamp(elapsed / craftingTime, 0.0f, 1.0f)));
        co_await pf::NextFrame{};
    }
    diamond->setLocalPosition(to);
}

pf::Routine TheEnding::Crafting() {
    craftingCompleted = false;
    showOwner(craftingFrame, true);
    setShown(outLineCircle, true);
    if (craftingText) {
        craftingText->setText(LocalizationScript::crafting);
        showOwner(craftingText, true);
    }
    showOwner(craftingCircle, true);
    float elapsed = 0.0f;
    float dotTimer = 0.0f;
    int dots = 0;
    while (elapsed < craftingTime) {
        const float dt = pf::Time::deltaTime();
        elapsed += dt;
        if (craftingCircle) craftingCircle->setFillAmount(std::clamp(elapsed / craftingTime, 0.0f, 1.0f));
        dotTimer += dt;
        // A dot is added every 0.35 s and the remainder by 4 wraps the count: 1, 2, 3, then 0 dots
        // again. The text is rebuilt from the base word each time, so dots never pile up.
        if (dotTimer >= kDotTime) {
            dotTimer = 0.0f;
            dots = (dots + 1) % 4;
            if (craftingText) craftingText->setText(LocalizationScript::crafting + std::string(dots, '.'));
        }
        co_await pf::NextFrame{};
    }
    if (AudioManager* a = Audio()) a->Stop("Crafting...");
    // Set before OnCraftingComplete, which hands over to the credits.
    craftingCompleted = true;
    OnCraftingComplete();
}

void TheEnding::OnCraftingComplete() {
    PlaySound("CraftingDone");
    PlaySound("FinishedCrafting");
    startRoutine(RollCredits());
    if (craftedParticle) {
        showOwner(craftedParticle, true);
        craftedParticle->play();
    }
    // The crafting frame is left up here; SetOff hides it on the way back to the start screen.
    for (pf::SceneObject* o : {diamond1, diamond2, diamond3, outLineCircle}) setShown(o, false);
    showOwner(craftingText, false);
    showOwner(craftingCircle, false);
}

// ---------------------------------------------------------------- credits

pf::Routine TheEnding::RollCredits() {
    setShown(endingButton, false);
    if (flags) {
        // The home position is recorded only while the flags are still there. A second run before
        // SetOff would otherwise save the credits' place as home.
        if (!flagsMoved_) flagsHome_ = flags->localPosition();
        flagsMoved_ = true;
        flags->setLocalPosition(kFlagsForCredits);
    }
    for (pf::SceneObject* o : {mainMenuSettingsBtn, youCraftedText, diamondPickaxeIcon, thankYouForPlayingText})
        setShown(o, false);
    // Placed before it is shown, because CreditsToll takes the frame's position at that moment as
    // the start of its scroll.
    if (creditsBlackFrame) creditsBlackFrame->setLocalPosition({0, kCreditsStartY, 0});
    co_await pf::Wait{1.0f};
    if (AudioManager* a = Audio()) {
        a->Stop("CreditsMusic");
        a->Play("CreditsMusic");
    }
    startRoutine(SongVolume("CreditsMusic", false, 0.7f, 0.0f, 0.45f, false));
    co_await pf::Wait{0.67f};
    setShown(creditsBlackFrame, true);
    PlaySound("CardPop");
    setShown(youCraftedText, true);
    co_await pf::Wait{1.311f};
    setShown(diamondPickaxeIcon, true);
    PlaySound("CardPop");
    co_await pf::Wait{1.311f};
    setShown(thankYouForPlayingText, true);
    PlaySound("CardPop");
    co_await pf::Wait{2.0f};
    if (creditsBlackFrame) startRoutine(CreditsToll(creditsBlackFrame, kCreditsScrollTime));
}

pf::Routine TheEnding::CreditsToll(pf::SceneObject* frame, float duration) {
    // From here on the game counts as completed, also if the player quits during the scroll.
    isEndingCompleted = true;
    // This and the achievement check follow the flag above, so both already run with the ending
    // marked as completed.
    if (anvilScript) anvilScript->SetDiamondPickaxeWhite();
    Achievements::CheckAch();
    const pf::Vec3 from = frame->localPosition();
    // From -2248.18 to 387 is about 2635 units; over 37 s that is a steady 71 units per second.
    const pf::Vec3 to{from.x, kCreditsEndY, from.z};
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += pf::Time::deltaTime();
        frame->setLocalPosition(pf::Vec3::lerp(from, to, std::clamp(elapsed / duration, 0.0f, 1.0f)));
        co_await pf::NextFrame{};
    }
    frame->setLocalPosition(to);
}

// ---------------------------------------------------------------- the return

void TheEnding::GoToMainMenu() {
    if (AudioManager* a = Audio()) {
        a->Play("MainMenuMusic");
        a->ChangeVolume("MainMenuMusic", gameMusicFullVolume);
        a->Stop("CreditsMusic");
    }
    pf::Cursor::setVisible(true);
    SetRockScreen::isInEnding = false;
    bigRockBroken = false;
    broken = false;
    craftingCompleted = false;
    isCraftingStarted = false;
    // Has to come before the transition starts, since it would stop that as well. It ends a scroll
    // or volume change still running.
    stopAllRoutines();
    startRoutine(CircleTransition(true));
}

// Runs as two passes: the first grows the circle, swaps the screens while it is at full size,
// waits 0.5 s and starts the second, which shrinks it. transitionBlock stays up from the start of
// the first pass to the end of the second.
pf::Routine TheEnding::CircleTransition(bool scaleUp) {
    setShown(circleObject, true);
    setShown(transitionBlock, true);
    PlaySound("Transition");
    co_await ScaleCircle(circleObject, scaleUp ? 0.0f : kCircleFull, scaleUp ? kCircleFull : 0.0f);
    if (scaleUp) {
        if (rockScreenScript) rockScreenScript->SetUiStuff();
        SetOff();
        co_await pf::Wait{0.5f};
        startRoutine(CircleTransition(false));
    } else {
        setShown(circleObject, false);
        setShown(transitionBlock, false);
    }
}

// Hides what the crafting and the credits showed and brings back the start screen. The frame's
// alpha goes to zero as well, ready for the next fade-in.
void TheEnding::SetOff() {
    setAlpha(craftingFrame, 0.0f);
    showOwner(craftingFrame, false);
    for (pf::SceneObject* o : {outLineCircle, youCraftedText, diamondPickaxeIcon, thankYouForPlayingText,
                               creditsBlackFrame, endingStuff})
        setShown(o, false);
    showOwner(craftingText, false);
    showOwner(craftingCircle, false);
    setShown(startScreen, true);
    setShown(startScreenbackground, true);
    // The credits hid the start screen's settings button and moved the flags:
    // without this the player would have no settings until a restart. On a
    // desktop the credits' place is the start screen's own; on touch devices the
    // flags sit elsewhere in the settings frame and go back there.
    setShown(mainMenuSettingsBtn, true);
    if (flags && flagsMoved_ && MobileAndTesting::isMobile) flags->setLocalPosition(flagsHome_);
    // Lets the next credits record the home position afresh.
    flagsMoved_ = false;
}
