#pragma once
// Run-time lookups of the scene's objects by name. A lookup that misses gives
// null, which the caller handles, and logs one warning naming what is missing
// (once per name: a pool of copies asking for it does not flood the log).
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace pf {

/// The first active object of this name.
inline SceneObject* findOrWarn(const Scene& s, std::string_view name) {
    SceneObject* o = s.find(name);
    if (!o) Log::warningOnce("Missing object: " + std::string(name));
    return o;
}

/// The component T on the first active object of this name.
template <class T>
T* componentOrWarn(const Scene& s, std::string_view name) {
    SceneObject* o = findOrWarn(s, name);
    if (!o) return nullptr;
    T* c = o->getComponent<T>();
    if (!c) Log::warningOnce("Missing component on object: " + std::string(name));
    return c;
}

/// The direct child of this name.
inline SceneObject* childOrWarn(const SceneObject& parent, std::string_view name) {
    SceneObject* o = parent.findChild(name);
    if (!o) Log::warningOnce("Missing object: " + std::string(name) + " in " + parent.name());
    return o;
}

}  // namespace pf
