/*
 * Decides whether the player meets the first-run frame or the hub, and which tab buttons are
 * visible. Wait works this out once from the loaded flags and from progress already earned; during
 * play SetTutorial reveals further tabs and TurotialOkBtn records confirmed frames. Those flags
 * are static and travel through LoadData and SaveData, so a confirmation decides what Wait shows
 * after the next load. MainMenu also reads pressedOkMiningSession before it reveals the hub.
 */
#include "game/front/Tutorial.h"

#include "game/Scripts/Audio/AudioManager.h"
#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/OwnerRecord.h"
#include "game/progression/LevelMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "platform/NullSafe.h"
#include "platform/SceneObject.h"
#include "platform/ui/Cursor.h"

using pf::SceneObject;

void Tutorial::onCreate() {
    pf::setShown(startScreen, true);
    pf::setShown(startScreenBackground, true);
}

void Tutorial::onStart() { startRoutine(Wait()); }

pf::Routine Tutorial::Wait() {
    // By now the save manager has handed out the loaded record.
    co_await pf::Wait{0.1f};
    // Hiding all four first means the visible tabs follow from the rules below, whatever state the
    // scene started in.
    for (SceneObject* b : {talentButton, theAnvilButton, theMineButton, arifactButton}) pf::setShown(b, false);
    if (MobileAndTesting::isTesting) {
        for (SceneObject* b : {talentButton, theAnvilButton, theMineButton, arifactButton}) pf::setShown(b, true);
    } else if (pressedOkMiningSession) {
        pf::setShown(miningSessionTutorialFrame, false);
        pf::setShown(mainMenu, true);
        pf::setShown(mainMenuDark, true);
    } else {
        pf::setShown(miningSessionTutorialFrame, true);
        pf::setShown(mainMenu, false);
        pf::setShown(mainMenuDark, false);
    }
    // These rules only ever show a button, so one reason is enough: at level 2 the talents tab
    // appears even if its frame was never confirmed.
    if (pressedOkTalent) pf::setShown(talentButton, true);
    if (pressedOkAnvil) pf::setShown(theAnvilButton, true);
    if (pressedOkMine) pf::setShown(theMineButton, true);
    if (pressedOkArtifact) pf::setShown(arifactButton, true);
    // Tabs already earned before their frame was confirmed (the artifacts tab has no such rule).
    if (LevelMechanics::level >= 2) pf::setShown(talentButton, true);
    if (SkillTree::spawnMoreRocks_3_purchased || SkillTree::fullGold_1_purchased ||
        SkillTree::improvedPickaxe_1_purchased)
        pf::setShown(theAnvilButton, true);
    if (SkillTree::spawnCopper_purchased) pf::setShown(theMineButton, true);
}

void Tutorial::SetTutorial(int tutorialNumber) {
    if (MobileAndTesting::isTesting) return;
    struct Reveal {
        SceneObject* Tutorial::*mark;
        SceneObject* Tutorial::*button;
    };
    // Ordered by tutorial number starting at 2, so number 4 reads index 2, the Mine. A new row
    // needs the range check below widened to match.
    static constexpr Reveal kReveals[] = {
        {&Tutorial::talentExcl, &Tutorial::talentButton},
        {&Tutorial::anvilExcl, &Tutorial::theAnvilButton},
        {&Tutorial::mineExcl, &Tutorial::theMineButton},
        {&Tutorial::arifactExcl, &Tutorial::arifactButton},
    };
    if (tutorialNumber == 1) {
        pf::setShown(oreAndCraftingTurotialFrame, true);
    } else if (tutorialNumber >= 2 && tutorialNumber <= 5) {
        const Reveal& r = kReveals[tutorialNumber - 2];
        pf::setShown(this->*r.mark, true);
        pf::setShown(this->*r.button, true);
    }
}

void Tutorial::TurotialOkBtn(int tutorialNumber) {
    // The OK buttons click even during a transition.
    if (audioManager) audioManager->Play("UI_Click1");
    pf::Cursor::setDefault();
    // Frames are reached through member pointers because they belong to an instance; the flags are
    // static, so a plain pointer is enough.
    struct Frame {
        SceneObject* Tutorial::*frame;
        bool* flag;
    };
    static const Frame kFrames[] = {
        {&Tutorial::miningSessionTutorialFrame, &pressedOkMiningSession},
        {&Tutorial::oreAndCraftingTurotialFrame, &pressedOkCraftingTurotialFrame},
        {&Tutorial::talentTurotialFrame, &pressedOkTalent},
        {&Tutorial::theAnvilTutorialFrame, &pressedOkAnvil},
        {&Tutorial::theMineTutorialFrame, &pressedOkMine},
        {&Tutorial::artifactTutorialFrame, &pressedOkArtifact},
    };
    // Must come before the table is indexed. A number out of range still clicks and resets the
    // cursor, but confirms nothing.
    if (tutorialNumber < 0 || tutorialNumber > 5) return;
    const Frame& f = kFrames[tutorialNumber];
    pf::setShown(this->*f.frame, false);
    *f.flag = true;
    // The flag is already set here, so the first run starts with its frame hidden and confirmed.
    if (tutorialNumber == 0 && setRockScreenScript) setRockScreenScript->StartWaveTutorialBtn();
}

// Has to run before the short delay in Wait ends, since Wait reads the flags a single time.
void Tutorial::LoadData(const GameData& data) {
    CopyStaticsFromRecord(data, "Tutorial");
}

void Tutorial::SaveData(GameData& data) {
    CopyStaticsToRecord(data, "Tutorial");
}
