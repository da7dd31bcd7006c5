/*
 * Checks how OverlappingSounds limits sounds that are played in quick succession. Two clocks are
 * at work: the time passed to each call decides whether it counts as the same frame, while the
 * slots in soundsPlaying are freed as the driver runs the engine. The tests therefore pass made-up
 * times to get past the same-frame rule and call the driver only when a clip should end. Random
 * draws are scripted where a test needs a certain clip, pitch or roll.
 */
#include "game/Scripts/Audio/OverlappingSounds.h"
#include "game/progression/LevelMechanics.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

class OverlappingSoundsTest : public testenv::EngineTest {
protected:
    // The sounds object is looked up after the start, and a failed ASSERT here keeps the test body
    // from running with a null pointer.
    void SetUp() override {
        scene::buildGameScene(engine);
        driver.start();
        SceneObject* o = scene().find("OverlappingSounds");
        ASSERT_NE(o, nullptr);
        sounds = o->getComponent<OverlappingSounds>();
        ASSERT_NE(sounds, nullptr);
    }
    using SceneObject = pf::SceneObject;
    /// A distinct game time for every call, as from successive frames.
    float nextTime() { return t += 0.01f; }
    OverlappingSounds* sounds = nullptr;
    // Only the difference between calls matters to these tests: the first call gets about 100.01,
    // the next 100.02. The engine's own clock is not moved by it.
    float t = 100.0f;
};

TEST_F(OverlappingSoundsTest, CapIsTwentyFourAndTheSceneSetsEveryClip) {
    EXPECT_EQ(sounds->totalSounds, 24);
    EXPECT_EQ(sounds->soundsPlaying, 0);
    for (const auto* c : {&sounds->pickaxeHitSound1, &sounds->pickaxeHitSound2, &sounds->pickaxeHitSound3,
                          &sounds->rockBreakSound1, &sounds->chestHitSound, &sounds->popSound1, &sounds->beamSound1}) {
        ASSERT_NE(*c, nullptr);
        EXPECT_GT((*c)->length(), 0.0f);
    }
    for (auto* src : {sounds->pickaxeHitSource, sounds->rockBreakSource, sounds->popSource, sounds->beamSource})
        ASSERT_NE(src, nullptr);
}

TEST_F(OverlappingSoundsTest, HitsChestsAndBreaksShareTheCapAndFreeSlotsAfterTheClipLength) {
    // Eight rounds of three sounds fill the 24 slots exactly. The engine does not advance in the
    // loop, so no slot is freed on the way.
    for (int i = 0; i < 8; ++i) {
        sounds->PlaySound(1, nextTime());
        sounds->PlaySound(3, nextTime());
        sounds->PlaySoundRockBreaking(1, nextTime());
    }
    EXPECT_EQ(sounds->soundsPlaying, 24);
    EXPECT_EQ(sounds->pickaxeHitSource->playOnceCount(), 8);
    // Chest hits play through the rock-break source as well, so it counts 8 chests and 8 breaks,
    // while the pickaxe source counts only its own 8.
    EXPECT_EQ(sounds->rockBreakSource->playOnceCount(), 16);

    // Full: a break in a new frame plays nothing, and a second break in that
    // frame is ignored too, since the first stored the time.
    float full = nextTime();
    sounds->PlaySoundRockBreaking(1, full);
    sounds->PlaySoundRockBreaking(1, full);
    sounds->PlaySound(1, nextTime());
    EXPECT_EQ(sounds->soundsPlaying, 24);
    EXPECT_EQ(sounds->rockBreakSource->playOnceCount(), 16);
    // The time is stored even when the cap refuses the sound.
    EXPECT_EQ(OverlappingSounds::currentTimeRockBreaking, full);

    // Ore pops and beams are not capped.
    sounds->PlaySoundMaterialCollect(1, nextTime());
    EXPECT_EQ(sounds->popSource->playOnceCount(), 1);

    // The longest of the three clips has passed: every slot is free again.
    float longest = std::max({sounds->pickaxeHitSound1->length(), sounds->pickaxeHitSound2->length(),
                              sounds->pickaxeHitSound3->length(), sounds->chestHitSound->length(),
                              sounds->rockBreakSound1->length()});
    // The extra 0.05 s leaves room for the frame in which the last slot is freed.
    driver.runSeconds(longest + 0.05);
    EXPECT_EQ(sounds->soundsPlaying, 0);
    sounds->PlaySoundRockBreaking(1, nextTime());
    EXPECT_EQ(sounds->soundsPlaying, 1);
}

TEST_F(OverlappingSoundsTest, ASlotIsFreedWhenItsOwnClipEnds) {
    const float hit = sounds->chestHitSound->length();
    const float rock = sounds->rockBreakSound1->length();
    // The clips must differ by more than 0.05 s, or the first check below, at 0.03 s past the
    // chest hit, could fall after the rock break has ended too.
    ASSERT_LT(hit + 0.05f, rock);
    sounds->PlaySound(3, nextTime());
    sounds->PlaySoundRockBreaking(1, nextTime());
    EXPECT_EQ(sounds->soundsPlaying, 2);
    driver.runSeconds(hit + 0.03);
    EXPECT_EQ(sounds->soundsPlaying, 1);
    // Adds up to the rock clip's length plus 0.03 s, just past its end.
    driver.runSeconds(rock - hit);
    EXPECT_EQ(sounds->soundsPlaying, 0);
}

TEST_F(OverlappingSoundsTest, AClipOfLengthZeroFreesItsSlotOnTheNextFrame) {
    sounds->rockBreakSound1 = std::make_shared<pf::AudioClip>();
    sounds->PlaySoundRockBreaking(1, nextTime());
    // Even an empty clip takes a slot at first; it is given back by the frame update and not
    // inside the call.
    EXPECT_EQ(sounds->soundsPlaying, 1);
    driver.step();
    EXPECT_EQ(sounds->soundsPlaying, 0);
}

TEST_F(OverlappingSoundsTest, SameTimeRuleIsPerOperation) {
    float now = nextTime();
    sounds->PlaySound(1, now);
    sounds->PlaySound(1, now);  // same frame: ignored
    // Chest and pickaxe hits share one stored time, so the chest hit is dropped although it would
    // use another source.
    sounds->PlaySound(3, now);  // another number, still the same operation
    EXPECT_EQ(sounds->soundsPlaying, 1);
    EXPECT_EQ(sounds->pickaxeHitSource->playOnceCount(), 1);
    sounds->PlaySoundRockBreaking(1, now);  // another operation plays
    EXPECT_EQ(sounds->soundsPlaying, 2);

    // An ore pop and a beam share one operation: only the first plays.
    sounds->PlaySoundMaterialCollect(1, now);
    sounds->PlaySoundMaterialCollect(2, now);
    EXPECT_EQ(sounds->popSource->playOnceCount(), 1);
    // The beam was refused only because of the pop at the same time; the next call, with a new
    // time, plays it.
    EXPECT_EQ(sounds->beamSource->playOnceCount(), 0);
    sounds->PlaySoundMaterialCollect(2, nextTime());
    EXPECT_EQ(sounds->beamSource->playOnceCount(), 1);
}

TEST_F(OverlappingSoundsTest, UnknownNumbersPlayNothingAndTakeNoSlot) {
    // Each call gets a new time, so the same-frame rule cannot be what keeps it silent. PlaySound
    // knows 1 and 3 but not the 2 between them.
    sounds->PlaySound(2, nextTime());
    sounds->PlaySoundRockBreaking(2, nextTime());
    sounds->PlaySoundMaterialCollect(3, nextTime());
    EXPECT_EQ(sounds->soundsPlaying, 0);
    // Play counts cannot be negative, so a sum of 0 means that none of the four sources played.
    EXPECT_EQ(sounds->pickaxeHitSource->playOnceCount() + sounds->rockBreakSource->playOnceCount() +
                  sounds->popSource->playOnceCount() + sounds->beamSource->playOnceCount(),
              0);
}

TEST_F(OverlappingSoundsTest, PickaxeHitDrawsPitchAndOneOfThreeClips) {
    // Lengths of 0.01 s, 0.02 s and 1 s, far enough apart for the slot's lifetime to tell which
    // clip was chosen.
    sounds->pickaxeHitSound1 = std::make_shared<pf::AudioClip>(pf::AudioClip{"a", std::vector<float>(441)});
    sounds->pickaxeHitSound2 = std::make_shared<pf::AudioClip>(pf::AudioClip{"b", std::vector<float>(882)});
    sounds->pickaxeHitSound3 = std::make_shared<pf::AudioClip>(pf::AudioClip{"c", std::vector<float>(44100)});
    // Clip 3 (index 2) is one second long: its slot stays taken past the others.
    pf::Random::scriptFloats({1.25f});
    pf::Random::scriptInts({2});
    sounds->PlaySound(1, nextTime());
    EXPECT_EQ(sounds->pickaxeHitSource->pitch(), 1.25f);
    driver.runSeconds(0.5);
    // Either short clip would have freed its slot long before 0.5 s, so index 2 picked the third
    // one; at 1.05 s that one has ended as well.
    EXPECT_EQ(sounds->soundsPlaying, 1);
    driver.runSeconds(0.55);
    EXPECT_EQ(sounds->soundsPlaying, 0);
}

TEST_F(OverlappingSoundsTest, DuringZeusOnlyDrawsUpTo34PlayABeam) {
    // A static flag that outlives this test's engine; it is set back to false before the last
    // part, and no ASSERT in between can skip that.
    LevelMechanics::isZeusActive = true;
    struct Case {
        int roll;
        bool plays;
    };
    int expected = 0;
    // 34 and 35 stand on either side of the limit: 34 still plays, 35 does not.
    for (Case c : {Case{0, true}, Case{34, true}, Case{35, false}, Case{99, false}, Case{12, true}}) {
        pf::Random::scriptFloats({1.27f});
        pf::Random::scriptInts({c.roll});
        const float before = sounds->beamSource->pitch();
        // A new time for each roll, or the same-frame rule would drop the call before the roll
        // could decide.
        sounds->PlaySoundMaterialCollect(2, nextTime());
        if (c.plays) ++expected;
        EXPECT_EQ(sounds->beamSource->playOnceCount(), expected) << c.roll;
        EXPECT_EQ(sounds->beamSource->pitch(), c.plays ? 1.27f : before) << c.roll;
    }
    // Outside Zeus every beam plays, keeping the last pitch, with no roll.
    LevelMechanics::isZeusActive = false;
    pf::Random::scriptFloats({1.22f});
    sounds->PlaySoundMaterialCollect(2, nextTime());
    // The scripted 1.22 has been drawn, yet the source keeps 1.27 from the last beam during Zeus:
    // outside Zeus the draw is made but not applied.
    EXPECT_EQ(pf::Random::scriptedLeft(), 0u);
    EXPECT_EQ(sounds->beamSource->playOnceCount(), expected + 1);
    EXPECT_EQ(sounds->beamSource->pitch(), 1.27f);
}

}  // namespace
