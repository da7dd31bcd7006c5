#pragma once
// A small interface scene for the tests: a main camera at the origin and a
// canvas root whose interface units are 1/100 world units, plus a component
// that records the pointer events its element receives.
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiModule.h"
#include "support/TestEnv.h"

namespace uitest {

inline std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

class PointerRecorder : public pf::ComponentOf<PointerRecorder>, public pf::PointerClickHandler {
public:
    std::string id;
    explicit PointerRecorder(std::string i = "") : id(std::move(i)) {}
    void onPointerEnter(const pf::PointerEvent&) override { calls().push_back(id + ":enter"); }
    void onPointerExit(const pf::PointerEvent&) override { calls().push_back(id + ":exit"); }
    void onPointerDown(const pf::PointerEvent&) override { calls().push_back(id + ":down"); }
    void onPointerUp(const pf::PointerEvent&) override { calls().push_back(id + ":up"); }
    void onPointerClick(const pf::PointerEvent&) override { calls().push_back(id + ":click"); }
};

class UiTest : public testenv::EngineTest {
protected:
    UiTest() {
        calls().clear();
        ui = &engine.addModule<pf::UiModule>();
        scene().create("Main Camera").addComponent<pf::Camera>();
        canvas = &scene().create("Canvas");
        canvas->setLocalScale({0.01f, 0.01f, 1});
        canvas->addComponent<pf::RectArea>(pf::Vec2{1280, 720});
        canvas->addComponent<pf::UiCanvas>();
        driver.start();
    }

    /// An element with an image, centred at (x, y) interface units on its parent.
    pf::SceneObject& element(const std::string& name, float x, float y, float w, float h,
                             pf::SceneObject* parent = nullptr) {
        pf::SceneObject& o = scene().create(name, parent ? parent : canvas);
        o.setLocalPosition({x, y, 0});
        o.addComponent<pf::RectArea>(pf::Vec2{w, h});
        o.addComponent<pf::Image>();
        return o;
    }

    /// Screen pixels of a point in canvas units.
    pf::Vec2 screenOf(float x, float y) const {
        pf::Vec3 s = pf::Camera::main()->worldToScreen({x * 0.01f, y * 0.01f, 0});
        return {s.x, s.y};
    }

    pf::UiModule* ui = nullptr;
    pf::SceneObject* canvas = nullptr;
};

}  // namespace uitest
