#pragma once
// The one-time tutorial frames, numbered 0 to 5: the first-run frame, ores and
// bars, talents, the anvil, the Mine and artifacts. It also shows the start
// screen at creation, decides which hub tab buttons are visible, and keeps the
// six saved flags of the OK buttons pressed.
#include "game/Scripts/Saving/IDataPersistence.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace pf {
class SceneObject;
}

class AudioManager;
class SetRockScreen;

class Tutorial : public pf::ComponentOf<Tutorial>, public IDataPersistence {
public:
    // Saved: which tutorial frames were confirmed.
#define GD_FIELD_Tutorial GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"

    // ---- scene references ----
    SetRockScreen* setRockScreenScript = nullptr;
    AudioManager* audioManager = nullptr;
    pf::SceneObject* talentButton = nullptr;
    pf::SceneObject* theAnvilButton = nullptr;
    pf::SceneObject* theMineButton = nullptr;
    pf::SceneObject* arifactButton = nullptr;
    pf::SceneObject* talentExcl = nullptr;
    pf::SceneObject* anvilExcl = nullptr;
    pf::SceneObject* mineExcl = nullptr;
    pf::SceneObject* arifactExcl = nullptr;
    /// Frames 0 to 5.
    pf::SceneObject* miningSessionTutorialFrame = nullptr;
    pf::SceneObject* oreAndCraftingTurotialFrame = nullptr;
    pf::SceneObject* talentTurotialFrame = nullptr;
    pf::SceneObject* theAnvilTutorialFrame = nullptr;
    pf::SceneObject* theMineTutorialFrame = nullptr;
    pf::SceneObject* artifactTutorialFrame = nullptr;
    pf::SceneObject* mainMenu = nullptr;
    pf::SceneObject* mainMenuDark = nullptr;
    pf::SceneObject* startScreen = nullptr;
    pf::SceneObject* startScreenBackground = nullptr;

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
