/*
 * Checks how an animation component starts, advances, replaces and ends its clips, mostly by
 * counting the frames a clip lives at 60 frames a second. The fixture builds one object with one
 * animation, and clips added through its helper log their poses into a list shared with the test
 * body. The tests step the driver once so that the scene has started, then start a clip and step
 * until it stops. Two tests start the clip from another component instead, to pin down which frame
 * counts as the clip's first.
 */
#include <string>
#include <vector>

#include "platform/Time.h"
#include "platform/render/Animation.h"
#include "support/TestEnv.h"

namespace {

class AnimationTest : public testenv::EngineTest {
protected:
    // Relies on obj being declared before anim: members are initialized in declaration order, and
    // anim is created on obj.
    AnimationTest() : obj(scene().create("banner")), anim(obj.addComponent<pf::Animation>()) {}

    /// A clip that records the times it was posed at and moves the object along x.
    void addClip(const std::string& name, float duration, bool loop = false) {
        // The callback keeps its own copy of the name but only a pointer to the fixture, so the
        // clip must not be posed after the fixture is gone.
        anim.addClip(pf::AnimationClip{name, duration, loop, [this, name](pf::SceneObject& o, float t) {
                                           poses.push_back({name, t});
                                           o.setLocalPosition({t, 0, 0});
                                       }});
    }
    /// Frames run until the animation stops (at most `limit`).
    int framesUntilStopped(int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            driver.step();
            if (!anim.isPlaying()) return i;
        }
        // The clip outlived the limit; -1 can never equal an expected frame count, so the
        // comparison fails instead of the test hanging.
        return -1;
    }

    struct Pose {
        std::string clip;
        // Share of the clip played, from 0 to 1, not seconds: the 0.5 s clip below ends at 1.0.
        float t;
    };
    pf::SceneObject& obj;
    pf::Animation& anim;
    std::vector<Pose> poses;
};

TEST_F(AnimationTest, ClipPlaysForItsDurationAndEndsPosedAtItsEnd) {
    addClip("TextFrameAnim", 0.5f);
    driver.step();
    ASSERT_TRUE(anim.play("TextFrameAnim"));
    EXPECT_TRUE(anim.isPlaying("TextFrameAnim"));
    ASSERT_EQ(poses.size(), 1u);
    EXPECT_FLOAT_EQ(poses[0].t, 0.0f);  // posed at once
    EXPECT_EQ(framesUntilStopped(), 30);  // 0.5 s at 60 frames a second
    EXPECT_FLOAT_EQ(poses.back().t, 1.0f);
    EXPECT_FLOAT_EQ(obj.localPosition().x, 1.0f);
    // Strictly rising times show that no frame posed the clip twice at the same spot or stepped
    // back.
    for (std::size_t i = 1; i < poses.size(); ++i) EXPECT_GT(poses[i].t, poses[i - 1].t);
}

TEST_F(AnimationTest, PlayKeepsARunningClipWhilePlayFromStartRewinds) {
    addClip("Swing", 0.5f);
    driver.step();
    anim.play("Swing");
    driver.runFrames(15);
    EXPECT_TRUE(anim.play("Swing"));  // goes on where it is
    // 0.5 s is 30 frames and 15 have run, so 15 remain; a rewind by play would give 30 here.
    EXPECT_EQ(framesUntilStopped(), 15);

    anim.play("Swing");
    driver.runFrames(15);
    EXPECT_TRUE(anim.playFromStart("Swing"));
    EXPECT_FLOAT_EQ(poses.back().t, 0.0f);
    EXPECT_EQ(framesUntilStopped(), 30);
}

TEST_F(AnimationTest, PlayingAnotherClipReplacesTheRunningOne) {
    addClip("TextFrameAnim", 1.0f);
    addClip("TextFrameAnimDown", 0.25f);
    driver.step();
    anim.play("TextFrameAnim");
    driver.runFrames(10);
    anim.play("TextFrameAnimDown");
    EXPECT_TRUE(anim.isPlaying("TextFrameAnimDown"));
    EXPECT_FALSE(anim.isPlaying("TextFrameAnim"));
    // 0.25 s is 15 frames, counted from the switch; the 10 frames of the first clip leave nothing
    // behind.
    EXPECT_EQ(framesUntilStopped(), 15);
    EXPECT_EQ(poses.back().clip, "TextFrameAnimDown");
}

TEST_F(AnimationTest, DefaultClipPlaysWhenEnabledAndThroughPlay) {
    addClip("Open", 0.2f);
    anim.defaultClip = "Open";
    driver.step();  // scene start enables it
    ASSERT_FALSE(poses.empty());
    EXPECT_EQ(poses[0].clip, "Open");
    EXPECT_EQ(framesUntilStopped(), 12 - 1);  // the first frame already counted

    poses.clear();
    // Off and on again without a frame between: enabling alone must start the default clip, now
    // with its full 12 frames ahead.
    obj.setActive(false);
    obj.setActive(true);
    EXPECT_TRUE(anim.isPlaying("Open"));
    EXPECT_EQ(framesUntilStopped(), 12);

    EXPECT_TRUE(anim.play());
    EXPECT_TRUE(anim.isPlaying("Open"));
}

TEST_F(AnimationTest, DefaultClipWaitsForPlayWhenPlayOnEnableIsOff) {
    addClip("Press", 0.1f);
    anim.defaultClip = "Press";
    anim.playOnEnable = false;
    driver.step();
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_TRUE(poses.empty());
    EXPECT_TRUE(anim.play());
    EXPECT_TRUE(anim.isPlaying("Press"));
}

TEST_F(AnimationTest, ClipStartedInAFrameCallEndsAfterItsFullDuration) {
    // Started from a routine, after the animation's own frame call has run.
    addClip("Swing", 0.25f);
    struct Starter : pf::ComponentOf<Starter> {
        pf::Animation* anim = nullptr;
        pf::Routine go() {
            co_await pf::Wait{0.1f};
            anim->play("Swing");
        }
        // The routine waits 0.1 s, so the clip starts some frames into the run, and the loop below
        // has to find that frame by itself.
        void onStart() override { startRoutine(go()); }
    };
    obj.addComponent<Starter>().anim = &anim;
    int startedAt = -1, endedAt = -1;
    for (int i = 1; i <= 100 && endedAt < 0; ++i) {
        driver.step();
        if (startedAt < 0 && anim.isPlaying()) startedAt = i;
        if (startedAt >= 0 && !anim.isPlaying()) endedAt = i;
    }
    // 0.25 s is 15 frames, and the frame that started the clip is not one of them.
    EXPECT_EQ(endedAt - startedAt, 15);
}

TEST_F(AnimationTest, ClipStartedBeforeItsOwnFrameCallEndsAfterItsFullDuration) {
    // The caller's frame call runs before the animation's in this frame.
    struct Caller : pf::ComponentOf<Caller> {
        pf::Animation* anim = nullptr;
        void onFrame() override {
            if (pf::Time::frameCount() == 5) anim->play("Swing");
        }
    };
    auto& caller = scene().create("hub").addComponent<Caller>();
    auto& later = scene().create("card").addComponent<pf::Animation>();
    // No pose function is given; the clip still has to run for its time and end.
    later.addClip(pf::AnimationClip{"Swing", 0.25f, false, nullptr});
    caller.anim = &later;
    int ended = -1;
    for (int i = 1; i <= 100 && ended < 0; ++i) {
        driver.step();
        // Before frame 5 the animation is idle too, which would otherwise be taken for the end of
        // the clip.
        if (i >= 5 && !later.isPlaying()) ended = i;
    }
    // Although the animation's own frame call still follows in frame 5, that frame must not use up
    // any of the clip's time.
    EXPECT_EQ(ended, 5 + 15);
}

TEST_F(AnimationTest, LoopingClipWrapsUntilStopped) {
    addClip("Float", 0.5f, true);
    driver.step();
    anim.play("Float");
    driver.runFrames(100);
    EXPECT_TRUE(anim.isPlaying("Float"));
    // A time lower than the one before marks a start over. With 30 frames a cycle these fall
    // around frames 30, 60 and 90, and the last 10 frames stay inside the fourth cycle.
    int wraps = 0;
    for (std::size_t i = 1; i < poses.size(); ++i)
        if (poses[i].t < poses[i - 1].t) ++wraps;
    EXPECT_EQ(wraps, 3);  // 100 frames = 1.67 s = three starts over
    anim.stop();
    std::size_t n = poses.size();
    driver.runFrames(5);
    EXPECT_FALSE(anim.isPlaying());
    // Neither stop itself nor the frames after it may pose the object again.
    EXPECT_EQ(poses.size(), n);
}

TEST_F(AnimationTest, SwitchingTheObjectOffStopsTheClip) {
    addClip("Swing", 1.0f);
    driver.step();
    anim.play("Swing");
    obj.setActive(false);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_FALSE(anim.play("Swing"));  // refused while off
}

TEST_F(AnimationTest, UnknownClipIsLoggedAndPlaysNothing) {
    addClip("Swing", 1.0f);
    driver.step();
    EXPECT_FALSE(anim.play("SwingLeft"));
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_TRUE(pf::Log::contains("Animation clip not found: SwingLeft", pf::LogLevel::Warning));
}

TEST_F(AnimationTest, ZeroLengthClipPosesItsEndOnTheNextFrame) {
    addClip("Snap", 0.0f);
    driver.step();
    anim.play("Snap");
    // With no duration to divide the elapsed time by, the clip still gets one frame, which poses
    // the end and stops it.
    EXPECT_EQ(framesUntilStopped(), 1);
    EXPECT_FLOAT_EQ(poses.back().t, 1.0f);
}

TEST_F(AnimationTest, TemplateCopiesShareTheClips) {
    auto& tmpl = scene().createTemplate("card");
    auto& a = tmpl.addComponent<pf::Animation>();
    a.addClip(pf::AnimationClip{"TalentCardDown", 0.1f, false, nullptr});
    a.defaultClip = "TalentCardDown";
    driver.step();
    auto& copy = scene().instantiate(tmpl);
    auto* ca = copy.getComponent<pf::Animation>();
    ASSERT_NE(ca, nullptr);
    // The copy plays as soon as it is made in the running scene, without a frame between, while
    // the template it came from stays idle.
    EXPECT_TRUE(ca->isPlaying("TalentCardDown"));
    EXPECT_FALSE(a.isPlaying());
}

}  // namespace
