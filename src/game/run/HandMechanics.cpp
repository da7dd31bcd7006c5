/*
 * Repeats a pause and a short collider pulse for as long as the hand is enabled.
 */
#include "game/run/HandMechanics.h"

#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "platform/physics/Collider.h"

void HandMechanics::onEnable() { startRoutine(Mine()); }

void HandMechanics::onDisable() {
    // Disabling can fall in the middle of a pulse, and the stopped routine would no longer switch
    // these off.
    for (pf::Collider* c : {mineCollider, squareCollider, hexagonCollider})
        if (c) c->setEnabled(false);
    stopAllRoutines();
}

void HandMechanics::SetColliders(bool on) {
    if (mineCollider) mineCollider->setEnabled(on);
    if (!LevelMechanics::shapeShifter_chosen) return;
    // Only one shape's object is active per run; the others' colliders stay out of the world.
    if (squareCollider) squareCollider->setEnabled(on);
    if (hexagonCollider) hexagonCollider->setEnabled(on);
}

pf::Routine HandMechanics::Mine() {
    for (;;) {
        // Read anew for each pulse, so a drink takes effect from the next pause: 0.8 seconds
        // become 0.4.
        const float pause = LevelMechanics::isEnergiDrinkActive ? TheAnvil::currentMineTime / 2.0f : TheAnvil::currentMineTime;
        co_await pf::Wait{pause};
        SetColliders(true);
        co_await pf::Wait{TheAnvil::collTime};
        SetColliders(false);
        co_await pf::NextFrame{};
    }
}
