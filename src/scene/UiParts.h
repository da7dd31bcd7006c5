#pragma once
// Small pieces the menu screens are built from: canvases in canvas units
// (pixels of a 1080-high screen), panels, texts and buttons with the hover
// and press effects. Layouts keep what matters within x -700..700 so the
// screens read at 4:3 (800 x 600) as well as at 16:9.
#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/text/TextLayout.h"

namespace pf {
class Image;
class Text;
}  // namespace pf

namespace scene::ui {

using pf::SceneObject;
using pf::Vec2;

/// Cursor sprite over clickable elements.
inline constexpr const char* kHoverCursor = "cursor/hand";
inline const pf::Color kDarkText{0.12f, 0.1f, 0.14f, 1};
inline const pf::Color kGold{1, 0.84f, 0.35f, 1};

/// A root canvas covering the screen, in canvas units.
SceneObject& Canvas(pf::Scene& s, const std::string& name, int sortingOrder);
/// An element with only a rectangle (a container).
SceneObject& Box(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size);
pf::Image& Picture(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size,
                   const std::string& sprite, pf::Color color = pf::Color::white());
pf::Text& Label(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size, float fontSize,
                pf::Color color = pf::Color::white(), pf::HAlign align = pf::HAlign::Center);

struct ButtonLook {
    std::string sprite = "ui/button";
    pf::Color color = pf::Color::white();
    /// Lifts on hover and counts as a menu button for the tree's view.
    bool menuButton = false;
    bool runButton = false;
};
/// A clickable element with the hover grow, sound, hand cursor and press effects.
SceneObject& Button(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size,
                    std::function<void()> onClick, const ButtonLook& look = {});

}  // namespace scene::ui
