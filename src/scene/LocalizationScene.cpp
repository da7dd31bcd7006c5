// The localization component and the language buttons: each shows the flag of
// the current language and steps to the next language when pressed.
#include <string>
#include <utility>
#include <vector>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/run/TimeIsUpFrame.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "game/ObjectNames.h"
#include "scene/SceneParts.h"

namespace scene {

namespace {

template <class T>
T* findComponent(pf::Scene& s, std::string_view name) {
    SceneObject* o = s.findAny(name);
    return o ? o->getComponent<T>() : nullptr;
}

constexpr pf::Vec2 kFlagSize{96, 64};

}  // namespace

LocalizationScript& buildLocalization(pf::Scene& s) {
    LocalizationScript& loc = s.create(object_names::kLocalizationScript).addComponent<LocalizationScript>();
    loc.levelScript = findComponent<LevelMechanics>(s, object_names::kLevelMechanics);
    loc.theAnvilScript = findComponent<TheAnvil>(s, object_names::kTheAnvil);
    loc.audioManager = findComponent<AudioManager>(s, object_names::kAudioManager);
    if (!loc.levelScript || !loc.theAnvilScript || !loc.audioManager)
        pf::Log::error("The localization is missing a scene reference");
    return loc;
}

namespace {

/// The label of a text element, or of a button's first child that is one.
pf::Text* labelOf(SceneObject* o) {
    if (!o) return nullptr;
    if (pf::Text* t = o->getComponent<pf::Text>()) return t;
    for (SceneObject* child : o->children())
        if (pf::Text* t = child->getComponent<pf::Text>()) return t;
    return nullptr;
}

}  // namespace

void wireScreenLabels(pf::Scene& s) {
    LocalizationScript* loc = findComponent<LocalizationScript>(s, object_names::kLocalizationScript);
    if (!loc) return;
    // The results frame's labels and the artifact find's confirmation, as their
    // own controllers know them.
    std::vector<std::pair<pf::Text* LocalizationScript::*, SceneObject*>> found;
    if (TimeIsUpFrame* r = findComponent<TimeIsUpFrame>(s, object_names::kTimeIsUpFrameControl)) {
        found = {
            {&LocalizationScript::miningSessionDone, r->miningSessionDoneText},
            {&LocalizationScript::oresGathered, r->resourcesGatheredText},
            {&LocalizationScript::barsCrafted, r->resourcesCraftedText},
            {&LocalizationScript::totalBars, r->totalResourcesText},
            {&LocalizationScript::xpGathered, r->xpGathereredText},
            {&LocalizationScript::levelUpSessionDone, r->levelUpText},
            {&LocalizationScript::upgrade, r->upgradeButton},
            {&LocalizationScript::delvmoor_endFrame, r->keepMiningButton},
        };
    }
    if (Artifacts* a = findComponent<Artifacts>(s, object_names::kArtifacts))
        found.emplace_back(&LocalizationScript::coolText, a->artifactOkBtn);
    for (const auto& [field, element] : found) {
        pf::Text* text = labelOf(element);
        if (!text) {
            pf::Log::warning("The localization found no label of " + (element ? element->name() : std::string("a screen")));
            continue;
        }
        loc->*field = text;
    }
}

SceneObject& buildLanguageButton(pf::Scene& s, SceneObject* parent, const std::string& name, pf::Vec2 position,
                                 LanguageFlags role) {
    LocalizationScript* loc = findComponent<LocalizationScript>(s, object_names::kLocalizationScript);
    SceneObject& button = s.create(name, parent);
    button.setLocalPosition({position.x, position.y, 0});
    button.addComponent<pf::RectArea>(kFlagSize + pf::Vec2{12, 12});
    button.addComponent<pf::Image>("ui/button");
    pf::Button& step = button.addComponent<pf::Button>();
    if (!loc) {
        pf::Log::error("The language button found no LocalizationScript");
        return button;
    }
    step.onClick.add([loc] { loc->ChooseLanguage(true); });

    SceneObject* flags[languages::kCount] = {};
    for (int i = 0; i < languages::kCount; ++i) {
        const std::string code(languages::kCodes[static_cast<std::size_t>(i)]);
        SceneObject& flag = s.create(name + "_" + code, &button);
        flag.addComponent<pf::RectArea>(kFlagSize);
        // The flag lets the pointer through to the button that steps the language;
        // its own button only carries the click event the choice invokes.
        flag.addComponent<pf::Image>("flag/" + code).raycastTarget = false;
        flag.addComponent<pf::Button>();
        flag.setActive(false);
        flags[i] = &flag;
    }
    if (role == LanguageFlags::Owner) {
        SceneObject** owned[] = {
#define OWNED_FLAG(e, code, name, flag, flagObject) &loc->flagObject,
            DELVMOOR_LANGUAGES(OWNED_FLAG)
#undef OWNED_FLAG
        };
        for (int i = 0; i < languages::kCount; ++i) *owned[i] = flags[i];
        return button;
    }
    // A copy follows the owner's flags: the click event of the flag just chosen
    // shows the same flag here. It must not step the language itself.
    SceneObject* ownerFlags[] = {
#define OWNER_FLAG(e, code, name, flag, flagObject) loc->flagObject,
        DELVMOOR_LANGUAGES(OWNER_FLAG)
#undef OWNER_FLAG
    };
    for (int i = 0; i < languages::kCount; ++i) {
        pf::Button* chosen = ownerFlags[i] ? ownerFlags[i]->getComponent<pf::Button>() : nullptr;
        if (!chosen) {
            pf::Log::error("The language button copy was built before the owner's flags");
            break;
        }
        std::vector<SceneObject*> copy(flags, flags + languages::kCount);
        chosen->onClick.add([copy, i] {
            for (std::size_t k = 0; k < copy.size(); ++k) copy[k]->setActive(static_cast<int>(k) == i);
        });
    }
    return button;
}

}  // namespace scene
