// The game's art table: every sprite id the scene uses, with its size and the
// recipe that draws it (the recipes are in the per-screen files beside this
// one). Families come from their own lists: the metal sheet, the artifacts,
// the talents, the pickaxes, the tree's families and the languages.
#include <string>
#include <vector>

#include "game/localization/Languages.h"
#include "game/progression/ArtifactList.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/state/Metals.h"
#include "game/upgrades/screen/TreeLayout.h"
#include "scene/art/ArtShapes.h"

namespace art {

namespace {

// Works in two passes: first the entries with their recipes, then the aliases, which copy entries
// already in the table. An alias must therefore come after the entry it names.
std::vector<pf::ArtEntry> buildTable() {
    std::vector<pf::ArtEntry> t;
    // The variant is a plain number handed to the recipe, which decides what it means. Entries
    // that leave out the last argument are not stretchable.
    auto add = [&](std::string id, Vec2 size, void (*fn)(pf::ArtCanvas&, const ArtBox&), int variant = 0,
                   bool stretch = false) { t.push_back({std::move(id), size, fn, variant, stretch}); };
    add("tile/grass1", {1.0f, 0.75f}, drawTile, 0);
    add("tile/grass2", {1.0f, 0.75f}, drawTile, 1);
    add("rock/plain", {0.9f, 0.9f}, drawRockPlain);
    add("rock/plain/broken", {0.9f, 0.9f}, drawRockPlainBroken);
    for (int m = 0; m < kMetalCount; ++m) {
        // kMetalNames is part of the ids, and the aliases further down build the same strings
        // again, so both places must change together.
        std::string base = std::string("rock/") + kMetalNames[m];
        add(base + "/full", {0.9f, 0.9f}, drawRockFull, m);
        add(base + "/chunk", {0.9f, 0.9f}, drawRockChunk, m);
        add(base + "/broken", {0.9f, 0.9f}, drawRockBroken, m);
        add(std::string("ore/") + kMetalNames[m], {0.3f, 0.3f}, drawOre, m);
        add(std::string("icon/") + kMetalNames[m], {0.5f, 0.5f}, drawIcon, m);
    }
    add("chest", {2.5f, 2.5f}, drawChest, 0);  // the run field's name too, at its size
    add("chest/golden", {0.9f, 0.9f}, drawChest, 1);
    add("chest/open", {0.9f, 0.9f}, drawChest, 2);
    add("chest/golden/open", {0.9f, 0.9f}, drawChest, 3);
    // Ids count from 1 but variants from 0: pickaxe/3 is drawn with variant 2.
    for (int i = 1; i <= anvil::kPickaxeCount; ++i) add("pickaxe/" + std::to_string(i), {0.8f, 0.8f}, drawPickaxe, i - 1);
    add("hammer", {0.8f, 0.8f}, drawHammer);
    add("beam", {0.6f, 3.0f}, drawBeam);
    add("dynamite", {0.5f, 0.6f}, drawDynamite);
    add("plasmaBall", {0.7f, 0.7f}, drawPlasmaBall);
    add("explosion", {1.5f, 1.5f}, drawExplosion);
    for (int i = 1; i <= 4; ++i) add("flower/" + std::to_string(i), {0.5f, 0.6f}, drawFlower, i - 1);
    add("campfire", {0.8f, 0.8f}, drawCampfire);
    add("ui/white", {1, 1}, drawUiWhite, 0, true);
    add("ui/circle", {1, 1}, drawUiCircle);
    add("ui/frame", {1, 1}, drawUiFrame, 0, true);
    add("ui/panel", {1, 1}, drawUiPanel, 0, true);
    add("ui/outline", {1, 1}, drawUiOutline, 0, true);
    add("ui/button", {1, 1}, drawUiButton, 0, true);
    add("ui/buttonSelected", {1, 1}, drawUiButtonSelected, 0, true);
    add("ui/tooltip", {1, 1}, drawUiTooltip, 0, true);
    add("ui/bar", {1, 1}, drawUiBar, 0, true);
    // The upgrade tree's screen.
    for (int m = 0; m < kMetalCount; ++m) {
        add(std::string("tree/node/") + kMetalNames[m], {0.5f, 0.5f}, drawTreeNode, m);
        add(std::string("tree/ring/") + kMetalNames[m], {0.5f, 0.5f}, drawTreeRing, m);
    }
    // One icon per tree family, then the endless upgrades' own.
    for (std::size_t i = 0; i < kTreeFamilyCount; ++i)
        add("tree/icon/" + std::string(kTreeFamilyNames[i]), {0.5f, 0.5f}, drawTreeIcon, static_cast<int>(i));
    // Takes the variant just past the last family, so adding a family moves this number and
    // drawTreeIcon must follow.
    add("tree/icon/Endless", {0.5f, 0.5f}, drawTreeIcon, static_cast<int>(kTreeFamilyCount));
    add("tree/locked", {0.5f, 0.5f}, drawTreeLocked);
    add("tree/plus", {0.3f, 0.3f}, drawTreePlus);
    add("tree/finale", {0.8f, 0.8f}, drawTreeFinale);
    // The talents screen.
    for (int n = 1; n <= kTalentCount; ++n) add("talent/" + std::to_string(n), {1, 1}, drawTalentIcon, n - 1);
    add("talent/card", {1, 1}, drawTalentCard, 0, true);
    add("talent/cover", {1, 1}, drawTalentCover, 0, true);
    add("talent/point", {1, 1}, drawTalentPoint);
    add("talent/info", {1, 1}, drawTalentInfo);
    add("talent/close", {1, 1}, drawTalentClose);
    add("talent/hintCircle", {1, 1}, drawHintCircle);
    add("talent/sign", {1, 1}, drawSign, 0, true);
    // The anvil screen.
    add("anvil/arrowLeft", {1, 1}, drawAnvilArrow, 0);
    // drawAnvilArrow points right for any variant other than 0, so the two arrows differ in this
    // number alone.
    add("anvil/arrowRight", {1, 1}, drawAnvilArrow, 1);
    add("anvil/equippedRing", {1, 1}, drawAnvilRing);
    // Same recipe as the equipped ring under a second id; the ring is drawn in white.
    add("anvil/circleOutline", {1, 1}, drawAnvilRing);
    add("anvil/mouseRight", {1, 1}, drawAnvilMouse);
    add("anvil/craftButton", {1, 1}, drawAnvilCraftButton);
    // The Mine screen.
    add("mine/entrance", {1, 1}, drawMineEntrance);
    add("mine/locked", {1, 1}, drawMineLocked);
    add("mine/speed", {1, 1}, drawMineSpeed);
    add("mine/bars", {1, 1}, drawMineBars);
    add("mine/info", {1, 1}, drawMineInfo);
    // The artifacts screen, its found frame and the run's flying icon.
    for (int i = 0; i < kArtifactCount; ++i) add(std::string("artifact/") + kArtifactStems[i], {1, 1}, drawArtifact, i);
    add("artifact/slot", {1, 1}, drawArtifactSlot);
    add("artifact/shadow", {1, 1}, drawArtifactShadow);
    add("artifact/unknown", {1, 1}, drawArtifactUnknown);
    add("artifact/excl", {1, 1}, drawArtifactExcl);
    add("transition/circle", {1, 1}, drawTransition);
    add("particle/spark", {0.15f, 0.15f}, drawSpark);
    add("particle/dust", {0.12f, 0.12f}, drawDust);
    add("particle/star", {0.2f, 0.2f}, drawStar);
    add("cursor/arrow", {0.4f, 0.4f}, drawCursor);
    add("circle_shot", {0.4f, 0.4f}, drawCircleShot);
    add("artifact_marker", {0.5f, 0.5f}, drawArtifactMarker);
    const char* const hands[3] = {"hand_circle", "hand_square", "hand_hexagon"};
    for (int i = 0; i < 3; ++i) {
        // Shape and gold share one number: the shape is half of it and an odd value means gold.
        // The square is 2 and its gold form 3.
        add(hands[i], {0.64f, 0.64f}, drawHandArea, i * 2);
        add(std::string(hands[i]) + "_gold", {0.64f, 0.64f}, drawHandArea, i * 2 + 1);
    }
    add("hand_cursor", {0.6f, 0.6f}, drawHandCursor, 0);
    add("hand_cursor_gold", {0.6f, 0.6f}, drawHandCursor, 1);
    const char* const potions[4] = {"potion_worth", "potion_pickaxe", "potion_xp", "potion_double"};
    // The position in the list is the variant, so reordering the names would swap the drawings.
    for (int i = 0; i < 4; ++i) add(potions[i], {0.6f, 0.6f}, drawPotion, i);
    add("banner_frame", {4, 1}, drawBanner, 0, true);
    add("background_dark", {1, 1}, drawBackgroundDark, 0, true);
    // The hub, the start screen and the settings.
    add("hub/backdrop", {1, 1}, drawHubBackdrop, 0, true);
    add("hub/overlay", {1, 1}, drawHubOverlay, 0, true);
    add("hub/startBackdrop", {1, 1}, drawStartBackdrop, 0, true);
    add("hub/mark", {0.4f, 0.4f}, drawMark);
    add("title/emblem", {2, 2}, drawEmblem);
    // The finale.
    add("finale/diamond", {1, 1}, drawFinaleDiamond);
    add("ui/close", {0.4f, 0.4f}, drawClose);
    add("ui/check", {0.4f, 0.4f}, drawCheck);
    add("icon/gear", {0.5f, 0.5f}, drawGear);
    add("icon/stats", {0.5f, 0.5f}, drawStats);
    add("icon/speaker", {0.5f, 0.5f}, drawSpeaker);
    add("icon/music", {0.5f, 0.5f}, drawMusic);
    add("link/video", {0.5f, 0.5f}, drawLink, 0);
    add("link/community", {0.5f, 0.5f}, drawLink, 1);
    add("link/store", {0.5f, 0.5f}, drawLink, 2);
    add("cursor/hand", {0.4f, 0.4f}, drawHandPointer);
    // Language buttons: one flag per language, in the game's order.
    for (int i = 0; i < languages::kCount; ++i)
        add("flag/" + std::string(languages::kCodes[static_cast<std::size_t>(i)]), {1.5f, 1}, drawFlag, i);
    // The run field's names for the same art. Its layout is in larger local
    // units: tiles step 2.5 units along a row, rocks are about 2.5 across.
    auto alias = [&](const std::string& id, const std::string& of, Vec2 size) {
        // Takes the first entry whose id matches exactly. If none does, nothing is added and no
        // error is raised, so a misspelt source id simply leaves the alias out of the table.
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i].id == of) {
                // Works on a copy so the original keeps its own id and size; recipe, variant and
                // stretch flag carry over unchanged.
                pf::ArtEntry copy = t[i];
                copy.id = id;
                copy.worldSize = size;
                t.push_back(copy);
                // Leaves at once, since the push has just made the table longer and the loop runs
                // up to its current size.
                return;
            }
    };
    const Vec2 rockSize{2.5f, 2.5f};
    // Five times the size of tile/grass1 in both directions, so the 4 to 3 shape is kept. The
    // second grass tile gets no alias.
    alias("tile_grass", "tile/grass1", {5.0f, 3.75f});
    alias("transition_circle", "transition/circle", {1, 1});
    alias("rock_plain", "rock/plain", rockSize);
    alias("rock_plain_broken", "rock/plain/broken", rockSize);
    alias("chest_open", "chest/open", rockSize);
    alias("golden_chest", "chest/golden", rockSize);
    alias("golden_chest_open", "chest/golden/open", rockSize);
    // The big rock has no art of its own: it borrows the plain rock, and both of its broken stages
    // show the same broken picture.
    alias("big_rock_full", "rock/plain", rockSize);
    alias("big_rock_broken_1", "rock/plain/broken", rockSize);
    alias("big_rock_broken_2", "rock/plain/broken", rockSize);
    alias("rock_shard", "particle/dust", {1, 1});
    // Gives each metal's three rock stages their field names. The variant copied along is the
    // metal's index, so the colour follows without being set again.
    for (int m = 0; m < kMetalCount; ++m) {
        std::string name = kMetalNames[m];
        alias("rock_full_" + name, "rock/" + name + "/full", rockSize);
        alias("rock_chunk_" + name, "rock/" + name + "/chunk", rockSize);
        alias("rock_broken_" + name, "rock/" + name + "/broken", rockSize);
    }
    for (int i = 1; i <= 4; ++i) alias("flower_" + std::to_string(i), "flower/" + std::to_string(i), {0.5f, 0.6f});
    // The flame reuses the spark's recipe at a larger world size.
    alias("flame", "particle/spark", {1, 1});
    // The pooled pickaxe's models and their two skins.
    for (int k = 1; k <= anvil::kPickaxeCount; ++k) {
        const std::string id = "pickaxe_" + std::to_string(k);
        alias(id, "pickaxe/" + std::to_string(k), {0.9f, 0.9f});
        // Leaves the loop after the last pickaxe has got its plain alias, so only the skins are
        // skipped.
        if (k == anvil::kPickaxeCount) break;  // the diamond pickaxe has no skins
        for (int skin = 1; skin <= 2; ++skin) {
            alias(id + "_skin" + std::to_string(skin), "pickaxe/" + std::to_string(k), {0.9f, 0.9f});
            // The alias just pushed is the last entry, and that holds because every pickaxe id was
            // added above. Skins take the ranges after the plain variants: with N pickaxes,
            // pickaxe 3 has variant 2 plain, 2 + N for skin 1 and 2 + 2N for skin 2. Other code
            // that reads the variant can split it by dividing by N.
            t.back().variant = (k - 1) + anvil::kPickaxeCount * skin;
        }
    }
    return t;
}


}  // namespace

// Hands the finished table to the registry in one call. Sprites drawn by id need this to have run
// first.
void registerGameArt() {
    // A local static is initialised on the first call only, and the language makes other threads
    // wait until that is done. If building the table throws, the static stays uninitialised and
    // the next call tries again.
    static const bool registered = [] {
        pf::ArtRegistry::add(buildTable());
        return true;
    }();
    (void)registered;
}

}  // namespace art
