/*
 * Turns the game's current state into one pointer or finger action at a time. Each Tick first
 * tries the buttons that close a frame, then derives a phase from the game's static flags and
 * visible objects and hands over to that phase's routine; PlayUntil repeats this until a goal
 * holds. Taps go through a hit test at the object's centre, so a covered or off-screen control
 * gives false and the caller waits or tries something else. PlayRun leaves the finger resting on a
 * rock between ticks, which is why taps, drags and the phases outside a run lift it first.
 */
#include "support/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "game/front/MainMenu.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheEnding.h"
#include "game/progression/TheMine.h"
#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/upgrades/SkillTree.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiModule.h"

namespace autoplay {

namespace {

// One finger id serves holds, taps and drags alike, so a held touch has to be lifted before a new
// one goes down.
constexpr int kFinger = 1;
constexpr int kRightButton = 1;
/// How long the player watches the rolling credits before it goes back.
constexpr double kCreditsWatch = 40.0;

/// Buttons that close a frame the game opened on its own; pressed whenever shown.
constexpr const char* kConfirmButtons[] = {
    "MiningSessionTutorialFrame_ok", "OreAndCraftingTurotialFrame_ok", "TalentTurotialFrame_ok",
    "TheAnvilTutorialFrame_ok",      "TheMineTutorialFrame_ok",        "ArtifactTutorialFrame_ok",
    "ArtifactOkBtn",                 "endlessUpgradesPopUp_OK",        "TheMineInfoClose",
    // A tree confirmation left open.
    "tooltipClose",
};

/// The hub's tabs after the tree, with the object of their "!" mark.
constexpr const char* kMarkedTabs[] = {"TalentsBtn", "TheAnvilBtn", "TheMineBtn", "Artifacts_Btn"};

// Gives null both when the object is missing and when it lacks the component, so callers test one
// pointer.
template <class T>
T* ComponentOn(pf::Engine& e, const char* name) {
    pf::SceneObject* o = e.scene().findAny(name);
    return o ? o->getComponent<T>() : nullptr;
}

/// AUTOPLAY_TRACE=1 prints every action on stderr.
bool Trace() {
    // The environment is read once, at the first call, and only the variable's presence counts,
    // whatever its value.
    static const bool on = std::getenv("AUTOPLAY_TRACE") != nullptr;
    return on;
}

// Serves the trace messages: names what lies on top where a tap failed. The hit test works in
// world coordinates, hence the conversion first.
std::string TopmostAt(pf::Vec2 screen) {
    pf::UiModule* ui = pf::UiModule::current();
    const pf::Vec3 w = pf::UiModule::screenToWorld(screen);
    pf::SceneObject* o = ui ? ui->hitTest({w.x, w.y}) : nullptr;
    return o ? o->name() : std::string("nothing");
}

// The walk starts at the object itself, so an object is within itself, and a null object gives
// false. This lets a hit on a button's child count as a hit on the button.
bool IsWithin(const pf::SceneObject* o, const pf::SceneObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

Progress ReadProgress(pf::Engine& engine) {
    Progress p;
    p.gameSeconds = engine.clock().time;
    p.runs = AllStats::miningSessions;
    // The catalogues hold pointers to the live counters, so the sum follows the current state.
    // Both loops add into the same total.
    for (const UpgradeEntry& e : kUpgradeCatalogue) p.treePurchases += *e.purchaseCount;
    for (const EndlessEntry& e : kEndlessUpgrades) p.treePurchases += *e.purchaseCount;
    p.pickaxesCrafted = TheAnvil::totalPickaxesCrafted;
    p.level = LevelMechanics::level;
    p.artifactsFound = Artifacts::CountFound();
    for (int n = 1; n <= kTalentCount; ++n) p.talentsChosen += LevelMechanics::IsChosen(n) ? 1 : 0;
    p.mineBought = TheMine::isTheMineUnlocked;
    // The second flag keeps this true once the ending is complete, even when the game is no longer
    // in it.
    p.finaleStarted = SetRockScreen::isInEnding || TheEnding::isEndingCompleted;
    p.endingCompleted = TheEnding::isEndingCompleted;
    for (int m = 1; m <= kMetalCount; ++m) {
        // Metals are numbered from 1 but stored from 0: metal 1 goes to bars[0], metal 8 to
        // bars[7]. kMetalCount must not exceed the array's eight slots. A metal without a counter
        // reads as 0.
        const double* bars = GoldAndOreMechanics::BarCounter(m);
        p.bars[static_cast<std::size_t>(m - 1)] = bars ? *bars : 0;
    }
    return p;
}

// Engine and driver are kept as plain pointers and not owned, so both must outlive the player.
AutoPlayer::AutoPlayer(pf::Engine& engine, pf::HeadlessDriver& driver, bool desktop)
    : engine_(&engine), driver_(&driver), desktop_(desktop) {}

// ------------------------------------------------------------------ input

pf::SceneObject* AutoPlayer::Find(const char* name) const { return engine_->scene().findAny(name); }

// Tells only that the object and its parents are active. It may still be covered or off the
// screen; Tappable checks that.
bool AutoPlayer::Shown(const char* name) const {
    pf::SceneObject* o = Find(name);
    return o && o->activeInHierarchy();
}

// Needs a non-null object and a main camera.
pf::Vec2 AutoPlayer::ScreenOf(pf::SceneObject* o) const {
    pf::Vec3 world = o->worldPosition();
    if (auto* rect = o->getComponent<pf::RectArea>()) {
        // The rectangle's centre, whatever its pivot.
        const auto c = rect->worldCorners();
        // Corners 0 and 2 are opposite each other, so their average is the centre: (10, 20) and
        // (50, 40) give (30, 30).
        world = {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, 0};
    }
    const pf::Vec3 s = pf::Camera::main()->worldToScreen(world);
    return {s.x, s.y};
}

bool AutoPlayer::Tappable(pf::SceneObject* o) const {
    if (!o || !o->activeInHierarchy()) return false;
    // Objects without a Button component pass here; one that has a Button must have it enabled and
    // interactable.
    if (auto* b = o->getComponent<pf::Button>(); b && (!b->interactable || !b->isEnabled())) return false;
    const pf::Vec2 at = ScreenOf(o);
    const pf::Resolution r = pf::Application::resolution();
    // The centre must lie at least one pixel inside the screen: at a width of 1920, x may run from
    // 1 to 1919.
    if (at.x < 1 || at.y < 1 || at.x > static_cast<float>(r.width) - 1 || at.y > static_cast<float>(r.height) - 1)
        return false;
    pf::UiModule* ui = pf::UiModule::current();
    if (!ui) return false;
    const pf::Vec3 world = pf::UiModule::screenToWorld(at);
    // Whatever is topmost at the centre must be the object or one of its descendants; a pop-up
    // lying over it makes this false.
    return IsWithin(ui->hitTest({world.x, world.y}), o);
}

// True means the input was sent, not that the game acted on it. Callers that need the effect
// compare a game counter before and after. A null object gives false.
bool AutoPlayer::Tap(pf::SceneObject* o) {
    // Traced only for objects that are shown, since callers routinely try buttons that are not
    // there.
    if (Trace() && o && o->activeInHierarchy() && !Tappable(o))
        std::fprintf(stderr, "[%.1f] cannot tap %s (under %s)\n", engine_->clock().time, o->name().c_str(),
                     TopmostAt(ScreenOf(o)).c_str());
    if (!Tappable(o)) return false;
    LiftFinger();
    lastAction_ = "tap " + o->name();
    if (Trace()) std::fprintf(stderr, "[%.1f] %s\n", engine_->clock().time, lastAction_.c_str());
    ++actions_;
    // Taken after LiftFinger, which may run a frame in which the object moves.
    const pf::Vec2 at = ScreenOf(o);
    if (desktop_) {
        // The pointer rests on the object for a frame before the click, so the hover comes ahead
        // of the press.
        driver_->movePointer(at);
        driver_->step();
        driver_->click(at);
        driver_->runFrames(2);
    } else {
        // Press and release fall in different frames, so the game sees the touch both begin and
        // end.
        driver_->touchDown(kFinger, at);
        driver_->step();
        driver_->touchUp(kFinger);
        driver_->runFrames(2);
    }
    return true;
}

bool AutoPlayer::TapNamed(const char* name) { return Tap(Find(name)); }

// Moves in six equal steps with a frame after each, so the view sees a continuous drag and not a
// jump. From (0, 0) to (60, 30), the third step is at (30, 15).
void AutoPlayer::Drag(pf::Vec2 from, pf::Vec2 to) {
    LiftFinger();
    ++actions_;
    lastAction_ = "drag the tree";
    constexpr int kSteps = 6;
    if (desktop_) {
        driver_->movePointer(from);
        driver_->step();
        driver_->pressMouse();
        driver_->step();
        for (int i = 1; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            driver_->movePointer({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            driver_->step();
        }
        driver_->releaseMouse();
        driver_->runFrames(2);
    } else {
        driver_->touchDown(kFinger, from);
        driver_->step();
        for (int i = 1; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            driver_->touchMove(kFinger, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            driver_->step();
        }
        driver_->touchUp(kFinger);
        driver_->runFrames(2);
    }
}

// Does nothing unless PlayRun left a touch held, which happens only with touch input. Otherwise it
// costs one frame, in which the game sees the release.
void AutoPlayer::LiftFinger() {
    if (!fingerDown_) return;
    driver_->touchUp(kFinger);
    driver_->step();
    fingerDown_ = false;
}

void AutoPlayer::Wait(double seconds) { driver_->runSeconds(seconds); }

// ------------------------------------------------------------------ decisions

AutoPlayer::Phase AutoPlayer::CurrentPhase() const {
    // Tested ahead of the mining session because the finale has a session of its own, which
    // PlayFinale passes on to PlayRun.
    if (SetRockScreen::isInEnding) return Phase::Finale;
    if (SetRockScreen::isInMiningSession) return Phase::Run;
    // While a transition runs the screens are changing, so nothing is pressed.
    if (MainMenu::isInTransition) return Phase::Other;
    if (Shown("StartScreenCanvas")) return Phase::StartScreen;
    // The results frame stays switched on under the hub once left.
    if (Shown("Hub")) return Phase::Hub;
    if (Shown("TimeIsUpFrame")) return Phase::Results;
    return Phase::Other;
}

// Every path should run some frames: PlayUntil measures its limit on the game clock, which would
// stand still if a failed tap were simply retried.
void AutoPlayer::Tick() {
    if (ConfirmFrames()) return;
    switch (CurrentPhase()) {
        case Phase::Run:
            // Arms the count for the results frame that follows this run.
            resultsCounted_ = false;
            PlayRun();
            return;
        case Phase::Finale:
            PlayFinale();
            return;
        case Phase::Results:
            LiftFinger();
            // The results phase lasts several ticks, but the run is counted and reported only in
            // the first. NoteProgress comes before the callback, so the callback already sees the
            // updated runsSinceProgress.
            if (!resultsCounted_) {
                resultsCounted_ = true;
                NoteProgress();
                if (onRunDone) onRunDone(ReadProgress(*engine_));
            }
            // The frame counts the haul up first; its buttons come last.
            if (!TapNamed("UpgradeButton")) Wait(0.25);
            return;
        case Phase::StartScreen:
            LiftFinger();
            if (!TapNamed("PlayBtn")) Wait(0.25);
            return;
        case Phase::Hub:
            LiftFinger();
            ShopInHub();
            return;
        case Phase::Other:
            LiftFinger();
            Wait(0.1);
            return;
    }
}

// The goal is asked before the first tick, so one that already holds costs no input apart from
// lifting a held finger. The limit is checked between ticks, and a long tick can overrun it.
bool AutoPlayer::PlayUntil(const std::function<bool()>& goal, double maxGameSeconds) {
    const double end = engine_->clock().time + maxGameSeconds;
    while (!goal()) {
        if (engine_->clock().time >= end || engine_->quitRequested()) return goal();
        Tick();
    }
    LiftFinger();
    return true;
}

void AutoPlayer::NoteProgress() {
    const Progress p = ReadProgress(*engine_);
    // Folds the counters into one number to compare with the last run's: 2 purchases, 1 pickaxe
    // and level 3 alone give 2000006 + 1009 + 93 = 2001108. Bars and the run count are left out,
    // so a run that only adds bars is no progress. The cast keeps the product in 64 bits; 3000
    // purchases already pass the 32-bit range.
    const std::int64_t key = static_cast<std::int64_t>(p.treePurchases) * 1000003 + p.pickaxesCrafted * 1009 +
                             p.level * 31 + p.talentsChosen * 7 + (p.mineBought ? 1 : 0) + p.artifactsFound * 101;
    ++runsWatched_;
    // Any difference counts as progress, a drop after a reset included.
    if (key != progressKey_) {
        progressKey_ = key;
        runsSinceProgress_ = 0;
    } else {
        ++runsSinceProgress_;
    }
}

bool AutoPlayer::ConfirmFrames() {
    // Closes at most one frame per call, the first in list order that can be tapped. When none
    // can, no frames are run.
    for (const char* name : kConfirmButtons)
        if (TapNamed(name)) {
            Wait(0.3);
            return true;
        }
    return false;
}

// ------------------------------------------------------------------ the run

void AutoPlayer::PlayRun() {
    // Keep the hand on a rock until it breaks; then the nearest other one.
    const double now = engine_->clock().time;
    pf::UiModule* ui = pf::UiModule::current();
    // Decides whether the hand can rest on a rock: it must be active, at least two pixels inside
    // the screen, and not under a button.
    auto reachable = [&](pf::SceneObject* rock) {
        if (!rock || !rock->activeInHierarchy()) return false;
        const pf::Vec2 at = ScreenOf(rock);
        const pf::Resolution r = pf::Application::resolution();
        if (at.x < 2 || at.y < 2 || at.x > static_cast<float>(r.width) - 2 || at.y > static_cast<float>(r.height) - 2)
            return false;
        // Never under a button of the run's screen (the end-session button).
        const pf::Vec3 w = pf::UiModule::screenToWorld(at);
        pf::SceneObject* over = ui ? ui->hitTest({w.x, w.y}) : nullptr;
        // The parents are searched too, because the hit may be a button's label or picture. Other
        // interface elements over the rock do not rule it out.
        for (pf::SceneObject* o = over; o; o = o->parent())
            if (o->getComponent<pf::Button>()) return false;
        return true;
    };
    // A new rock is sought when the current one is gone or covered, or after four seconds on it,
    // so one that does not break cannot hold the player forever.
    if (!reachable(target_) || now - targetSince_ > 4.0) {
        const pf::Vec2 hand = desktop_ || !fingerDown_ ? pf::Input::pointerPosition() : pf::Input::touch(0).position;
        pf::SceneObject* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        std::vector<pf::SceneObject*> rocks = engine_->scene().findAllWithTag("Rock");
        // The finale's one big rock.
        if (SetRockScreen::isInEnding)
            if (pf::SceneObject* big = Find("BigRock")) rocks.push_back(big);
        for (pf::SceneObject* rock : rocks) {
            // Skipping the current target makes the search after four seconds choose a different
            // rock.
            if (rock == target_ || !reachable(rock)) continue;
            const pf::Vec2 at = ScreenOf(rock);
            // Squared distances order the same way as true ones: an offset of (3, 4) gives 25 and
            // beats (6, 0) with 36.
            const float d = (at.x - hand.x) * (at.x - hand.x) + (at.y - hand.y) * (at.y - hand.y);
            if (d < bestDistance) {
                bestDistance = d;
                best = rock;
            }
        }
        // With no other rock in reach the hand stays where it is. targetSince_ then keeps its old
        // value, so the search repeats each tick until another rock turns up.
        if (!best && reachable(target_)) best = target_;
        if (best != target_) targetSince_ = now;
        target_ = best;
    }
    if (target_) {
        const pf::Vec2 at = ScreenOf(target_);
        lastAction_ = "mine " + target_->name();
        if (desktop_) {
            driver_->movePointer(at);
        } else {
            driver_->holdTouch(kFinger, at);
            fingerDown_ = true;
        }
    }
    // Runs even without a target, so that time passes until a rock can be reached.
    driver_->runFrames(3);
}

void AutoPlayer::PlayFinale() {
    // The big rock, then its diamonds' craft button, then the credits to their end.
    if (TapNamed("CraftDiamondPickaxeBtn")) return;
    if (TheEnding::isEndingCompleted) {
        LiftFinger();
        // A negative value means the watch has not begun. The start is noted once: begun at 100 s,
        // the button is tried only after 140 s.
        if (creditsSince_ < 0) creditsSince_ = engine_->clock().time;
        // The credits scroll for 37 s after they have been set up.
        if (engine_->clock().time - creditsSince_ > kCreditsWatch && TapNamed("DelvmoorCreditsBtn")) {
            // Clears the start time so that a later viewing is timed afresh.
            creditsSince_ = -1;
            creditsWatched_ = true;
            return;
        }
        Wait(0.5);
        return;
    }
    if (SetRockScreen::isInMiningSession) {
        PlayRun();
        return;
    }
    LiftFinger();
    Wait(0.1);
}

// ------------------------------------------------------------------ the hub

bool AutoPlayer::SelectTab(const char* tab) {
    static constexpr struct {
        const char* tab;
        bool* flag;
    } kTabs[] = {{"Upgrades", &MainMenu::isInUpgrades},
                 {"TalentsBtn", &MainMenu::isInTalents},
                 {"TheAnvilBtn", &MainMenu::isInTheAnvil},
                 {"TheMineBtn", &MainMenu::isInTheMine},
                 {"Artifacts_Btn", &MainMenu::isInArtifacts}};
    for (const auto& t : kTabs) {
        // Compares the characters; comparing the two pointers would depend on where the literals
        // are stored.
        if (std::string_view(t.tab) != tab) continue;
        if (*t.flag) return true;
        if (!TapNamed(tab)) return false;
        Wait(0.3);
        // A first visit may open a tutorial frame over the tab, so it is closed before the caller
        // taps anything there.
        ConfirmFrames();
        // The game's own flag decides, not the tap: the tap may have landed without the tab
        // opening.
        return *t.flag;
    }
    return false;
}

bool AutoPlayer::OpenMarkedTabs() {
    static const std::string kMark = "_Excl";
    for (const char* tab : kMarkedTabs) {
        const std::string mark = std::string(tab) + kMark;
        // The mark's name is the tab's with the suffix, such as "TalentsBtn_Excl". Only the first
        // marked tab is opened per call, and the tick is spent on it.
        if (Shown(mark.c_str()) && Shown(tab)) {
            SelectTab(tab);
            return true;
        }
    }
    return false;
}

bool AutoPlayer::DoTalents() {
    if (!Shown("TalentsBtn")) return false;
    // When a choice of cards is already open, neither points nor remaining cards matter: the
    // choice only has to be finished.
    if (LevelMechanics::totalTalentPoints < LevelMechanics::newTalentsPrice && !LevelMechanics::isInChoose1)
        return false;
    if (LevelMechanics::cardsLeft <= 0 && !LevelMechanics::isInChoose1) return false;
    if (!SelectTab("TalentsBtn")) return false;
    auto* levels = ComponentOn<LevelMechanics>(*engine_, "LevelMechanics");
    if (!levels) return false;
    if (!LevelMechanics::isInChoose1) {
        if (!TapNamed("RevealButton")) return false;
        Wait(1.2);  // the covers lift one after another
    }
    // Takes the first card that can be tapped. If none can, the call gives false after a short
    // wait and the shopping goes on elsewhere.
    for (pf::SceneObject* card : levels->cards) {
        if (Tap(card)) {
            Wait(1.5);
            return true;
        }
    }
    Wait(0.5);
    return false;
}

bool AutoPlayer::DoAnvil() {
    if (!Shown("TheAnvilBtn")) return false;
    int next = 0;
    // Finds the lowest pickaxe not yet crafted; if it is too dear, later ones are not considered.
    // A result of 0 means all of them are crafted.
    for (int k = 2; k <= 13; ++k)
        if (!TheAnvil::IsCrafted(k)) {
            next = k;
            break;
        }
    if (next == 0 || !TheAnvil::CanAfford(next)) return false;
    if (!SelectTab("TheAnvilBtn")) return false;
    auto* anvil = ComponentOn<TheAnvil>(*engine_, "TheAnvil");
    if (!anvil) return false;
    // Step the carousel to the pickaxe.
    for (int guard = 0; guard < 16 && anvil->pickaxeNumber != next - 1; ++guard) {
        // The carousel counts from 0, so pickaxe 5 is shown at pickaxeNumber 4: below that it
        // steps right, above it left. The loop gives up after 16 rounds.
        const bool right = anvil->pickaxeNumber < next - 1;
        if (!TapNamed(right ? "PickaxeRightBtn" : "PickaxeLeftBtn")) Wait(0.3);
        Wait(0.2);
    }
    if (anvil->pickaxeNumber != next - 1) return false;
    const int before = TheAnvil::totalPickaxesCrafted;
    ++actions_;
    lastAction_ = "craft pickaxe " + std::to_string(next);
    pf::SceneObject* touchButton = Find("mobileCircleBtn");
    if (desktop_) {
        driver_->pressMouse(kRightButton);
    } else {
        if (!Tappable(touchButton)) {
            if (Trace() && touchButton)
                std::fprintf(stderr, "[%.1f] cannot hold %s (shown %d, under %s)\n", engine_->clock().time,
                             touchButton->name().c_str(), touchButton->activeInHierarchy() ? 1 : 0,
                             TopmostAt(ScreenOf(touchButton)).c_str());
            return false;
        }
        driver_->touchDown(kFinger, ScreenOf(touchButton));
    }
    // Crafting needs a held button, so it stays down until the crafted count rises or 3.5 s pass.
    // The count also decides the result.
    driver_->runUntil([&] { return TheAnvil::totalPickaxesCrafted > before; }, 3.5);
    if (desktop_)
        driver_->releaseMouse(kRightButton);
    else
        driver_->touchUp(kFinger);
    driver_->step();
    // The pop-up closes and equips the better pickaxe after a while.
    Wait(2.6);
    return TheAnvil::totalPickaxesCrafted > before;
}

bool AutoPlayer::DoMine() {
    if (!Shown("TheMineBtn")) return false;
    const double gold = GoldAndOreMechanics::totalGoldBars;
    if (!TheMine::isTheMineUnlocked) {
        if (gold < TheMine::theMinePrice) return false;
        if (!SelectTab("TheMineBtn")) return false;
        return TapNamed("PurchaseMineBtn");
    }
    const char* pick = nullptr;
    if (gold >= TheMine::mineTimePrice && Shown("MineSpeedBtn")) pick = "MineSpeedBtn";
    // The cheaper affordable upgrade wins: with 500 gold and prices of 300 for time and 200 for
    // materials, materials is bought. At equal prices time keeps its place if its button is shown.
    if (gold >= TheMine::mineMaterialsPrice && (!pick || TheMine::mineMaterialsPrice < TheMine::mineTimePrice))
        pick = "MineBarsBtn";
    if (!pick) return false;
    if (!SelectTab("TheMineBtn")) return false;
    // Read again because opening the tab ran frames in which the gold may have changed. Only a
    // fall in gold counts as a purchase.
    const double before = GoldAndOreMechanics::totalGoldBars;
    TapNamed(pick);
    return GoldAndOreMechanics::totalGoldBars < before;
}

bool AutoPlayer::BringIntoView(pf::SceneObject* node) {
    pf::SceneObject* viewport = Find("skillTreeViewport");
    if (!viewport) return false;
    for (int attempt = 0; attempt < 6; ++attempt) {
        if (Tappable(node)) return true;
        const pf::Vec2 centre = ScreenOf(viewport);
        const pf::Vec2 at = ScreenOf(node);
        // Dragging by this offset carries the node towards the view's centre.
        pf::Vec2 delta{centre.x - at.x, centre.y - at.y};
        // One drag at most a third of the screen, starting on the background.
        const pf::Resolution r = pf::Application::resolution();
        // At 1920x1080 the limit is 360 pixels, so an offset of (600, 800), 1000 long, is cut to
        // (216, 288). The rest is left to the next attempts, six in all.
        const float limit = static_cast<float>(std::min(r.width, r.height)) / 3.0f;
        const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
        // The node is already centred and another drag would not move it, so whether it can be
        // tapped now is the final answer.
        if (length < 1) return Tappable(node);
        if (length > limit) delta = {delta.x * limit / length, delta.y * limit / length};
        // Find a spot on the view's background to grab.
        pf::UiModule* ui = pf::UiModule::current();
        bool grabbed = false;
        // Tries a grid of 7 by 5 points around the centre, 0.4 of the limit apart. The topmost
        // object must be the viewport itself, since a press on a node would not start on the
        // background.
        for (int gy = -2; gy <= 2 && !grabbed; ++gy)
            for (int gx = -3; gx <= 3 && !grabbed; ++gx) {
                const pf::Vec2 from{centre.x + static_cast<float>(gx) * limit * 0.4f,
                                    centre.y + static_cast<float>(gy) * limit * 0.4f};
                const pf::Vec3 w = pf::UiModule::screenToWorld(from);
                if (ui && ui->hitTest({w.x, w.y}) == viewport) {
                    Drag(from, {from.x + delta.x, from.y + delta.y});
                    grabbed = true;
                }
            }
        if (!grabbed) return false;
    }
    return Tappable(node);
}

bool AutoPlayer::DoTree() {
    auto* tree = ComponentOn<SkillTree>(*engine_, "SkillTree");
    if (!tree) return false;
    if (!SelectTab("Upgrades")) return false;
    driver_->step();  // the markers follow the bars in the tree's frame
    // The affordable shown node whose price takes the smallest share of its metal's bars.
    pf::SceneObject* best = nullptr;
    double bestShare = std::numeric_limits<double>::max();
    auto consider = [&](pf::SceneObject* node, pf::SceneObject* marker, Metal metal, double price) {
        if (!node || !node->activeInHierarchy() || !marker || !marker->activeInHierarchy()) return;
        const double* bars = GoldAndOreMechanics::BarCounter(MaterialCode(metal));
        // Excluding zero bars also keeps the division below defined when the price is zero.
        if (!bars || *bars <= 0 || *bars < price) return;
        // A price of 30 from 120 bars is a share of 0.25 and beats 10 from 20 bars at 0.5,
        // although it costs more. On a tie the earlier node stays.
        const double share = price / *bars;
        if (share < bestShare) {
            bestShare = share;
            best = node;
        }
    };
    for (std::size_t k = 0; k < kUpgradeCount; ++k) {
        const UpgradeEntry& e = kUpgradeCatalogue[k];
        if (*e.purchaseCount >= e.maxLevel) continue;
        consider(tree->nodes[k], tree->plusMarkers[k], e.metal, *e.price);
    }
    for (std::size_t k = 0; k < std::size(kEndlessUpgrades); ++k) {
        const EndlessEntry& e = kEndlessUpgrades[k];
        consider(Find(std::string(e.nodeName).c_str()), tree->endlessMarkers[k], e.metal, *e.price);
    }
    if (!best) return false;
    if (!BringIntoView(best)) return false;
    // The purchase is judged by the count, not by the taps, which may land without buying.
    const int before = ReadProgress(*engine_).treePurchases;
    Tap(best);
    if (!desktop_) {
        // The confirmation: one level per press while the marker says it is affordable.
        Wait(0.1);
        Tap(tree->tooltipPurchase);
        Tap(tree->tooltipClose);
    } else {
        // Move off the node so its tooltip closes.
        driver_->movePointer({2, 2});
        driver_->step();
    }
    return ReadProgress(*engine_).treePurchases > before;
}

bool AutoPlayer::BackToStartScreen() {
    if (Shown("StartScreenCanvas") && !MainMenu::isInTransition) return true;
    // The settings frame may already be open from an earlier try; then its button is not pressed
    // again.
    if (!Shown("SettingsFrame") && !TapNamed("HubSettingsBtn")) return false;
    Wait(0.2);
    if (!TapNamed("MainMenuBtn")) return false;
    driver_->runUntil([] { return !MainMenu::isInTransition; }, 5);
    Wait(0.5);
    return Shown("StartScreenCanvas");
}

bool AutoPlayer::ResetThroughSettings() {
    if (!Shown("SettingsFrame") && !TapNamed("SettingsBtn")) return false;
    Wait(0.2);
    if (!TapNamed("ResetGameBtn")) return false;
    Wait(0.2);
    if (!TapNamed("ResetYesBtn")) return false;
    // The reset's circle covers the screen, holds, and opens again.
    Wait(0.5);
    pf::SceneObject* circle = Find("TransitionCircle");
    // A missing circle counts as finished. Otherwise this waits up to five seconds for it to
    // switch off.
    return driver_->runUntil([circle] { return !circle || !circle->activeSelf(); }, 5);
}

// Does one thing per tick and returns at the first success, so the next tick decides on fresh
// prices and bars. The next run starts only when every shopping step has declined.
void AutoPlayer::ShopInHub() {
    if (OpenMarkedTabs()) return;
    pf::SceneObject* ending = Find("endingButton");
    // activeSelf ignores hidden parents, so the button is noticed while another tab is open; the
    // tree's tab is then opened before the tap. If the tap fails, the shopping below goes ahead.
    if (pressFinale && ending && ending->activeSelf()) {
        SelectTab("Upgrades");
        if (TapNamed("endingButton")) {
            Wait(0.5);
            return;
        }
    }
    if (shopping) {
        if (DoTalents()) return;
        if (DoAnvil()) return;
        if (DoMine()) return;
        if (DoTree()) return;
    }
    // Nothing more to buy: the next run.
    if (!TapNamed("DelvmoorBtn")) Wait(0.3);
    Wait(0.2);
}

}  // namespace autoplay
