// Every text element of the game's scene keeps its text inside its rectangle in
// each of the eleven languages, measured with the real fonts. The interface is
// laid out on a 1920x1080 canvas that the camera scales as a whole, so a text
// that fits there fits a 1280x720 window alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/localization/Languages.h"
#include "game/localization/LocalizationScript.h"
#include "game/run/SetRockScreen.h"
#include "game/state/MobileAndTesting.h"
#include "platform/text/FontChain.h"
#include "platform/text/Text.h"
#include "platform/ui/RectArea.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

// The parameter is the value for MobileAndTesting::isMobile: true for the touch layout, false for
// the desktop one.
class TextFitTest : public testenv::EngineTest,
                    public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override { setenv("LC_ALL", "en_US.UTF-8", 1); }
    void TearDown() override { unsetenv("LC_ALL"); }
};

/// The object's path from its root, for messages.
std::string pathOf(const pf::SceneObject& o) {
    std::string p = o.name();
    // Walks up from the object and puts each parent in front, so a label C in B in A reads
    // "A/B/C".
    for (const pf::SceneObject* a = o.parent(); a; a = a->parent()) p = a->name() + "/" + p;
    return p;
}

TEST_P(TextFitTest, EveryTextFitsItsElementInEveryLanguage) {
    // With other fonts the measured sizes would say nothing about the game, so the test stops here
    // and does not go on to report misleading widths.
    ASSERT_EQ(pf::FontChain::instance().fontCount(), 2) << "the check measures with the real fonts";
    scene::buildGameScene(engine);
    driver.start();
    // Both configurations: the touch layout changes some texts.
    MobileAndTesting::isMobile = GetParam();
    pf::SceneObject* owner = scene().findAny("LocalizationScript");
    ASSERT_NE(owner, nullptr);
    LocalizationScript& loc = *owner->getComponent<LocalizationScript>();
    int checked = 0;
    for (int language = 1; language <= languages::kCount; ++language) {
        LocalizationScript::languageChosen = language;
        // The index is set directly and false asks for a refresh without a step, so the loop
        // covers languages 1 to 11 in order, whatever language the start chose.
        loc.ChooseLanguage(false);
        const std::string lang(languages::kNames[static_cast<std::size_t>(language - 1)]);
        // Objects are not filtered by whether they are active, so texts on closed screens are
        // measured as well.
        for (pf::SceneObject* o : scene().objects()) {
            const pf::Text* text = o->getComponent<pf::Text>();
            const pf::RectArea* rect = o->getComponent<pf::RectArea>();
            if (!text || !rect || text->text().empty()) continue;
            ++checked;
            const pf::Vec2 box = rect->size();
            // Half a canvas unit of slack for rounding in the measured sizes: a box 200 wide
            // accepts a text of 200.5 and rejects one of 201.
            const float tolerance = 0.5f;
            // A wrapping text breaks at the edge of its element, so excess length shows up as
            // extra lines and is caught by the height check below. Without wrapping the width has
            // to fit too.
            if (!text->wordWrap) {
                EXPECT_LE(text->preferredWidth(), box.x + tolerance)
                    << lang << ": " << pathOf(*o) << " \"" << text->text() << "\" is wider than its element";
            }
            EXPECT_LE(text->preferredHeight(), box.y + tolerance)
                << lang << ": " << pathOf(*o) << " \"" << text->text() << "\" is taller than its element";
        }
    }
    // If the filter above dropped everything, the loops would pass without measuring a single
    // text.
    EXPECT_GT(checked, 0);
}

/// A text written on hover stays inside its element.
void expectFits(const pf::Text& text, const std::string& what) {
    const pf::RectArea* rect = text.object().getComponent<pf::RectArea>();
    // An ASSERT leaves only this helper, so the caller still goes on to the next text after a
    // failure.
    ASSERT_NE(rect, nullptr) << what;
    if (!text.wordWrap) {
        EXPECT_LE(text.preferredWidth(), rect->size().x + 0.5f) << what << " \"" << text.text() << "\" is too wide";
    }
    EXPECT_LE(text.preferredHeight(), rect->size().y + 0.5f) << what << " \"" << text.text() << "\" is too tall";
}

TEST_P(TextFitTest, TheArtifactTooltipFitsInEveryLanguage) {
    // Written on hover, not by the language refresh.
    ASSERT_EQ(pf::FontChain::instance().fontCount(), 2) << "the check measures with the real fonts";
    scene::buildGameScene(engine);
    driver.start();
    MobileAndTesting::isMobile = GetParam();
    LocalizationScript& loc = *scene().findAny("LocalizationScript")->getComponent<LocalizationScript>();
    ASSERT_NE(loc.artifactName_text, nullptr);
    ASSERT_NE(loc.artifactDesc_text, nullptr);
    for (int language = 1; language <= languages::kCount; ++language) {
        LocalizationScript::languageChosen = language;
        // The refresh comes before the tooltip is filled, because the tooltip text is composed for
        // the language in force at the time of the call.
        loc.ChooseLanguage(false);
        const std::string lang(languages::kNames[static_cast<std::size_t>(language - 1)]);
        for (int artifact = 1; artifact <= 14; ++artifact) {
            loc.ArtifactsTooltipText(artifact);
            // All fourteen artifacts share these two labels, so they are measured before the next
            // call overwrites them.
            for (const pf::Text* t : {loc.artifactName_text, loc.artifactDesc_text})
                expectFits(*t, lang + " artifact " + std::to_string(artifact));
        }
    }
}

TEST_P(TextFitTest, TheRunsPotionTooltipFitsInEveryLanguage) {
    // Written on hover, with this run's strengths: the strongest potions give the longest numbers.
    ASSERT_EQ(pf::FontChain::instance().fontCount(), 2) << "the check measures with the real fonts";
    scene::buildGameScene(engine);
    driver.start();
    MobileAndTesting::isMobile = GetParam();
    LocalizationScript& loc = *scene().findAny("LocalizationScript")->getComponent<LocalizationScript>();
    ASSERT_NE(loc.potionTooltipName, nullptr);
    ASSERT_NE(loc.potionTooltipDesc, nullptr);
    // These strengths are static and are set once, ahead of the loops, since PotionText() puts the
    // current values into the description. They are set after the start so that nothing done there
    // can replace them.
    SetRockScreen::potionMaterialWorthMore_increase = 8.0f;
    SetRockScreen::potionPickaxeStats_increase = 0.1f;
    SetRockScreen::potionXp_increase = 0.21f;
    SetRockScreen::potionDoubleChance_increase = 5.0f;
    for (int language = 1; language <= languages::kCount; ++language) {
        LocalizationScript::languageChosen = language;
        loc.ChooseLanguage(false);
        const std::string lang(languages::kNames[static_cast<std::size_t>(language - 1)]);
        // The keys must match the names PotionText() knows. As with the artifacts, one pair of
        // labels serves all four potions and is measured right after each call.
        for (const char* potion : {"materialIncrease", "pickaxeIncrease", "xpIncrease", "doubleXpAndMaterialIncrease"}) {
            loc.PotionText(potion);
            for (const pf::Text* t : {loc.potionTooltipName, loc.potionTooltipDesc})
                expectFits(*t, lang + " " + potion);
        }
    }
}

// Runs each test of the suite twice, and the ending Touch or Desktop in the test name tells which
// layout failed.
INSTANTIATE_TEST_SUITE_P(BothLayouts, TextFitTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Touch" : "Desktop"; });

}  // namespace
