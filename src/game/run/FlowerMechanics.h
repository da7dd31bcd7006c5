#pragma once
// A flower of the spring-season talent: shows one of its four looks, drawn
// anew every time it is switched on.
#include <array>

#include "platform/Component.h"
#include "platform/SceneObject.h"

class FlowerMechanics : public pf::ComponentOf<FlowerMechanics> {
public:
    pf::SceneObject* flower1 = nullptr;
    pf::SceneObject* flower2 = nullptr;
    pf::SceneObject* flower3 = nullptr;
    pf::SceneObject* flower4 = nullptr;

    void onCreate() override;
    void onEnable() override;
};
