#pragma once
// A sprite on a scene object. The sprite is an id the scene chooses and the
// window backend knows how to draw; it is placed by the object's transform.
// It is drawn while the component is enabled and its object is active.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/MaterialParams.h"

namespace pf {

class SpriteRenderer : public ComponentOf<SpriteRenderer> {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteId) : sprite(std::move(spriteId)) {}

    /// What to draw (the backend's art id); empty draws nothing.
    std::string sprite;
    /// Tint multiplied into the art; alpha 0 is invisible.
    Color color = Color::white();
    /// Draw order: higher layers draw later (on top); within a layer higher
    /// orders draw later; ties draw in creation order.
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    MaterialParams material;
};

}  // namespace pf
