#pragma once
// The mouse cursor the window shows: the system default or an image (a sprite
// id with its hotspot), and whether it is visible. The game sets it; the
// window backend applies it each frame.
#include <string>

#include "platform/Math.h"

namespace pf {

struct CursorState {
    bool useDefault = true;  ///< the system's own arrow
    std::string sprite;      ///< the image when not the default
    Vec2 hotspot;            ///< pixels from the image's top-left
    bool visible = true;
    /// Bumped on every change, so the backend knows when to apply it.
    unsigned long long version = 0;
};

class Cursor {
public:
    static void setImage(std::string sprite, Vec2 hotspot);
    static void setDefault();
    static void setVisible(bool visible);
    static bool visible();
    static const CursorState& state();
    /// Back to the visible system cursor.
    static void reset();
};

}  // namespace pf
