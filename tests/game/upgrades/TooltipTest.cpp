// The hover tooltip: what entering each kind of element publishes, fills, moves
// and shows, on desktops and on touch devices; and the tree node's press effect.
#include <gtest/gtest.h>

#include <string>

#include "game/Scripts/Saving/GameData.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/LevelMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/state/FormatNumbers.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "game/upgrades/SkillTreeDrag.h"
#include "game/upgrades/SkillTreeUpgradeClick.h"
#include "game/upgrades/Tooltip.h"
#include "platform/render/Animation.h"
#include "platform/text/Culture.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvent.h"
#include "support/TestEnv.h"

namespace {

using L = LocalizationScript;

/// A new game, English, the tree tooltip frame with its icons and text lines,
/// and helpers that make a hoverable element.
class TooltipTest : public testenv::EngineTest {
protected:
    // The tooltip publishes through statics, so whatever an earlier test left there is overwritten
    // first. Loading a fresh GameData through temporary objects is enough to reset the tree and
    // the level values, since those are static too.
    TooltipTest() {
        GameData fresh;
        SkillTree().LoadData(fresh);
        LevelMechanics().LoadData(fresh);
        Tooltip::upgradeName.clear();
        Tooltip::upgradeType = Tooltip::hoveringEndless = 0;
        Tooltip::skillTreeToolTipPos = {0, 0};
        Tooltip::isFinalUpgradeHover = false;
        SkillTreeDrag::scaleX = 1.2f;
        // Starts as true so that the touch test can see a tap clear it.
        SkillTree::pressedPurchaseMobile = true;
        MobileAndTesting::isMobile = false;
        SetRockScreen::flowersOnScreen = 0;
        L::isEnglish = true;
        L::languageChosen = 1;
        L::price = "Price:";
        pf::Culture::setCurrent(pf::CultureId::English);

        pf::SceneObject& locObject = scene().create("Localization");
        loc = &locObject.addComponent<LocalizationScript>();
        frame = &scene().create("skillTreeTooltip");
        loc->skillTreeName_text = &scene().create("UpgradeName_text", frame).addComponent<pf::Text>();
        loc->skillTreeDesc_text = &scene().create("UpgradeDesc_text", frame).addComponent<pf::Text>();
        loc->skillTreePrice_text = &scene().create("UpgradePrice_text", frame).addComponent<pf::Text>();
        loc->skillTreePurchased_text = &scene().create("UpgradePurchased_text", frame).addComponent<pf::Text>();
        // The icons are children of the frame under fixed names; node() looks them up by those
        // names, so the two lists must agree.
        for (const char* name : {"goldIcon", "copperIcon", "ironIcon", "cobaltIcon", "uraniumIcon", "ismiumIcon",
                                 "iridiumIcon", "painiteIcon", "oreDarkIcon"})
            scene().create(name, frame);
        // Hidden last, once the children exist, so that a visible frame later on is the result of
        // a hover.
        frame->setActive(false);
    }
    // Language, culture and device are shared by the whole test program, so they are put back for
    // tests that do not use this fixture.
    ~TooltipTest() override {
        MobileAndTesting::isMobile = false;
        L::isEnglish = false;
        L::languageChosen = 0;
        pf::Culture::resetCurrent();
    }

    // The icons sit under a frame that may be hidden, so the search has to reach inactive objects
    // as well.
    pf::SceneObject* icon(const char* name) { return scene().findAny(name); }

    /// A tree node with its scene values: name, type, currency.
    Tooltip& node(const std::string& name, int type, bool Tooltip::*currency, pf::Vec3 at = {2, 3, 0}) {
        pf::SceneObject& o = scene().create(name);
        o.setWorldPosition(at);
        Tooltip& t = o.addComponent<Tooltip>();
        // This flag makes the element a tree node. The name of the object and upgradeTypeSet
        // together select the upgrade, and the member pointer below switches on a single currency.
        t.isSkillTreeBtn = true;
        t.upgradeTypeSet = type;
        t.*currency = true;
        t.locScript = loc;
        t.skillTreeTooltip = frame;
        t.goldIcon = icon("goldIcon");
        t.copperIcon = icon("copperIcon");
        t.ironIcon = icon("ironIcon");
        t.cobaltIcon = icon("cobaltIcon");
        t.uraniumIcon = icon("uraniumIcon");
        t.ismiumIcon = icon("ismiumIcon");
        t.iridiumIcon = icon("iridiumIcon");
        t.painiteIcon = icon("painiteIcon");
        t.oreDarkIcon = icon("oreDarkIcon");
        return t;
    }
    /// An element of another kind with its own frame.
    Tooltip& element(const std::string& name, pf::Vec3 at, int type = 0) {
        // No kind flag and no frame are set here: the caller has to set both before entering the
        // element.
        pf::SceneObject& o = scene().create(name);
        o.setWorldPosition(at);
        Tooltip& t = o.addComponent<Tooltip>();
        t.upgradeTypeSet = type;
        t.locScript = loc;
        return t;
    }
    pf::SceneObject* hiddenFrame(const std::string& name) {
        pf::SceneObject& f = scene().create(name);
        f.setActive(false);
        return &f;
    }

    // The handlers are called directly, with no frame stepped in between, so the effects checked
    // after enter() and leave() must happen within the call itself.
    static void enter(Tooltip& t) { t.onPointerEnter(pf::PointerEvent{}); }
    static void leave(Tooltip& t) { t.onPointerExit(pf::PointerEvent{}); }

    LocalizationScript* loc = nullptr;
    pf::SceneObject* frame = nullptr;
};

// The published name need not resemble the object's: the endlessPainite node publishes
// EndlessGold2 and the number 8. The second hover then has to bring hoveringEndless back to 0, or
// the ordinary node would still count as an endless one.
TEST_F(TooltipTest, EndlessNodePublishesItsNumberAndANormalNodeClearsIt) {
    SkillTree::endlessPainite_price = 300000;
    SkillTree::endlessPainite_purchaseCount = 4;
    Tooltip& endless = node("treeUpgrade_endlessPainite", 15, &Tooltip::painitePrice);
    enter(endless);
    EXPECT_EQ(Tooltip::upgradeName, "EndlessGold2");
    EXPECT_EQ(Tooltip::hoveringEndless, 8);
    EXPECT_EQ(Tooltip::upgradeType, 15);
    EXPECT_EQ(L::currentTotalPurchaseCount, 9999);
    EXPECT_EQ(L::currentPurchaseCount, 4);
    EXPECT_DOUBLE_EQ(L::currentHoverPrice, 300000);
    EXPECT_FLOAT_EQ(L::materialsWorthIncrease, 12);
    EXPECT_EQ(loc->skillTreePurchased_text->text(), "Purchased: 4/9999");

    // A fractional price is published as a whole number: 12.5 becomes 13, where rounding halves to
    // even would give 12.
    SkillTree::moreXP_1_price = 12.5;
    Tooltip& normal = node("treeUpgrade_moreXP_1", 2, &Tooltip::goldPrice);
    enter(normal);
    EXPECT_EQ(Tooltip::hoveringEndless, 0);
    EXPECT_EQ(Tooltip::upgradeName, "XP1");
    EXPECT_EQ(L::currentTotalPurchaseCount, 5);
    EXPECT_DOUBLE_EQ(L::currentHoverPrice, 13);
    EXPECT_EQ(loc->skillTreeDesc_text->text(), "Increase XP received from mined rocks:\n3->5");
}

// The rows sit on both sides of the band edges at 0.75, 1.0 and 2.5, where the edge itself belongs
// to the upper band. The final node's height is the ordinary one times a factor that grows with
// zoom: 1.5 x 1.12 = 1.68 at the smallest scales and 2.0 x 1.9 = 3.8 at the largest.
TEST_F(TooltipTest, DesktopFrameSitsAboveTheNodeByZoomBand) {
    struct Band {
        float scale;
        float above, aboveFinal;
    } bands[] = {
        {0.5f, 1.5f, 1.68f},  {0.74f, 1.5f, 1.68f}, {0.75f, 1.5f, 1.845f}, {0.99f, 1.5f, 1.845f},
        {1.0f, 1.7f, 2.38f},  {1.2f, 1.7f, 2.38f},  {1.8f, 1.8f, 3.06f},   {2.49f, 1.8f, 3.06f},
        {2.5f, 2.0f, 3.8f},   {2.99f, 2.0f, 3.8f},
        // Beyond the last band the frame keeps the last band's height instead of dropping to 0.
        {3.0f, 2.0f, 3.8f},   {4.5f, 2.0f, 3.8f},
    };
    // The nodes stand at different heights, so the offset is shown to start from the hovered node:
    // at scale 0.5 the frame goes to 3 + 1.5 = 4.5 for this one and to 1 + 1.68 = 2.68 for the
    // other.
    Tooltip& plain = node("treeUpgrade_endlessIron", 2, &Tooltip::ironPrice, {2, 3, 0});
    Tooltip& last = node("treeUpgrade_finalUpgrade_newMiningLocation", 22, &Tooltip::painitePrice, {-4, 1, 0});
    last.isFinalUpgrade = true;
    for (const Band& b : bands) {
        SCOPED_TRACE(b.scale);
        SkillTreeDrag::scaleX = b.scale;
        // Entering the ordinary node after the final one, from the second band on, also proves
        // that the final-node flag is cleared again.
        enter(plain);
        EXPECT_NEAR(frame->worldPosition().y, 3 + b.above, 1e-5);
        EXPECT_FLOAT_EQ(frame->worldPosition().x, 2);
        EXPECT_FALSE(Tooltip::isFinalUpgradeHover);
        enter(last);
        EXPECT_NEAR(frame->worldPosition().y, 1 + b.aboveFinal, 1e-5);
        EXPECT_TRUE(Tooltip::isFinalUpgradeHover);
        // This is the position of the node, not of the frame above it; the code that keeps the
        // frame on screen measures its moves from here.
        EXPECT_EQ(Tooltip::skillTreeToolTipPos, (pf::Vec2{-4, 1}));
        EXPECT_TRUE(frame->activeSelf());
    }
    EXPECT_EQ(Tooltip::upgradeName, "FinalUpgrade");
    leave(last);
    EXPECT_FALSE(frame->activeSelf());
    EXPECT_EQ(Tooltip::upgradeName, "FinalUpgrade");  // leaving keeps what the purchase needs
}

TEST_F(TooltipTest, CurrencyIconsAndTheDarkOreMarkFollowTheUnlock) {
    enter(node("treeUpgrade_moreRocks_2", 1, &Tooltip::goldPrice));
    EXPECT_TRUE(Tooltip::goldPriceST);
    EXPECT_TRUE(icon("goldIcon")->activeSelf());
    EXPECT_FALSE(icon("oreDarkIcon")->activeSelf());

    // Uranium is not unlocked in a new game, so its icon appears together with the dark mark. The
    // gold icon left by the previous hover must go out, because both nodes share one frame.
    Tooltip& uranium = node("treeUpgrade_moreGoldRockChance_4", 3, &Tooltip::uraniumPrice);
    enter(uranium);
    EXPECT_FALSE(Tooltip::goldPriceST);
    EXPECT_TRUE(Tooltip::uraniumPriceST);
    EXPECT_FALSE(icon("goldIcon")->activeSelf());
    EXPECT_TRUE(icon("uraniumIcon")->activeSelf());
    EXPECT_TRUE(icon("oreDarkIcon")->activeSelf());

    // The unlock is read again at the next hover, so entering the same node once more is enough to
    // drop the mark.
    SkillTree::uraniumSpawn_purchased = true;
    enter(uranium);
    EXPECT_TRUE(icon("uraniumIcon")->activeSelf());
    EXPECT_FALSE(icon("oreDarkIcon")->activeSelf());
}

TEST_F(TooltipTest, TouchTapFillsEverythingButNeitherMovesNorShowsTheFrame) {
    // A desktop hover first gives the frame and the published position known values, (5, 5) for
    // the latter, so that the later tap at (-1, -2) would show up as a change in either.
    enter(node("treeUpgrade_moreXP_2", 2, &Tooltip::goldPrice, {5, 5, 0}));
    const pf::Vec3 framePos = frame->worldPosition();
    leave(*scene().find("treeUpgrade_moreXP_2")->getComponent<Tooltip>());

    MobileAndTesting::isMobile = true;
    Tooltip& tapped = node("treeUpgrade_moreTime_1", 20, &Tooltip::goldPrice, {-1, -2, 0});
    enter(tapped);
    // A tap clears this flag although the frame stays closed; the name, type, currency and texts
    // are filled just as on desktops.
    EXPECT_FALSE(SkillTree::pressedPurchaseMobile);
    EXPECT_EQ(Tooltip::upgradeName, "MoreTime1");
    EXPECT_EQ(Tooltip::upgradeType, 20);
    EXPECT_TRUE(Tooltip::goldPriceST);
    EXPECT_EQ(L::moreTimeIncrease, 1);
    // The line joins the current session time and the time after the purchase: 15 s plus the
    // increase of 1 gives 16 s.
    EXPECT_EQ(loc->skillTreeDesc_text->text(), "Increase the mining session time:\n15s -> 16s");
    EXPECT_FALSE(frame->activeSelf());
    EXPECT_EQ(frame->worldPosition(), framePos);
    EXPECT_EQ(Tooltip::skillTreeToolTipPos, (pf::Vec2{5, 5}));
    // Opened by hand, since the tap does not do it; otherwise leaving could not be told apart from
    // a frame that was closed already.
    frame->setActive(true);
    leave(tapped);  // the tree's own buttons close it on touch devices
    EXPECT_TRUE(frame->activeSelf());
}

TEST_F(TooltipTest, UnmatchedNodeShowsItsCurrencyButKeepsThePreviousUpgrade) {
    enter(node("treeUpgrade_moreRocks_3", 1, &Tooltip::goldPrice));
    const std::string desc = loc->skillTreeDesc_text->text();
    // Both the name and the type have to match. The first pair has a wrong name with a valid type;
    // the other two have a valid name with the wrong types 3 and 0.
    for (auto [name, type] : {std::pair{"treeUpgrade_moreRocks_3_copy", 1}, std::pair{"treeUpgrade_moreXP_1", 3},
                              std::pair{"treeUpgrade_moreXP_1", 0}}) {
        SCOPED_TRACE(name);
        enter(node(name, type, &Tooltip::copperPrice));
        EXPECT_EQ(Tooltip::upgradeName, "Rock3");
        // The type and the currency are published before a match is found, while the name and
        // description change only on a match. After such a hover upgradeType can therefore belong
        // to a different node than upgradeName.
        EXPECT_EQ(Tooltip::upgradeType, type);
        EXPECT_EQ(loc->skillTreeDesc_text->text(), desc);
        EXPECT_TRUE(Tooltip::copperPriceST);
        EXPECT_TRUE(icon("copperIcon")->activeSelf());
    }
}

TEST_F(TooltipTest, MineButtonsShowTheirPanelsAndLeaveTheHoveredUpgrade) {
    enter(node("treeUpgrade_moreRocks_1(firstUpgrade)", 1, &Tooltip::goldPrice));
    ASSERT_EQ(Tooltip::upgradeName, "Rock1");
    Tooltip& time = element("TheMineTimeBtn", {1, 1, 0}, 7);
    time.isTheMineBtn = time.isMineTimeBtn = true;
    time.theMineTimeTooltip = hiddenFrame("theMineTimeTooltip");
    // The time button holds both panels because leaving it has to hide the ore panel too.
    time.theMineOreTooltip = hiddenFrame("theMineOreTooltip");
    Tooltip& ore = element("TheMineOreBtn", {4, 1, 0});
    ore.isTheMineBtn = ore.isMineOreBtn = true;
    ore.theMineOreTooltip = time.theMineOreTooltip;

    // A leftover endless number shows that mine buttons clear it, even though they leave
    // upgradeName alone.
    Tooltip::hoveringEndless = 3;
    enter(time);
    EXPECT_EQ(Tooltip::upgradeType, 7);
    EXPECT_EQ(Tooltip::hoveringEndless, 0);
    EXPECT_EQ(Tooltip::upgradeName, "Rock1");
    EXPECT_TRUE(time.theMineTimeTooltip->activeSelf());
    EXPECT_NEAR(time.theMineTimeTooltip->worldPosition().y, 2.7f, 1e-5);
    // The time button is not left first, so both panels are open when it is left below.
    enter(ore);
    EXPECT_TRUE(ore.theMineOreTooltip->activeSelf());
    EXPECT_FLOAT_EQ(ore.theMineOreTooltip->worldPosition().x, 4);
    leave(time);  // either button hides both panels
    EXPECT_FALSE(time.theMineTimeTooltip->activeSelf());
    EXPECT_FALSE(time.theMineOreTooltip->activeSelf());

    // Both panels are hidden at this point, so one that showed would have been opened by this
    // touch hover.
    MobileAndTesting::isMobile = true;
    enter(time);
    EXPECT_FALSE(time.theMineTimeTooltip->activeSelf());
}

// Member pointers let one loop set the flag and the frame field of each kind. With the element at
// (1, 2), the flower's frame lands at (1 + 1.4, 2 + 1.1) = (2.4, 3.1).
TEST_F(TooltipTest, OtherKindsPlaceTheirFramesBesideTheElementOnDesktops) {
    struct Kind {
        const char* name;
        bool Tooltip::*flag;
        pf::SceneObject* Tooltip::*frameField;
        pf::Vec2 offset;
    } kinds[] = {
        {"TalentLevelText", &Tooltip::isTalentLevelText, &Tooltip::talentLevelTooltip, {0, -1.1f}},
        {"Flower", &Tooltip::isFlower, &Tooltip::flowerTooltip, {1.4f, 1.1f}},
        {"TheMineInfoBtn", &Tooltip::isTheMineInfo, &Tooltip::infoTooltip, {-3.3f, -0.65f}},
        {"Artifact_3", &Tooltip::isArtifact, &Tooltip::artifactTooltip, {0, 1.6f}},
        {"TalentCard", &Tooltip::isLeftTalent, &Tooltip::talentTooltp, {2.9f, 0}},
    };
    for (bool touch : {false, true}) {
        MobileAndTesting::isMobile = touch;
        for (const Kind& k : kinds) {
            SCOPED_TRACE(std::string(k.name) + (touch ? " touch" : " desktop"));
            Tooltip& t = element(k.name, {1, 2, 0});
            t.*k.flag = true;
            pf::SceneObject* f = hiddenFrame(std::string(k.name) + "Frame");
            t.*k.frameField = f;
            // The flower writes its bonus into this text on entry; the other kinds get one as well
            // to keep the loop uniform.
            t.flowerBuffText = &scene().create("flowerBuffText").addComponent<pf::Text>();
            enter(t);
            EXPECT_EQ(f->activeSelf(), !touch);
            if (!touch) {
                EXPECT_NEAR(f->worldPosition().x, 1 + k.offset.x, 1e-5);
                EXPECT_NEAR(f->worldPosition().y, 2 + k.offset.y, 1e-5);
            }
            // Forced open so that leaving has something to act on in both modes: desktops hide the
            // frame, touch devices leave it open.
            f->setActive(true);
            leave(t);
            EXPECT_EQ(f->activeSelf(), touch);
        }
    }
}

// The card's height within its row picks the offset: at -400 the frame opens 0.9 above the card,
// at -300 level with it. The switch lies somewhere between the two.
TEST_F(TooltipTest, LowerTalentCardsOpenTheirFrameHigher) {
    pf::SceneObject& row = scene().create("TalentCards");
    row.setWorldPosition({0, 5, 0});
    float heights[2];
    int i = 0;
    for (float localY : {-400.0f, -300.0f}) {
        Tooltip& card = element("Card", {0, 0, 0});
        // Passing false keeps the local position instead of the world one. The row stands at 5, so
        // a card at local -400 is at world -395.
        card.object().setParent(&row, false);
        card.object().setLocalPosition({0, localY, 0});
        card.isLeftTalent = true;
        card.talentNumber = 4;
        card.talentTooltp = hiddenFrame("talentTooltp");
        enter(card);
        heights[i++] = card.talentTooltp->worldPosition().y - card.object().worldPosition().y;
    }
    // World heights near -395 leave a float a step of about 0.00003, so the tolerance is wider
    // than the 1e-5 used for small coordinates.
    EXPECT_NEAR(heights[0], 0.9f, 1e-4);
    EXPECT_NEAR(heights[1], 0.0f, 1e-4);
}

TEST_F(TooltipTest, FlowerTextShowsTheBonusOfTheFlowersOnTheField) {
    Tooltip& flower = element("Flower", {0, 0, 0});
    flower.isFlower = true;
    flower.flowerTooltip = hiddenFrame("flowerTooltip");
    flower.flowerBuffText = &scene().create("flowerBuffText").addComponent<pf::Text>();
    // Each flower adds 1.5%, so 5 give 7.5 and 2 give 3, written without a trailing zero. Going
    // from 5 down to 2 shows that the text is rebuilt at each entry and does not add up.
    for (auto [count, text] : {std::pair{0, "+0%XP"}, std::pair{5, "+7.5%XP"}, std::pair{2, "+3%XP"}}) {
        SetRockScreen::flowersOnScreen = count;
        enter(flower);
        EXPECT_EQ(flower.flowerBuffText->text(), text);
    }
}

// The object's name decides which picture is shown. The four potions share one frame and one set
// of pictures, so entering a potion has to switch off the picture of the one before it.
TEST_F(TooltipTest, PotionsShowTheirPictureOnEveryDevice) {
    const char* names[] = {"Potion_GoldIncrease", "Potion_PickaxeStats", "Potion_XPIncrease",
                           "Potion_DoubleXpAndGoldIncrease"};
    pf::SceneObject* frameObject = hiddenFrame("potionTooltip");
    pf::SceneObject* pictures[] = {&scene().create("potions1", frameObject), &scene().create("potions2", frameObject),
                                   &scene().create("potion3", frameObject), &scene().create("potion4", frameObject)};
    for (bool touch : {false, true}) {
        // Unlike the other kinds, potions open and close their frame in both modes, so the
        // expectations below do not depend on this flag.
        MobileAndTesting::isMobile = touch;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(names[i]);
            Tooltip& p = element(names[i], {3, 1, 0});
            p.isPotion = true;
            p.potionTooltip = frameObject;
            p.potions1 = pictures[0];
            p.potions2 = pictures[1];
            p.potion3 = pictures[2];
            p.potion4 = pictures[3];
            enter(p);
            EXPECT_TRUE(frameObject->activeSelf());
            EXPECT_NEAR(frameObject->worldPosition().x, 3 - 2.72f, 1e-5);
            EXPECT_NEAR(frameObject->worldPosition().y, 0.5f, 1e-5);
            for (int j = 0; j < 4; ++j) EXPECT_EQ(pictures[j]->activeSelf(), i == j);
            leave(p);
            EXPECT_FALSE(frameObject->activeSelf());
        }
    }
}

TEST_F(TooltipTest, ArtifactLosesItsNewFindMarkAtTheFirstHover) {
    Tooltip& a = element("Artifact_7", {0, 0, 0});
    a.isArtifact = true;
    a.artifactNumber = 7;
    a.artifactTooltip = hiddenFrame("artifactTooltip");
    // The mark is picked out among the artifact's children; the second child is there to show that
    // its siblings stay visible.
    pf::SceneObject& mark = scene().create("ExclMark", &a.object());
    pf::SceneObject& picture = scene().create("Picture", &a.object());
    enter(a);
    EXPECT_FALSE(mark.activeSelf());
    EXPECT_TRUE(picture.activeSelf());
}

TEST_F(TooltipTest, PressingANodeTwiceRestartsItsAnimationFromTheCreationPose) {
    pf::SceneObject& n = scene().create("treeUpgrade_moreXP_3");
    n.setLocalScale({0.8f, 0.8f, 1});
    auto& button = n.addComponent<pf::Button>();
    auto& anim = n.addComponent<pf::Animation>();
    // Without this the clip could start along with the driver, and the first press would not be
    // what set it playing.
    anim.playOnEnable = false;
    // At time 0 the clip gives scale 0.8 and rotation 0, the same pose the node was created with,
    // so a restart can be read from the transform.
    anim.addClip(pf::AnimationClip{"press", 0.3f, false, [](pf::SceneObject& o, float t) {
                                       o.setLocalScale({0.8f + t, 0.8f + t, 1});
                                       o.setLocalRotation(10 * t);
                                   }});
    anim.defaultClip = "press";
    auto& click = n.addComponent<SkillTreeUpgradeClick>();
    click.btn = &button;
    click.clickAnim = &anim;
    driver.start();

    click.onPointerDown(pf::PointerEvent{});
    EXPECT_TRUE(anim.isPlaying());
    driver.runFrames(6);
    // The second press proves something only if the clip has already moved the node away from its
    // creation pose.
    ASSERT_GT(n.localScale().x, 0.8f);
    click.onPointerDown(pf::PointerEvent{});
    EXPECT_TRUE(anim.isPlaying());
    EXPECT_NEAR(anim.elapsed(), 0, 1e-6);
    // Time and pose are back at the start right after the press, before another frame runs.
    EXPECT_NEAR(n.localScale().x, 0.8f, 1e-5);
    EXPECT_NEAR(n.localRotation(), 0, 1e-5);
    // Long enough for the 0.3 s clip, which does not loop, to end by itself, so the checks below
    // start from a stopped animation.
    driver.runFrames(30);
    EXPECT_FALSE(anim.isPlaying());

    button.setEnabled(false);
    click.onPointerDown(pf::PointerEvent{});
    EXPECT_FALSE(anim.isPlaying());
    // Enabled again so that the touch flag alone can be what stops the next press from playing.
    button.setEnabled(true);
    MobileAndTesting::isMobile = true;
    click.onPointerDown(pf::PointerEvent{});
    EXPECT_FALSE(anim.isPlaying());
}

}  // namespace
