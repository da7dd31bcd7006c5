// The upgrade tree's economy in the scene: the references the tree's purchase
// uses, the endless pop-up with its OK button, the group that holds the eight
// endless nodes and the falling-ore decorations that a metal unlock shows.
// The tree screen places the group and the decorations in its own layout.
#include <string>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/front/Tutorial.h"
#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheMine.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/Metals.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Log.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiCanvas.h"
#include "scene/BuildParts.h"
#include "game/ObjectNames.h"
#include "scene/SceneParts.h"

namespace scene {

namespace {

using parts::componentOn;

pf::Text& popUpText(pf::Scene& s, const std::string& name, SceneObject* parent, pf::Vec2 at, pf::Vec2 size,
                    const char* key, float fontSize) {
    SceneObject& o = s.create(name, parent);
    o.addComponent<pf::RectArea>(size).setAnchoredPosition(at);
    pf::Text& t = o.addComponent<pf::Text>(texts::get(key, 1), fontSize);
    t.hAlign = pf::HAlign::Center;
    t.vAlign = pf::VAlign::Middle;
    t.wordWrap = true;
    return t;
}

void buildEndlessPopUp(pf::Scene& s, SkillTree& tree, LocalizationScript& loc) {
    SceneObject& canvas = s.create("EndlessUpgradesCanvas");
    canvas.addComponent<pf::UiCanvas>(40);
    canvas.addComponent<pf::RectArea>(pf::Vec2{1920, 1080});
    canvas.setLocalScale({10.0f / 1080.0f, 10.0f / 1080.0f, 1});

    // The pop-up can open over the start screen (at start-up) or the tree: a dim
    // layer over the whole screen and an opaque panel keep it readable over either.
    // The layer lets clicks through, so only what the pop-up itself blocks is blocked.
    SceneObject& popUp = s.create("endlessUpgradesPopUp", &canvas);
    popUp.addComponent<pf::RectArea>(pf::Vec2{1920, 1080});
    popUp.addComponent<pf::Image>("ui/white", pf::Color{0, 0, 0, 0.6f}).raycastTarget = false;
    SceneObject& panel = s.create("endlessUpgradesPopUp_panel", &popUp);
    panel.addComponent<pf::RectArea>(pf::Vec2{1000, 640});
    panel.addComponent<pf::Image>("ui/panel", pf::Color{0.12f, 0.11f, 0.17f, 1});
    // The language refresh rewrites every label of the pop-up, shown or not.
    loc.COMPLETION = &popUpText(s, "endlessUpgradesPopUp_title", &panel, {0, 255}, {920, 80}, "COMPLETION", 52);
    loc.COMPLETION->color = pf::Color{0.98f, 0.82f, 0.35f, 1};
    loc.allSkillTree = &popUpText(s, "endlessUpgradesPopUp_allSkillTree", &panel, {0, 190}, {920, 60}, "allSkillTree", 30);
    loc.byHaving = &popUpText(s, "endlessUpgradesPopUp_byHaving", &panel, {0, 110}, {920, 100}, "byHaving", 27);
    loc.theseUpgrades =
        &popUpText(s, "endlessUpgradesPopUp_theseUpgrades", &panel, {0, 25}, {920, 72}, "theseUpgrades", 27);
    loc.theseUpgradesCanBe = &popUpText(s, "endlessUpgradesPopUp_theseUpgradesCanBe", &panel, {0, -80}, {920, 130},
                                        "theseUpgradesCanBe", 27);
    SceneObject& ok = s.create("endlessUpgradesPopUp_OK", &panel);
    ok.addComponent<pf::RectArea>(pf::Vec2{260, 90}).setAnchoredPosition({0, -245});
    ok.addComponent<pf::Image>("ui/button", pf::Color{0.3f, 0.5f, 0.85f, 1});
    ok.addComponent<pf::Button>().onClick.add([&tree] { tree.PressOkEndless(); });
    loc.ok_EndlessOpoUP = &popUpText(s, "endlessUpgradesPopUp_OK_text", &ok, {0, 0}, {240, 80}, "ok", 36);
    popUp.setActive(false);
    tree.endlessUpgradesPopUp = &popUp;
}

}  // namespace

void buildSkillTreeEconomy(pf::Scene& s) {
    SkillTree* tree = componentOn<SkillTree>(s, object_names::kSkillTree);
    if (!tree) {
        pf::Log::error("The upgrade tree's economy found no SkillTree");
        return;
    }
    tree->audioManager = componentOn<AudioManager>(s, object_names::kAudioManager);
    tree->goldAndOreScript = componentOn<GoldAndOreMechanics>(s, object_names::kGoldAndOreMechanics);
    tree->tutorialScript = componentOn<Tutorial>(s, object_names::kTutorial);
    tree->theAnvilScript = componentOn<TheAnvil>(s, object_names::kTheAnvil);
    tree->theMineScript = componentOn<TheMine>(s, object_names::kTheMine);
    tree->locScript = componentOn<LocalizationScript>(s, object_names::kLocalizationScript);
    if (!tree->locScript) tree->locScript = &s.create(object_names::kLocalizationScript).addComponent<LocalizationScript>();

    buildEndlessPopUp(s, *tree, *tree->locScript);
    SceneObject& endless = s.create("endlessUpgradesParent");
    endless.setActive(false);
    tree->endlessUpgradesParent = &endless;

    // Gold is always there; each later metal has a decoration in the tree and one in the hub.
    SceneObject& decorations = s.create("FallingOreDecorations");
    for (Metal m : kMetals) {
        if (m == Metal::Gold) continue;
        std::string name(MetalName(m));
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        const int k = MaterialCode(m) - 1;
        for (const char* where : {"_skillTree", "_MainMenu"}) {
            SceneObject& o = s.create("falling" + name + where, &decorations);
            o.setActive(false);
            (where[1] == 's' ? tree->fallingSkillTree : tree->fallingMainMenu)[k] = &o;
        }
    }
}

}  // namespace scene
