/*
 * Checks the AudioManager of the fully built game scene against its sound table, the sources
 * behind the rows and the mixer. The tests call the manager and then read the result in three
 * places: the table row, that row's source, or a mixer parameter. Row and source hold their own
 * volume and pitch, so a value put straight into a row shows in the source only after the driver
 * has run on. A second, smaller fixture builds a bare manager by hand, because the real scene has
 * no two rows with one name.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/Scripts/Audio/AudioOptionsManager.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

// Every name the game plays through the named-sound player.
const char* const kPlayedNames[] = {
    "CantAfford", "CardHover", "CardPop", "CardWoosh", "Click_1", "Crafting...", "CraftingDone",
    "CreditsMusic", "DiamodSound1", "DiamodSound2", "DiamodSound3", "Dynamite", "EndingWoosh", "Equip",
    "FadeIn", "FinishedCrafting", "FoundArtifact", "HoverUI", "LevelUp", "MainMenuMusic", "Merge",
    "OutOfTime", "Pop", "StartMining", "Transition", "UI_Click1", "Wave",
};

class AudioManagerTest : public testenv::EngineTest {
protected:
    // The scene is built and the driver started before Instance and the mixer are read, since both
    // come from the running engine. A failed ASSERT here makes GoogleTest skip the test body, so
    // the tests use both pointers without checking them again.
    void SetUp() override {
        scene::buildGameScene(engine);
        driver.start();
        manager = AudioManager::Instance;
        ASSERT_NE(manager, nullptr);
        mixer = pf::AudioModule::currentMixer();
        ASSERT_NE(mixer, nullptr);
    }
    // ASSERT_NE needs a function that returns void, so a missing row is reported with EXPECT_NE
    // and the function goes on; callers must pass a name that the table holds.
    Sounds& row(const std::string& name) {
        Sounds* s = manager->Find(name);
        EXPECT_NE(s, nullptr) << name;
        return *s;
    }
    AudioManager* manager = nullptr;
    pf::AudioMixer* mixer = nullptr;
};

TEST_F(AudioManagerTest, EveryPlayedNameHasItsOwnClipAndSource) {
    std::set<std::string> names;
    for (const Sounds& s : manager->sounds) {
        EXPECT_TRUE(names.insert(s.clipName).second) << "duplicate " << s.clipName;
    }
    // Together with the duplicate check above and the lookups below, equal sizes mean that the
    // table holds exactly the played names and no spare row.
    EXPECT_EQ(manager->sounds.size(), std::size(kPlayedNames));
    std::set<const pf::AudioClip*> clips;
    for (const char* name : kPlayedNames) {
        SCOPED_TRACE(name);
        Sounds& s = row(name);
        ASSERT_NE(s.audioClip, nullptr);
        EXPECT_GT(s.audioClip->length(), 0.0f);
        // Audible, and never beyond full scale.
        float peak = 0;
        for (float v : s.audioClip->samples) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 1.0f);
        // The set holds raw pointers, so two rows that share one clip object fail here even if
        // their names differ.
        EXPECT_TRUE(clips.insert(s.audioClip.get()).second);
        ASSERT_NE(s.source, nullptr);
        EXPECT_EQ(s.source->clip(), s.audioClip);
        EXPECT_EQ(&s.source->object(), &manager->object());
        bool isMusic = std::string(name) == "MainMenuMusic" || std::string(name) == "CreditsMusic";
        EXPECT_EQ(s.audioType, isMusic ? Sounds::AudioTypes::music : Sounds::AudioTypes::soundEffect);
        EXPECT_EQ(s.source->outputGroup(), isMusic ? &mixer->music() : &mixer->effects());
        EXPECT_EQ(s.source->loop(), s.Loop);
        if (isMusic) {
            EXPECT_TRUE(s.Loop);
        }
    }
}

TEST_F(AudioManagerTest, UnknownNameLogsAWarningAndChangesNothing) {
    const std::size_t voices = mixer->voiceCount();
    const std::uint64_t draws = pf::Random::drawCount();
    // A name that is absent, one that differs only in case and one with a trailing space: the
    // lookup must match the whole name exactly.
    for (const std::string name : {"NoSuchSound", "ui_click1", "HoverUI "}) {
        pf::Log::clear();
        manager->Play(name);
        manager->Stop(name);
        manager->ChangeVolume(name, 0.1f);
        // Play, Stop and ChangeVolume each log the warning once, which makes three; the log is
        // cleared for each name so that counts do not add up across the loop.
        EXPECT_EQ(pf::Log::count("Sound clip not found: " + name), 3) << name;
        EXPECT_TRUE(pf::Log::contains("Sound clip not found: " + name, pf::LogLevel::Warning));
    }
    EXPECT_EQ(mixer->voiceCount(), voices);
    EXPECT_EQ(pf::Random::drawCount(), draws);  // no pitch draw for a name without a row
}

TEST_F(AudioManagerTest, MenuMusicStartsAfterAFifthOfASecondAndLoops) {
    Sounds& music = row("MainMenuMusic");
    // Checked at 0.15 s and again at 0.25 s, on either side of the 0.2 s start.
    driver.runSeconds(0.15);
    EXPECT_FALSE(music.source->isPlaying());
    driver.runSeconds(0.1);
    EXPECT_TRUE(music.source->isPlaying());
    // Runs for longer than one pass of the clip, so only a looping source can still be playing.
    driver.runSeconds(music.audioClip->length() + 0.5);
    EXPECT_TRUE(music.source->isPlaying());
    EXPECT_FALSE(row("CreditsMusic").source->isPlaying());
}

TEST_F(AudioManagerTest, ClickHoverAndFadeInDrawTheirPitchOnEveryPlay) {
    struct Case {
        const char* name;
        float low, high;
    };
    for (const Case& c : {Case{"UI_Click1", 0.9f, 1.1f}, Case{"Click_1", 0.9f, 1.1f}, Case{"HoverUI", 0.9f, 1.1f},
                          Case{"FadeIn", 0.87f, 1.12f}}) {
        SCOPED_TRACE(c.name);
        Sounds& s = row(c.name);
        std::uint64_t before = pf::Random::drawCount();
        manager->Play(c.name);
        float first = s.pitch;
        manager->Play(c.name);
        float second = s.pitch;
        // One draw for each of the two plays; a second draw inside Play would shift every later
        // random result.
        EXPECT_EQ(pf::Random::drawCount(), before + 2);
        for (float p : {first, second}) {
            EXPECT_GE(p, c.low);
            EXPECT_LE(p, c.high);
        }
        // The range checks alone would also pass for a constant pitch.
        EXPECT_NE(first, second);
        EXPECT_TRUE(s.source->isPlaying());
    }
    // Scripted draws land in the row, and its source takes them at the next physics step.
    Sounds& click = row("UI_Click1");
    // The next float draw returns this value, so the pitch can be compared exactly instead of by
    // range.
    pf::Random::scriptFloats({0.9f});
    manager->Play("UI_Click1");
    EXPECT_EQ(click.pitch, 0.9f);
    driver.runSeconds(0.05);
    EXPECT_EQ(click.source->pitch(), 0.9f);
}

TEST_F(AudioManagerTest, OtherNamesKeepTheirPitch) {
    Sounds& pop = row("Pop");
    // A value set by hand, so that any write to the pitch during Play would show.
    pop.pitch = 1.3f;
    std::uint64_t before = pf::Random::drawCount();
    manager->Play("Pop");
    EXPECT_EQ(pf::Random::drawCount(), before);
    EXPECT_EQ(pop.pitch, 1.3f);
    EXPECT_TRUE(pop.source->isPlaying());
}

TEST_F(AudioManagerTest, PlayRestartsAndStopStopsAPlayingSound) {
    Sounds& s = row("EndingWoosh");
    manager->Play("EndingWoosh");
    driver.runSeconds(s.audioClip->length() * 0.7);
    ASSERT_TRUE(s.source->isPlaying());
    manager->Play("EndingWoosh");  // starts again from the beginning
    // The two runs add up to 1.4 clip lengths, so without the restart the sound would have ended;
    // after it only 0.7 of the clip has passed.
    driver.runSeconds(s.audioClip->length() * 0.7);
    EXPECT_TRUE(s.source->isPlaying());
    manager->Stop("EndingWoosh");
    EXPECT_FALSE(s.source->isPlaying());
    manager->Stop("EndingWoosh");  // not playing: nothing happens
    EXPECT_FALSE(pf::Log::contains("Sound clip not found"));
}

TEST_F(AudioManagerTest, ChangeVolumeClampsToZeroToOne) {
    struct Case {
        float in, out;
    };
    Sounds& music = row("MainMenuMusic");
    for (Case c : {Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.3f, 0.3f}, Case{0.0f, 0.0f}, Case{1.0f, 1.0f}}) {
        // No frame runs between the call and the checks: ChangeVolume must write both the row and
        // the source at once. For example, 1.5 is stored as 1.0 in both, and -0.2 as 0.0.
        manager->ChangeVolume("MainMenuMusic", c.in);
        EXPECT_EQ(music.volume, c.out) << c.in;
        EXPECT_EQ(music.source->volume(), c.out) << c.in;
    }
}

TEST_F(AudioManagerTest, RowValuesReachTheSourceAtTheNextPhysicsStep) {
    Sounds& s = row("Wave");
    s.volume = 0.123f;
    s.pitch = 1.7f;
    // The source still has its old volume here, which shows that the later match comes from the
    // step and not from the assignment.
    EXPECT_NE(s.source->volume(), 0.123f);
    driver.runSeconds(0.05);
    EXPECT_EQ(s.source->volume(), 0.123f);
    EXPECT_EQ(s.source->pitch(), 1.7f);
}

TEST_F(AudioManagerTest, PlaySongPlaysTheMenuMusicForOneAndTwoOnly) {
    Sounds& music = row("MainMenuMusic");
    for (int n : {0, 3, -1}) {
        // The clock has not moved since the start, so the menu music has not begun by itself and a
        // playing source could only come from PlaySong.
        manager->PlaySong(n);
        EXPECT_FALSE(music.source->isPlaying()) << n;
    }
    for (int n : {1, 2}) {
        // Without this stop, the music started for 1 would still be playing and the check for 2
        // would prove nothing.
        manager->Stop("MainMenuMusic");
        manager->PlaySong(n);
        EXPECT_TRUE(music.source->isPlaying()) << n;
    }
}

TEST_F(AudioManagerTest, MixerVolumesAreTwentyLogTenOfTheSliderValues) {
    struct Case {
        float slider, decibels;
    };
    for (Case c : {Case{1.0f, 0.0f}, Case{0.5f, 20.0f * std::log10(0.5f)}, Case{0.0001f, -80.0f}, Case{0.1f, -20.0f}}) {
        AudioOptionsManager::soundEffectolume = c.slider;
        // Music stays at full, 0 dB, while the effects value changes, so swapped groups would fail
        // in every case but the first.
        AudioOptionsManager::musicVolume = 1.0f;
        manager->UpdateMixerVolume();
        // Starts at 1, which no case expects, so a value left unwritten cannot pass.
        float fx = 1, mu = 1;
        ASSERT_TRUE(mixer->getFloat("Audio Volume", fx));
        ASSERT_TRUE(mixer->getFloat("Music Volume", mu));
        EXPECT_FLOAT_EQ(fx, c.decibels) << c.slider;
        EXPECT_FLOAT_EQ(mu, 0.0f);
    }
}

// Two rows with one name: the first in the table is the one played.
class DuplicateRowsTest : public testenv::EngineTest {};

TEST_F(DuplicateRowsTest, OnlyTheFirstRowWithANameIsUsed) {
    // The mixer is installed first because its groups are handed to the manager below.
    pf::AudioMixer& mixer = pf::AudioModule::install(engine).mixer();
    auto& m = scene().create("AudioManager").addComponent<AudioManager>();
    m.musicEffectGroup = &mixer.music();
    m.soundEffectsGroup = &mixer.effects();
    auto clip = std::make_shared<pf::AudioClip>();
    clip->samples.assign(44100, 0.0f);
    for (int i = 0; i < 2; ++i) {
        Sounds s;
        s.clipName = "Twin";
        s.audioClip = clip;
        m.sounds.push_back(s);
    }
    // The rows go in before the start, since the test gives them no source itself and reads one
    // from each row afterwards.
    driver.start();
    m.Play("Twin");
    m.ChangeVolume("Twin", 0.25f);
    EXPECT_TRUE(m.sounds[0].source->isPlaying());
    EXPECT_FALSE(m.sounds[1].source->isPlaying());
    EXPECT_EQ(m.sounds[0].volume, 0.25f);
    // The second row keeps the volume it was created with, so the name lookup stopped at the first
    // match.
    EXPECT_EQ(m.sounds[1].volume, 1.0f);
}

}  // namespace
