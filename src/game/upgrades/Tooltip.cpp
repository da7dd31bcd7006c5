/*
 * Opens and closes the hub's hover frames. Entering an element runs the handler of each kind flag
 * set on it, which fills the texts and places the frame beside the element; on touch devices only
 * the potion frame is opened here. A tree node also leaves its currency flags, type, text key and
 * endless number in statics, which SkillTree::PurchaseUpgrade compares with the clicked node
 * before it charges. Leaving hides frames but keeps those statics.
 */
#include "game/upgrades/Tooltip.h"

#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "game/progression/LevelMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/state/Metals.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "game/upgrades/SkillTreeDrag.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "game/ObjectNames.h"
#include "platform/Input.h"
#include "platform/NullSafe.h"
#include "platform/SceneObject.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Text.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/UiModule.h"

namespace {

using pf::setShown;

/// Per metal, in material order: the node's flag, the frame's icon and the static flag.
void moveTo(pf::SceneObject* o, float x, float y) {
    // A frame that is not set is skipped, and z is forced to 0 whatever the element's own depth.
    if (o) o->setWorldPosition({x, y, 0});
}

/// Whether the mouse pointer is over the element (or one of its children).
bool MouseRestsOn(const pf::SceneObject& element) {
    // The hit test may return a child such as an icon, so the walk goes up the parents until it
    // meets the element. Without a current UI module the answer is false, and the exit then closes
    // the frame as usual.
    const pf::UiModule* ui = pf::UiModule::current();
    if (!ui) return false;
    const pf::Vec3 at = pf::UiModule::screenToWorld(pf::Input::pointerPosition());
    for (const pf::SceneObject* o = ui->hitTest({at.x, at.y}); o; o = o->parent())
        if (o == &element) return true;
    return false;
}

/// Offsets of the tree frame above a node, per zoom band.
constexpr float kNodeOffsets[5] = {1.5f, 1.5f, 1.7f, 1.8f, 2.0f};
constexpr float kFinalNodeOffsets[5] = {1.68f, 1.845f, 2.38f, 3.06f, 3.8f};

}  // namespace

// Each limit belongs to the band above it: a scale of exactly 1.0 takes scale3, which is 1.7 for
// an ordinary node and 2.38 for the final one. EnterTreeNode must have set scale1 to scale5 first,
// since they start at 0.
float Tooltip::TreeFrameOffset(float treeScale) const {
    if (treeScale < 0.75f) return scale1;
    if (treeScale < 1.0f) return scale2;
    if (treeScale < 1.8f) return scale3;
    if (treeScale < 2.5f) return scale4;
    // Scales of 3.0 and more lie beyond the last band; they keep its offset
    // instead of dropping the frame to height 0, away from the node.
    return scale5;
}

// The kind tests are independent, so an element with two flags runs both handlers. The two resets
// happen for every kind: entering a potion also overwrites upgradeType, and a later purchase then
// finds that the statics no longer match its node and takes them afresh.
void Tooltip::onPointerEnter(const pf::PointerEvent&) {
    hoveringEndless = 0;
    upgradeType = upgradeTypeSet;
    const pf::Vec3 at = object().worldPosition();

    if (isSkillTreeBtn) EnterTreeNode(at);
    if (isTheMineBtn) EnterMineButton(at);
    if (isArtifact) EnterArtifact(at);
    if (isPotion) EnterPotion(at);
    if (isLeftTalent) EnterTalentCard(at);
    if (isTalentLevelText) EnterTalentLevel(at);
    if (isFlower) EnterFlower(at);
    if (isTheMineInfo) EnterMineInfo(at);
}

void Tooltip::EnterTreeNode(pf::Vec3 at) {
    const bool desktop = !MobileAndTesting::isMobile;
    // A fresh entry withdraws an earlier confirmation, so the next click on a node opens the
    // confirmation instead of buying.
    if (!desktop) SkillTree::pressedPurchaseMobile = false;

    // The flags are static and still hold the previous node's metal. All are cleared before this
    // node's is set, because SkillTree::ReduceBars charges every flagged metal.
    for (const MetalRow& m : metalSheet()) {
        setShown(this->*m.tooltipIcon, false);
        *m.currencyFlag = false;
    }
    setShown(oreDarkIcon, false);
    for (const MetalRow& m : metalSheet()) {
        if (this->*m.nodePrice) {
            setShown(this->*m.tooltipIcon, true);
            *m.currencyFlag = true;
        }
    }
    // A currency whose rocks cannot be mined yet gets the dark ore mark.
    for (const MetalRow& m : metalSheet())
        if (*m.currencyFlag && !m.unlocked()) setShown(oreDarkIcon, true);

    // The offsets are copied on every entry because TreeFrameOffset reads the members, not these
    // tables.
    const float* offsets = isFinalUpgrade ? kFinalNodeOffsets : kNodeOffsets;
    scale1 = offsets[0];
    scale2 = offsets[1];
    scale3 = offsets[2];
    scale4 = offsets[3];
    scale5 = offsets[4];
    isFinalUpgradeHover = isFinalUpgrade;

    // With the tree at scale 1.2, an ordinary node at height 2 gets its frame at 3.7. Touch
    // devices skip this, as PurchaseUpgrade puts the frame at a fixed place there.
    if (desktop) moveTo(skillTreeTooltip, at.x, at.y + TreeFrameOffset(SkillTreeDrag::scaleX));

    FillTreeNodeTexts();

    if (desktop) {
        // This keeps the position of the node itself, without the frame's offset.
        skillTreeToolTipPos = {at.x, at.y};
        setShown(skillTreeTooltip, true);
    }
}

// A node is matched by type and object name together, so renaming the scene object or changing its
// type breaks the lookup. When nothing matches, upgradeName and the hovered price and counts stay
// those of the previous node.
bool Tooltip::FillTreeNodeTexts() {
    if (upgradeType < 1 || upgradeType > 22 || !locScript) return false;
    const std::string& name = object().name();
    for (const UpgradeEntry& e : kUpgradeCatalogue) {
        if (e.type != upgradeType || e.nodeName != name) continue;
        upgradeName = std::string(e.textKey);
        locScript->SetSkillTreeTexts(upgradeName, upgradeType, *e.price, *e.purchaseCount, e.maxLevel);
        return true;
    }
    for (const EndlessEntry& e : kEndlessUpgrades) {
        if (e.type != upgradeType || e.nodeName != name) continue;
        upgradeName = std::string(e.textKey);
        // onPointerEnter has set this to 0, so a nonzero value marks an endless node and tells the
        // purchase which one.
        hoveringEndless = e.hoverNumber;
        locScript->SetSkillTreeTexts(upgradeName, upgradeType, *e.price, *e.purchaseCount, kEndlessMaxLevel);
        return true;
    }
    return false;
}

// The texts are filled on touch devices too; only placing and showing the frames is kept to
// desktops.
void Tooltip::EnterMineButton(pf::Vec3 at) {
    const bool desktop = !MobileAndTesting::isMobile;
    if (isMineTimeBtn) {
        if (locScript) locScript->TheMineTexts(true);
        if (desktop && theMineTimeTooltip) {
            moveTo(theMineTimeTooltip, at.x, at.y + 1.7f);
            setShown(theMineTimeTooltip, true);
        }
    }
    if (isMineOreBtn) {
        if (locScript) locScript->TheMineTexts(false);
        if (desktop && theMineOreTooltip) {
            moveTo(theMineOreTooltip, at.x, at.y + 1.7f);
            setShown(theMineOreTooltip, true);
        }
    }
}

void Tooltip::EnterArtifact(pf::Vec3 at) {
    // The new-find mark goes at the first hover.
    for (pf::SceneObject* child : object().children())
        if (child->activeSelf() && child->name().find("Excl") != std::string::npos) child->setActive(false);
    if (locScript) locScript->ArtifactsTooltipText(artifactNumber);
    if (!MobileAndTesting::isMobile) {
        moveTo(artifactTooltip, at.x, at.y + 1.6f);
        setShown(artifactTooltip, true);
    }
}

// This handler has no touch check: the potion frame opens on every device, and onPointerExit
// accordingly closes it before its own touch test.
void Tooltip::EnterPotion(pf::Vec3 at) {
    moveTo(potionTooltip, at.x - 2.72f, at.y - 0.5f);
    setShown(potionTooltip, true);
    // All four potions share one frame, so the last potion's picture must go before this one's is
    // shown.
    setShown(potions1, false);
    setShown(potions2, false);
    setShown(potion3, false);
    setShown(potion4, false);
    struct PotionRow {
        const char* objectName;
        const char* potionId;
        pf::SceneObject* Tooltip::*picture;
    };
    static const PotionRow kPotions[] = {
        {object_names::kPotionMaterial, "materialIncrease", &Tooltip::potions1},
        {object_names::kPotionPickaxe, "pickaxeIncrease", &Tooltip::potions2},
        {object_names::kPotionXp, "xpIncrease", &Tooltip::potion3},
        {object_names::kPotionDouble, "doubleXpAndMaterialIncrease", &Tooltip::potion4},
    };
    // The object name selects the text and the picture. A name outside the table leaves the frame
    // open without a picture and with its earlier text.
    for (const PotionRow& p : kPotions) {
        if (object().name() != p.objectName) continue;
        if (locScript) locScript->PotionText(p.potionId);
        setShown(this->*p.picture, true);
    }
}

void Tooltip::EnterTalentCard(pf::Vec3 at) {
    // Cards in the lower row open their frame a little higher.
    const float y = object().localPosition().y < -390.0f ? at.y + 0.9f : at.y;
    if (locScript) locScript->TalentTexts(talentNumber);
    if (!MobileAndTesting::isMobile) {
        moveTo(talentTooltp, at.x + 2.9f, y);
        setShown(talentTooltp, true);
    }
}

void Tooltip::EnterTalentLevel(pf::Vec3 at) {
    if (MobileAndTesting::isMobile) return;
    moveTo(talentLevelTooltip, at.x, at.y - 1.1f);
    setShown(talentLevelTooltip, true);
}

void Tooltip::EnterFlower(pf::Vec3 at) {
    if (MobileAndTesting::isMobile) return;
    if (flowerBuffText) {
        // The increase is a fraction per flower: 0.02 with 3 flowers on screen gives 6 for the
        // text.
        const float bonus = LevelMechanics::flowerIncrease * 100.0f * static_cast<float>(SetRockScreen::flowersOnScreen);
        // Until a language is chosen the value is 0 or less, and language 1 is used.
        const int language = LocalizationScript::languageChosen > 0 ? LocalizationScript::languageChosen : 1;
        flowerBuffText->setText(pf::compose(texts::get("tooltip.flowerBuff", language), bonus));
    }
    moveTo(flowerTooltip, at.x + 1.4f, at.y + 1.1f);
    setShown(flowerTooltip, true);
}

void Tooltip::EnterMineInfo(pf::Vec3 at) {
    if (MobileAndTesting::isMobile) return;
    moveTo(infoTooltip, at.x - 3.3f, at.y - 0.65f);
    setShown(infoTooltip, true);
}

void Tooltip::onPointerExit(const pf::PointerEvent& e) {
    if (isPotion) setShown(potionTooltip, false);
    if (MobileAndTesting::isMobile) return;
    // On a desktop the frames follow the mouse. A held mouse button also comes
    // as a finger, which leaves the element when the button is let go while the
    // mouse still rests on it (a node just bought shows its new values there):
    // that leaving closes nothing.
    if (e.touch && MouseRestsOn(object())) return;
    // Only frames of this element's own kinds are hidden, so leaving one element does not close a
    // frame of another kind.
    if (isSkillTreeBtn) setShown(skillTreeTooltip, false);
    if (isTheMineBtn) {
        setShown(theMineTimeTooltip, false);
        setShown(theMineOreTooltip, false);
    }
    if (isArtifact) setShown(artifactTooltip, false);
    if (isLeftTalent) setShown(talentTooltp, false);
    if (isTalentLevelText) setShown(talentLevelTooltip, false);
    if (isFlower) setShown(flowerTooltip, false);
    if (isTheMineInfo) setShown(infoTooltip, false);
}
