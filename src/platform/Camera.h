#pragma once
// The orthographic main camera: maps screen pixels (origin bottom-left) to
// world units and back. The visible height is 2 * orthographicSize world units
// around the camera object's position; the width follows the screen's aspect.
#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {

class Camera : public ComponentOf<Camera> {
public:
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    Color background{0.08f, 0.09f, 0.12f, 1};

    /// The camera the game draws with (the first one created).
    static Camera* main();

    ~Camera() override;
    void onCreate() override;

    /// Screen pixels to world; screen.z is ignored (orthographic).
    Vec3 screenToWorld(Vec3 screen) const;
    Vec3 worldToScreen(Vec3 world) const;
    /// World to the 0..1 visible-area coordinates (0,0 bottom-left).
    Vec3 worldToViewport(Vec3 world) const;
    /// Visible width and height in world units.
    float viewHeight() const { return orthographicSize * 2; }
    float viewWidth() const;
    /// World units per screen pixel.
    float unitsPerPixel() const;
};

}  // namespace pf
