/*
 * Feeds hand-made SDL events through InputMapper and checks the InputState they leave behind. The
 * fixture's helpers fill in an event and pass it to apply() together with a ScreenMap, which turns
 * positions into game pixels with the origin at the bottom left. Between events the tests call
 * beginFrame(), which ends the one-frame edges (pressed, released, a touch's begin or end) while
 * held state carries over. No window or video driver is needed.
 */
#include "platform/sdl/InputMapper.h"

#include <gtest/gtest.h>

namespace {

using pf::InputState;
using pf::Key;
using pf::Touch;
using pf::sdl::InputMapper;
using pf::sdl::ScreenMap;

class InputMapperTest : public ::testing::Test {
protected:
    // Window and screen have the same size here, so window pixels equal game pixels apart from the
    // flipped y axis.
    InputMapperTest() {
        map.screenWidth = map.windowWidth = 800;
        map.screenHeight = map.windowHeight = 600;
    }
    void send(const SDL_Event& e) { mapper.apply(e, state, map); }
    void mouseButton(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        send(e);
    }
    void key(Uint32 type, SDL_Keycode k, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        e.key.repeat = repeat ? 1 : 0;
        send(e);
    }
    // Finger positions are fractions from 0 to 1 with y pointing down, unlike the mouse events,
    // which carry whole pixels.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        send(e);
    }
    ScreenMap map;
    InputMapper mapper;
    InputState state;
};

TEST_F(InputMapperTest, PointerHasItsOriginBottomLeft) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 10;
    e.motion.y = 0;  // top row
    send(e);
    // The flip is height - 1 - y, so row 0 becomes 599 and row 599 becomes 0; a plain height - y
    // would be off by one.
    EXPECT_EQ(state.pointer, (pf::Vec2{10, 599}));
    e.motion.y = 599;  // bottom row
    send(e);
    EXPECT_EQ(state.pointer, (pf::Vec2{10, 0}));
}

TEST_F(InputMapperTest, ButtonsMapToLeftRightMiddleWithEdgesPerFrame) {
    struct Case {
        Uint8 sdl;
        int index;
    } cases[] = {{SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Starts each button from a clean state, so one left over from the previous case cannot
        // satisfy the checks.
        state = {};
        auto i = static_cast<std::size_t>(c.index);
        mouseButton(SDL_MOUSEBUTTONDOWN, c.sdl, 100, 100);
        EXPECT_TRUE(state.held[i]);
        EXPECT_TRUE(state.pressed[i]);
        EXPECT_EQ(state.pointer, (pf::Vec2{100, 499}));
        state.beginFrame();
        mouseButton(SDL_MOUSEBUTTONDOWN, c.sdl, 100, 100);  // a second down while held is no new press
        EXPECT_FALSE(state.pressed[i]);
        mouseButton(SDL_MOUSEBUTTONUP, c.sdl, 120, 100);
        EXPECT_FALSE(state.held[i]);
        EXPECT_TRUE(state.released[i]);
        state.beginFrame();
        EXPECT_FALSE(state.released[i]);
    }
    state = {};
    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 5, 5);  // side buttons only move the pointer
    EXPECT_EQ(state.held, (std::array<bool, 3>{}));
    EXPECT_EQ(state.pointer, (pf::Vec2{5, 594}));
}

TEST_F(InputMapperTest, WheelAddsUpAndHonoursFlippedDirection) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 1.5f;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    send(e);
    send(e);
    EXPECT_FLOAT_EQ(state.wheel, 3.0f);
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    // A flipped wheel reports the opposite sign, so this 1.5 is subtracted: 3.0 - 1.5 leaves 1.5.
    // The sum builds up because no beginFrame() comes between the events.
    send(e);
    EXPECT_FLOAT_EQ(state.wheel, 1.5f);
}

TEST_F(InputMapperTest, KeysPressOnceAndRepeatsOnlyHold) {
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_TRUE(state.keyPressed[static_cast<int>(Key::Escape)]);
    state.beginFrame();
    // The repeat arrives after beginFrame() has cleared the first press, so a press seen here
    // could only come from the repeat itself.
    key(SDL_KEYDOWN, SDLK_ESCAPE, true);
    EXPECT_FALSE(state.keyPressed[static_cast<int>(Key::Escape)]);
    EXPECT_TRUE(state.keyHeld[static_cast<int>(Key::Escape)]);
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_FALSE(state.keyHeld[static_cast<int>(Key::Escape)]);
    // The keypad's Enter reports as the same key as the main one.
    key(SDL_KEYDOWN, SDLK_KP_ENTER);
    EXPECT_TRUE(state.keyPressed[static_cast<int>(Key::Enter)]);
    key(SDL_KEYDOWN, SDLK_SPACE);
    EXPECT_TRUE(state.keyPressed[static_cast<int>(Key::Space)]);
    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    other.key.keysym.sym = SDLK_a;
    // apply() returns false for a key the game has no use for.
    EXPECT_FALSE(mapper.apply(other, state, map));
}

TEST_F(InputMapperTest, TouchesFollowTheirFingerThroughTheirPhases) {
    // The id needs more than 32 bits, so cutting it down to an int anywhere would show up when
    // later events look for this finger.
    finger(SDL_FINGERDOWN, 0x1234567890LL, 0.25f, 0.0f);
    ASSERT_EQ(state.touches.size(), 1u);
    const Touch& t = state.touches[0];
    EXPECT_EQ(t.phase, Touch::Phase::Began);
    // 0.25 of 800 is column 200, and the top row is 599.
    EXPECT_EQ(t.position, (pf::Vec2{200, 599}));
    finger(SDL_FINGERMOTION, 0x1234567890LL, 0.5f, 0.5f);
    EXPECT_EQ(state.touches[0].phase, Touch::Phase::Began) << "the game has not seen it begin yet";
    state.beginFrame();
    EXPECT_EQ(state.touches[0].phase, Touch::Phase::Stationary);
    finger(SDL_FINGERDOWN, 7, 1.0f, 1.0f);
    finger(SDL_FINGERMOTION, 0x1234567890LL, 0.5f, 0.75f);
    ASSERT_EQ(state.touches.size(), 2u);
    EXPECT_EQ(state.touches[0].phase, Touch::Phase::Moved);
    // 0.5 of 800 is 400. 0.75 of 600 is 450 from the top, which is 599 - 450 = 149 from the
    // bottom.
    EXPECT_EQ(state.touches[0].position, (pf::Vec2{400, 149}));
    finger(SDL_FINGERUP, 0x1234567890LL, 0.5f, 0.75f);
    EXPECT_EQ(state.touches[0].phase, Touch::Phase::Ended);
    // An ended touch stays in the list for the rest of its frame so the game can see it end, and
    // is dropped here. The second finger then moves up to index 0, so touches must be told apart
    // by id and not by index.
    state.beginFrame();
    ASSERT_EQ(state.touches.size(), 1u);
    EXPECT_EQ(state.touches[0].id, 7);
    finger(SDL_FINGERUP, 999, 0.1f, 0.1f);  // an unknown finger is ignored
    EXPECT_EQ(state.touches.size(), 1u);
}

TEST_F(InputMapperTest, LetterboxedFullScreenMapsWindowPixelsToTheGameScreen) {
    // 800x600 game on a 1600x1400 window: scale 2, bars of 100 logical pixels above and below.
    map.windowWidth = 1600;
    map.windowHeight = 1400;
    map.scaleX = map.scaleY = 2;
    map.offsetY = 100;
    // The scale comes off first, then the offset, which is in logical pixels: 200 / 2 - 100 = 0
    // from the top, so y is 599. Across, 800 / 2 = 400 with no bar to take off.
    pf::Vec2 p = map.fromWindow(800, 200);  // top-left corner of the game area is at window y 200
    EXPECT_FLOAT_EQ(p.x, 400);
    EXPECT_FLOAT_EQ(p.y, 599);
    // SDL's renderer hands fingers over already across the game's area, not
    // the window: the bars and the scale must not be taken off a second time.
    finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(state.touches[0].position.x, 400);
    EXPECT_FLOAT_EQ(state.touches[0].position.y, 299);
    finger(SDL_FINGERDOWN, 2, 0.0f, 0.0f);  // the top-left corner of the game's area
    EXPECT_FLOAT_EQ(state.touches[1].position.x, 0);
    EXPECT_FLOAT_EQ(state.touches[1].position.y, 599);
}

}  // namespace
