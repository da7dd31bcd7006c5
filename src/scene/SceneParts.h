#pragma once
// Builders of the scene's parts, one per area of the game, called in scene order.
#include <string>

#include "platform/Scene.h"

class ObjectPool;
class AudioManager;
class AudioOptionsManager;
class SetRockScreen;
class MainMenu;
class LevelMechanics;
class LocalizationScript;
class TheAnvil;
class Tooltip;
enum class Metal : int;
class TheMine;
class Artifacts;
class Achievements;
class TheEnding;

namespace scene {
using pf::SceneObject;

/// The object pool with its eight parents and stand-in templates for the
/// eleven kinds; returns the pool so later parts can set their real templates.
ObjectPool& buildObjectPool(pf::Scene& s);

/// The save manager (with the save file's name) and the owners of saved state.
void buildSaveObjects(pf::Scene& s, const char* saveFileName);
/// The achievement checker "Achievements"; after the save objects.
Achievements& buildAchievements(pf::Scene& s);
/// The sound table, the one-shot sound player and the mixer groups they play through.
AudioManager& buildSound(pf::Engine& engine);
/// The volume settings and their two sliders (children of "AudioOptionsManager",
/// for the settings frame to place); called by buildSound.
AudioOptionsManager& buildAudioOptions(pf::Scene& s);
/// The hub's statistics frame "StatsFrame" (inactive until the hub opens it),
/// bound to AllStats; after the save objects.
SceneObject& buildStatsScreen(pf::Scene& s);
/// The ledger's eight run-screen ore texts and eight hub bar texts, for those
/// screens to place; after the save objects.
void buildCounterTexts(pf::Scene& s);

/// The mining field, the run controller with its hand and run display, and the
/// templates of the tiles, circle shots and rock particles.
SetRockScreen& buildRunField(pf::Scene& s, ObjectPool& pool);
/// The run's pop-up and projectile templates (set on the pool), the frames the
/// pop-ups fly to, the projectile spawner, the timed rock spawners and the
/// results frame; after the pool.
void buildRunEffects(pf::Scene& s, ObjectPool& pool);
/// The localization component "LocalizationScript" with its references; after
/// the save objects and the sound, before every screen that shows texts.
LocalizationScript& buildLocalization(pf::Scene& s);
/// Hands the localization the labels of screens built without it (the results
/// frame, the artifact find's confirmation); after every screen is built.
void wireScreenLabels(pf::Scene& s);

/// Which flags a language button shows: the localization's own eleven flag
/// objects, or a copy that follows them.
enum class LanguageFlags { Owner, Copy };
/// A button that shows the current language's flag and steps to the next
/// language when pressed. Build the Owner before any Copy.
SceneObject& buildLanguageButton(pf::Scene& s, SceneObject* parent, const std::string& name, pf::Vec2 position,
                                 LanguageFlags role);
/// The anvil screen inside `screen` (its root, shown by the hub's anvil tab), wired to
/// the anvil component, the hand's colliders and the services; after the run field.
TheAnvil& buildAnvilScreen(pf::Scene& s, SceneObject& screen);
/// The Mine screen inside `screen` (its root, shown by the hub's Mine tab), wired to
/// the Mine component and the services; its bar pop-ups start from the mine's
/// entrance. After the pool, the save objects and the localization.
TheMine& buildMineScreen(pf::Scene& s, SceneObject& screen);
/// The artifacts screen inside `screen` (shown by the hub's artifacts tab), the
/// found frame over the results frame and the run marker's flying icon, wired to
/// the artifacts component and the run; after the run's parts and the localization.
Artifacts& buildArtifactsScreen(pf::Scene& s, SceneObject& screen);
/// The hub, the start screen, the settings, statistics, credits and reset
/// frames, the tutorial frames and the transition circle over them all; last.
MainMenu& buildFrontScreens(pf::Scene& s);
/// The finale over the run field and its credits, wired to the finale component,
/// the run, the anvil, the texts, the start screen and the tree's finale button; last.
TheEnding& buildFinale(pf::Scene& s, MainMenu& hub);
/// The upgrade tree's references, its endless pop-up, the endless nodes' group
/// and the falling-ore decorations; after every other part.
void buildSkillTreeEconomy(pf::Scene& s);
/// The upgrade tree's screen inside `screen` (the hub's tree root): the zoomed
/// view, the panned content with the nodes, connectors and bar frames of the
/// generated layout, the endless nodes, the finale button, the touch zoom slider
/// and the touch confirmation; after buildSkillTreeEconomy and buildTreeTooltip.
void buildTreeScreen(pf::Scene& s, SceneObject& screen);
/// The upgrade tree's tooltip frame "skillTreeTooltip" (hidden until a node is
/// hovered) with the lines the localization writes, the currency icons and the
/// frame fitting; after the localization and the run field (its camera).
SceneObject& buildTreeTooltip(pf::Scene& s);
/// Gives a tree node (named as in the catalogue) its hover tooltip: its upgrade
/// type, the metal it is paid in and the tree frame; after buildTreeTooltip.
Tooltip& addTreeNodeTooltip(pf::Scene& s, SceneObject& node, int upgradeType, Metal metal, bool isFinalUpgrade);
/// The talents screen inside `screen` (its root, shown by the hub's talents tab), the
/// level-up banner and energy-drink icon in the run's display `runCanvas`, wired to
/// LevelMechanics and to the hub's talent widgets; after the run field.
LevelMechanics& buildTalentsScreen(pf::Scene& s, MainMenu& hub, SceneObject& screen, SceneObject& runCanvas);
}  // namespace scene
