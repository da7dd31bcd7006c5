#pragma once
// The text elements of the screens whose fixed labels LocalizationScript
// writes in SetOtherTexts and TutText: one line per element, named like its
// field of LocalizationScript; the field name is also the text's key in
// data/texts.tsv. The scene wires the elements; a field left unwired is skipped.

/// Labels that SetOtherTexts looks up under their own name.
#define LOCALIZATION_OTHER_TEXT_FIELDS(X) \
    /* start screen */                    \
    X(playText)                           \
    X(settingsText)                       \
    X(creditsText)                        \
    X(exitGameText)                       \
    /* its credits frame */               \
    X(credits)                            \
    X(gameBy)                             \
    X(customArtBy)                        \
    /* settings frame */                  \
    X(mainMenu)                           \
    X(exitGame)                           \
    X(fullscreen)                         \
    X(resetGame)                          \
    /* reset confirmation */              \
    X(areYouSureText)                     \
    X(thisIsNotText)                      \
    X(pressYesText)                       \
    /* hub: run button and tabs */        \
    X(delvmoor_MainMenu)                  \
    X(skillTree)                          \
    X(talents)                            \
    X(theAnvil)                           \
    X(theMine)                            \
    X(artifacts)                          \
    /* the Mine screen and the finale */  \
    X(unlockTheMine)                      \
    X(theMineTooltipText)                 \
    X(mineTheBigRock)                     \
    /* the run and its results frame */   \
    X(endSession)                         \
    X(miningSessionDone)                  \
    X(oresGathered)                       \
    X(barsCrafted)                        \
    X(totalBars)                          \
    X(xpGathered)                         \
    X(upgrade)                            \
    X(delvmoor_endFrame)                  \
    /* the endless-upgrades pop-up */     \
    X(COMPLETION)                         \
    X(allSkillTree)                       \
    X(byHaving)                           \
    X(theseUpgrades)                      \
    X(theseUpgradesCanBe)                 \
    /* the artifact find's confirmation */ \
    X(coolText)

/// The hub screens' titles (the tab's text under the tab's key) and the labels
/// that share one text key.
#define LOCALIZATION_TITLE_TEXT_FIELDS(X) \
    X(skillTreeTitle, skillTree)          \
    X(talentsTitle, talents)              \
    X(theAnvilTitle, theAnvil)            \
    X(theMineTitle, theMine)              \
    X(artifactsTitle, artifacts)          \
    /* the anvil panel's two stat tables and the talents screen */ \
    X(equipped, equipped)                 \
    X(mineTime1, mineTime) X(mineTime2, mineTime) X(minePower1, minePower) X(minePower2, minePower) \
    X(mine2X1, mine2X) X(mine2X2, mine2X) X(mineSize1, mineSize) X(mineSize2, mineSize) \
    X(revealTalentCards, revealTalentCards) X(choose1, choose1) X(allCardsChosen, allCardsChosen)

/// The 26 texts of the six tutorial frames that TutText looks up under their own name.
#define LOCALIZATION_TUTORIAL_TEXT_FIELDS(X)                                                          \
    X(welcomeTo) X(theGameIsSimple) X(onceThe) X(aCircle)                                             \
    X(oreAndBars) X(youWill) X(thereAre) X(normalRocks) X(oresWillBe)                                 \
    X(levelAndTalent) X(everyMined) X(youWillReceive) X(youCanSpend) X(talentCardsProvide)            \
    X(theAnvilTut) X(hereYouCan) X(eachPickaxe) X(eachNew)                                            \
    X(theMineTut) X(onceYouHave) X(theMineWill) X(thePercentage)                                      \
    X(artifactsTut) X(hereYouCanView) X(artifactsHave) X(everyArtifact)

/// The seven OK labels (six frames and the tree's endless-upgrades pop-up).
#define LOCALIZATION_TUTORIAL_OK_FIELDS(X) \
    X(okWelcomeTo) X(ok_materialOres) X(okTalent) X(okTheAnvil) X(okTheMine) X(okArtifacts) X(ok_EndlessOpoUP)

namespace localization {

/// The key of a tutorial text for the layout: the touch layout has its own
/// wording of aCircle in every language and of talentCardsProvide in English only.
const char* TutorialTextKey(const char* field, bool mobile, int language);

}  // namespace localization
