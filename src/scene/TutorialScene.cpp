// The six one-time tutorial frames, each a panel with its title, its texts and
// an OK button passing the frame's number. The first-run frame lies under the
// start screen; the others over the hub and the results frame.
#include <vector>

#include "game/front/MainMenu.h"
#include "game/front/Tutorial.h"
#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "scene/FrontScreens.h"
#include "scene/UiParts.h"

namespace scene {

using namespace ui;

namespace {

using Field = pf::Text* LocalizationScript::*;

// Describes one frame as data, so a single loop can build all six. The fields other than the name
// and its list are pointers to members: they say which slot of Tutorial or LocalizationScript
// receives the object once it exists.
struct FrameSpec {
    const char* name;
    SceneObject* Tutorial::*frame;
    Field title;
    std::vector<Field> lines;
    // The slot for the caption on the button, not for the button itself.
    Field ok;
};

// The keys of the frames' texts, frame by frame, as listed above.
const char* const kLineKeys[6][4] = {
    {"theGameIsSimple", "onceThe", "aCircle"},
    {"youWill", "thereAre", "normalRocks", "oresWillBe"},
    {"everyMined", "youWillReceive", "youCanSpend", "talentCardsProvide"},
    {"hereYouCan", "eachPickaxe", "eachNew"},
    {"onceYouHave", "theMineWill", "thePercentage"},
    {"hereYouCanView", "artifactsHave", "everyArtifact"},
};

}  // namespace

// Leaves every frame built but hidden. p.tutorial must be set before the call, because the buttons
// and the frame slots use the pointer as it is now. With a null tutorial the frames and texts are
// still made, but the buttons do nothing and the menu's frame pointers stay as they were.
void buildTutorialFrames(FrontParts& p) {
    pf::Scene& s = p.scene;
    using L = LocalizationScript;
    // The order is a contract: the index picks the row of kLineKeys, decides the canvas and is the
    // number handed to TurotialOkBtn. Within an entry the texts must stand in the same order as
    // their keys, and a row has room for four at most.
    const FrameSpec frames[] = {
        {"MiningSessionTutorialFrame", &Tutorial::miningSessionTutorialFrame, &L::welcomeTo,
         {&L::theGameIsSimple, &L::onceThe, &L::aCircle}, &L::okWelcomeTo},
        {"OreAndCraftingTurotialFrame", &Tutorial::oreAndCraftingTurotialFrame, &L::oreAndBars,
         {&L::youWill, &L::thereAre, &L::normalRocks, &L::oresWillBe}, &L::ok_materialOres},
        {"TalentTurotialFrame", &Tutorial::talentTurotialFrame, &L::levelAndTalent,
         {&L::everyMined, &L::youWillReceive, &L::youCanSpend, &L::talentCardsProvide}, &L::okTalent},
        {"TheAnvilTutorialFrame", &Tutorial::theAnvilTutorialFrame, &L::theAnvilTut,
         {&L::hereYouCan, &L::eachPickaxe, &L::eachNew}, &L::okTheAnvil},
        {"TheMineTutorialFrame", &Tutorial::theMineTutorialFrame, &L::theMineTut,
         {&L::onceYouHave, &L::theMineWill, &L::thePercentage}, &L::okTheMine},
        {"ArtifactTutorialFrame", &Tutorial::artifactTutorialFrame, &L::artifactsTut,
         {&L::hereYouCanView, &L::artifactsHave, &L::everyArtifact}, &L::okArtifacts},
    };
    SceneObject& firstRunCanvas = Canvas(s, "FirstRunFrameCanvas", canvas_order::kFirstRunFrame);
    SceneObject& canvas = Canvas(s, "TutorialFramesCanvas", canvas_order::kTutorialFrames);
    // A local copy of the pointer, so the click handlers can capture it by value and need no
    // reference to p after this function returns.
    Tutorial* tutorial = p.tutorial;
    for (int n = 0; n < 6; ++n) {
        const FrameSpec& f = frames[n];
        SceneObject& frame =
            Picture(s, f.name, n == 0 ? &firstRunCanvas : &canvas, {0, 0}, {1160, 840}, "ui/frame").object();
        p.texts.*f.title = &Label(s, std::string(f.name) + "_title", &frame, {0, 350}, {1080, 70}, 46, kGold);
        // The texts share the room between the title and the button, top down,
        // each by the length of its English wording (translations run longer alike).
        const float top = 300, bottom = -290;
        // A weight is 1 plus a seventieth of the English length in bytes: 70 bytes give 2, 140
        // give 3. The constant 1 keeps room for a very short text and keeps the total above zero
        // for the division below.
        std::vector<float> weights;
        float total = 0;
        for (std::size_t i = 0; i < f.lines.size(); ++i) {
            const std::string& english = texts::get(kLineKeys[n][i], 1);
            weights.push_back(1.0f + static_cast<float>(english.size()) / 70.0f);
            total += weights.back();
        }
        float y = top;
        for (std::size_t i = 0; i < f.lines.size(); ++i) {
            // The shares add up to the full 590 units. Weights 2 and 3 give heights 236 and 354,
            // so the first text runs from 300 down to 64 and the second from 64 to -290.
            const float h = (top - bottom) * weights[i] / total;
            // y is the top edge of the share while the label is placed by its middle, hence the
            // half height. The box is 6 units lower than its share, which leaves a gap between
            // neighbours.
            pf::Text& t = Label(s, std::string(f.name) + "_text" + std::to_string(i + 1), &frame, {0, y - h * 0.5f},
                                {1070, h - 6}, 27);
            t.wordWrap = true;
            p.texts.*f.lines[i] = &t;
            y -= h;
        }
        ButtonLook look;
        look.sprite = "ui/buttonSelected";
        SceneObject& ok = Button(
            s, std::string(f.name) + "_ok", &frame, {0, -350}, {220, 80},
            [tutorial, n] {
                if (tutorial) tutorial->TurotialOkBtn(n);
            },
            look);
        p.texts.*f.ok = &Label(s, std::string(f.name) + "_okText", &ok, {0, 3}, {200, 70}, 36, kDarkText);
        frame.setActive(false);
        if (tutorial) tutorial->*f.frame = &frame;
    }
    // Runs after the loop because it reads the slots the loop has just filled. Only these four
    // frames are passed on to the menu; the first two stay with Tutorial alone.
    if (tutorial) {
        p.menu.talentTurotialFrame = tutorial->talentTurotialFrame;
        p.menu.theAnvilTutorialFrame = tutorial->theAnvilTutorialFrame;
        p.menu.theMineTutorialFrame = tutorial->theMineTutorialFrame;
        p.menu.artifactTutorialFrame = tutorial->artifactTutorialFrame;
    }
}

}  // namespace scene
