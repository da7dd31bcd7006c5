#pragma once
// Groups the interface elements below it into one drawing layer. Elements are
// drawn by the sorting order of their nearest canvas (elements without one
// have order 0), then in hierarchy order: later is drawn on top and catches
// the pointer first.
#include "platform/Component.h"

namespace pf {

class UiCanvas : public ComponentOf<UiCanvas> {
public:
    int sortingOrder = 0;

    UiCanvas() = default;
    explicit UiCanvas(int order) : sortingOrder(order) {}
};

}  // namespace pf
