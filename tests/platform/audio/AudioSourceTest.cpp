/*
 * Drives audio source components through whole engine frames and checks when they report playing,
 * how many mixer voices they hold and what reaches the output. Calls on a source start, change or
 * end voices in the mixer, and stepping the driver lets their time run out. The fixture shares one
 * engine, one mixer and one source with a half-second clip, which is 30 frames at normal pitch.
 * The last two tests build their own engine to look at a missing and a doubly requested audio
 * module.
 */
#include "platform/audio/AudioTestClips.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

using audiotest::level;

class AudioSourceTest : public testenv::EngineTest {
protected:
    // Members are initialised in the order they are declared: the module is installed first, then
    // the object is made, then the source is added to it. Reordering the declarations would break
    // this. The step at the end takes the new component through one frame before a test uses it.
    AudioSourceTest()
        : mixer(pf::AudioModule::install(engine).mixer()),
          obj(scene().create("OverlappingSounds")),
          source(obj.addComponent<pf::AudioSource>()) {
        source.setClip(level(0.25f, 0.5f, "pickaxeHitSound1"));
        driver.step();
    }
    /// Frames until the condition stops holding (at most `limit`).
    template <class F>
    int framesWhile(F&& holds, int limit = 1000) {
        // The condition is tested after the step, so the result is at least 1 and includes the
        // step in which it stopped holding. If it still holds at the limit, -1 makes the caller's
        // comparison fail.
        for (int i = 1; i <= limit; ++i) {
            driver.step();
            if (!holds()) return i;
        }
        return -1;
    }
    int framesUntilStopped() {
        return framesWhile([&] { return source.isPlaying(); });
    }
    pf::AudioMixer& mixer;
    pf::SceneObject& obj;
    pf::AudioSource& source;
};

TEST_F(AudioSourceTest, PlaysUntilTheClipsLengthHasPassedAtItsPitch) {
    struct Case {
        float pitch;
        int frames;  // a 0.5 s clip at 60 frames a second
    };
    // The 30 frames are divided by the pitch: 15 at double speed, 60 at half speed.
    for (Case c : {Case{1, 30}, Case{2, 15}, Case{0.5f, 60}}) {
        source.setPitch(c.pitch);
        source.play();
        EXPECT_TRUE(source.isPlaying());
        EXPECT_EQ(framesUntilStopped(), c.frames) << c.pitch;
    }
}

TEST_F(AudioSourceTest, ClipPlayedFromARoutineLastsItsFullLength) {
    // The routine runs after the frame calls, late in its frame.
    struct Player : pf::ComponentOf<Player> {
        pf::AudioSource* source = nullptr;
        pf::Routine go() {
            co_await pf::Wait{0.1f};
            source->play();
        }
        void onStart() override { startRoutine(go()); }
    };
    // The pointer is set after the component has been added, which is early enough because the
    // routine waits 0.1 s before using it.
    obj.addComponent<Player>().source = &source;
    int started = -1, ended = -1;
    for (int i = 1; i <= 200 && ended < 0; ++i) {
        driver.step();
        if (started < 0 && source.isPlaying()) started = i;
        if (started >= 0 && !source.isPlaying()) ended = i;
    }
    // The frame in which play is called does not count towards the clip's length, so a start late
    // in a frame loses nothing and the full 30 frames follow.
    EXPECT_EQ(ended - started, 30);
}

TEST_F(AudioSourceTest, PitchChangedWhilePlayingChangesWhatIsLeft) {
    source.play();
    driver.runFrames(15);  // half way
    // After 15 frames 0.25 s of the clip remain; at half speed they take 0.5 s, or 30 frames. What
    // has already been played is not counted again at the new pitch.
    source.setPitch(0.5f);
    EXPECT_EQ(framesUntilStopped(), 30);
}

TEST_F(AudioSourceTest, PlayRestartsAPlayingClip) {
    source.play();
    driver.runFrames(20);
    source.play();
    // The restart replaces the old voice instead of adding a second one. The clip then runs its
    // full 30 frames, not the 10 that were left.
    EXPECT_EQ(mixer.voiceCount(), 1u);
    EXPECT_EQ(framesUntilStopped(), 30);
}

TEST_F(AudioSourceTest, LoopingPlaysOnUntilStopped) {
    source.setLoop(true);
    source.play();
    driver.runFrames(200);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(AudioSourceTest, TurningLoopOffLetsTheClipRunOut) {
    source.setLoop(true);
    source.play();
    // 40 frames is past the end of the first pass, so the loop is switched off in the middle of a
    // later one. At most one whole pass, 30 frames, may still follow.
    driver.runFrames(40);
    source.setLoop(false);
    int frames = framesUntilStopped();
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, 30);
}

TEST_F(AudioSourceTest, PlayOnceOverlapsAndEndsAfterItsOwnLength) {
    // This clip lasts 0.25 s, or 15 frames. The first copy starts at frame 0 and ends at 15, the
    // second starts at 5 and ends at 20, and the 30-frame main clip outlasts both.
    auto chest = level(0.1f, 0.25f, "chestHitSound");
    source.play();
    source.playOnce(chest);
    driver.runFrames(5);
    source.playOnce(chest);
    EXPECT_EQ(source.playOnceCount(), 2);
    EXPECT_EQ(mixer.voiceCount(), 3u);
    driver.runFrames(10);  // the first one's 0.25 s have passed
    EXPECT_EQ(source.playOnceCount(), 1);
    driver.runFrames(5);
    EXPECT_EQ(source.playOnceCount(), 0);
    EXPECT_TRUE(source.isPlaying()) << "the clip played once does not touch the main clip";
}

TEST_F(AudioSourceTest, PlayOnceDoesNotCountAsPlayingAndFollowsThePitch) {
    source.setPitch(2);
    source.playOnce(level(0.1f, 0.5f));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(framesWhile([&] { return source.playOnceCount() > 0; }), 15);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryClipPlayedOnce) {
    source.play();
    source.playOnce(level(0.1f, 1));
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.playOnceCount(), 0);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffStopsIt) {
    source.setLoop(true);
    source.play();
    // A looping clip would not end by itself, so the silence below can come only from switching
    // the object off.
    obj.setActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesTheOutputThroughTheGroup) {
    source.setOutputGroup(&mixer.music());
    source.setVolume(1.5f);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    source.play();
    std::vector<float> out(8 * 2);
    mixer.render(out.data(), 8, pf::AudioClip::kSampleRate);
    EXPECT_NEAR(out[0], 0.25f, 1e-6f);
    source.setVolume(-0.2f);
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
    // The voice started above is still running; a changed volume reaches it in the next render
    // without another play.
    mixer.render(out.data(), 8, pf::AudioClip::kSampleRate);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    source.setVolume(1);
    // Half gain on the source's own group turns 0.25 into 0.125. The other group's silence further
    // down must leave that value alone.
    mixer.setFloat("Music Volume", 20.0f * std::log10(0.5f));
    mixer.render(out.data(), 8, pf::AudioClip::kSampleRate);
    EXPECT_NEAR(out[0], 0.125f, 1e-5f);
    mixer.setFloat("Audio Volume", -80);  // not this source's group
    mixer.render(out.data(), 8, pf::AudioClip::kSampleRate);
    EXPECT_NEAR(out[0], 0.125f, 1e-5f);
}

TEST_F(AudioSourceTest, NoClipIsLoggedAndPlaysNothing) {
    source.setClip(nullptr);
    source.play();
    source.playOnce(nullptr);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(mixer.voiceCount(), 0u);
    EXPECT_TRUE(pf::Log::contains("has no clip", pf::LogLevel::Warning));
}

TEST_F(AudioSourceTest, SourcesAddedAtRunTimeAndCopiedFromTemplatesPlayOnTheirOwn) {
    auto& added = obj.addComponent<pf::AudioSource>();
    added.setClip(level(0.1f, 1));
    added.play();
    source.play();
    auto& copy = scene().instantiate(obj);
    // The copied object has two sources. The clip comparison below shows that this one is the copy
    // of the fixture's source, not of the one added here.
    auto* copied = copy.getComponent<pf::AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->isPlaying()) << "a copy keeps the settings, not the sound";
    EXPECT_EQ(copied->clip(), source.clip());
    EXPECT_EQ(framesUntilStopped(), 30);
    // The added source's clip lasts 60 frames, so it is only half done when the fixture's source
    // ends.
    EXPECT_TRUE(added.isPlaying());
}

TEST(AudioWithoutModule, PlaysNothingAndWarns) {
    pf::Log::clear();
    pf::Log::setQuiet(true);
    pf::Engine engine;
    auto& src = engine.scene().create("x").addComponent<pf::AudioSource>();
    src.setClip(level(0.1f, 1));
    engine.frame(1.0f / 60.0f);
    src.play();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_TRUE(pf::Log::contains("No audio module", pf::LogLevel::Warning));
}

TEST(AudioModuleInstall, TheGameSceneInstallsItOnce) {
    pf::Engine engine;
    // The scene builder asks for the module as well, so this earlier install checks that a second
    // request does not add another one.
    pf::AudioModule::install(engine);
    scene::buildGameScene(engine);
    int count = 0;
    for (auto& m : engine.modules())
        if (dynamic_cast<pf::AudioModule*>(m.get())) ++count;
    EXPECT_EQ(count, 1);
}

}  // namespace
