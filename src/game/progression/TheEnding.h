#pragma once
// The finale: once the big rock breaks, three diamonds appear and float, the
// diamond pickaxe is crafted in 3 s, the credits roll, and a button leads back
// to the start screen. Its state is read long before any finale: the menu
// music's full volume, the shared music fade and whether the finale has been
// completed.
#include <string>

#include "game/Scripts/Saving/IDataPersistence.h"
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

class TheEnding : public pf::ComponentOf<TheEnding>, public IDataPersistence {
public:
#define GS_OWNER_TheEnding GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_TheEnding
    // Saved: the finale has been played up to its credits.
#define GD_FIELD_TheEnding GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"

    // ---- set in the scene ----
    SetRockScreen* rockScreenScript = nullptr;
    TheAnvil* anvilScript = nullptr;
    /// The sound player the fades write to (set in the scene; AudioManager::Instance otherwise).
    AudioManager* audioManager = nullptr;
    /// The three diamonds and the craft button, each with an animation.
    pf::SceneObject* diamond1 = nullptr;
    pf::SceneObject* diamond2 = nullptr;
    pf::SceneObject* diamond3 = nullptr;
    pf::SceneObject* craftButton = nullptr;
    /// Catches the pointer while the diamonds appear.
    pf::SceneObject* blockScreen = nullptr;
    /// The hand's object, hidden for the finale sequence.
    pf::SceneObject* cursorCollider = nullptr;
    pf::SceneObject* endingStuff = nullptr;
    pf::Image* craftingFrame = nullptr;
    pf::SceneObject* outLineCircle = nullptr;
    /// Its fill amount shows the crafting's progress.
    pf::Image* craftingCircle = nullptr;
    pf::Text* craftingText = nullptr;
    pf::ParticleEffect* craftedParticle = nullptr;
    /// The black credits frame that scrolls, and three items on it.
    pf::SceneObject* creditsBlackFrame = nullptr;
    pf::SceneObject* youCraftedText = nullptr;
    pf::SceneObject* diamondPickaxeIcon = nullptr;
    pf::SceneObject* thankYouForPlayingText = nullptr;
    /// The tree's finale button.
    pf::SceneObject* endingButton = nullptr;
    /// The language flags and the settings button of the start screen.
    pf::SceneObject* flags = nullptr;
    pf::SceneObject* mainMenuSettingsBtn = nullptr;
    pf::SceneObject* circleObject = nullptr;
    pf::SceneObject* transitionBlock = nullptr;
    pf::SceneObject* startScreen = nullptr;
    pf::SceneObject* startScreenbackground = nullptr;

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
