#pragma once
// The current language and the translated texts. Its statics are read by every
// screen: the language flags, the shared texts, and the hovered-upgrade values
// that the upgrade tree keeps here.
#include <array>
#include <string>
#include <string_view>

#include "platform/Component.h"

/// The shared texts: one line per text, with its English wording.
#define LOCALIZATION_SHARED_TEXTS(X) \
    X(pickaxe1_name, "Mr. Rusty") \
    X(pickaxe2_name, "Sir. Goldy") \
    X(pickaxe3_name, "Royale-Pick") \
    X(pickaxe4_name, "Old Reliable") \
    X(pickaxe5_name, "The Opulaxe") \
    X(pickaxe6_name, "Stonesplitter") \
    X(pickaxe7_name, "Dagger-Pick") \
    X(pickaxe8_name, "Uranium Fever") \
    X(pickaxe9_name, "Forgeborn ") \
    X(pickaxe10_name, "Crimson Sovereign") \
    X(pickaxe11_name, "The Gemcutter") \
    X(pickaxe12_name, "Kings Companion") \
    X(pickaxe13_name, "The Crusher") \
    X(pickaxe14_name, "Diamond Pickaxe") \
    X(rolled, "Rolled:") \
    X(oresTripled, "Ores multiplied X5!") \
    X(price, "Price:") \
    X(talentLevel, "Talent level:") \
    X(durability, "Durability") \
    X(levelUp, "LEVEL UP!") \
    X(skin, "SKIN ") \
    X(artifactFound, "Artifact found!") \
    X(horn, "Ox Horn") \
    X(device, "Ancient Device") \
    X(bone, "Fossilized Bone") \
    X(meteorite, "Meteorite Ore") \
    X(book, "Magic Book") \
    X(sack, "Sack of Gold") \
    X(goldRing, "Gold Ring") \
    X(royalRing, "Royal Ring") \
    X(dice, "Ancient Dice") \
    X(cheese, "Holy Cheese") \
    X(wolf, "Wolf Claw") \
    X(axe, "Warrior's Axe") \
    X(runestone, "Runestone") \
    X(skull, "Warrior's Skull") \
    X(crafting, "Crafting") \
    X(closeString, "CLOSE") \
    X(holdToCraft, "Hold to craft") \
    X(clickToEquip, "Click to equip") \
    X(startMining, "START MINING!") \
    X(outOfTime, "OUT OF TIME!")

class LocalizationScript : public pf::ComponentOf<LocalizationScript> {
public:
#define GS_OWNER_LocalizationScript GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_LocalizationScript

    /// A shared text and its English wording.
    struct SharedText {
        std::string* field;
        std::string_view english;
    };
    static const std::array<SharedText, 42>& SharedTexts();

    /// Writes the English wording into every shared text.
    static void SetSharedTextsEnglish();
};
