#include "game/run/MineMaterialMechanics.h"

#include <algorithm>

#include "game/Scripts/Audio/OverlappingSounds.h"
#include "game/run/SetRockScreen.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/ObjectPool.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLookup.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "game/ObjectNames.h"

using pf::SceneObject;

namespace {

float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void MineMaterialMechanics::onCreate() {
    pf::Scene& s = object().scene();
    overlappingScript = pf::componentOrWarn<OverlappingSounds>(s, object_names::kOverlappingSounds);
    for (int i = 0; i < kMetalCount; ++i) {
        const auto& row = metalSheet()[static_cast<std::size_t>(i)];
        if (!icons[static_cast<std::size_t>(i)])
            icons[static_cast<std::size_t>(i)] = object().findChild(isMinePopUp ? row.barIcon : row.oreIcon);
    }
    goldScript = pf::componentOrWarn<GoldAndOreMechanics>(s, object_names::kGoldAndOreMechanics);
    // The gold frames are there from the start; the others appear as metals unlock.
    LookUpFrames();
}

void MineMaterialMechanics::LookUpFrames() {
    pf::Scene& s = object().scene();
    for (int type = 1; type <= kMetalCount; ++type) {
        if (!IsMetalUnlocked(type)) continue;
        const auto i = static_cast<std::size_t>(type - 1);
        // A frame that is not there (yet) is looked for again next time.
        if (!foundTotalFrame[i]) {
            totalFrames[i] = s.find(metalSheet()[i].totalFrame);
            foundTotalFrame[i] = totalFrames[i] != nullptr;
        }
        if (isRocksMaterialPopUp && !foundOreFrame[i]) {
            oreFrames[i] = s.find(metalSheet()[i].oreFrame);
            foundOreFrame[i] = oreFrames[i] != nullptr;
        }
    }
}

void MineMaterialMechanics::onEnable() {
    LookUpFrames();
    isReturned = false;
    isDisabled = false;
    decoded_ = false;
    materialType = 0;
    enabledFrame_ = pf::Time::frameCount();
    if (isRocksMaterialPopUp) {
        ++totalTextsOnScreen;
        counted_ = true;
    } else {
        object().setLocalScale({0, 0, 0});
    }
    for (SceneObject* icon : icons)
        if (icon) icon->setActive(false);
    startRoutine(PopUp());
}

void MineMaterialMechanics::onDisable() {
    // Leaving before arrival (a field reset, a tab change) still credits the unit,
    // once. A copy switched on and off within one frame (a pool filling itself
    // from an active template) never had a scale code and credits nothing.
    if (!isReturned && enabledFrame_ != pf::Time::frameCount()) {
        if (!decoded_) materialType = popups::DecodeMaterialScale(object().localScale().x);
        Credit(false);
    }
    if (counted_) {
        counted_ = false;
        --totalTextsOnScreen;
    }
    if (!isDisabled) {
        isDisabled = true;
        // Switching the object off stops its routines already; only a component
        // switched off on an active object has to stop them itself.
        if (object().activeInHierarchy()) stopAllRoutines();
    }
}

void MineMaterialMechanics::Decode() {
    decoded_ = true;
    materialType = popups::DecodeMaterialScale(object().localScale().x);
    if (materialType == 0) return;
    if (SceneObject* icon = icons[static_cast<std::size_t>(materialType - 1)]) icon->setActive(true);
}

SceneObject* MineMaterialMechanics::Target() const {
    if (materialType < 1 || materialType > kMetalCount) return nullptr;
    const auto i = static_cast<std::size_t>(materialType - 1);
    return isMinePopUp ? totalFrames[i] : oreFrames[i];
}

bool MineMaterialMechanics::Credit(bool playSound) {
    if (isReturned) return false;
    isReturned = true;
    if (playSound && overlappingScript) overlappingScript->PlaySoundMaterialCollect(1, pf::Time::time());
    if (materialType == 0 || !goldScript) return true;
    if (isRocksMaterialPopUp) {
        // Ore that lands after the results frame counted the run is not credited.
        if (!SetRockScreen::oresPopedUp) {
            goldScript->GiveMaterialOre(materialType, 1);
            goldScript->ScaleGoldAnim(materialType);
        }
    } else {
        goldScript->GiveGoldBar(1, materialType);
    }
    return true;
}

void MineMaterialMechanics::ReturnToPool() {
    ObjectPool* pool = ObjectPool::instance;
    if (!pool) {
        object().setActive(false);
        return;
    }
    if (isRocksMaterialPopUp)
        pool->ReturnTextFromPool(&object());
    else
        pool->ReturnTheMineMaterialFromPool(&object());
}

pf::Routine MineMaterialMechanics::PopUp() {
    const bool rock = isRocksMaterialPopUp;
    auto noRun = [] { return !SetRockScreen::isInMiningSession; };
    auto now = [] { return pf::Time::time(); };

    // Settle: the spawner sets the scale code right after taking the pop-up.
    co_await pf::Wait{pf::Random::range(0.03f, 0.04f)};
    Decode();
    if (!Target()) {
        // Nowhere to fly: credit (if there is anything to credit) and leave now.
        Credit(materialType != 0);
        ReturnToPool();
        co_return;
    }

    // Grow.
    const float growStart = now();
    const float growEnd = growStart + (rock ? 0.25f : 0.4f);
    const float size = rock ? pf::Random::range(0.14f, 0.225f) : pf::Random::range(0.55f, 0.8f);
    while (now() < growEnd) {
        if (rock && noRun() && SetRockScreen::timeLeft < 5.0f) {
            object().setLocalScale({0, 0, 0});
            break;
        }
        const float v = size * clamp01((now() - growStart) / (growEnd - growStart));
        object().setLocalScale({v, v, v});
        co_await pf::NextFrame{};
    }

    // Wait; hurried near the end of a run.
    const float timeLeft = SetRockScreen::timeLeft;
    float wait;
    if (rock && noRun())
        wait = pf::Random::range(0.005f, 0.007f);
    else if (rock && timeLeft < 1.0f)
        wait = pf::Random::range(0.01f, 0.02f);
    else if (rock && timeLeft < 2.0f)
        wait = pf::Random::range(0.09f, 0.15f);
    else if (rock && timeLeft < 3.0f)
        wait = pf::Random::range(0.1f, 0.45f);
    else
        wait = pf::Random::range(0.1f, 0.52f);
    co_await pf::Wait{wait};

    // Flight set-up.
    float duration = pf::Random::range(0.25f, 0.4f);
    if (rock) {
        const float left = SetRockScreen::timeLeft;
        if (left < 1.0f)
            duration = pf::Random::range(0.02f, 0.03f);
        else if (left < 2.0f)
            duration = pf::Random::range(0.1f, 0.16f);
        else if (left < 3.0f)
            duration = pf::Random::range(0.14f, 0.2f);
    }
    if (noRun()) duration = rock ? 0.006f : pf::Random::range(0.25f, 0.4f);
    const pf::Vec3 from = object().worldPosition();
    SceneObject* target = Target();
    const pf::Vec3 to = target ? target->worldPosition() : pf::Vec3{};
    const float flightStart = now();

    while (now() < flightStart + duration) {
        if (rock && noRun()) duration = SetRockScreen::timeLeft > 5.0f ? pf::Random::range(0.25f, 0.4f) : 0.015f;
        object().setWorldPosition(pf::Vec3::lerp(from, to, clamp01((now() - flightStart) / duration)));
        co_await pf::NextFrame{};
    }

    // Arrival.
    if (isReturned) co_return;
    object().setWorldPosition(to);
    Credit(true);
    ReturnToPool();
}

void MineMaterialMechanics::remapReferences(const pf::CloneMap& map) {
    for (auto& icon : icons) icon = map.fix(icon);
}
