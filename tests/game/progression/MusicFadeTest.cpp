/*
 * Checks how the ending's volume fades move a named sound from frame to frame, and how a run's
 * screen transition uses such a fade to dip the menu music. The scene is built and started first,
 * then a test fixes the frame time, starts a fade and reads the volume back through the audio
 * manager.
 */
#include <vector>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/progression/TheEnding.h"
#include "game/run/SetRockScreen.h"
#include "platform/audio/AudioSource.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

class MusicFadeTest : public testenv::EngineTest {
protected:
    void build() {
        scene::buildGameScene(engine);
        driver.start();
        ending = scene().findAny("TheEnding")->getComponent<TheEnding>();
        audio = AudioManager::Instance;
        ASSERT_NE(ending, nullptr);
        ASSERT_NE(audio, nullptr);
    }
    float volume(const char* name) { return audio->Find(name)->volume; }
    TheEnding* ending = nullptr;
    AudioManager* audio = nullptr;
};

// A 0.3 drop over 0.1 s at 0.05 s a frame takes two steps of 0.15. The first is taken inside the
// call itself, so 0.565 reads 0.415 before another frame has run, then 0.265, and a third frame
// must not overshoot.
TEST_F(MusicFadeTest, StepsWithTheUnscaledFrameTimeAndEndsOnTheTarget) {
    build();
    driver.setFrameTime(0.05f);
    driver.step();  // fades start inside a frame of 0.05 s
    const float full = TheEnding::gameMusicFullVolume;
    ending->SoundVolumeSet("MainMenuMusic", true, full, full - 0.3f, 0.1f, false);
    std::vector<float> written{volume("MainMenuMusic")};
    driver.step();
    written.push_back(volume("MainMenuMusic"));
    driver.step();
    written.push_back(volume("MainMenuMusic"));
    ASSERT_EQ(written.size(), 3u);
    EXPECT_NEAR(written[0], 0.415f, 1e-5);
    EXPECT_NEAR(written[1], 0.265f, 1e-5);
    EXPECT_FLOAT_EQ(written[2], full - 0.3f);  // 0.26499999 in single precision
}

TEST_F(MusicFadeTest, DirectionFlagAndZeroTimeWithStop) {
    build();
    driver.setFrameTime(0.05f);
    driver.step();
    // turnDown false runs from the end volume to the start volume: 0 up to 0.7.
    ending->SoundVolumeSet("CreditsMusic", false, 0.7f, 0.0f, 0.45f, false);
    // The first step is again part of the call: one frame of 0.05 s out of 0.45 s, about 0.078.
    EXPECT_NEAR(volume("CreditsMusic"), 0.7f * 0.05f / 0.45f, 1e-5);
    // Twelve frames are 0.6 s, more than the 0.45 s the fade lasts, so the value must stay at its
    // end.
    driver.runFrames(12);
    EXPECT_FLOAT_EQ(volume("CreditsMusic"), 0.7f);

    audio->Play("MainMenuMusic");
    ASSERT_TRUE(audio->Find("MainMenuMusic")->source->isPlaying());
    ending->SoundVolumeSet("MainMenuMusic", true, 0.5f, 0.0f, 0.0f, true);  // at once, in this frame
    EXPECT_FLOAT_EQ(volume("MainMenuMusic"), 0.0f);
    EXPECT_FALSE(audio->Find("MainMenuMusic")->source->isPlaying());
}

TEST_F(MusicFadeTest, RunTransitionDipsTheMenuMusicWhileTheScreenIsCovered) {
    build();
    driver.runSeconds(1.0);  // the opening circle has raised the music to full
    SetRockScreen* run = scene().findAny("SetRockScreen")->getComponent<SetRockScreen>();
    ASSERT_NE(run, nullptr);
    const float full = TheEnding::gameMusicFullVolume;
    EXPECT_FLOAT_EQ(volume("MainMenuMusic"), full);
    run->Delvmoor_MainMenu();
    driver.runSeconds(0.6);  // covered at 0.4 s, the 0.1 s dip is over
    EXPECT_FLOAT_EQ(volume("MainMenuMusic"), full - 0.3f);
    driver.runSeconds(0.8);  // open again at 1.25 s
    EXPECT_FLOAT_EQ(volume("MainMenuMusic"), full);
}

}  // namespace
