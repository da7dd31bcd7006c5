#pragma once
// Helpers for the save tests: records full of random values, bit-exact
// comparison, and handing a record to every owner.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "game/Scripts/Saving/GameData.h"
#include "game/front/Tutorial.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheEnding.h"
#include "game/progression/TheMine.h"
#include "game/state/AllStats.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/upgrades/SkillTree.h"

namespace savetest {

inline void randomize(std::mt19937_64& rng, bool& v) { v = (rng() & 1) != 0; }
inline void randomize(std::mt19937_64& rng, int& v) { v = static_cast<int>(static_cast<std::uint32_t>(rng())); }
inline void randomize(std::mt19937_64& rng, float& v) {
    do v = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
    while (!std::isfinite(v));
}
inline void randomize(std::mt19937_64& rng, double& v) {
    do v = std::bit_cast<double>(static_cast<std::uint64_t>(rng()));
    while (!std::isfinite(v));
}

/// A record whose every field holds a random value of its type (any bits).
inline GameData randomRecord(std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    GameData d;
    for (const FieldInfo& f : kGameDataFields) visitField(d, f, [&](auto& v) { randomize(rng, v); });
    // The count of finds is the count of the found flags in any record the game
    // writes (it is derived from them at load).
    d.artifactsFound = 0;
    for (bool found : {d.horn_found, d.ancientDevice_found, d.bone_found, d.meteorieOre_found, d.book_found,
                       d.goldStack_found, d.goldRing_found, d.purpleRing_found, d.ancientDice_found, d.cheese_found,
                       d.wolfClaw_found, d.axe_found, d.rune_found, d.skull_found})
        d.artifactsFound += found ? 1 : 0;
    return d;
}

template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// Whether one field holds the same bits in both records.
inline bool sameBits(const GameData& a, const GameData& b, const FieldInfo& f) {
    return std::memcmp(reinterpret_cast<const char*>(&a) + f.offset, reinterpret_cast<const char*>(&b) + f.offset,
                       fieldSize(f.type)) == 0;
}

/// Copies the fields of one owner from one record into another.
inline void copyOwnerFields(GameData& to, const GameData& from, std::string_view owner) {
    for (const FieldInfo& f : kGameDataFields)
        if (f.owner == owner)
            std::memcpy(reinterpret_cast<char*>(&to) + f.offset, reinterpret_cast<const char*>(&from) + f.offset,
                        fieldSize(f.type));
}

/// Names of the fields of one owner (of every owner when empty) whose bits differ.
inline std::string ownerDifferences(const GameData& a, const GameData& b, std::string_view owner) {
    std::string out;
    for (const FieldInfo& f : kGameDataFields)
        if ((owner.empty() || f.owner == owner) && !sameBits(a, b, f)) out += std::string(f.name) + " ";
    return out;
}

/// What a new game writes once its start-up waits have run: the new record,
/// except that the Mine has replaced its time step by miningTime / 18 and the
/// talent deck has dealt its first hand.
inline GameData newGameAsSaved() {
    GameData d;
    d.mineTimeDecrase = d.miningTime / 18.0f;
    // The talent deck deals its first hand at start-up, and the three slots keep it.
    d.talentCard1Picked = LevelMechanics::talentCard1Picked;
    d.talentCard2Picked = LevelMechanics::talentCard2Picked;
    d.talentCard3Picked = LevelMechanics::talentCard3Picked;
    return d;
}

/// Names of the fields whose bits differ ("" when the records are identical).
inline std::string differences(const GameData& a, const GameData& b) { return ownerDifferences(a, b, {}); }

/// The nine owners, not placed in a scene.
struct Owners {
    Tutorial tutorial;
    TheEnding ending;
    LevelMechanics levels;
    AllStats stats;
    Artifacts artifacts;
    GoldAndOreMechanics ledger;
    TheAnvil anvil;
    TheMine mine;
    SkillTree tree;

    void load(const GameData& d) {
        for (IDataPersistence* o : all()) o->LoadData(d);
    }
    GameData save() {
        GameData d;
        for (IDataPersistence* o : all()) o->SaveData(d);
        return d;
    }
    std::array<IDataPersistence*, 9> all() {
        return {&tutorial, &ending, &levels, &stats, &artifacts, &ledger, &anvil, &mine, &tree};
    }
};

}  // namespace savetest
