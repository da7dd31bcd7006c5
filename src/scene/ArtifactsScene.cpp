// The artifacts screen (14 slots with their pictures, backdrops and "!" marks,
// and the tooltip of a tapped artifact), the found frame the results frame
// opens, and the flying icon on the run's artifact marker; with the artifacts
// component's references to all of it and to the run's objects that find,
// place and announce an artifact.
#include <string>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/front/MainMenu.h"
#include "game/front/Tutorial.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/Artifacts.h"
#include "game/progression/artifacts/UnknownMark.h"
#include "game/progression/artifacts/ArtifactIconsMechanics.h"
#include "game/run/RockMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/run/SpawnProjectiles.h"
#include "game/run/TimeIsUpFrame.h"
#include "game/upgrades/Tooltip.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/render/Animation.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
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

using pf::Color;
using pf::Vec2;
using namespace parts;

// Bound by reference, so this is the shared table and not a copy. It is indexed from 0, while
// object names, handlers and tooltips count artifacts from 1; hence the n - 1 at each lookup.
const auto& kStems = kArtifactStems;

const Color kDark{0.16f, 0.13f, 0.1f, 1};

// Each slot's pictures are its children, created in drawing order: within a canvas later siblings
// are drawn on top, so the unknown picture lies lowest, then the shadow, the artifact and the
// mark. The names given to the grid and the slots are looked up again by buildArtifactsScreen.
void buildSlots(pf::Scene& s, Artifacts& a, LocalizationScript* texts, SceneObject& screen) {
    SceneObject& grid = rect(s, "ArtifactSlots", &screen, {0, 40}, {1360, 520});
    Artifacts* artifacts = &a;
    for (int n = 1; n <= kArtifactCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const std::string stem = kStems[i];
        // Seven slots to a line, centred on the grid: n = 1 lands at (-570, 130), n = 7 at (570,
        // 130), n = 8 starts the second line at (-570, -130) and n = 14 ends it at (570, -130). A
        // third line would fall at y -390, outside the grid's 520 height.
        const int column = (n - 1) % 7;
        const int line = (n - 1) / 7;
        const Vec2 at{-570.0f + 190.0f * static_cast<float>(column), 130.0f - 260.0f * static_cast<float>(line)};
        // The handler keeps the number by value but the component and the localization by pointer,
        // so both must outlive the button. It reads excls at the tap rather than now, because this
        // slot's mark is created only further down.
        SceneObject& slot = button(s, stem + "_slot", &grid, at, {170, 170}, "artifact/slot", [artifacts, texts, n] {
            // A tap shows the artifact's tooltip and clears its new-find mark.
            SceneObject* mark = artifacts->excls[static_cast<std::size_t>(n - 1)];
            if (mark) mark->setActive(false);
            if (texts) texts->ArtifactsTooltipText(n);
            artifacts->OpenArtifactTooltip();
        });
        SceneObject& unknown = image(s, stem + "_unknown", &slot, {0, 0}, {120, 120}, "artifact/unknown").object();
        a.shadows[i] = &image(s, stem + "_shadow", &slot, {0, 0}, {160, 160}, "artifact/shadow").object();
        // The shadow must already exist here: the pointer is copied, so assigning it before the
        // line above would hand over the old entry.
        unknown.addComponent<UnknownMark>().found = a.shadows[i];
        // The object's name has three spellings: "_StageIcon" after the stem for the first
        // artifact, "StageIcon" without the underscore for the fourteenth, and "_stageIcon" for
        // the others. The sprite path follows one pattern for all of them.
        a.stageIcons[i] = &image(s, stem + (n == 1 ? "_StageIcon" : n == 14 ? "StageIcon" : "_stageIcon"), &slot,
                                 {0, 0}, {130, 130}, "artifact/" + stem)
                               .object();
        a.excls[i] = &image(s, stem + "_Excl", &slot, {62, 62}, {44, 44}, "artifact/excl").object();
        for (SceneObject* o : {a.shadows[i], a.stageIcons[i], a.excls[i]}) o->setActive(false);
    }
}

// The darkening is created before the tooltip and the close button, and after the slots, so it is
// drawn over the slots and under the other two. Changing the order of creation changes what covers
// what.
void buildTooltip(pf::Scene& s, Artifacts& a, LocalizationScript* texts, SceneObject& screen) {
    SceneObject& dark = rect(s, "artifactDARK", &screen, {0, 0}, {3200, 1200});
    dark.addComponent<pf::Image>("ui/white", Color{0, 0, 0, 0.6f});
    a.artifactDARK = &dark;
    dark.setActive(false);
    SceneObject& tip = rect(s, "ArtifactTooltip", &screen, {0, 45}, {300, 170});
    // At scale 1.4 the tooltip covers x -210 to 210 and y -74 to 164 of the screen, which overlaps
    // the middle three slots of both lines. As a raycast target this picture would take the
    // pointer from a slot beneath it.
    tip.addComponent<pf::Image>("ui/tooltip").raycastTarget = false;
    // The hover opens it at this size on a desktop; a tap on touch enlarges it further.
    tip.setLocalScale({1.4f, 1.4f, 1});
    auto& anim = tip.addComponent<pf::Animation>();
    anim.playOnEnable = false;
    a.artifactTooltipAnim = &anim;
    // The name spans x -80 to 140, which leaves 8 units beside the artifact's picture, whose right
    // edge is at -88.
    pf::Text& name = text(s, "artifactName_text", &tip, {30, 60}, {220, 36}, 20, kGold);
    pf::Text& buffHeading = text(s, "artifactBuffTooltip", &tip, {0, 24}, {280, 22}, 13, kLabel);
    pf::Text& desc = text(s, "artifactDesc_text", &tip, {0, -30}, {280, 84}, 14);
    // The descriptions run to three lines in the longer languages.
    desc.wordWrap = true;
    if (texts) {
        texts->artifactName_text = &name;
        texts->artifactDesc_text = &desc;
        texts->artifactBuffTooltip = &buffHeading;
    }
    // All the pictures share one spot and start hidden, so whatever shows one has to hide the one
    // shown before.
    for (int n = 1; n <= kArtifactCount; ++n) {
        const std::string stem = kStems[static_cast<std::size_t>(n - 1)];
        SceneObject& picture = image(s, stem + "_tooltipImage", &tip, {-110, 60}, {44, 44}, "artifact/" + stem).object();
        picture.setActive(false);
        if (texts) texts->artifactTooltipImages[static_cast<std::size_t>(n - 1)] = &picture;
    }
    a.artifactTooltip = &tip;
    tip.setActive(false);
    Artifacts* artifacts = &a;
    // The button belongs to the screen and not to the tooltip, so hiding the tooltip does not hide
    // it; it has to be switched on and off by itself.
    a.closeArtifactBtn = &button(s, "CloseArtifactBtn", &screen, {0, -300}, {240, 70}, "ui/button",
                                 [artifacts] { artifacts->CloseArtifactTooltip(); });
    pf::Text& close = text(s, "artifactClose", a.closeArtifactBtn, {0, 0}, {220, 60}, 30, kDark);
    if (texts) texts->artifactClose = &close;
    a.closeArtifactBtn->setActive(false);
}

/// The found frame, over the results frame (its canvas is above the results' and under the hub's).
void buildFoundFrame(pf::Scene& s, Artifacts& a) {
    SceneObject& canvas = s.create("ArtifactFoundCanvas");
    canvas.addComponent<pf::UiCanvas>(31);
    canvas.addComponent<pf::RectArea>(Vec2{1920, 1080});
    // Children are laid out in 1920 by 1080 units; the scale makes 1080 of them 10 world units
    // high and 1920 about 17.8 wide.
    canvas.setLocalScale({10.0f / 1080.0f, 10.0f / 1080.0f, 1});
    SceneObject& frame = rect(s, "ArtifactFoundFrame", &canvas, {0, 0}, {3200, 1200});
    frame.addComponent<pf::Image>("ui/white", Color{0, 0, 0, 0.55f});
    SceneObject& panel = rect(s, "ArtifactFoundPanel", &frame, {0, 20}, {620, 520});
    // Opaque: the results frame's counts must not show through the find.
    panel.addComponent<pf::Image>("ui/panel", Color{0.15f, 0.13f, 0.17f, 1}).raycastTarget = false;
    auto& particle = panel.addComponent<pf::ParticleEffect>();
    // Settings not named here, such as duration, burst and rate, keep their defaults.
    particle.configure({.speedMin = 2.0f, .speedMax = 3.0f, .lifetimeMin = 0.6f, .lifetimeMax = 0.9f,
                        .sizeMin = 0.08f, .sizeMax = 0.16f, .startColor = kGold, .endColor = Color{1, 1, 1, 0},
                        .sprites = {"particle/star"}, .sortingOrder = 95});
    a.artifactParticle = &particle;
    for (int n = 1; n <= kArtifactCount; ++n) {
        const std::string stem = kStems[static_cast<std::size_t>(n - 1)];
        SceneObject& icon = image(s, stem + "_frameIcon", &panel, {0, 80}, {220, 220}, "artifact/" + stem).object();
        icon.setActive(false);
        a.frameIcons[static_cast<std::size_t>(n - 1)] = &icon;
    }
    a.artifactFoundText = &text(s, "artifactFoundText", &panel, {0, -110}, {580, 110}, 40, kGold);
    Artifacts* artifacts = &a;
    a.artifactOkBtn = &button(s, "ArtifactOkBtn", &panel, {0, -210}, {240, 80}, "ui/buttonSelected",
                              [artifacts] { artifacts->PressOkArtifact(); });
    text(s, "ArtifactOkText", a.artifactOkBtn, {0, 0}, {220, 70}, 36, kDark).setText("OK");
    // Hidden separately from the frame: activating the frame alone does not bring up the button.
    a.artifactOkBtn->setActive(false);
    a.artifactFoundFrame = &frame;
    frame.setActive(false);
}

/// The flying icon on the run's artifact marker.
void buildFlyingIcon(pf::Scene& s, SpawnProjectiles* spawner) {
    // Without the marker nothing here is built, and the home's scale is left as it was.
    SceneObject* marker = s.findAny(object_names::kAllArtifacts);
    if (!marker) return;
    // The marker's home: it comes back here from the broken rock, at a scale that
    // keeps the settled icon small beside the run display.
    if (SceneObject* home = s.findAny(object_names::kOriginalArtifactParent)) home->setLocalScale({0.05f, 0.05f, 1});
    // Created without a parent, so the destination stays put while the marker moves.
    SceneObject& target = s.create("ArtifactFlyTarget");
    target.setWorldPosition({7.6f, 3.2f, 0});
    auto& fly = marker->addComponent<ArtifactIconsMechanics>();
    fly.moveToHere = &target;
    for (int n = 1; n <= kArtifactCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        SceneObject& icon = s.create(std::string(kStems[i]) + "_flyIcon", marker);
        auto& sprite = icon.addComponent<pf::SpriteRenderer>("artifact/" + std::string(kStems[i]));
        sprite.sortingOrder = 52;
        // Relative to the marker: under a home scaled 0.05, with the marker itself at scale 1, the
        // icon ends at 12 * 0.05 = 0.6.
        icon.setLocalScale({12, 12, 1});
        icon.setActive(false);
        fly.icons[i] = &icon;
        // Copied once, so the spawner's icons must be filled in before this screen is built; later
        // changes there do not reach this array.
        if (spawner) fly.stuck[i] = spawner->artifactIcons[i];
    }
}

}  // namespace

// The order matters: the component's references come first because buildFlyingIcon is given the
// spawner, and the hover loop needs both the slots from buildSlots and the tooltip from
// buildTooltip. Apart from the artifacts component itself, the looked-up components may be null.
Artifacts& buildArtifactsScreen(pf::Scene& s, SceneObject& screen) {
    Artifacts* found = componentOn<Artifacts>(s, object_names::kArtifacts);
    if (!found) {
        pf::Log::error("buildArtifactsScreen: the artifacts component is missing; making one");
        // The fallback gives the rest of the build, and the returned reference, a component to
        // work on.
        found = &s.create(object_names::kArtifacts).addComponent<Artifacts>();
    }
    Artifacts& a = *found;
    a.audioManager = componentOn<AudioManager>(s, object_names::kAudioManager);
    a.tutorialScript = componentOn<Tutorial>(s, object_names::kTutorial);
    a.spawnProjectilesScript = componentOn<SpawnProjectiles>(s, object_names::kSpawnProjectiles);
    LocalizationScript* texts = componentOn<LocalizationScript>(s, object_names::kLocalizationScript);

    buildSlots(s, a, texts, screen);
    buildTooltip(s, a, texts, screen);
    // On a desktop the pointer over a slot opens its artifact's tooltip.
    for (int n = 1; n <= kArtifactCount; ++n) {
        // This path repeats the names set in buildSlots. If they drift apart the slot is skipped
        // without a message and has no hover tooltip.
        SceneObject* slot = screen.findPath("ArtifactSlots/" + std::string(kStems[static_cast<std::size_t>(n - 1)]) + "_slot");
        if (!slot) continue;
        Tooltip& hover = slot->addComponent<Tooltip>();
        hover.isArtifact = true;
        hover.artifactNumber = n;
        hover.artifactTooltip = a.artifactTooltip;
        hover.locScript = texts;
    }
    buildFoundFrame(s, a);
    buildFlyingIcon(s, a.spawnProjectilesScript);

    // The run's parts that place, find and announce the artifact.
    if (SetRockScreen* run = componentOn<SetRockScreen>(s, object_names::kSetRockScreen)) run->artifactsScript = &a;
    if (TimeIsUpFrame* results = componentOn<TimeIsUpFrame>(s, object_names::kTimeIsUpFrameControl)) results->artifactsScript = &a;
    if (MainMenu* hub = componentOn<MainMenu>(s, object_names::kMainMenu)) {
        hub->artifactScript = &a;
        // Taken from the hub as it stands now, so the hub's own mark must be set before this runs.
        a.artifactBtnExcl = hub->artifactBtnExcl;
    }
    return a;
}

}  // namespace scene
