#pragma once
// The layout check: looks at the screen the game shows now, as a player would
// see it in a window of a given size, and lists what reads badly: a text whose
// lines leave its own rectangle, the panel or button it sits in, its mask or
// the screen; a text or button covered by another one that is neither its own
// child nor a designed layer; text below the size floor; a button whose
// centre, pressed through the window's mapping, reaches something else; a
// frame shown with no visible way to close it.
//
// Sizes are measured in window pixels: interface units go through the
// elements' world placement, the camera, and the window's scaling of the
// game's screen (letterboxed where the shapes differ).
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Math.h"

namespace pf {
class SceneObject;
}

namespace layout {

/// A window the game is shown in.
struct WindowSize {
    const char* name;
    int gameWidth, gameHeight;      ///< the game's screen (its resolution)
    int windowWidth, windowHeight;  ///< the window it is scaled into
    float capFloorPx;               ///< the smallest cap height a text may have, in window pixels
};

/// The sizes the check looks at: the game's screen following the window.
inline constexpr WindowSize kSizes[] = {
    {"1280x720", 1280, 720, 1280, 720, 12.0f},
    {"800x600", 800, 600, 800, 600, 10.0f},
};

/// Where the check stands: what the fault lines print.
struct Where {
    std::string screen, language, configuration, size;
};

struct Fault {
    Where where;
    std::string kind;      ///< "outside", "cut", "overlap", "covered", "small", "hit", "no way out"
    std::string elements;  ///< object paths, and what was measured
    bool known = false;    ///< on the list of faults left to their screens' owners
    std::string line() const;
};

/// The game's screen scaled into the window: window pixel = game pixel * scale + offset
/// (both with a bottom-left origin here).
struct WindowMapping {
    float scale = 1, offsetX = 0, offsetY = 0;
    static WindowMapping of(const WindowSize& size);
    pf::Vec2 toWindow(pf::Vec2 gamePixel) const { return {gamePixel.x * scale + offsetX, gamePixel.y * scale + offsetY}; }
    pf::Vec2 toGame(pf::Vec2 windowPixel) const {
        return {(windowPixel.x - offsetX) / scale, (windowPixel.y - offsetY) / scale};
    }
};

/// Checks the screen shown now; appends its faults.
void CheckScreen(pf::Engine& engine, const WindowSize& size, const Where& where, std::vector<Fault>& out);

/// The object's path from its root, for fault lines.
std::string PathOf(const pf::SceneObject* o);

}  // namespace layout
