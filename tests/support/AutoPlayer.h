#pragma once
// An automatic player for the whole game. It acts only through the headless
// driver's pointer, touch and key input, the way a person would, and reads the
// scene (objects, their screen positions and active flags) and the game's
// counters only to decide what to do next.
//
// Its strategy, in this order whenever it stands in the hub:
//   1. confirm any frame that asks for it (tutorials, artifact finds, the
//      endless upgrades' announcement);
//   2. open every tab that shows its "!" mark;
//   3. reveal talent cards while the points allow and choose the first card;
//   4. craft the next pickaxe at the anvil once every bar of its cost is there;
//   5. buy the Mine, then its two upgrades, whenever they are affordable;
//   6. in the tree, buy the affordable shown node (or endless node) that costs
//      the smallest share of its metal's bars, until nothing is affordable;
//   7. press the finale button once it shows; otherwise start the next run.
// In a run it keeps the hand on the nearest rock; at the results it goes back
// to the tree. In the finale it breaks the big rock, crafts the diamond
// pickaxe, watches the credits roll and goes back to the start screen.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/HeadlessDriver.h"
#include "platform/Math.h"

namespace pf {
class SceneObject;
}

namespace autoplay {

/// The progress counters the player watches and reports.
struct Progress {
    int runs = 0;                     ///< runs that reached their results frame
    double gameSeconds = 0;           ///< game time since the scene started
    int treePurchases = 0;            ///< levels bought in the tree, endless ones included
    int pickaxesCrafted = 0;
    int level = 1;
    int artifactsFound = 0;
    int talentsChosen = 0;
    bool mineBought = false;
    int mineUpgrades = 0;
    bool finaleStarted = false;
    bool endingCompleted = false;
    std::array<double, 8> bars{};     ///< bars of each metal, in material order
};

/// Reads the counters from the game's state.
Progress ReadProgress(pf::Engine& engine);

/// What the player last did, for stall reports.
struct Stall {
    bool stalled = false;
    std::string where;
};

class AutoPlayer {
public:
    /// The scene must be built and the driver started; `desktop` says which
    /// input the player uses (mouse on the desktop, one finger on touch).
    AutoPlayer(pf::Engine& engine, pf::HeadlessDriver& driver, bool desktop);

    /// One decision and its input, then the frames it needs.
    void Tick();
    /// Ticks until the goal holds or the game time has grown by maxGameSeconds.
    bool PlayUntil(const std::function<bool()>& goal, double maxGameSeconds);

    /// From the hub to the start screen through the settings frame.
    bool BackToStartScreen();
    /// Shows a hub tab ("Upgrades", "TalentsBtn", "TheAnvilBtn", "TheMineBtn",
    /// "Artifacts_Btn") with a tap, confirming its first-visit frame.
    bool SelectTab(const char* tab);
    /// From the start screen: the settings, the reset button and its confirmation;
    /// true once the reset's circle has gone.
    bool ResetThroughSettings();

    /// Whether the player presses the finale's button when it shows.
    bool pressFinale = true;
    /// Whether the player spends anything between runs (talents, the anvil, the
    /// Mine, the tree); without it every run plays with the same upgrades.
    bool shopping = true;

    /// Called after each run's results frame opened, with the counters then.
    std::function<void(const Progress&)> onRunDone;

    /// The last action, as a short text (for failure messages).
    const std::string& lastAction() const { return lastAction_; }
    /// True when nothing was bought, crafted, chosen or levelled for `runs` runs.
    bool StalledFor(int runs) const { return runsSinceProgress_ >= runs; }
    int runsSinceProgress() const { return runsSinceProgress_; }
    /// The credits were watched to their end and left with their button.
    bool creditsWatched() const { return creditsWatched_; }
    /// Number of input actions (taps, clicks, holds, drags) so far.
    long long actions() const { return actions_; }

    // ---- input primitives, public for tests that walk a screen themselves ----
    /// Whether a tap at the object's centre would reach it (shown, topmost, interactable).
    bool Tappable(pf::SceneObject* o) const;
    /// A tap (touch) or a click (desktop) at the object's centre; false when not tappable.
    bool Tap(pf::SceneObject* o);
    bool TapNamed(const char* name);
    pf::SceneObject* Find(const char* name) const;
    bool Shown(const char* name) const;
    pf::Vec2 ScreenOf(pf::SceneObject* o) const;

private:
    enum class Phase { Other, StartScreen, Run, Results, Hub, Finale };
    Phase CurrentPhase() const;

    bool ConfirmFrames();
    void PlayRun();
    void PlayFinale();
    void ShopInHub();
    bool OpenMarkedTabs();
    bool DoTalents();
    bool DoAnvil();
    bool DoMine();
    bool DoTree();
    bool BringIntoView(pf::SceneObject* node);
    void Drag(pf::Vec2 from, pf::Vec2 to);
    void LiftFinger();
    void Wait(double seconds);
    void NoteProgress();

    pf::Engine* engine_;
    pf::HeadlessDriver* driver_;
    bool desktop_;
    std::string lastAction_;
    long long actions_ = 0;
    bool fingerDown_ = false;
    pf::SceneObject* target_ = nullptr;
    double targetSince_ = 0;
    bool resultsCounted_ = false;
    int runsSinceProgress_ = 0;
    std::int64_t progressKey_ = 0;
    int runsWatched_ = 0;
    double creditsSince_ = -1;
    bool creditsWatched_ = false;
};

}  // namespace autoplay
