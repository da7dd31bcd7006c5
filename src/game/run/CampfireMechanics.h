#pragma once
// The campfire of the camper talent: a burning trigger that pulses on and off;
// every rock it touches on a pulse burns away (RockMechanics takes the hit).
#include "platform/Component.h"
#include "platform/Routine.h"

namespace pf {
class Collider;
class ParticleEffect;
}  // namespace pf

class CampfireMechanics : public pf::ComponentOf<CampfireMechanics> {
public:
    /// The burning trigger; its object carries the tag "Fire".
    pf::Collider* collider2d = nullptr;
    pf::ParticleEffect* fire = nullptr;

    void onEnable() override;
    void onDisable() override;

    pf::Routine BurnCollider();
};

/// A trigger over the part of the field without tiles. It reacts to nothing.
class CheckNonTileErea : public pf::ComponentOf<CheckNonTileErea> {
public:
    pf::Collider* collider2d = nullptr;
};
