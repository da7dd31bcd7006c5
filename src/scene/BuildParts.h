#pragma once
// The few pieces every screen builder places its elements with: a rectangle in
// its parent's canvas units, a picture, a text and a plain clickable element.
// (The front screens' buttons with their hover effects are in UiParts.h.)
#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/text/TextLayout.h"

namespace pf {
class Image;
class Text;
}  // namespace pf

namespace scene::parts {

using pf::SceneObject;
using pf::Vec2;

/// The screens' shared colours: gold headings and warm grey labels.
inline constexpr pf::Color kGold{1, 0.84f, 0.35f, 1};
inline constexpr pf::Color kLabel{0.85f, 0.82f, 0.74f, 1};

/// An element with only a rectangle, centred at `at` in its parent.
SceneObject& rect(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size);

/// A picture; it lets the pointer through unless `catches`.
pf::Image& image(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size,
                 const std::string& sprite, pf::Color color = pf::Color::white(), bool catches = false);

/// An empty text (the localization or a component writes it), centred vertically.
pf::Text& text(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size, float fontSize,
               pf::Color color = pf::Color::white(), pf::HAlign align = pf::HAlign::Center, bool wrap = false);

/// A clickable picture without hover effects.
SceneObject& button(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size,
                    const std::string& sprite, pf::Color color, std::function<void()> onClick);
inline SceneObject& button(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size,
                           const std::string& sprite, std::function<void()> onClick) {
    return button(s, name, parent, at, size, sprite, pf::Color::white(), std::move(onClick));
}

/// The component T on the object named `name`, or null when either is missing.
template <class T>
T* componentOn(pf::Scene& s, const char* name) {
    SceneObject* o = s.findAny(name);
    return o ? o->getComponent<T>() : nullptr;
}

}  // namespace scene::parts
