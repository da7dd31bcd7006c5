/*
 * Builds interface elements by creating a scene object and attaching the components that make it a
 * canvas, panel, text or button. Picture and Button both start from Box, which like Label leaves
 * the placing to the parts helpers. Nothing is kept here between calls: each function returns a
 * reference to what it made, so callers can nest further elements under it or adjust it.
 */
#include "scene/UiParts.h"

#include "game/front/effects/ButtonPressAnimation.h"
#include "game/front/effects/HoverClickable.h"
#include "game/front/effects/HoverOverIncreaseSize.h"
#include "game/front/effects/HoverUISound.h"
#include "game/front/effects/UIHoverMove.h"
#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiCanvas.h"
#include "scene/BuildParts.h"

namespace scene::ui {

SceneObject& Canvas(pf::Scene& s, const std::string& name, int sortingOrder) {
    SceneObject& c = s.create(name);
    c.addComponent<pf::UiCanvas>(sortingOrder);
    c.addComponent<pf::RectArea>(Vec2{1920, 1080});
    // The camera sees 10 world units from top to bottom.
    c.setLocalScale({10.0f / 1080.0f, 10.0f / 1080.0f, 1});
    return c;
}

SceneObject& Box(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size) {
    return parts::rect(s, name, parent, at, size);
}

pf::Image& Picture(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size,
                   const std::string& sprite, pf::Color color) {
    return Box(s, name, parent, at, size).addComponent<pf::Image>(sprite, color);
}

pf::Text& Label(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size, float fontSize,
                pf::Color color, pf::HAlign align) {
    return parts::text(s, name, parent, at, size, fontSize, color, align);
}

SceneObject& Button(pf::Scene& s, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size,
                    std::function<void()> onClick, const ButtonLook& look) {
    SceneObject& o = Box(s, name, parent, at, size);
    o.addComponent<pf::Image>(look.sprite, look.color);
    // The handler is moved into the button's click list, so whatever it captured must stay valid
    // for as long as the button can be pressed.
    o.addComponent<pf::Button>().onClick.add(std::move(onClick));
    o.addComponent<HoverOverIncreaseSize>();
    o.addComponent<HoverUISound>();
    o.addComponent<HoverClickable>().hoverCursor = kHoverCursor;
    o.addComponent<ButtonPressAnimation>();
    // Either flag brings the lift, and both kinds are marked as menu buttons. Only runButton sets
    // the extra mark that tells the run button apart.
    if (look.menuButton || look.runButton) {
        auto& lift = o.addComponent<UIHoverMove>();
        lift.doTheAnim = true;
        lift.isMenuButtons = true;
        lift.isDelvmoorBtn = look.runButton;
    }
    return o;
}

}  // namespace scene::ui
