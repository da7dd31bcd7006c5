/*
 * Checks the rules that turn a contact with a rock into damage, calling them as plain functions
 * with no scene or engine set up. A hit is first classified from its layer and tag, then takes
 * either the projectile path, a fixed share of the power plus a separate double roll, or the
 * pickaxe path, where one roll decides between plain, doubled and instant-break damage. Random
 * draws are scripted, and the tests that roll end by checking that no scripted value is left, so
 * the number of draws is part of the contract.
 */
#include "game/run/rules/RockHits.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/Random.h"

namespace {

using run::HitSource;

TEST(RockHitRules, LayerComesBeforeTag) {
    // Layers 6, 11 and 7 decide alone: "Dynamite" on layer 7 is a hammer, but on layer 0 it is
    // dynamite. On the other layers here the tag decides, matched with case, so "beam_s" gives
    // None.
    struct Case {
        int layer;
        const char* tag;
        HitSource expected;
    } cases[] = {
        {6, "Untagged", HitSource::PickaxeStrike}, {11, "Fire", HitSource::PickaxeStrike},
        {7, "Dynamite", HitSource::Hammer},        {0, "Beam_PH", HitSource::BeamPH},
        {0, "Beam_S", HitSource::BeamS},           {3, "LightningSplash", HitSource::LightningSplash},
        {0, "PlazmaBallCollider", HitSource::PlazmaBall}, {0, "Dynamite", HitSource::Dynamite},
        {0, "Fire", HitSource::Fire},              {9, "Rock", HitSource::None},
        {10, "CircleShoot", HitSource::None},      {0, "beam_s", HitSource::None},
    };
    for (const Case& c : cases) EXPECT_EQ(run::ClassifyHit(c.layer, c.tag), c.expected) << c.layer << " " << c.tag;
}

TEST(RockHitRules, ProjectileDamageFactors) {
    const float p = 2.5f;
    run::ProjectileFactors newGame;  // lightning and explosions deal nothing until bought
    EXPECT_EQ(run::ProjectileDamage(HitSource::BeamPH, p, newGame), 0.0f);
    EXPECT_EQ(run::ProjectileDamage(HitSource::Dynamite, p, newGame), 0.0f);
    EXPECT_FLOAT_EQ(run::ProjectileDamage(HitSource::PlazmaBall, p, newGame), 1.875f);

    // With power 2.5 these factors give 2x for BeamPH, 3x for BeamS, 0.3x for the splash, 1.5x for
    // the plasma ball and 1.2x for dynamite.
    run::ProjectileFactors f{1, 2, 1};
    EXPECT_FLOAT_EQ(run::ProjectileDamage(HitSource::BeamPH, p, f), 5.0f);
    EXPECT_FLOAT_EQ(run::ProjectileDamage(HitSource::BeamS, p, f), 7.5f);
    EXPECT_FLOAT_EQ(run::ProjectileDamage(HitSource::LightningSplash, p, f), 0.75f);
    EXPECT_FLOAT_EQ(run::ProjectileDamage(HitSource::PlazmaBall, p, f), 3.75f);
    EXPECT_FLOAT_EQ(run::ProjectileDamage(HitSource::Dynamite, p, f), 3.0f);
    // Fire stays at zero even with every factor set, so this function adds no damage for it.
    EXPECT_EQ(run::ProjectileDamage(HitSource::Fire, p, f), 0.0f);

    EXPECT_FALSE(run::HasProjectileDoubleRoll(HitSource::LightningSplash));
    EXPECT_TRUE(run::HasProjectileDoubleRoll(HitSource::PlazmaBall));
}

TEST(RockHitRules, ProjectileDoubleRollAlwaysDraws) {
    // The draw must be below the chance: 4 passes against 5, while 5 does not. The 0 would pass
    // too, but the false flag blocks it and the draw is still consumed.
    pf::Random::scriptInts({4, 5, 0});
    EXPECT_TRUE(run::RollProjectileDouble(true, 5));
    EXPECT_FALSE(run::RollProjectileDouble(true, 5));
    EXPECT_FALSE(run::RollProjectileDouble(false, 5));
    EXPECT_EQ(pf::Random::scriptedLeft(), 0u);
}

struct StrikeCase {
    const char* name;
    run::StrikeInputs in;
    // The scripted integer draw: low values double, high values break the rock at once.
    int n;
    std::optional<float> r;  ///< the axe's float draw, when one is made
    run::StrikeDamage expected;
};

TEST(RockHitRules, PickaxeStrikeDamageTable) {
    const float p = 2.5f;
    // power, 2x chance, double-damage chance, insta chance, axe, rune, archaeologist, big rock
    const run::StrikeInputs newGame{p, 1.1f, 0, 0, false, 0, 0, false};
    // Copies the new-game inputs, so a row's changes never reach another row.
    auto with = [&](auto change) {
        run::StrikeInputs in = newGame;
        change(in);
        return in;
    };
    // The axe rows use n = 50, which misses both integer ranges, so the float draw alone decides.
    const StrikeCase cases[] = {
        {"1.1 doubles for n=0", newGame, 0, {}, {true, 2 * p, true, false}},
        {"1.1 doubles for n=1", newGame, 1, {}, {true, 2 * p, true, false}},
        {"1.1 misses n=2", newGame, 2, {}, {true, p, false, false}},
        {"double-damage chance adds", with([](auto& i) { i.doubleDamageChance = 2; }), 3, {}, {true, 2 * p, true, false}},
        {"no insta-mine at chance 0", newGame, 99, {}, {true, p, false, false}},
        {"insta 1: n=99", with([](auto& i) { i.instaMineChance = 1; }), 99, {}, {true, p * 10000, false, true}},
        {"insta 1: n=98 plain", with([](auto& i) { i.instaMineChance = 1; }), 98, {}, {true, p, false, false}},
        {"insta 2: n=98", with([](auto& i) { i.instaMineChance = 2; }), 98, {}, {true, p * 10000, false, true}},
        {"double before insta", with([](auto& i) { i.instaMineChance = 100; }), 0, {}, {true, 2 * p, true, false}},
        {"insta on the big rock: no damage call",
         with([](auto& i) { i.instaMineChance = 1; i.isBigRock = true; }), 99, {}, {false, 0, false, false}},
        {"axe doubles below 2", with([](auto& i) { i.axeFound = true; }), 50, 1.99f, {true, 2 * p, true, false}},
        {"axe at 2 plain", with([](auto& i) { i.axeFound = true; }), 50, 2.0f, {true, p, false, false}},
        {"axe insta above 99", with([](auto& i) { i.axeFound = true; }), 50, 99.01f, {true, p * 10000, false, true}},
        {"axe at 99 plain", with([](auto& i) { i.axeFound = true; }), 50, 99.0f, {true, p, false, false}},
        {"axe edges widen with the bonus",
         with([](auto& i) { i.axeFound = true; i.runeImproveAll = 0.05f; i.archeologistIncrease = 0.08f; }), 50, 2.2f,
         {true, 2 * p, true, false}},
        {"axe insta edge with the bonus",
         with([](auto& i) { i.axeFound = true; i.runeImproveAll = 0.05f; i.archeologistIncrease = 0.08f; }), 50, 98.9f,
         {true, p * 10000, false, true}},
        {"axe insta on the big rock", with([](auto& i) { i.axeFound = true; i.isBigRock = true; }), 50, 100.0f,
         {false, 0, false, false}},
    };
    for (const StrikeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed expectation does not stop the loop, so leftover draws are dropped before they
        // can shift the next row.
        pf::Random::clearScript();
        pf::Random::scriptInts({c.n});
        if (c.r) pf::Random::scriptFloats({*c.r});
        const run::StrikeDamage got = run::RollStrikeDamage(c.in);
        EXPECT_EQ(got.applies, c.expected.applies);
        EXPECT_FLOAT_EQ(got.damage, c.expected.damage);
        EXPECT_EQ(got.doubled, c.expected.doubled);
        EXPECT_EQ(got.instaMine, c.expected.instaMine);
        // Fails if a row with an axe value never makes the float draw.
        EXPECT_EQ(pf::Random::scriptedLeft(), 0u);
    }
}

}  // namespace
