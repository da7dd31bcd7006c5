/*
 * Follows the two volume sliders from the stored settings to the mixer's decibels and back to the
 * settings file. Each launch() drops the old engine, reads the settings from disk and starts the
 * whole scene, so a value seen after a second launch has really been stored. The tests move
 * sliders, write settings or set the static volumes, then compare the slider, the file and the
 * mixer.
 */
#include <cmath>
#include <cstdlib>
#include <optional>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/Scripts/Audio/AudioOptionsManager.h"
#include "platform/Files.h"
#include "platform/audio/AudioModule.h"
#include "platform/ui/Slider.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

// Launches the game more than once in one test: each launch is a fresh engine
// over the same config folder, with the stored settings read again from disk.
class AudioOptionsLaunchTest : public ::testing::Test {
protected:
    // The folders are set before the settings are reloaded, so that reading and writing stay
    // inside this test's temporary directory.
    AudioOptionsLaunchTest() {
        setenv("DELVMOOR_DATA_DIR", (dir.path() + "/data").c_str(), 1);
        setenv("DELVMOOR_CONFIG_DIR", (dir.path() + "/config").c_str(), 1);
        pf::Settings::reload();
        pf::Log::clear();
        pf::Log::setQuiet(true);
    }
    // The driver refers to the engine, so it goes first and comes back last. The static volumes
    // outlive an engine within one process; they are set to 0 so that no value from the previous
    // launch can pass for a restored one.
    void launch() {
        driver.reset();
        engine.reset();
        pf::Settings::reload();
        AudioOptionsManager::soundEffectolume = 0.0f;
        AudioOptionsManager::musicVolume = 0.0f;
        engine.emplace();
        scene::buildGameScene(*engine);
        driver.emplace(*engine);
        driver->start();
        options = engine->scene().find("AudioOptionsManager")->getComponent<AudioOptionsManager>();
        ASSERT_NE(options, nullptr);
    }
    float decibels(const char* parameter) {
        // No volume gives 12345 dB, so a parameter that was not written stands out in the failure
        // text.
        float db = 12345;
        EXPECT_TRUE(pf::AudioModule::currentMixer()->getFloat(parameter, db));
        return db;
    }
    ~AudioOptionsLaunchTest() override {
        driver.reset();
        engine.reset();
    }
    // Declared before the engine and the driver and so destroyed after them: the folder outlives
    // the game that uses it.
    testenv::TempDir dir;
    std::optional<pf::Engine> engine;
    std::optional<pf::HeadlessDriver> driver;
    // Points into the current engine's scene, so each launch has to set it again.
    AudioOptionsManager* options = nullptr;
};

const float kHalfDb = 20.0f * std::log10(0.5f);

TEST_F(AudioOptionsLaunchTest, FirstLaunchStoresAndAppliesOneHalf) {
    launch();
    EXPECT_EQ(options->audioSlider->value(), 0.5f);
    EXPECT_EQ(options->musicSlider->value(), 0.5f);
    // The fallback of -1 tells a missing key from a stored 0.5.
    EXPECT_EQ(pf::Settings::getFloat("saveAudio", -1), 0.5f);
    EXPECT_EQ(pf::Settings::getFloat("saveMusic", -1), 0.5f);
    EXPECT_FLOAT_EQ(decibels("Audio Volume"), kHalfDb);
    EXPECT_FLOAT_EQ(decibels("Music Volume"), kHalfDb);
    // Pins the expected value to a plain number, since kHalfDb is computed with the same formula
    // that the other checks rely on.
    EXPECT_NEAR(kHalfDb, -6.0206f, 1e-3f);
}

TEST_F(AudioOptionsLaunchTest, SliderValuesSurviveARestart) {
    launch();
    options->musicSlider->setValue(0.0f);  // dragged to the far left: the minimum
    options->audioSlider->setValue(0.25f);
    EXPECT_EQ(pf::Settings::getFloat("saveMusic", -1), 0.0001f);
    EXPECT_EQ(pf::Settings::getFloat("saveAudio", -1), 0.25f);
    EXPECT_FLOAT_EQ(decibels("Music Volume"), -80.0f);
    EXPECT_FLOAT_EQ(decibels("Audio Volume"), 20.0f * std::log10(0.25f));

    launch();
    EXPECT_EQ(options->musicSlider->value(), 0.0001f);
    EXPECT_EQ(options->audioSlider->value(), 0.25f);
    // launch() had set this to 0, so the value can only have come from the stored setting.
    EXPECT_EQ(AudioOptionsManager::musicVolume, 0.0001f);
    EXPECT_FLOAT_EQ(decibels("Music Volume"), -80.0f);
    EXPECT_FLOAT_EQ(decibels("Audio Volume"), 20.0f * std::log10(0.25f));
}

TEST_F(AudioOptionsLaunchTest, StoredValuesBecomeDecibels) {
    struct Case {
        float stored;
        float slider;
        float decibels;
    };
    for (Case c : {Case{1.0f, 1.0f, 0.0f}, Case{0.1f, 0.1f, -20.0f}, Case{0.0001f, 0.0001f, -80.0f},
                   Case{0.0f, 0.0001f, -80.0f}, Case{-3.0f, 0.0001f, -80.0f}, Case{7.0f, 1.0f, 0.0f},
                   Case{-5.0f, 0.0001f, -80.0f}, Case{-1e30f, 0.0001f, -80.0f}, Case{3e38f, 1.0f, 0.0f}}) {
        SCOPED_TRACE(c.stored);
        // launch() reloads the settings from disk, so the value counts only if setFloat has
        // written it there. A stored -3 is raised to 0.0001, and 20 * log10(0.0001) is -80 dB; a
        // stored 7 is cut to 1, which is 0 dB.
        pf::Settings::setFloat("saveAudio", c.stored);
        pf::Settings::setFloat("saveMusic", c.stored);
        pf::Log::clear();
        launch();
        EXPECT_EQ(options->audioSlider->value(), c.slider);
        EXPECT_EQ(options->musicSlider->value(), c.slider);
        EXPECT_FLOAT_EQ(decibels("Audio Volume"), c.decibels);
        EXPECT_FLOAT_EQ(decibels("Music Volume"), c.decibels);
        EXPECT_FALSE(pf::Log::contains("NaN"));
        // The file holds what the sliders can set, not the value out of their range.
        pf::Settings::reload();
        EXPECT_EQ(pf::Settings::getFloat("saveAudio", -1), c.slider);
        EXPECT_EQ(pf::Settings::getFloat("saveMusic", -1), c.slider);
    }
}

TEST_F(AudioOptionsLaunchTest, ARestartWithStoredVolumesDoesNotRewriteTheSettings) {
    launch();
    options->audioSlider->setValue(0.25f);
    options->musicSlider->setValue(0.75f);
    // The same values with a blank line the writer never writes: a rewrite would show.
    const std::string marked = *pf::Files::readAll(pf::Settings::path()) + "\n";
    ASSERT_TRUE(pf::Files::writeAtomic(pf::Settings::path(), marked, false));
    launch();
    EXPECT_EQ(options->audioSlider->value(), 0.25f);
    EXPECT_EQ(options->musicSlider->value(), 0.75f);
    // Compares the whole file text, so even a rewrite with equal values would fail by losing the
    // extra blank line.
    EXPECT_EQ(pf::Files::readAll(pf::Settings::path()), marked);
}

TEST_F(AudioOptionsLaunchTest, MovingOneSliderReappliesTheOtherGroup) {
    launch();
    // Put into the mixer behind the sliders' back; 3 dB is above the 0 dB that a full slider
    // gives, so the check below passes only if the music group is applied again.
    pf::AudioModule::currentMixer()->setFloat("Music Volume", 3.0f);
    options->audioSlider->setValue(1.0f);
    EXPECT_FLOAT_EQ(decibels("Audio Volume"), 0.0f);
    EXPECT_FLOAT_EQ(decibels("Music Volume"), kHalfDb);
}

// A music value of 0 (before the music slider is first applied, as the effects
// handler runs first at start) or below is taken at the slider's minimum and
// gives silence: the logarithm never sees it.
TEST_F(AudioOptionsLaunchTest, ZeroOrNegativeValuesNeverReachTheLogarithm) {
    launch();
    // 0.00001 is positive but below the slider's minimum: its own logarithm would give -100 dB, so
    // -80 shows that the minimum is applied to small values too, not just to zero and below.
    for (float v : {0.0f, -0.0f, -1.0f, 0.00001f}) {
        pf::Log::clear();
        AudioOptionsManager::musicVolume = v;
        AudioOptionsManager::soundEffectolume = v;
        AudioManager::Instance->UpdateMixerVolume();
        EXPECT_FLOAT_EQ(decibels("Music Volume"), -80.0f) << v;
        EXPECT_FLOAT_EQ(decibels("Audio Volume"), -80.0f) << v;
        EXPECT_TRUE(pf::Log::entries().empty()) << v;
    }
}

}  // namespace
