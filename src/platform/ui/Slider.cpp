/*
 * Holds a value within a range; changes from the pointer, code or a new range go through set(),
 * which constrains, compares, stores, redraws and then notifies, so handlers run after the visuals
 * are updated. Pointer input arrives as a 0..1 share of the width, and updateVisuals turns the
 * value back into such a share.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectArea.h"

namespace pf {

Slider::Slider(float minValue, float maxValue, float value, bool wholeNumbers)
    : min_(minValue), max_(maxValue), whole_(wholeNumbers) {
    value_ = constrain(value);
}

float Slider::constrain(float v) const {
    // NaN never equals itself, so if stored, setting it again would count as a change each time.
    if (std::isnan(v)) v = min_;
    // The ends may be given in reverse, so they are sorted for the clamp only; normalizedValue
    // keeps the direction, and 8 in a range from 10 to 0 gives 0.2.
    float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
    v = clampf(v, lo, hi);
    if (whole_) v = std::round(v);
    return v;
}

void Slider::set(float v, bool notify) {
    float nv = constrain(v);
    if (nv == value_) return;
    value_ = nv;
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::setRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = maxValue;
    set(value_, true);
    // set() returns early when the value stays the same, yet its share may not: 5 is 0.5 of 0..10
    // but 0.25 of 0..20.
    updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
    whole_ = on;
    set(value_, true);
}

float Slider::normalizedValue() const {
    float span = max_ - min_;
    return std::fabs(span) < 1e-12f ? 0.0f : clamp01((value_ - min_) / span);
}

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * clamp01(t)); }

void Slider::onEnable() { updateVisuals(); }

void Slider::fromPointer(const PointerEvent& e) {
    if (!interactable || e.button != 0) return;
    const RectArea* r = object().getComponent<RectArea>();
    if (!r) return;
    Vec2 local = r->worldToLocal(e.worldPosition.xy());
    Vec2 lo = r->localMin(), hi = r->localMax();
    float w = hi.x - lo.x;
    if (w <= 0) return;
    setNormalizedValue((local.x - lo.x) / w);
}

void Slider::onPointerDown(const PointerEvent& e) { fromPointer(e); }
void Slider::onPointerDrag(const PointerEvent& e) { fromPointer(e); }

void Slider::updateVisuals() {
    float t = normalizedValue();
    if (fill) fill->setFillAmount(t);
    if (!handle) return;
    const RectArea* r = object().getComponent<RectArea>();
    if (!r) return;
    Vec3 p = handle->localPosition();
    // Both localMin and a direct child's position are relative to this object's pivot: at width
    // 200 with a centred pivot, t = 0.25 gives -50.
    p.x = r->localMin().x + (r->localMax().x - r->localMin().x) * t;
    handle->setLocalPosition(p);
}

void Slider::remapReferences(const CloneMap& map) {
    fill = map.fix(fill);
    handle = map.fix(handle);
}

}  // namespace pf
