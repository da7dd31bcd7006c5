#pragma once
// Names of the scene's objects that one part of the game creates and another
// looks up (builders and components alike), written once so a renamed object
// cannot leave a lookup silently finding nothing.
namespace object_names {

// The services and owners of saved state.
inline constexpr const char* kAudioManager = "AudioManager";
inline constexpr const char* kAudioOptionsManager = "AudioOptionsManager";
inline constexpr const char* kOverlappingSounds = "OverlappingSounds";
inline constexpr const char* kLocalizationScript = "LocalizationScript";
inline constexpr const char* kGoldAndOreMechanics = "GoldAndOreMechanics";
inline constexpr const char* kAllStats = "AllStats";
inline constexpr const char* kBarCounters = "BarCounters";
// The run's ore counter texts, the icons ore flies to beside them, and the
// hub's bar total icons that bars from the Mine fly to.
inline constexpr const char* kOreCounters = "OreCounters";
inline constexpr const char* kOreIconFrames = "OreIconFrames";
inline constexpr const char* kBarTotalFrames = "BarTotalFrames";
inline constexpr const char* kSkillTree = "SkillTree";
inline constexpr const char* kTheAnvil = "TheAnvil";
inline constexpr const char* kTheMine = "TheMine";
inline constexpr const char* kArtifacts = "Artifacts";
inline constexpr const char* kLevelMechanics = "LevelMechanics";
inline constexpr const char* kTheEnding = "TheEnding";
inline constexpr const char* kTutorial = "Tutorial";
inline constexpr const char* kObjectPool = "ObjectPool";
inline constexpr const char* kScreenShake = "ScreenShake";
inline constexpr const char* kMainCamera = "Main Camera";

// The run.
inline constexpr const char* kSetRockScreen = "SetRockScreen";
inline constexpr const char* kSpawnProjectiles = "SpawnProjectiles";
inline constexpr const char* kAllArtifacts = "AllArtifacts";
inline constexpr const char* kOriginalArtifactParent = "OriginalArtifactParent";
// The projectiles' parts.
inline constexpr const char* kLazerBlue = "Lazer_blue";
inline constexpr const char* kLazerRed = "Lazer_red";
inline constexpr const char* kElectricitySplash = "Electricity_Splash_5";
inline constexpr const char* kColliderSplash = "ColliderSplash";
inline constexpr const char* kPlazmaBallParticle = "PlazmaBallParticle";
inline constexpr const char* kDynamiteIcon = "DynamiteIcon";
inline constexpr const char* kDynamiteParticle = "DynamiteParticle";
inline constexpr const char* kSmallExplosion1 = "smallExplosion1";
inline constexpr const char* kSmallExplosion2 = "smallExplosion2";
inline constexpr const char* kRunCanvas = "RunCanvas";
inline constexpr const char* kTimeIsUpFrameControl = "TimeIsUpFrameControl";
inline constexpr const char* kTransitionCircle = "TransitionCircle";
inline constexpr const char* kTransitionBlock = "TransitionBlock";
// The run's potion icons (the tooltip tells them apart by these names) and their tooltip.
inline constexpr const char* kPotionMaterial = "Potion_GoldIncrease";
inline constexpr const char* kPotionPickaxe = "Potion_PickaxeStats";
inline constexpr const char* kPotionXp = "Potion_XPIncrease";
inline constexpr const char* kPotionDouble = "Potion_DoubleXpAndGoldIncrease";
inline constexpr const char* kPotionTooltip = "potionTooltip";
inline constexpr const char* kEndSessionBtn = "EndSessionBtn";

// The hub and its screens.
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kStatsFrame = "StatsFrame";
inline constexpr const char* kSkillTreeTooltip = "skillTreeTooltip";

}  // namespace object_names
