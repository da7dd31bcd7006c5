#pragma once
// The hover tooltip of the hub, one component for every element that has one:
// tree nodes, the Mine's buttons, artifacts, potions, talent cards, the talent
// level and flowers. Its statics hold what the last entered tree node put
// there; the purchase charges and applies them. Nothing clears them on exit.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

class LocalizationScript;
namespace pf {
class SceneObject;
class Text;
}  // namespace pf

class Tooltip : public pf::ComponentOf<Tooltip> {
public:
#define GS_OWNER_Tooltip GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_Tooltip
    // ---- set in the scene: what kind of element this is ----
    bool isSkillTreeBtn = false;
    bool isTheMineBtn = false;
    bool isMineTimeBtn = false;
    bool isMineOreBtn = false;
    bool isPotion = false;
    bool isTalentLevelText = false;
    bool isFlower = false;
    bool isLeftTalent = false;
    /// With isLeftTalent: the card's text number 1..20.
    int talentNumber = 0;
    bool isArtifact = false;
    /// With isArtifact: the artifact 1..14.
    int artifactNumber = 0;
    bool isTheMineInfo = false;

    // ---- set in the scene: the frames of each kind ----
    pf::SceneObject* skillTreeTooltip = nullptr;
    pf::SceneObject* theMineTimeTooltip = nullptr;
    pf::SceneObject* theMineOreTooltip = nullptr;
    pf::SceneObject* artifactTooltip = nullptr;
    pf::SceneObject* potionTooltip = nullptr;
    pf::SceneObject* talentTooltp = nullptr;
    pf::SceneObject* talentLevelTooltip = nullptr;
    pf::SceneObject* flowerTooltip = nullptr;
    pf::SceneObject* infoTooltip = nullptr;
    pf::Text* flowerBuffText = nullptr;
    LocalizationScript* locScript = nullptr;

    // ---- set in the scene: a tree node's upgrade ----
    /// The upgrade type 1..22 of a tree node.
    int upgradeTypeSet = 0;
    // The metal the node's upgrade is paid in (one is set).
    bool goldPrice = false;
    bool copperPrice = false;
    bool ironPrice = false;
    bool cobaltPrice = false;
    bool uraniumPrice = false;
    bool ismiumPrice = false;
    bool iridiumPrice = false;
    bool painitePrice = false;
    // The tree frame's currency icons, one per metal, and the mark of a metal
    // whose rocks are not unlocked yet.
    pf::SceneObject* goldIcon = nullptr;
    pf::SceneObject* copperIcon = nullptr;
    pf::SceneObject* ironIcon = nullptr;
    pf::SceneObject* cobaltIcon = nullptr;
    pf::SceneObject* uraniumIcon = nullptr;
    pf::SceneObject* ismiumIcon = nullptr;
    pf::SceneObject* iridiumIcon = nullptr;
    pf::SceneObject* painiteIcon = nullptr;
    pf::SceneObject* oreDarkIcon = nullptr;
    bool isFinalUpgrade = false;
    // The potion frame's four pictures.
    pf::SceneObject* potions1 = nullptr;
    pf::SceneObject* potions2 = nullptr;
    pf::SceneObject* potion3 = nullptr;
    pf::SceneObject* potion4 = nullptr;
    /// The tree frame's height above the node in the five zoom bands (every
    /// node hover sets them).
    float scale1 = 0, scale2 = 0, scale3 = 0, scale4 = 0, scale5 = 0;

    void onPointerEnter(const pf::PointerEvent&) override;
    void onPointerExit(const pf::PointerEvent&) override;

    /// The tree frame's height above a node at a tree scale, from scale1..scale5
    /// (scales of 3.0 and more take the last band).
    float TreeFrameOffset(float treeScale) const;

private:
    void EnterTreeNode(pf::Vec3 at);
    void EnterMineButton(pf::Vec3 at);
    void EnterArtifact(pf::Vec3 at);
    void EnterPotion(pf::Vec3 at);
    void EnterTalentCard(pf::Vec3 at);
    void EnterTalentLevel(pf::Vec3 at);
    void EnterFlower(pf::Vec3 at);
    void EnterMineInfo(pf::Vec3 at);
    /// Looks the node up by its object name among the names of its type and
    /// fills the tooltip texts; true when it was found.
    bool FillTreeNodeTexts();
};
