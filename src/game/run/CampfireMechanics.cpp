#include "game/run/CampfireMechanics.h"

#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"

void CampfireMechanics::onEnable() {
    if (fire) fire->play();
    startRoutine(BurnCollider());
}

void CampfireMechanics::onDisable() { stopAllRoutines(); }

pf::Routine CampfireMechanics::BurnCollider() {
    for (;;) {
        if (collider2d) collider2d->setEnabled(false);
        co_await pf::Wait{0.28f};
        // Switching it on again gives a new contact with every rock in reach.
        if (collider2d) collider2d->setEnabled(true);
        co_await pf::Wait{0.06f};
    }
}
