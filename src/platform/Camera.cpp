#include "platform/Camera.h"

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace pf {
namespace {
Camera* g_main = nullptr;
Engine* g_mainEngine = nullptr;
}  // namespace

Camera* Camera::main() {
    // A camera of an engine that has gone (tests) is not the main camera.
    if (!Engine::exists() || &Engine::current() != g_mainEngine) return nullptr;
    return g_main;
}

// A later engine may sit at the same address; a destroyed camera must not stay main.
Camera::~Camera() {
    if (g_main == this) {
        g_main = nullptr;
        g_mainEngine = nullptr;
    }
}

void Camera::onCreate() {
    if (!main()) {
        g_main = this;
        g_mainEngine = &Engine::current();
    }
}

float Camera::viewWidth() const {
    Resolution r = Application::resolution();
    return viewHeight() * static_cast<float>(r.width) / static_cast<float>(r.height > 0 ? r.height : 1);
}

float Camera::unitsPerPixel() const {
    Resolution r = Application::resolution();
    return viewHeight() / static_cast<float>(r.height > 0 ? r.height : 1);
}

Vec3 Camera::screenToWorld(Vec3 s) const {
    Resolution r = Application::resolution();
    Vec3 c = object().worldPosition();
    float upp = unitsPerPixel();
    return {c.x + (s.x - r.width * 0.5f) * upp, c.y + (s.y - r.height * 0.5f) * upp, 0};
}

Vec3 Camera::worldToScreen(Vec3 w) const {
    Resolution r = Application::resolution();
    Vec3 c = object().worldPosition();
    float upp = unitsPerPixel();
    return {(w.x - c.x) / upp + r.width * 0.5f, (w.y - c.y) / upp + r.height * 0.5f, w.z - c.z};
}

Vec3 Camera::worldToViewport(Vec3 w) const {
    Resolution r = Application::resolution();
    Vec3 s = worldToScreen(w);
    return {s.x / static_cast<float>(r.width), s.y / static_cast<float>(r.height), s.z};
}

}  // namespace pf
