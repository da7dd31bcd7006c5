#pragma once
// Clips the interface elements below it (itself included) to its own
// rectangle: what lies outside is neither drawn nor hit by the pointer, so
// content scrolled out of a view cannot show or be pressed beside the frames
// around it. Masks inside masks clip to the overlap of their rectangles.
// Needs a RectArea on the same object; clipping is axis-aligned, to the
// bounds of the rectangle's world corners.
#include "platform/Component.h"

namespace pf {

class RectMask : public ComponentOf<RectMask> {};

}  // namespace pf
