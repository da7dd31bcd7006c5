#pragma once
// A horizontal slider over its RectArea: the left edge is the minimum, the
// right edge the maximum. Pressing or dragging with the left button sets the
// value under the pointer. The value-changed handlers run whenever the value
// changes, from the pointer or from code, and never when it is set to the
// value it already has.
#include "platform/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace pf {

class Image;
class SceneObject;

class Slider : public ComponentOf<Slider>, public PointerDragHandler {
public:
    bool interactable = true;
    UiEvent<float> onValueChanged;
    /// Optional visuals kept in step with the value: an image whose fill
    /// amount is the normalised value, and a handle (a direct child) whose
    /// local x follows the value across the slider's width.
    Image* fill = nullptr;
    SceneObject* handle = nullptr;

    Slider() = default;
    Slider(float minValue, float maxValue, float value, bool wholeNumbers = false);
    Slider(const Slider&) = default;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    /// Changing the range or rounding re-clamps the value (and notifies if it moved).
    void setRange(float minValue, float maxValue);
    void setWholeNumbers(bool on);

    float value() const { return value_; }
    /// Clamps (and rounds for whole numbers), then notifies if the value changed.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    /// 0..1 across the range (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void onEnable() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerDrag(const PointerEvent& e) override;
    void remapReferences(const CloneMap& map) override;

private:
    float constrain(float v) const;
    void set(float v, bool notify);
    void fromPointer(const PointerEvent& e);
    void updateVisuals();

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

}  // namespace pf
