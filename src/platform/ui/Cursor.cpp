/*
 * Holds one cursor state shared by the whole program; setters edit it and raise its version.
 */
#include "platform/ui/Cursor.h"

namespace pf {
namespace {
CursorState g_cursor;
}

void Cursor::setImage(std::string sprite, Vec2 hotspot) {
    g_cursor.useDefault = sprite.empty();
    g_cursor.sprite = std::move(sprite);
    g_cursor.hotspot = hotspot;
    ++g_cursor.version;
}

void Cursor::setDefault() {
    g_cursor.useDefault = true;
    g_cursor.sprite.clear();
    g_cursor.hotspot = {};
    ++g_cursor.version;
}

void Cursor::setVisible(bool v) {
    // An unchanged value leaves the version alone, so repeated calls do not signal a change.
    if (g_cursor.visible == v) return;
    g_cursor.visible = v;
    ++g_cursor.version;
}

bool Cursor::visible() { return g_cursor.visible; }
const CursorState& Cursor::state() { return g_cursor; }

void Cursor::reset() {
    // The version carries on across the reset; restarting at 0 could repeat a number already seen
    // by a reader.
    auto v = g_cursor.version + 1;
    g_cursor = CursorState{};
    g_cursor.version = v;
}

}  // namespace pf
