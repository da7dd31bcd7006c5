#pragma once
// Plays its element's default animation when the pointer enters it (desktop configuration).
#include "platform/Component.h"

namespace pf {
class Animation;
}

class ButtonAnim : public pf::ComponentOf<ButtonAnim> {
public:
    pf::Animation* anim = nullptr;

    void onStart() override;
    void onPointerEnter(const pf::PointerEvent&) override;
};
