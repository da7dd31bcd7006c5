/*
 * Assembles simple UI elements by stacking components on one new object. rect creates the object
 * under its parent with a RectArea, and the other three call it first, then add what draws, shows
 * text or takes clicks. Callers get a reference to the part they still have to wire: the component
 * for image and text, the object itself for button.
 */
#include "scene/BuildParts.h"

#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"

namespace scene::parts {

SceneObject& rect(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size) {
    SceneObject& o = s.create(name, parent);
    o.addComponent<pf::RectArea>(size).setAnchoredPosition(at);
    return o;
}

pf::Image& image(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size,
                 const std::string& sprite, pf::Color color, bool catches) {
    pf::Image& i = rect(s, name, parent, at, size).addComponent<pf::Image>(sprite, color);
    i.raycastTarget = catches;
    return i;
}

pf::Text& text(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size, float fontSize,
               pf::Color color, pf::HAlign align, bool wrap) {
    pf::Text& t = rect(s, name, parent, at, size).addComponent<pf::Text>(std::string(), fontSize);
    t.wordWrap = wrap;
    t.hAlign = align;
    t.vAlign = pf::VAlign::Middle;
    t.color = color;
    return t;
}

SceneObject& button(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size,
                    const std::string& sprite, pf::Color color, std::function<void()> onClick) {
    SceneObject& o = rect(s, name, parent, at, size);
    o.addComponent<pf::Image>(sprite, color);
    // The handler was taken by value, so moving it hands its captures on without another copy.
    o.addComponent<pf::Button>().onClick.add(std::move(onClick));
    return o;
}

}  // namespace scene::parts
