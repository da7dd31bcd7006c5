#pragma once
// Null-safe helpers for scene references: a reference the scene left unset
// (nullptr) is a no-op, so a partial scene (tests, a trimmed layout) still
// runs. One helper each, used by every component instead of its own copy.
#include <string>
#include <utility>

#include "platform/SceneObject.h"
#include "platform/text/Text.h"

namespace pf {

/// Shows or hides an object that may be missing.
inline void setShown(SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

/// Sets the content of a text that may be missing.
inline void setText(Text* text, std::string content) {
    if (text) text->setText(std::move(content));
}

}  // namespace pf
