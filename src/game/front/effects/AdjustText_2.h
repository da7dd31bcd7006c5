#pragma once
// Keeps its element as wide as a text plus a margin (a frame around a label).
#include "platform/Component.h"

namespace pf {
class Text;
}

class AdjustText_2 : public pf::ComponentOf<AdjustText_2> {
public:
    /// The text whose width the element follows (set in the scene).
    pf::Text* text = nullptr;
    /// Added to the text's width.
    float padding = 10.0f;

    void onFrame() override;
};
