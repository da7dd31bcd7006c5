#pragma once
// The hover tooltip of the hub, one component for every element that has one:
// tree nodes, the Mine's buttons, artifacts, potions, talent cards, the talent
// level and flowers. Its statics hold what the last entered tree node put
// there; the purchase charges and applies them. Nothing clears them on exit.
#include <string>

#include "game/state/SceneRefs.h"
#include "platform/Component.h"
#include "platform/Math.h"

class LocalizationScript;
namespace pf {
class SceneObject;
class Text;
}  // namespace pf

/// The scene references of Tooltip, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define TOOLTIP_SCENE_REFS(X)                                                                                  \
    X(skillTreeTooltip, pf::SceneObject*)                                                                      \
    X(theMineTimeTooltip, pf::SceneObject*)                                                                    \
    X(theMineOreTooltip, pf::SceneObject*)                                                                     \
    X(artifactTooltip, pf::SceneObject*)                                                                       \
    X(potionTooltip, pf::SceneObject*)                                                                         \
    X(talentTooltp, pf::SceneObject*)                                                                          \
    X(talentLevelTooltip, pf::SceneObject*)                                                                    \
    X(flowerTooltip, pf::SceneObject*)                                                                         \
    X(infoTooltip, pf::SceneObject*)                                                                           \
    X(flowerBuffText, pf::Text*)                                                                               \
    X(locScript, LocalizationScript*)                                                                          \
    /* The tree frame's currency icons, one per metal, and the mark of a metal whose rocks are not unlocked */ \
    /* yet. */                                                                                                 \
    X(goldIcon, pf::SceneObject*)                                                                              \
    X(copperIcon, pf::SceneObject*)                                                                            \
    X(ironIcon, pf::SceneObject*)                                                                              \
    X(cobaltIcon, pf::SceneObject*)                                                                            \
    X(uraniumIcon, pf::SceneObject*)                                                                           \
    X(ismiumIcon, pf::SceneObject*)                                                                            \
    X(iridiumIcon, pf::SceneObject*)                                                                           \
    X(painiteIcon, pf::SceneObject*)                                                                           \
    X(oreDarkIcon, pf::SceneObject*)                                                                           \
    /* The potion frame's four pictures. */                                                                    \
    X(potions1, pf::SceneObject*)                                                                              \
    X(potions2, pf::SceneObject*)                                                                              \
    X(potion3, pf::SceneObject*)                                                                               \
    X(potion4, pf::SceneObject*)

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
    TOOLTIP_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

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
    bool isFinalUpgrade = false;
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
