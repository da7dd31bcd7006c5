/*
 * Decides what hit a rock and how much damage it does. ClassifyHit turns a layer or tag into a
 * source, ProjectileDamage scales power by that source, and RollStrikeDamage settles pickaxe
 * strikes by chance. Nothing is stored between calls.
 */
#include "game/run/rules/RockHits.h"

#include <array>

#include "platform/SceneObject.h"
#include "platform/Random.h"

namespace run {
namespace {

struct TagRow {
    std::string_view tag;
    HitSource source;
};
constexpr std::array<TagRow, 6> kTags{{
    {"Beam_PH", HitSource::BeamPH},
    {"Beam_S", HitSource::BeamS},
    {"LightningSplash", HitSource::LightningSplash},
    {"PlazmaBallCollider", HitSource::PlazmaBall},
    {"Dynamite", HitSource::Dynamite},
    {"Fire", HitSource::Fire},
}};

StrikeDamage instaMine(const StrikeInputs& in) {
    // Big rocks are exempt from the instant kill and get 0 damage from it.
    if (in.isBigRock) return {false, 0, false, false};
    return {true, in.power * 10000.0f, false, true};
}

}  // namespace

HitSource ClassifyHit(int layer, std::string_view tag) {
    // Layers are tested before tags, so an object on a pickaxe or hammer layer is classified by
    // that layer whatever its tag.
    if (layer == kPickaxeLayerLeft || layer == kPickaxeLayerRight) return HitSource::PickaxeStrike;
    if (layer == kHammerLayer) return HitSource::Hammer;
    for (const TagRow& row : kTags)
        if (row.tag == tag) return row.source;
    return HitSource::None;
}

float ProjectileDamage(HitSource source, float p, const ProjectileFactors& f) {
    switch (source) {
        case HitSource::BeamPH: return 2.0f * p * f.lightningDamage;
        case HitSource::BeamS: return 3.0f * p * f.lightningDamage;
        // Works out at 0.3 of the power: power 10 with a factor of 1 gives 3.
        case HitSource::LightningSplash: return 2.0f * p * f.lightningDamage * 0.15f;
        case HitSource::PlazmaBall: return 0.75f * p * f.plazmaBallTotalDamage;
        case HitSource::Dynamite: return 1.2f * p * f.explosionDamagage;
        default: return 0.0f;
    }
}

bool HasProjectileDoubleRoll(HitSource source) {
    return source == HitSource::BeamPH || source == HitSource::BeamS || source == HitSource::PlazmaBall ||
           source == HitSource::Dynamite;
}

bool RollProjectileDouble(bool purchased, float increase) {
    int n = pf::Random::range(0, 100);
    return purchased && increase > static_cast<float>(n);
}

// One draw of 0 to 99 serves both chances from opposite ends. With a summed double chance of 15
// and an instant chance of 2, 0 to 14 double and 98 to 99 finish the rock. Doubling is tested
// first and wins an overlap.
StrikeDamage RollStrikeDamage(const StrikeInputs& in) {
    const int n = pf::Random::range(0, 100);
    const float nf = static_cast<float>(n);
    if (in.current2XPowerChance + in.doubleDamageChance > nf) return {true, 2.0f * in.power, true, false};
    if (nf >= 100.0f - in.instaMineChance) return instaMine(in);
    if (in.axeFound) {
        // The axe gets its own draw, reached only when the first one brought nothing.
        const float r = pf::Random::range(0.0f, 100.0f);
        const float e = in.runeImproveAll + in.archeologistIncrease;
        if (r < 2.0f * (1.0f + e)) return {true, 2.0f * in.power, true, false};
        if (r > 99.0f - e) return instaMine(in);
    }
    return {true, in.power, false, false};
}

}  // namespace run
