#pragma once
// Keeps a text's own box exactly as wide as its content.
#include "platform/Component.h"

namespace pf {
class Text;
}

class TextAdjust : public pf::ComponentOf<TextAdjust> {
public:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

private:
    void Fit();
    pf::Text* text_ = nullptr;
};
