// The hub's screens: the tab switch, the paired backgrounds, the tree's zoom
// preset and the interface click.
#include "game/front/MainMenu.h"

#include <array>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/front/Tutorial.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheMine.h"
#include "game/run/SetRockScreen.h"
#include "game/state/MobileAndTesting.h"
#include "game/state/ObjectPool.h"
#include "game/upgrades/SkillTree.h"
#include "game/upgrades/SkillTreeDrag.h"
#include "platform/NullSafe.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

using pf::SceneObject;

namespace {

/// One tab of the hub: the name its button passes, its screen number, its
/// screen, flag, tab image and "!" mark (the tree has none).
struct Tab {
    std::string_view name;
    int screen;
    // Pointers to members, not to objects: the one shared table serves any MainMenu, and each use
    // binds it to an instance with this->*. The flags are statics, so plain pointers do for them.
    SceneObject* MainMenu::*screenObject;
    bool* flag;
    pf::Image* MainMenu::*image;
    SceneObject* MainMenu::*mark;
};

// The screen numbers here are also the case labels in SelectScreen and, less one, the index into
// the pairs of CheckBackgroundsToFade. A new or renumbered tab has to change in all three places.
const std::array<Tab, 5>& Tabs() {
    static const std::array<Tab, 5> tabs{{
        {"Upgrades", 1, &MainMenu::skillTreeScreen, &MainMenu::isInUpgrades, &MainMenu::upgradesBtn, nullptr},
        {"TalentsBtn", 2, &MainMenu::levelUpScreen, &MainMenu::isInTalents, &MainMenu::talentsBtn,
         &MainMenu::talentBtnExcl},
        {"TheAnvilBtn", 3, &MainMenu::anvilScreen, &MainMenu::isInTheAnvil, &MainMenu::theAnvilBtn,
         &MainMenu::anvilBtnExcl},
        {"TheMineBtn", 4, &MainMenu::mineScreen, &MainMenu::isInTheMine, &MainMenu::theMineBtn,
         &MainMenu::mineBtnExcl},
        {"Artifacts_Btn", 5, &MainMenu::artifactScreen, &MainMenu::isInArtifacts, &MainMenu::artifactsBtn,
         &MainMenu::artifactBtnExcl},
    }};
    return tabs;
}

void SetSprite(pf::Image* image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}

}  // namespace

void MainMenu::PlaySound(const char* name) {
    if (audioManager) audioManager->Play(name);
}

void MainMenu::UIClickSound() {
    // Only the sound is held back during a transition: SelectScreen calls this and goes on to
    // switch the tab either way.
    if (!isInTransition) PlaySound("UI_Click1");
}

void MainMenu::CheckMinePopUps() {
    ObjectPool* pool = ObjectPool::instance;
    if (!pool) return;
    // Only active objects are found by tag, which is exactly the set to return.
    for (SceneObject* popUp : object().scene().findAllWithTag("MinePopUp")) pool->ReturnTheMineMaterialFromPool(popUp);
}

void MainMenu::CheckBackgroundsToFade(int screen) {
    // Built on each call from the current members, in the order of the screen numbers: screen 4,
    // the Mine, takes pairs[3].
    SceneObject* const pairs[5][2] = {
        {skillTreeBackground, skillTreeBackground_tImage}, {talentBackground, talentBackground_tImage},
        {theAnvilBackground, theAnvilBackground_tImage},   {theMineBackground, theMineBackground_tImage},
        {artifactsBackground, artifactsBackground_tImage},
    };
    for (auto& pair : pairs)
        for (SceneObject* o : pair) pf::setShown(o, false);
    // Any other number leaves all ten backgrounds hidden.
    if (screen >= 1 && screen <= 5)
        for (SceneObject* o : pairs[screen - 1]) pf::setShown(o, true);
}

// Works by clearing first and building after: everything tab-specific in the lists below is hidden
// and every flag dropped, then the one chosen tab is set up. No step needs to know which tab was
// shown before.
void MainMenu::SelectScreen(std::string_view name) {
    const Tab* tab = nullptr;
    for (const Tab& t : Tabs())
        if (t.name == name) tab = &t;
    // Leaves before the click sound and before anything is hidden. A name that matches no tab does
    // not stop here: it runs the hiding below, skips the setup and leaves currentScreen as it was.
    if (tab && currentScreen == tab->screen) return;

    pf::setShown(theMineInfoHover, false);
    UIClickSound();
    // Before any flag changes: a pop-up leaving with the Mine screen still sees isInTheMine.
    CheckMinePopUps();
    // Widgets that belong to single tabs. Since they all go off here, the cases below only have to
    // show what their tab needs; a new widget of this kind belongs in this list as well.
    for (SceneObject* o : {unlockTalentsBtn, totalTalentPointsFrame, totalMaterialFramesParent, unlockedTalentsParet,
                           unlockTheMineBtn, theMineProgressBar, theMineMiningSpeedUpgrade, theMineOreUpgrade,
                           allTalentCardsChosenBlockBtn})
        pf::setShown(o, false);
    // Includes the tab about to be shown, so at most one tab ends up with its flag set and the
    // selected sprite.
    for (const Tab& t : Tabs()) {
        pf::setShown(this->*t.screenObject, false);
        *t.flag = false;
        SetSprite(this->*t.image, notSelectedSprite);
    }
    pf::setShown(zoomSliderMobile, false);
    if (MobileAndTesting::isMobile) {
        pf::setShown(theMineTooltip1, false);
        pf::setShown(theMineTooltip2, false);
    }

    if (tab) {
        const int n = tab->screen;
        // The tab's leading work, before its screen shows.
        switch (n) {
            case 1:
                if (MobileAndTesting::isMobile) pf::setShown(zoomSliderMobile, true);
                // blockRevealTalent is not in the hidden list above, so each case sets it itself;
                // a new tab must do the same or it keeps the previous tab's state.
                pf::setShown(blockRevealTalent, false);
                pf::setShown(dustParticleParent, true);
                break;
            case 2:
                // The potion bonus is zeroed before the talent texts are set, the reverse of the
                // Anvil's case, where the stats still have to include it.
                SetRockScreen::potionPickaxeStats_increase = 0.0f;
                if (levelScript) levelScript->SetTalentTexts();
                // Comes back on every visit until pressedOkTalent is set, but not before level 1.
                // The other tutorial frames follow the same pattern with their own conditions.
                if (!Tutorial::pressedOkTalent && LevelMechanics::level >= 1) pf::setShown(talentTurotialFrame, true);
                pf::setShown(talentBtnExcl, false);
                pf::setShown(blockRevealTalent, LevelMechanics::isBlockFrameActive);
                if (LevelMechanics::cardsLeft == 0) pf::setShown(allTalentCardsChosenBlockBtn, true);
                break;
            case 3:
                if (!Tutorial::pressedOkAnvil &&
                    (SkillTree::improvedPickaxe_1_purchased || SkillTree::spawnMoreRocks_3_purchased))
                    pf::setShown(theAnvilTutorialFrame, true);
                // Set on every visit to this tab, whatever has been purchased; only the tutorial
                // frame above depends on the two upgrades.
                TheAnvil::isTheAnvilUnlocked = true;
                pf::setShown(anvilBtnExcl, false);
                pf::setShown(blockRevealTalent, false);
                // The stats are recomputed with this run's potion still in them; then it is spent.
                if (anvilScript)
                    anvilScript->DisplayEquippedAndSetStats(TheAnvil::equippedMineTime, TheAnvil::equippedMinePower,
                                                            TheAnvil::equipped2XChance, TheAnvil::equippedMiningArea);
                SetRockScreen::potionPickaxeStats_increase = 0.0f;
                // Runs after the potion is zeroed, so unlike the stats call above it finds no
                // bonus left.
                if (anvilScript) anvilScript->CheckPickaxes();
                break;
            case 4:
                if (!Tutorial::pressedOkMine && SkillTree::spawnCopper_purchased) pf::setShown(theMineTutorialFrame, true);
                pf::setShown(theMineInfoHover, true);
                pf::setShown(mineBtnExcl, false);
                pf::setShown(blockRevealTalent, false);
                break;
            case 5:
                if (!Tutorial::pressedOkArtifact && Artifacts::artifactsFound >= 1) pf::setShown(artifactTutorialFrame, true);
                pf::setShown(artifactBtnExcl, false);
                pf::setShown(blockRevealTalent, false);
                break;
            default: break;
        }
        // Both lines run only for a known tab. From here on, choosing the same tab again returns
        // at the top of the method.
        CheckBackgroundsToFade(n);
        currentScreen = n;
        // The tab's other objects.
        switch (n) {
            case 1:
            case 3: pf::setShown(totalMaterialFramesParent, true); break;
            case 2:
                for (SceneObject* o : {unlockTalentsBtn, totalTalentPointsFrame, unlockedTalentsParet}) pf::setShown(o, true);
                break;
            case 4:
                pf::setShown(theMineInfoHover, true);
                // The unlock button and the three upgrade widgets exclude each other. All four
                // were hidden above, so the branch only shows its own side, and the touch tooltips
                // come with the unlocked side alone.
                if (TheMine::isTheMineUnlocked) {
                    for (SceneObject* o : {theMineProgressBar, theMineMiningSpeedUpgrade, theMineOreUpgrade})
                        pf::setShown(o, true);
                    if (MobileAndTesting::isMobile) {
                        pf::setShown(theMineTooltip1, true);
                        pf::setShown(theMineTooltip2, true);
                    }
                } else {
                    pf::setShown(unlockTheMineBtn, true);
                }
                pf::setShown(totalMaterialFramesParent, true);
                break;
            default: break;
        }
        SetSprite(this->*tab->image, selectedYellowBtn);
        // The flag goes up last, so the calls made in the cases above run while this method has
        // every tab flag down. UpdateChances below runs after it and already finds isInTheMine set
        // when the Mine was chosen.
        pf::setShown(this->*tab->screenObject, true);
        *tab->flag = true;
    }

    // Whatever the name: the Mine's chances follow the tree's rock chances (their
    // texts show on the Mine's screen only), and the covers come back whole unless
    // a paid hand waits under them for a choice.
    if (theMineScript) theMineScript->UpdateChances();
    if (!LevelMechanics::isInChoose1) {
        for (SceneObject* card : {lockedTalent1, lockedTalent2, lockedTalent3}) {
            if (!card) continue;
            card->setActive(true);
            card->setLocalScale({1, 1, 1});
            card->setLocalPosition({0, 0, 0});
        }
    }
}

float MainMenu::DefaultZoomFor(int purchases) {
    // Steps of 25 purchases; from 200 on the whole tree is in view.
    constexpr float kZoomBySteps[] = {2.1f, 2.0f, 1.95f, 1.9f, 1.85f, 1.8f, 1.75f, 1.7f};
    // This test also keeps the index below in range: 199 / 25 = 7 is the last of the eight
    // entries, and 200 would give 8. The zoom drops from 1.7 straight to 1.2 here.
    if (purchases >= 200) return 1.2f;
    // A negative count such as -30 would give index -1, so it is taken as no purchases and gets
    // 2.1.
    if (purchases < 0) purchases = 0;
    // Integer division picks the step: 60 purchases give 60 / 25 = 2, a zoom of 1.95.
    return kZoomBySteps[purchases / 25];
}

void MainMenu::SetSkillTree() {
    // The same zoom goes to the default, the touch slider, the target scale and the view itself,
    // so that all four agree once this returns.
    const float zoom = DefaultZoomFor(SkillTree::totalSkillTreeUpgradesPurchased);
    SkillTreeDrag::defaultZoom = zoom;
    if (MobileAndTesting::isMobile && zoomSliderMobile)
        if (auto* slider = zoomSliderMobile->getComponent<pf::Slider>()) slider->setValue(zoom);
    if (skillTreeDrag) skillTreeDrag->setLocalPosition({0, -53, 0});
    // The content's own offset is cleared apart from the view's, since either one alone would
    // leave the tree off centre.
    if (skillTreeContent) skillTreeContent->setLocalPosition({0, 0, 0});
    // The target is stored even when there is no view object, and the view then takes its scale
    // from it at once.
    SkillTreeDrag::targetScale = {zoom, zoom, zoom};
    if (skillTreeDrag) skillTreeDrag->setLocalScale(SkillTreeDrag::targetScale);
}
