#pragma once
// The finale: once the big rock breaks, three diamonds appear and float, the
// diamond pickaxe is crafted in 3 s, the credits roll, and a button leads back
// to the start screen. Its state is read long before any finale: the menu
// music's full volume, the shared music fade and whether the finale has been
// completed.
#include <string>

#include "game/Scripts/Saving/IDataPersistence.h"
#include "game/state/SceneRefs.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace pf {
class Image;
class ParticleEffect;
class SceneObject;
class Text;
}  // namespace pf
class AudioManager;
class SetRockScreen;
class TheAnvil;

/// The scene references of TheEnding, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define THEENDING_SCENE_REFS(X)                                                                     \
    X(rockScreenScript, SetRockScreen*)                                                             \
    X(anvilScript, TheAnvil*)                                                                       \
    /* The sound player the fades write to (set in the scene; AudioManager::Instance otherwise). */ \
    X(audioManager, AudioManager*)                                                                  \
    /* The three diamonds and the craft button, each with an animation. */                          \
    X(diamond1, pf::SceneObject*)                                                                   \
    X(diamond2, pf::SceneObject*)                                                                   \
    X(diamond3, pf::SceneObject*)                                                                   \
    X(craftButton, pf::SceneObject*)                                                                \
    /* Catches the pointer while the diamonds appear. */                                            \
    X(blockScreen, pf::SceneObject*)                                                                \
    /* The hand's object, hidden for the finale sequence. */                                        \
    X(cursorCollider, pf::SceneObject*)                                                             \
    X(endingStuff, pf::SceneObject*)                                                                \
    X(craftingFrame, pf::Image*)                                                                    \
    X(outLineCircle, pf::SceneObject*)                                                              \
    /* Its fill amount shows the crafting's progress. */                                            \
    X(craftingCircle, pf::Image*)                                                                   \
    X(craftingText, pf::Text*)                                                                      \
    X(craftedParticle, pf::ParticleEffect*)                                                         \
    /* The black credits frame that scrolls, and three items on it. */                              \
    X(creditsBlackFrame, pf::SceneObject*)                                                          \
    X(youCraftedText, pf::SceneObject*)                                                             \
    X(diamondPickaxeIcon, pf::SceneObject*)                                                         \
    X(thankYouForPlayingText, pf::SceneObject*)                                                     \
    /* The tree's finale button. */                                                                 \
    X(endingButton, pf::SceneObject*)                                                               \
    /* The language flags and the settings button of the start screen. */                           \
    X(flags, pf::SceneObject*)                                                                      \
    X(mainMenuSettingsBtn, pf::SceneObject*)                                                        \
    X(circleObject, pf::SceneObject*)                                                               \
    X(transitionBlock, pf::SceneObject*)                                                            \
    X(startScreen, pf::SceneObject*)                                                                \
    X(startScreenbackground, pf::SceneObject*)

class TheEnding : public pf::ComponentOf<TheEnding>, public IDataPersistence {
public:
#define GS_OWNER_TheEnding GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_TheEnding
    // Saved: the finale has been played up to its credits.
#define GD_FIELD_TheEnding GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"

    // ---- set in the scene ----
    THEENDING_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

    // ---- working state ----
    /// Seconds the diamond pickaxe takes to craft.
    float craftingTime = 3.0f;
    /// Diamonds that have started floating.
    int diamondCount = 0;
    /// The craft button has been pressed; ends the floating.
    bool isCraftingStarted = false;
    /// The crafting has run to its end.
    bool craftingCompleted = false;

    void onCreate() override;
    /// Starts the diamonds once the big rock has broken.
    void onFrame() override;

    /// Fades a named track on unscaled time: from startVolume to endVolume with
    /// turnDown set, the other way round without it; stops it at the end with
    /// stopMusic. Starts one fade routine on this component and returns.
    void SoundVolumeSet(std::string name, bool turnDown, float startVolume, float endVolume, float fadeTime,
                        bool stopMusic);
    /// The fade itself; the finale starts it directly for its own fades.
    pf::Routine SongVolume(std::string name, bool turnDown, float startVolume, float endVolume, float fadeTime,
                           bool stopMusic);

    /// The craft button: crafts the diamond pickaxe in craftingTime seconds.
    void PressCraftPickaxe();
    /// The credits' return button: back to the start screen through a circle.
    void GoToMainMenu();

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;

private:
    pf::Routine Wait();
    pf::Routine DiamondAnims();
    pf::Routine FloatDiamond(pf::SceneObject* diamond);
    pf::Routine Crafting();
    pf::Routine FadeInImage(pf::Image* image);
    pf::Routine MoveLocalPosXToZero(pf::SceneObject* diamond);
    pf::Routine RollCredits();
    pf::Routine CreditsToll(pf::SceneObject* frame, float duration);
    pf::Routine CircleTransition(bool scaleUp);
    void ShowDiamond(pf::SceneObject* diamond);
    void OnCraftingComplete();
    void SetOff();
    void PlaySound(const char* name);
    AudioManager* Audio() const;
    /// Where the flags stood before the credits moved them.
    pf::Vec3 flagsHome_{};
    bool flagsMoved_ = false;
};
