// The upgrade tree's screen in the real game scene: the generated layout, the
// reveal of nodes, connectors and frames row by row, maxed nodes on both
// configurations, the finale button, the touch confirmation and the frame's
// affordability markers and price line.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/front/MainMenu.h"
#include "game/progression/TheEnding.h"
#include "game/state/FormatNumbers.h"
#include "game/upgrades/EconomyFixture.h"
#include "game/upgrades/screen/TreeLayout.h"
#include "game/upgrades/screen/TreeReveal.h"
#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiModule.h"

namespace {

using economytest::Bars;
using economytest::SetAllBars;
using L = LocalizationScript;

// A null object counts as hidden. The object's own flag is read, not its parents', so a node
// counts as shown even while the Hub above it is inactive. Tests about what is really drawn use
// activeInHierarchy and the image's enabled state instead.
bool Shown(const pf::SceneObject* o) { return o && o->activeSelf(); }

// ---- the generated layout ----

TEST(TreeLayoutTable, EveryUpgradeHasOnePlaceAndNoTwoNodesOverlap) {
    // The insert fails on a repeated stem. With every stem known to the catalogue and the set as
    // large as the catalogue, no upgrade can be missing from the layout.
    std::set<std::string_view> placed;
    for (const TreeNodePlace& p : kTreeLayout) {
        EXPECT_NE(FindUpgradeByStem(p.stem), nullptr) << p.stem;
        EXPECT_TRUE(placed.insert(p.stem).second) << p.stem << " placed twice";
    }
    EXPECT_EQ(placed.size(), kUpgradeCount);
    // The root has to sit at the origin of the content: the panning test below moves the content
    // to a point and expects the root node under that same point.
    EXPECT_EQ(kTreeLayout[0].stem, "spawnMoreRocks_1");
    EXPECT_EQ(kTreeLayout[0].x, 0);
    EXPECT_EQ(kTreeLayout[0].y, 0);
    // The zoom scales the whole content, so apart here means apart at any zoom;
    // the ring of a bar frame (node + 18) may touch its neighbour's, no more.
    for (std::size_t i = 0; i < std::size(kTreeLayout); ++i)
        for (std::size_t j = i + 1; j < std::size(kTreeLayout); ++j) {
            const float d = std::hypot(kTreeLayout[i].x - kTreeLayout[j].x, kTreeLayout[i].y - kTreeLayout[j].y);
            // The distance runs from centre to centre and each pair is compared once. Two nodes
            // one node size apart both across and down are about 1.41 sizes apart and just pass,
            // while two side by side need a gap of 0.4 of a size between them.
            EXPECT_GE(d, kTreeNodeSize * 1.4f) << kTreeLayout[i].stem << " and " << kTreeLayout[j].stem;
        }
}

TEST(TreeLayoutTable, ConnectorsJoinTwoNodesOfTheirOwnRow) {
    const TreeRevealTables& t = TreeReveal();
    std::set<std::size_t> drawn;
    for (const TreeLink& l : kTreeLinks) {
        // This stops the test rather than noting a failure, because the index is used to subscript
        // the reveal rows further down.
        ASSERT_LT(l.index, kTreeLineCount);
        EXPECT_TRUE(drawn.insert(l.index).second);
        const UpgradeEntry* a = FindUpgradeByStem(l.from);
        const UpgradeEntry* b = FindUpgradeByStem(l.to);
        ASSERT_TRUE(a && b) << l.index;
        EXPECT_NE(a, b);
        // At least one end is an upgrade whose purchase shows the connector.
        bool named = false;
        // A term holds catalogue rows, with -1 as its second value when one upgrade is enough. The
        // -1 can stay in the comparison, as no catalogue index equals it.
        for (const RevealTerm& term : t.lines[l.index])
            for (int row : {term.first, term.second})
                named = named || row == static_cast<int>(CatalogueIndex(*a)) || row == static_cast<int>(CatalogueIndex(*b));
        EXPECT_TRUE(named) << l.index;
    }
    for (std::size_t never : {108u, 109u, 121u}) EXPECT_EQ(drawn.count(never), 0u);
    // Indexes in range, without repeats and three short of the total mean that all the connectors
    // but the ones above are joined exactly once.
    EXPECT_EQ(drawn.size(), kTreeLineCount - 3);
}

TEST(TreeLayoutTable, EveryNodeAConnectorRowNamesEndsAConnector) {
    // A node named by a connector's row is meant to be joined to the tree; the
    // others (no row names them) stand on their own.
    const TreeRevealTables& t = TreeReveal();
    // The rows named by any term are gathered first and the connector ends second, so an upgrade
    // named several times is checked once.
    std::set<int> named;
    for (const auto& row : t.lines)
        for (const RevealTerm& term : row) named.insert({term.first, term.second});
    // The -1 stands for a term without a second upgrade. Left in, it would be reported as a
    // missing end, and building that message would index the catalogue with a huge number.
    named.erase(-1);
    std::set<int> ends;
    for (const TreeLink& l : kTreeLinks)
        for (std::string_view stem : {l.from, l.to}) ends.insert(static_cast<int>(CatalogueIndex(*FindUpgradeByStem(stem))));
    for (int row : named) EXPECT_TRUE(ends.count(row)) << kUpgradeCatalogue[static_cast<std::size_t>(row)].stem;
}

TEST(TreeRevealTable, CountsAndMaximumLevelsMatchTheCatalogue) {
    const TreeRevealTables& t = TreeReveal();
    ASSERT_EQ(t.nodes.size(), kUpgradeCount);
    int links = 0;
    std::set<std::size_t> rows;
    // The node table is as long as the catalogue, so when the set of rows reaches the same size,
    // each upgrade has exactly one entry. Its copy of the maximum level must follow the catalogue
    // whenever that is changed.
    for (const RevealNode& n : t.nodes) {
        EXPECT_EQ(n.maxLevel, kUpgradeCatalogue[n.upgrade].maxLevel) << kUpgradeCatalogue[n.upgrade].stem;
        rows.insert(n.upgrade);
        links += static_cast<int>(n.revealers.size());
    }
    EXPECT_EQ(rows.size(), kUpgradeCount);
    // A fixed total over all the nodes: a revealer added or dropped by mistake changes it even
    // when the other counts still agree.
    EXPECT_EQ(links, 291);
    ASSERT_EQ(t.lines.size(), kTreeLineCount);
    // Compared in both directions: these three rows must be empty and no other row may be, or a
    // connector could never be revealed.
    for (std::size_t i = 0; i < kTreeLineCount; ++i)
        EXPECT_EQ(t.lines[i].empty(), i == 108 || i == 109 || i == 121) << i;
    // Eight is the seven bar frames of the metals after gold plus finaLine, the same objects that
    // the purchase test below compares with this list.
    EXPECT_EQ(t.extras.size(), 8u);
}

// ---- the screen in the game scene ----

class TreeScreenTest : public economytest::EconomyTest {
protected:
    // The flag is static and outlives the scene, so a touch test would otherwise leave the next
    // test running as touch.
    void TearDown() override { MobileAndTesting::isMobile = false; }

    // The tree keeps its nodes in catalogue order, so the upgrade's index finds the object. The
    // stem has to exist, since the lookup's result is dereferenced.
    pf::SceneObject* Node(std::string_view stem) { return tree->nodes[CatalogueIndex(*FindUpgradeByStem(stem))]; }
    bool Interactable(std::string_view stem) { return Node(stem)->getComponent<pf::Button>()->interactable; }
    // Returns stems instead of indexes so that a failed comparison prints readable names.
    std::set<std::string> ShownNodes() {
        std::set<std::string> out;
        for (std::size_t k = 0; k < kUpgradeCount; ++k)
            if (Shown(tree->nodes[k])) out.insert(std::string(kUpgradeCatalogue[k].stem));
        return out;
    }
    std::set<std::size_t> ShownLines() {
        std::set<std::size_t> out;
        for (std::size_t i = 0; i < tree->lines.size(); ++i)
            if (Shown(tree->lines[i])) out.insert(i);
        return out;
    }
    // Buys one level on desktop. The hover comes first, as it does for a player, and the purchase
    // goes by its own name, which can differ from the stem: spawnMoreRocks_1 is bought as
    // MoreRocks1. The caller fills the bars beforehand. With isMobile set, the same call would
    // open the confirmation instead of buying.
    void Buy(std::string_view stem) {
        const UpgradeEntry& e = *FindUpgradeByStem(stem);
        Hover(e);
        tree->PurchaseUpgrade(std::string(e.purchaseName));
    }
    // Writes the saved fields directly, with no price paid and no purchase run, so the screen
    // knows nothing of it until CheckUpgrades reads the fields again. Anything that call depends
    // on, such as isMobile or isEndingCompleted, must be set before.
    void BuyEverything() {
        for (const UpgradeEntry& e : kUpgradeCatalogue) {
            *e.purchased = true;
            *e.purchaseCount = e.maxLevel;
        }
        tree->CheckUpgrades();
    }
};

TEST_F(TreeScreenTest, ANewGameShowsOnlyTheRootWithEveryOverlayAndButton) {
    EXPECT_EQ(ShownNodes(), std::set<std::string>{"spawnMoreRocks_1"});
    EXPECT_TRUE(ShownLines().empty());
    EXPECT_EQ(tree->lines.size(), kTreeLineCount);
    EXPECT_FALSE(Shown(tree->finaLine));
    EXPECT_FALSE(Shown(tree->endingButton));
    // Metal 0 is gold, which needs no unlock, so the frames that start hidden begin at 1.
    for (std::size_t m = 1; m < kMetalCount; ++m) EXPECT_FALSE(Shown(tree->barFrames[m])) << m;
    // Hidden nodes are checked too. Their overlay and button must already be right, because a
    // reveal only has to make the node itself active.
    for (std::size_t k = 0; k < kUpgradeCount; ++k) {
        EXPECT_TRUE(Shown(tree->lockedOverlays[k])) << kUpgradeCatalogue[k].stem;
        EXPECT_TRUE(tree->nodes[k]->getComponent<pf::Button>()->interactable);
        // Matching names prove that nodes[k] belongs to catalogue row k, which the index lookups
        // in this fixture rely on.
        EXPECT_EQ(tree->nodes[k]->name(), kUpgradeCatalogue[k].nodeName);
    }
}

// Row by row: on a new tree, the first level of one upgrade shows exactly the
// nodes whose rows name it, the connectors that name it alone and its frame.
TEST_F(TreeScreenTest, EachPurchaseRevealsExactlyTheNodesConnectorsAndFramesThatNameIt) {
    SetAllBars(1e15);
    const TreeRevealTables& t = TreeReveal();
    for (const RevealNode& row : t.nodes) {
        const UpgradeEntry& x = kUpgradeCatalogue[row.upgrade];
        SCOPED_TRACE(std::string(x.stem));
        // The reset clears the purchases of the round before and CheckUpgrades brings the screen
        // back in line with them. Without both, reveals would pile up from row to row and the
        // exact comparisons below would fail.
        tree->ResetSkillTree();
        tree->CheckUpgrades();
        // Filled again each round, so that what an earlier purchase spent can't make this one
        // fail.
        SetAllBars(1e15);
        // Apart from the root, these nodes are still hidden here. The purchase goes by name and
        // succeeds anyway, which lets one upgrade's reveals be seen without buying the path to it.
        Buy(x.stem);
        ASSERT_TRUE(*x.purchased);

        // The root is shown on a new tree, so it belongs to the expected set whichever upgrade is
        // bought.
        std::set<std::string> nodes{"spawnMoreRocks_1"};
        for (const RevealNode& n : t.nodes)
            for (int r : n.revealers)
                if (r == static_cast<int>(row.upgrade)) nodes.insert(std::string(kUpgradeCatalogue[n.upgrade].stem));
        EXPECT_EQ(ShownNodes(), nodes);
        std::set<std::size_t> lines;
        // Terms with a second upgrade are left out: with only one of the pair bought they must not
        // show their connector, so one that appeared would break the comparison.
        for (std::size_t i = 0; i < t.lines.size(); ++i)
            for (const RevealTerm& term : t.lines[i])
                if (term.first == static_cast<int>(row.upgrade) && term.second < 0) lines.insert(i);
        EXPECT_EQ(ShownLines(), lines);
        std::set<std::string> extras, shownExtras;
        for (const RevealExtra& e : t.extras)
            if (e.upgrade == row.upgrade) extras.insert(std::string(e.object));
        // Frames and finaLine are compared by object name in one set, so an extra that shows
        // without being listed fails just like a listed one that stays hidden.
        for (std::size_t m = 1; m < kMetalCount; ++m)
            if (Shown(tree->barFrames[m])) shownExtras.insert(tree->barFrames[m]->name());
        if (Shown(tree->finaLine)) shownExtras.insert(tree->finaLine->name());
        EXPECT_EQ(shownExtras, extras);
        // Maxed by this purchase only when it has one level.
        EXPECT_EQ(Shown(tree->lockedOverlays[row.upgrade]), x.maxLevel > 1);
    }
}

TEST_F(TreeScreenTest, NamedRevealsFromTheDesignNotes) {
    SetAllBars(1e15);
    Buy("spawnMoreRocks_1");
    EXPECT_EQ(ShownNodes(), (std::set<std::string>{"spawnMoreRocks_1", "spawnMoreRocks_2", "improvedPickaxe_1",
                                                   "goldChunk_1", "biggerMiningErea_1"}));
    EXPECT_EQ(ShownLines(), (std::set<std::size_t>{0, 1, 2, 3}));
    // The root has five levels and one is bought, so its overlay stays.
    EXPECT_TRUE(Shown(tree->lockedOverlays[0]));

    // A pair's connector shows with its second upgrade.
    Buy("spawnMoreRocks_2");
    // Connector 12 waits for both spawnMoreRocks_2 and moreXP_1, so the first of them alone leaves
    // it hidden.
    EXPECT_FALSE(ShownLines().count(12));
    Buy("moreXP_1");
    EXPECT_TRUE(ShownLines().count(12));

    // This upgrade has a single level, so one purchase both unlocks the copper frame and removes
    // the node's own overlay.
    Buy("spawnCopper");
    EXPECT_TRUE(Shown(tree->barFrames[1]));
    EXPECT_EQ(tree->barFrames[1]->name(), "copperBarFrame");
    EXPECT_FALSE(Shown(tree->lockedOverlays[CatalogueIndex(*FindUpgradeByStem("spawnCopper"))]));

    // Bought without the upgrades that lead up to it: what is revealed follows from what has been
    // purchased, not from which nodes were on show.
    Buy("fullPainite_1");
    for (const char* stem : {"finalUpgrade", "craft2Material", "spawnXRockEveryXSecond_3"})
        EXPECT_TRUE(Shown(Node(stem))) << stem;
    EXPECT_TRUE(ShownLines().count(196));
    EXPECT_TRUE(ShownLines().count(197));
    EXPECT_TRUE(Shown(tree->finaLine));
}

TEST_F(TreeScreenTest, AFullyBoughtTreeShowsEverythingAndClosesMaxedNodesOnDesktopOnly) {
    for (bool mobile : {false, true}) {
        SCOPED_TRACE(mobile ? "touch" : "desktop");
        tree->ResetSkillTree();
        // Set before BuyEverything, because the CheckUpgrades at its end decides whether a maxed
        // node's button stays open. Set afterwards, the buttons would still be in the other
        // configuration's state.
        MobileAndTesting::isMobile = mobile;
        BuyEverything();
        EXPECT_EQ(ShownNodes().size(), kUpgradeCount);
        EXPECT_EQ(ShownLines().size(), kTreeLineCount - 3);
        for (std::size_t never : {108u, 109u, 121u}) EXPECT_FALSE(ShownLines().count(never));
        for (std::size_t m = 1; m < kMetalCount; ++m) EXPECT_TRUE(Shown(tree->barFrames[m]));
        EXPECT_TRUE(Shown(tree->finaLine));
        EXPECT_TRUE(Shown(tree->endingButton));
        for (std::size_t k = 0; k < kUpgradeCount; ++k) {
            EXPECT_FALSE(Shown(tree->lockedOverlays[k]));
            // On desktop a maxed node has nothing left to press. On touch its button must stay
            // open, since a tap is the way to its tooltip.
            EXPECT_EQ(tree->nodes[k]->getComponent<pf::Button>()->interactable, mobile) << kUpgradeCatalogue[k].stem;
        }
    }
}

// A metal's frame shows with its unlock, but its rings only around the nodes
// the tree shows: no empty ring marks an upgrade not reached yet.
TEST_F(TreeScreenTest, AFrameRingsOnlyTheNodesTheTreeShows) {
    SetAllBars(1e15);
    Buy("spawnMoreRocks_1");
    Buy("spawnCopper");
    ASSERT_TRUE(Shown(tree->barFrames[1]));
    // The Hub is inactive at first, and ringShown looks at the whole hierarchy, so without this
    // each ring would count as hidden. The step then lets the rings follow their nodes.
    scene().findAny("Hub")->setActive(true);
    driver.step();
    // A ring is a child of the metal's frame, named after the upgrade's stem. It may be hidden by
    // its own image while the frame stays active, so both the hierarchy and the image are tested.
    auto ringShown = [&](const UpgradeEntry& e) {
        pf::SceneObject* ring = tree->barFrames[1]->findChild(std::string(e.stem) + "_frameRing");
        EXPECT_NE(ring, nullptr) << e.stem;
        return ring && ring->activeInHierarchy() && ring->getComponent<pf::Image>()->isEnabled();
    };
    int shown = 0, hidden = 0;
    const UpgradeEntry* unreached = nullptr;
    for (const UpgradeEntry& e : kUpgradeCatalogue) {
        if (e.metal != Metal::Copper) continue;
        const bool nodeShown = Shown(Node(e.stem));
        // Checked both ways: a ring without its node and a node without its ring are equally
        // wrong.
        EXPECT_EQ(ringShown(e), nodeShown) << e.stem;
        (nodeShown ? shown : hidden)++;
        if (!nodeShown) unreached = &e;
    }
    // Together with the next check this ensures that copper has both shown and hidden nodes at
    // this point. Otherwise the loop could pass without having tested one of the two cases.
    EXPECT_GT(shown, 0);
    ASSERT_NE(unreached, nullptr);
    // Reached later, its ring comes with it.
    Node(unreached->stem)->setActive(true);
    // The ring is brought up to date when a frame runs, not by the node's activation itself, so a
    // step is needed before looking.
    driver.step();
    EXPECT_TRUE(ringShown(*unreached));
}

TEST_F(TreeScreenTest, AConnectorIsDrawnOnlyWhileBothItsNodesShow) {
    SetAllBars(1e15);
    scene().findAny("Hub")->setActive(true);
    // An active connector is not necessarily drawn, so its image must be enabled as well. This is
    // stricter than Shown, which ShownLines uses to test the reveal alone.
    auto drawn = [](const pf::SceneObject* line) {
        const pf::Image* image = line->getComponent<pf::Image>();
        return line->activeInHierarchy() && image && image->isEnabled();
    };
    // Returns how many connectors are drawn, so that the caller can tell a correct tree from one
    // where nothing was drawn and nothing could fail.
    auto check = [&] {
        int count = 0;
        for (const TreeLink& l : kTreeLinks) {
            const pf::SceneObject* line = tree->lines[l.index];
            if (!drawn(line)) continue;
            ++count;
            EXPECT_TRUE(Shown(Node(l.from)) && Shown(Node(l.to)))
                << "connector " << l.index << " from " << l.from << " to " << l.to << " ends in empty space";
        }
        return count;
    };
    // The tree bought in its catalogue's order, a level at a time, as far as the reveal allows.
    int most = 0;
    // One pass runs in catalogue order, so a node revealed by a later row is missed and must wait
    // for the next pass. The purchased flag is set by the first level, so no upgrade is bought
    // twice.
    for (int pass = 0; pass < 4; ++pass)
        for (const UpgradeEntry& e : kUpgradeCatalogue) {
            if (!Shown(Node(e.stem)) || *e.purchased) continue;
            Buy(e.stem);
            driver.step();
            most = std::max(most, check());
        }
    // Without this floor, a tree that never drew a connector would pass each of the checks above.
    EXPECT_GT(most, 150);
    // A connector the reveal shows before one of its nodes comes with that node.
    tree->ResetSkillTree();
    tree->CheckUpgrades();
    const TreeLink& link = kTreeLinks[20];
    // The connector and its nodes are switched by hand, past the reveal, to produce the state
    // where the line is on but one end is not.
    tree->lines[link.index]->setActive(true);
    Node(link.from)->setActive(true);
    Node(link.to)->setActive(false);
    driver.step();
    EXPECT_FALSE(drawn(tree->lines[link.index]));
    Node(link.to)->setActive(true);
    driver.step();
    EXPECT_TRUE(drawn(tree->lines[link.index]));
}

// The tree pans and zooms under the tab bar and over the bar counters: a node
// taken there is cut off at their edges, so it neither peeks out between the
// tabs or over the counters' strip nor takes a press meant for them.
TEST_F(TreeScreenTest, NodesPannedUnderTheTabsOrOverTheCountersAreNeitherDrawnNorPressed) {
    // The hub's tree as the player sees it, without the start screen over it.
    MainMenu* menu = scene().findAny("MainMenu")->getComponent<MainMenu>();
    for (pf::SceneObject* o : {menu->startScreenCanvas, menu->startScreenBackground,
                               scene().findAny("MiningSessionTutorialFrame")})
        o->setActive(false);
    scene().findAny("Hub")->setActive(true);
    driver.step();
    pf::UiModule* ui = engine.module<pf::UiModule>();
    pf::SceneObject* node = Node("spawnMoreRocks_1");
    pf::SceneObject* content = node->parent()->parent();
    // The content is reached as the node's grandparent. If the scene's nesting changes, this stops
    // the test before it moves the wrong object.
    ASSERT_EQ(content->name(), "skillTreeContent");
    const pf::Vec3 tabs = scene().findAny("TabBar")->worldPosition();
    const pf::Vec3 strip = scene().findAny("BarCountersStrip")->worldPosition();
    // The canvas is 1080 units high and covers 10 world units, so 125 canvas units come to about
    // 1.16 in the world and 40 to about 0.37.
    const float unit = 10.0f / 1080.0f;  // canvas units to world
    const auto corners = node->getComponent<pf::RectArea>()->worldCorners();
    // The first two corners lie on the same vertical side, so their difference is the node's
    // height in world units. Half of it is used below to place the node's upper edge, not its
    // centre, 40 canvas units below the middle of the tab bar.
    const float halfNode = (corners[1].y - corners[0].y) / 2;  // at the view's zoom
    const struct {
        const char* where;
        pf::Vec3 at;
        bool seen;
    } cases[] = {
        {"between two tabs", {tabs.x + 125 * unit, tabs.y, 0}, false},
        {"just under the tabs' lower edge", {tabs.x, tabs.y - 40 * unit - halfNode, 0}, true},
        {"over the counters' strip", {strip.x, strip.y, 0}, false},
        {"mid screen", {0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        content->setWorldPosition(c.at);  // the root node sits at the content's origin
        driver.step();
        bool drawn = false;
        // The draw list holds what the interface really draws this frame, so a node cut off
        // entirely must be absent from it even though its object is still active.
        for (const pf::UiDrawItem& it : ui->drawList()) drawn = drawn || it.object == node;
        EXPECT_EQ(drawn, c.seen);
        // The press is aimed at the node's own centre. Where the node is cut off, the hit may be a
        // tab, the strip or nothing, as long as it is not the node.
        pf::SceneObject* hit = ui->hitTest({node->worldPosition().x, node->worldPosition().y});
        EXPECT_EQ(hit == node, c.seen) << (hit ? hit->name() : "nothing");
    }
}

TEST_F(TreeScreenTest, TheFinaleButtonStaysHiddenOnceTheFinaleIsCompleted) {
    // Set before the purchases, because the check at the end of BuyEverything decides whether the
    // button shows. The same full tree without this flag does show it.
    TheEnding::isEndingCompleted = true;
    BuyEverything();
    EXPECT_FALSE(Shown(tree->endingButton));
}

TEST_F(TreeScreenTest, TouchConfirmationBuysOneLevelPerPressAndHidesItsButtonAtTheMaximum) {
    MobileAndTesting::isMobile = true;
    SetAllBars(1e15);
    const UpgradeEntry& root = *FindUpgradeByStem("spawnMoreRocks_1");
    Hover(root);
    // While this is false, PurchaseUpgrade treats the call as a tap on the node and opens the
    // confirmation. The level is bought by the confirmation's own button, through
    // PurchaseMobileBTN.
    SkillTree::pressedPurchaseMobile = false;
    tree->PurchaseUpgrade(std::string(root.purchaseName));
    EXPECT_EQ(*root.purchaseCount, 0) << "a tap only opens the confirmation";
    EXPECT_TRUE(Shown(tree->skillTreeDark));
    EXPECT_TRUE(Shown(tree->skillTreeTooltip));
    EXPECT_TRUE(Shown(tree->tooltipPurchase));
    // Beside the purchase button the close button stands at 100. Once it is alone it moves to the
    // middle, at 0.
    EXPECT_EQ(tree->tooltipClose->localPosition().x, 100);
    // The button is checked before each press, so it has to survive the first four of the root's
    // five levels and vanish with the fifth.
    for (int level = 1; level <= root.maxLevel; ++level) {
        ASSERT_TRUE(Shown(tree->tooltipPurchase)) << level;
        tree->PurchaseMobileBTN();
        EXPECT_EQ(*root.purchaseCount, level);
    }
    EXPECT_FALSE(Shown(tree->tooltipPurchase));
    EXPECT_TRUE(Shown(tree->tooltipClose));
    EXPECT_EQ(tree->tooltipClose->localPosition().x, 0);
    // The maxed node still takes taps on touch devices and opens the close button only.
    EXPECT_TRUE(Interactable("spawnMoreRocks_1"));
    tree->CloseTooltip();
    for (pf::SceneObject* o : {tree->skillTreeDark, tree->skillTreeTooltip, tree->tooltipPurchase, tree->tooltipClose})
        EXPECT_FALSE(Shown(o));
    // Opened anew on a maxed node, the confirmation must work out its buttons from the count, not
    // from the state the last press left behind.
    Hover(root);
    SkillTree::pressedPurchaseMobile = false;
    tree->PurchaseUpgrade(std::string(root.purchaseName));
    EXPECT_FALSE(Shown(tree->tooltipPurchase));
    EXPECT_TRUE(Shown(tree->tooltipClose));
}

TEST_F(TreeScreenTest, TouchConfirmationOfAnEndlessNodeKeepsItsButtonUpTo9999) {
    MobileAndTesting::isMobile = true;
    // Far more than the price, so that running out of bars can't be the reason the button
    // disappears.
    SetAllBars(1e300);
    const EndlessEntry& e = kEndlessUpgrades[0];
    *e.purchaseCount = 9997;
    Hover(e);
    // Opens the confirmation at a count of 9997. The first press makes it 9998 and keeps the
    // button, and the second reaches 9999 and hides it.
    tree->PurchaseUpgrade(std::string(e.purchaseName));
    tree->PurchaseMobileBTN();
    EXPECT_EQ(*e.purchaseCount, 9998);
    EXPECT_TRUE(Shown(tree->tooltipPurchase));
    tree->PurchaseMobileBTN();
    EXPECT_EQ(*e.purchaseCount, 9999);
    EXPECT_FALSE(Shown(tree->tooltipPurchase));
}

TEST_F(TreeScreenTest, MarkersFollowCountUnlockAndUnroundedPrice) {
    // The markers are refreshed only while the tree is open, as the end of this test shows.
    MainMenu::isInUpgrades = true;
    SetAllBars(0);
    const std::size_t root = 0;
    const std::size_t copper = CatalogueIndex(*FindUpgradeByStem("spawnMoreRocks_5"));
    // The two cases with fractions tell a raw comparison from a rounded one. Rounded, 10.4 would
    // become 10 and be covered by 10 bars, and 10.5 would become 11 and refuse 10.7.
    struct Case {
        const char* what;
        double price, bars;
        int count;
        bool unlocked, marker;
    } cases[] = {
        {"price covered", 3, 3, 0, true, true},
        {"10 bars under 10.4", 10.4, 10, 0, true, false},
        {"10.7 bars over 10.5", 10.5, 10.7, 0, true, true},
        {"maxed", 3, 1e9, 5, true, false},
        {"copper before its unlock", 3, 1e9, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t k : {root, copper}) {
            *kUpgradeCatalogue[k].price = c.price;
            *kUpgradeCatalogue[k].purchaseCount = c.count;
        }
        Bars(Metal::Gold) = Bars(Metal::Copper) = c.bars;
        SkillTree::spawnCopper_purchased = c.unlocked;
        driver.runFrames(1);
        EXPECT_EQ(Shown(tree->plusMarkers[copper]), c.marker);
        // The root is paid in gold and needs no unlock, so the locked case says nothing about it:
        // with price 3 and 1e9 bars its marker may well show.
        if (c.unlocked) {
            EXPECT_EQ(Shown(tree->plusMarkers[root]), c.marker);
        }
    }
    // With the tree closed the markers keep their state.
    const bool before = Shown(tree->plusMarkers[root]);
    MainMenu::isInUpgrades = false;
    // The bars are set to whatever would flip the marker if it were refreshed: a shown marker gets
    // no gold, a hidden one gets plenty.
    Bars(Metal::Gold) = before ? 0 : 1e9;
    driver.runFrames(1);
    EXPECT_EQ(Shown(tree->plusMarkers[root]), before);
}

TEST_F(TreeScreenTest, PriceLineIsTaggedByTheHoveredMetalAndFollowsTheEndlessPrice) {
    MainMenu::isInUpgrades = true;
    pf::Text* line = tree->locScript->skillTreePrice_text;
    ASSERT_NE(line, nullptr);
    const UpgradeEntry& root = *FindUpgradeByStem("spawnMoreRocks_1");
    Hover(root);
    // Exactly the price must count as affordable. For the root's first level that is 3 bars for
    // green, while 2 turn the line red.
    Bars(Metal::Gold) = L::currentSkillTreePrice;
    driver.runFrames(1);
    EXPECT_EQ(line->text(), L::price + " <color=green>" + FormatNumbers::FormatPoints(L::currentSkillTreePrice));
    Bars(Metal::Gold) = L::currentSkillTreePrice - 1;
    driver.runFrames(1);
    EXPECT_EQ(line->text(), L::price + " <color=red>" + FormatNumbers::FormatPoints(L::currentSkillTreePrice));

    // An endless purchase raises the price shown at once, with no new hover.
    const EndlessEntry& e = kEndlessUpgrades[0];
    Hover(e);
    // Ten times the price covers the purchase and still leaves enough for the raised price. From
    // 6,500,000 with a factor of 1.08 the next price is about 7,020,000, and 58,500,000 bars
    // remain, so the line is green.
    Bars(e.metal) = *e.price * 10;
    tree->PurchaseUpgrade(std::string(e.purchaseName));
    driver.runFrames(1);
    // The price is read after the purchase, so this expects the raised one. A line still showing
    // the price from the hover would fail.
    EXPECT_EQ(line->text(), L::price + " <color=green>" + FormatNumbers::FormatPoints(*e.price));
    EXPECT_TRUE(Shown(tree->endlessMarkers[0]));
}

}  // namespace
