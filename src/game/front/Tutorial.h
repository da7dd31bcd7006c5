#pragma once
// The one-time tutorial frames, numbered 0 to 5: the first-run frame, ores and
// bars, talents, the anvil, the Mine and artifacts. It also shows the start
// screen at creation, decides which hub tab buttons are visible, and keeps the
// six saved flags of the OK buttons pressed.
#include "game/Scripts/Saving/IDataPersistence.h"
#include "game/state/SceneRefs.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace pf {
class SceneObject;
}

class AudioManager;
class SetRockScreen;

/// The scene references of Tutorial, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define TUTORIAL_SCENE_REFS(X)                       \
    X(setRockScreenScript, SetRockScreen*)           \
    X(audioManager, AudioManager*)                   \
    X(talentButton, pf::SceneObject*)                \
    X(theAnvilButton, pf::SceneObject*)              \
    X(theMineButton, pf::SceneObject*)               \
    X(arifactButton, pf::SceneObject*)               \
    X(talentExcl, pf::SceneObject*)                  \
    X(anvilExcl, pf::SceneObject*)                   \
    X(mineExcl, pf::SceneObject*)                    \
    X(arifactExcl, pf::SceneObject*)                 \
    /* Frames 0 to 5. */                             \
    X(miningSessionTutorialFrame, pf::SceneObject*)  \
    X(oreAndCraftingTurotialFrame, pf::SceneObject*) \
    X(talentTurotialFrame, pf::SceneObject*)         \
    X(theAnvilTutorialFrame, pf::SceneObject*)       \
    X(theMineTutorialFrame, pf::SceneObject*)        \
    X(artifactTutorialFrame, pf::SceneObject*)       \
    X(mainMenu, pf::SceneObject*)                    \
    X(mainMenuDark, pf::SceneObject*)                \
    X(startScreen, pf::SceneObject*)                 \
    X(startScreenBackground, pf::SceneObject*)

class Tutorial : public pf::ComponentOf<Tutorial>, public IDataPersistence {
public:
    // Saved: which tutorial frames were confirmed.
#define GD_FIELD_Tutorial GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"

    // ---- scene references ----
    TUTORIAL_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

    /// Shows the start screen.
    void onCreate() override;
    void onStart() override;

    /// Does nothing in testing mode. 1 shows the ores-and-bars frame; 2 to 5
    /// reveal the talents, anvil, Mine or artifacts tab button with its mark.
    void SetTutorial(int tutorialNumber);
    /// The OK button of frame 0..5: confirms the frame; frame 0 starts the first run.
    void TurotialOkBtn(int tutorialNumber);

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;

private:
    /// After the save file is loaded: the first-run frame or the hub, and the earned tabs.
    pf::Routine Wait();
};
