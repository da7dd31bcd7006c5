// Where the front screens put their controls, in both configurations: the
// credits show their way out (and close by it and by a tap on them), the
// settings' language flag stands inside the settings panel clear of the other
// controls, and a hub tab's "!" mark never covers its label in any language.
#include "FrontFixture.h"
#include "game/localization/Languages.h"
#include "platform/Camera.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "support/AutoPlayer.h"
#include "support/WorldBoxes.h"

namespace {

using fronttest::FrontTest;
using testenv::BoxOf;
using testenv::Inside;
using testenv::LinesOf;
using testenv::Overlap;

class FrontLayoutTest : public FrontTest, public ::testing::WithParamInterface<bool> {
protected:
    bool desktop() const { return GetParam(); }
    void SetUp() override { Build(desktop()); }
    /// A tap or a click at the element's centre, as a player gives it; false
    /// when something else is drawn on top there.
    bool Press(const std::string& name) {
        autoplay::AutoPlayer player{engine, driver, desktop()};
        return player.Tap(Find(name));
    }
};

TEST_P(FrontLayoutTest, TheCreditsShowTheirWayOutAndCloseByItOrByATapOnThem) {
    for (const char* way : {"CreditsCloseBtn", "CreditsFrame"}) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(Press("CreditsBtn"));
        ASSERT_TRUE(Shown("CreditsFrame"));
        pf::SceneObject* close = Find("CreditsCloseBtn");
        ASSERT_TRUE(Shown("CreditsCloseBtn"));
        EXPECT_TRUE(Inside(BoxOf(*close), BoxOf(*Find("CreditsFrame"))));
        EXPECT_TRUE(Press(way));
        EXPECT_FALSE(Shown("CreditsFrame"));
    }
}

TEST_P(FrontLayoutTest, TheLanguageFlagStandsInsideTheSettingsPanelClearOfItsControls) {
    // From the start screen and from the hub (where the way back shows too).
    for (bool inHub : {false, true}) {
        SCOPED_TRACE(inHub ? "from the hub" : "from the start screen");
        if (inHub) {
            FirstRunDone();
            EnterHub();
            ASSERT_TRUE(Press("HubSettingsBtn"));
        } else {
            ASSERT_TRUE(Press("SettingsBtn"));
        }
        driver.runSeconds(1.2);  // the window sizes appear after a second on the desktop
        ASSERT_TRUE(Shown("SettingsFrame"));
        pf::SceneObject* flag = Find("SettingsLanguageButton");
        ASSERT_TRUE(flag && flag->activeInHierarchy());
        pf::SceneObject* panel = Find("SettingsPanel");
        EXPECT_TRUE(Inside(BoxOf(*flag), BoxOf(*panel)));
        int others = 0;
        for (pf::SceneObject* o : scene().objects()) {
            if (o == flag || !o->activeInHierarchy() || !o->isDescendantOf(panel) || o->isDescendantOf(flag)) continue;
            if (!o->getComponent<pf::Button>() && !o->getComponent<pf::Text>()) continue;
            if (o->getComponent<pf::Text>() && o->getComponent<pf::Text>()->text().empty()) continue;
            ++others;
            EXPECT_FALSE(Overlap(BoxOf(*flag), BoxOf(*o))) << "the flag covers " << o->name();
        }
        EXPECT_GT(others, 4);
        const int before = LocalizationScript::languageChosen;
        EXPECT_TRUE(Press("SettingsLanguageButton")) << "the flag takes the tap";
        EXPECT_EQ(LocalizationScript::languageChosen, before % languages::kCount + 1);
        LocalizationScript::languageChosen = before;
        scene().findAny("LocalizationScript")->getComponent<LocalizationScript>()->ChooseLanguage(false);
        ASSERT_TRUE(Press("SettingsCloseBtn"));
    }
}

TEST_P(FrontLayoutTest, ATabsMarkNeverCoversItsLabelInAnyLanguage) {
    LocalizationScript& loc = *scene().findAny("LocalizationScript")->getComponent<LocalizationScript>();
    const char* tabs[] = {"TalentsBtn", "TheAnvilBtn", "TheMineBtn", "Artifacts_Btn"};
    for (const char* tab : tabs) {
        Find(tab)->setActive(true);
        Find(std::string(tab) + "_Excl")->setActive(true);
    }
    for (int language = 1; language <= languages::kCount; ++language) {
        LocalizationScript::languageChosen = language;
        loc.ChooseLanguage(false);
        for (const char* tab : tabs) {
            const pf::Text* label = Find(std::string(tab) + "_text")->getComponent<pf::Text>();
            const pf::SceneObject* mark = Find(std::string(tab) + "_Excl");
            const std::string where = std::string(languages::kNames[static_cast<std::size_t>(language - 1)]) + " " +
                                      tab + " \"" + label->text() + "\"";
            EXPECT_TRUE(Inside(LinesOf(*label), BoxOf(label->object()))) << where << " leaves its label";
            EXPECT_FALSE(Overlap(BoxOf(label->object()), BoxOf(*mark))) << where << " lies under the mark";
            EXPECT_TRUE(Inside(BoxOf(label->object()), BoxOf(*Find(tab)))) << where << " leaves its tab";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothConfigurations, FrontLayoutTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Desktop" : "Touch"; });

}  // namespace
