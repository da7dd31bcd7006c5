/*
 * Translates SDL mouse, touch and key events into the engine's InputState, with y counted upwards
 * from the bottom row. screenMapOf() captures the window's scale and offset, ScreenMap converts
 * points, and apply() updates the state one event at a time. The pressed and released flags and
 * the wheel sum only build up here; nothing in this code resets them.
 */
#include "platform/sdl/InputMapper.h"

#include <algorithm>

namespace pf::sdl {

// The offset is in scaled units, so the division comes first: window x 200 at scale 2 with offset
// 10 gives 90. A scale of zero or less counts as 1.
Vec2 ScreenMap::fromWindow(float wx, float wy) const {
    float lx = wx / (scaleX > 0 ? scaleX : 1) - offsetX;
    float ly = wy / (scaleY > 0 ? scaleY : 1) - offsetY;
    return fromLogical(lx, ly);
}

// Flips y over whole pixel rows: with a height of 600, row 0 becomes 599 and row 599 becomes 0.
Vec2 ScreenMap::fromLogical(float lx, float ly) const {
    return {lx, static_cast<float>(screenHeight - 1) - ly};
}

Vec2 ScreenMap::fromFinger(float fx, float fy) const {
    return fromLogical(fx * static_cast<float>(screenWidth), fy * static_cast<float>(screenHeight));
}

ScreenMap screenMapOf(SDL_Window* w, SDL_Renderer* r, Resolution screen) {
    ScreenMap m;
    m.screenWidth = screen.width;
    m.screenHeight = screen.height;
    SDL_GetWindowSize(w, &m.windowWidth, &m.windowHeight);
    SDL_RenderGetScale(r, &m.scaleX, &m.scaleY);
    SDL_Rect vp{};
    SDL_RenderGetViewport(r, &vp);
    m.offsetX = static_cast<float>(vp.x);
    m.offsetY = static_cast<float>(vp.y);
    return m;
}

int InputMapper::buttonIndex(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

namespace {
int keyIndex(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE: return static_cast<int>(Key::Escape);
        case SDLK_SPACE: return static_cast<int>(Key::Space);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return static_cast<int>(Key::Enter);
        default: return -1;
    }
}

// SDL finger ids are 64-bit and arbitrary; the engine's touch ids are small ints.
int touchId(SDL_FingerID f) { return static_cast<int>(f & 0x7fffffff); }
}  // namespace

// Returns whether the event is of a kind handled here. A mouse button without an index still
// counts, because its position has updated the pointer.
bool InputMapper::apply(const SDL_Event& e, InputState& s, const ScreenMap& map) const {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            s.pointer = map.fromLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            s.pointer = map.fromLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            int b = buttonIndex(e.button.button);
            if (b < 0) return true;
            auto i = static_cast<std::size_t>(b);
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                // Only the change from up to down sets pressed. A click that starts and ends
                // between two frames leaves both pressed and released set with held false, so it
                // isn't lost.
                if (!s.held[i]) s.pressed[i] = true;
                s.held[i] = true;
            } else {
                if (s.held[i]) s.released[i] = true;
                s.held[i] = false;
            }
            return true;
        }
        case SDL_MOUSEWHEEL: {
            float y = e.wheel.preciseY;
            // Flipped scrolling reports the opposite sign; undoing it gives the wheel one
            // direction throughout.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
            s.wheel += y;
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Already relative to the game's area: mapping it from the window
            // again would move every tap by the bars and the scale.
            Vec2 p = map.fromFinger(e.tfinger.x, e.tfinger.y);
            int id = touchId(e.tfinger.fingerId);
            // Touches are matched by the shortened id. Motion or lifting of a finger that isn't in
            // the list is ignored, and a second down with a known id restarts that touch in place.
            auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.id == id; });
            if (e.type == SDL_FINGERDOWN) {
                if (it == s.touches.end()) s.touches.push_back({id, p, Touch::Phase::Began});
                else *it = {id, p, Touch::Phase::Began};
            } else if (it != s.touches.end()) {
                it->position = p;
                // A touch that began this frame keeps its Began phase until the game saw it.
                if (e.type == SDL_FINGERUP) it->phase = Touch::Phase::Ended;
                else if (it->phase != Touch::Phase::Began) it->phase = Touch::Phase::Moved;
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int k = keyIndex(e.key.keysym.sym);
            if (k < 0) return false;
            auto i = static_cast<std::size_t>(k);
            if (e.type == SDL_KEYDOWN) {
                // Auto-repeat sends more key-down events while a key is held; they must not count
                // as new presses.
                if (!e.key.repeat) s.keyPressed[i] = true;
                s.keyHeld[i] = true;
            } else {
                s.keyHeld[i] = false;
            }
            return true;
        }
        default: return false;
    }
}

}  // namespace pf::sdl
