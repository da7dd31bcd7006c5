#pragma once
// Input state of the current frame. The window backend or the headless driver
// fills it before each frame; game code reads it.
#include <array>
#include <vector>

#include "platform/Math.h"

namespace pf {

enum class Key { Escape, Space, Enter, Count };

struct Touch {
    int id = 0;
    Vec2 position;  ///< screen pixels, origin bottom-left
    enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

struct InputState {
    std::array<bool, 3> held{};      ///< 0 left, 1 right, 2 middle
    std::array<bool, 3> pressed{};   ///< went down this frame
    std::array<bool, 3> released{};  ///< went up this frame
    Vec2 pointer;                    ///< screen pixels, origin bottom-left
    float wheel = 0;                 ///< scroll this frame, positive away from the user
    std::vector<Touch> touches;
    std::array<bool, static_cast<int>(Key::Count)> keyPressed{};
    std::array<bool, static_cast<int>(Key::Count)> keyHeld{};

    /// Clears what only lasts one frame (edges, wheel, ended touches).
    void beginFrame();
};

class Input {
public:
    static bool mouseHeld(int button);
    static bool mousePressed(int button);
    static bool mouseReleased(int button);
    static Vec2 pointerPosition();
    static float wheel();
    static int touchCount();
    static Touch touch(int index);
    static bool keyPressed(Key k);
    static bool keyHeld(Key k);

    /// The state the feeders write into.
    static InputState& state();
    static void reset();
};

}  // namespace pf
