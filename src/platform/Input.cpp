/*
 * Holds the one input state that feeders write and game code polls. A feeder calls beginFrame(),
 * then writes the new events; the accessors only read the result, and a button outside 0..2 reads
 * as not pressed.
 */
#include "platform/Input.h"

#include <algorithm>

namespace pf {
namespace {
InputState g_input;
bool inRange(int b) { return b >= 0 && b < 3; }
}  // namespace

void InputState::beginFrame() {
    pressed.fill(false);
    released.fill(false);
    keyPressed.fill(false);
    wheel = 0;
    // Ended touches are removed before the phases are reset; in the other order they would turn
    // Stationary and stay in the list.
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                 [](const Touch& t) { return t.phase == Touch::Phase::Ended; }),
                  touches.end());
    for (auto& t : touches) t.phase = Touch::Phase::Stationary;
}

bool Input::mouseHeld(int b) { return inRange(b) && g_input.held[b]; }
bool Input::mousePressed(int b) { return inRange(b) && g_input.pressed[b]; }
bool Input::mouseReleased(int b) { return inRange(b) && g_input.released[b]; }
Vec2 Input::pointerPosition() { return g_input.pointer; }
float Input::wheel() { return g_input.wheel; }
int Input::touchCount() { return static_cast<int>(g_input.touches.size()); }
Touch Input::touch(int i) {
    // A bad index yields a default touch, with id 0 and phase Began.
    if (i < 0 || i >= touchCount()) return {};
    return g_input.touches[static_cast<std::size_t>(i)];
}
bool Input::keyPressed(Key k) { return g_input.keyPressed[static_cast<int>(k)]; }
bool Input::keyHeld(Key k) { return g_input.keyHeld[static_cast<int>(k)]; }
InputState& Input::state() { return g_input; }
void Input::reset() { g_input = InputState{}; }

}  // namespace pf
