#pragma once
// A flying ore or bar icon that turns one mined unit into one credited unit.
// The spawner takes it from the pool and sets its uniform scale to the metal's
// scale code; the pop-up decodes it, grows, waits, flies to the metal's frame,
// credits the unit and goes back to its pool. Rock pop-ups (ore, to the run
// screen's counters) are hurried by the end of a run; bar pop-ups (the Mine's
// bars, to the hub's totals) are not.
#include <array>

#include "game/run/rules/OrePopUpTable.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {
class SceneObject;
}
class GoldAndOreMechanics;
class OverlappingSounds;

class MineMaterialMechanics : public pf::ComponentOf<MineMaterialMechanics> {
public:
#define GS_OWNER_MineMaterialMechanics GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_MineMaterialMechanics
    static constexpr int kPopUpCap = 430;

    GoldAndOreMechanics* goldScript = nullptr;
    /// The kind, set on the template; exactly one is set.
    bool isMinePopUp = false;
    bool isRocksMaterialPopUp = false;
    /// Icon children by material (bar icons on a bar pop-up, ore icons on a rock pop-up).
    std::array<pf::SceneObject*, kMetalCount> icons{};
    /// Run-screen ore frames and hub bar total frames by material, looked up by name.
    std::array<pf::SceneObject*, kMetalCount> oreFrames{};
    std::array<pf::SceneObject*, kMetalCount> totalFrames{};
    std::array<bool, kMetalCount> foundOreFrame{};
    std::array<bool, kMetalCount> foundTotalFrame{};
    OverlappingSounds* overlappingScript = nullptr;

    /// This activation has credited its unit.
    bool isReturned = false;
    /// The routines have been stopped since the last enabling.
    bool isDisabled = false;
    /// The decoded material type code, 0 before decoding or for no material.
    int materialType = 0;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void remapReferences(const pf::CloneMap& map) override;

private:
    pf::Routine PopUp();
    void LookUpFrames();
    /// Decodes the current scale and shows the matching icon.
    void Decode();
    pf::SceneObject* Target() const;
    /// Credits the unit once (sound included); false when it was credited before.
    bool Credit(bool playSound);
    void ReturnToPool();

    /// Counted in totalTextsOnScreen for this activation.
    bool counted_ = false;
    bool decoded_ = false;
    long long enabledFrame_ = -1;
};
