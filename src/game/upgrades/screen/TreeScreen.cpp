// The tree's screen logic: the reveal of nodes, connectors and frames from the
// bought upgrades, the buttons on touch devices, the touch purchase
// confirmation and the per-frame affordability markers and price line.
#include <string>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/front/MainMenu.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/TheEnding.h"
#include "game/state/FormatNumbers.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "game/upgrades/Tooltip.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "game/upgrades/screen/TreeReveal.h"
#include "platform/NullSafe.h"
#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"

namespace {

using pf::setShown;

void SetInteractable(pf::SceneObject* node, bool on) {
    if (!node) return;
    if (auto* b = node->getComponent<pf::Button>()) b->interactable = on;
}

// A negative row, which RowOf gives for an unknown stem, counts as not bought.
bool Bought(int row) { return row >= 0 && *kUpgradeCatalogue[static_cast<std::size_t>(row)].purchased; }

double Bars(Metal m) { return *metal(m).bars; }

constexpr const char* kGreen = "<color=green>";
constexpr const char* kRed = "<color=red>";

}  // namespace

// Shows what the bought upgrades reveal and closes the nodes that are at their maximum level. It
// only ever switches tree parts on, so it can be repeated after each change; hiding them again is
// the work of ResetSkillTree.
void SkillTree::CheckUpgrades() {
    const TreeRevealTables& t = TreeReveal();
    // Shown objects stay shown, so checking each object's revealers gives the
    // same result as walking the bought upgrades in the table's order.
    for (const RevealNode& n : t.nodes) {
        for (int r : n.revealers)
            if (Bought(r)) {
                setShown(nodes[n.upgrade], true);
                break;
            }
    }
    // The same index addresses the reveal row and the scene's connector, so the loop stops at the
    // shorter of the two lists.
    for (std::size_t i = 0; i < t.lines.size() && i < lines.size(); ++i) {
        for (const RevealTerm& term : t.lines[i])
            if (Bought(term.first) && (term.second < 0 || Bought(term.second))) {
                setShown(lines[i], true);
                break;
            }
    }
    // An extra is matched by name, against the final connector and then against each metal's bar
    // frame. Index 0 is skipped because gold has no frame.
    for (const RevealExtra& e : t.extras) {
        if (!Bought(static_cast<int>(e.upgrade))) continue;
        if (e.object == kFinalLineName) setShown(finaLine, true);
        for (std::size_t m = 1; m < kMetals.size(); ++m)
            if (e.object == metalSheet()[m].barFrame) setShown(barFrames[m], true);
    }
    // The limit is the one in the reveal row. With a maxLevel of 3, a count of 2 leaves the node
    // as it is, while 3 removes its overlay and disables its button.
    for (const RevealNode& n : t.nodes) {
        const UpgradeEntry& e = kUpgradeCatalogue[n.upgrade];
        if (*e.purchased && *e.purchaseCount >= n.maxLevel) {
            if (lockedOverlays[n.upgrade]) lockedOverlays[n.upgrade]->setActive(false);
            SetInteractable(nodes[n.upgrade], false);
        }
    }
    if (finalUpgrade_purchased && finalUpgrade_purchaseCount >= 1 && !TheEnding::isEndingCompleted) setShown(endingButton, true);
    // Must come after the loop above: on touch devices it makes the buttons of finished nodes
    // interactable again.
    if (MobileAndTesting::isMobile) SetButtonsActive();
}

void SkillTree::SetButtonsActive() {
    for (pf::SceneObject* node : nodes) SetInteractable(node, true);
}

// While levels remain, say 3 of 5, Purchase stands at x = -100 and Close at x = 100. At 5 of 5
// Purchase is hidden and Close moves to the centre.
void SkillTree::CheckPosOfBnts() {
    const bool more = LocalizationScript::currentPurchaseCount < LocalizationScript::currentTotalPurchaseCount;
    if (tooltipPurchase) {
        tooltipPurchase->setActive(more);
        if (more) tooltipPurchase->setLocalPosition({-100, -120, 0});
    }
    if (tooltipClose) {
        tooltipClose->setActive(true);
        tooltipClose->setLocalPosition({more ? 100.0f : 0.0f, -120, 0});
    }
}

// The flag is set before the call so that PurchaseUpgrade can already see it. The buttons are laid
// out afterwards, from the counts as they stand once the purchase has run.
void SkillTree::PurchaseMobileBTN() {
    pressedPurchaseMobile = true;
    PurchaseUpgrade(upgradeNameMobile);
    CheckPosOfBnts();
}

void SkillTree::CloseTooltip() {
    if (audioManager) audioManager->Play("UI_Click1");
    for (pf::SceneObject* o : {skillTreeDark, skillTreeTooltip, tooltipPurchase, tooltipClose})
        if (o) o->setActive(false);
}

// Runs only while the upgrades screen is open. It reads prices, levels and bars afresh each frame,
// so the markers and the price line need no notice of a purchase.
void SkillTree::onFrame() {
    if (!MainMenu::isInUpgrades) return;
    for (std::size_t k = 0; k < kUpgradeCount; ++k) {
        pf::SceneObject* marker = plusMarkers[k];
        if (!marker) continue;
        const UpgradeEntry& e = kUpgradeCatalogue[k];
        // Exactly enough bars suffice. At level 2 of 3 with a price of 11.16, 12 bars show the
        // marker if the metal is unlocked, and 11 bars hide it; at level 3 it is hidden whatever
        // the bars.
        const bool on = *e.purchaseCount < e.maxLevel && Bars(e.metal) >= *e.price && metal(e.metal).unlocked();
        // The object is touched only when its state changes, not on every frame.
        if (marker->activeSelf() != on) marker->setActive(on);
    }
    for (std::size_t k = 0; k < std::size(kEndlessUpgrades); ++k) {
        pf::SceneObject* marker = endlessMarkers[k];
        if (!marker) continue;
        const EndlessEntry& e = kEndlessUpgrades[k];
        // Endless upgrades have no level limit here, so the price alone decides.
        const bool on = Bars(e.metal) >= *e.price;
        if (marker->activeSelf() != on) marker->setActive(on);
    }

    std::string tag;
    // There is no break, so if several metals are flagged, the last one in kMetals decides the
    // colour. With none flagged the tag stays empty and the price has no colour tag.
    for (Metal m : kMetals)
        if (*metal(m).currencyFlag)
            tag = Bars(m) >= LocalizationScript::currentSkillTreePrice ? kGreen : kRed;
    pf::Text* line = locScript ? locScript->skillTreePrice_text : nullptr;
    if (!line) return;
    const int endless = Tooltip::hoveringEndless;
    // Zero means that no endless node is hovered, so the line shows the current normal price.
    if (endless == 0) {
        line->setText(LocalizationScript::price + " " + tag +
                      FormatNumbers::FormatPoints(LocalizationScript::currentSkillTreePrice));
        return;
    }
    // An endless price comes from the hovered entry itself, and so does its colour; the tag worked
    // out above is not used. If no entry has this number, the text stays as it was.
    for (const EndlessEntry& e : kEndlessUpgrades)
        if (e.hoverNumber == endless) {
            line->setText(LocalizationScript::price + " " + (Bars(e.metal) >= *e.price ? kGreen : kRed) +
                          FormatNumbers::FormatPoints(*e.price));
            return;
        }
}
