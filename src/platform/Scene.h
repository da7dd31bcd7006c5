#pragma once
// The one scene: owns every object, in creation order, and the templates.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/SceneObject.h"

namespace pf {

class Engine;
class CloneMap;

class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }

    /// A new object in the hierarchy (a root when parent is nullptr), active.
    SceneObject& create(std::string name, SceneObject* parent = nullptr);
    /// A template: an object tree outside the hierarchy that is only copied.
    SceneObject& createTemplate(std::string name);
    /// Copies a template (or any object) with its children and components'
    /// values under parent. The copy keeps the source's own active flag; when
    /// it ends up active, its components are created and enabled at once.
    SceneObject& instantiate(const SceneObject& source, SceneObject* parent = nullptr);

    /// First object active in the hierarchy with this name, in creation order.
    SceneObject* find(std::string_view name) const;
    /// Every object active in the hierarchy with this tag, in creation order.
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    SceneObject* findWithTag(std::string_view tag) const;
    /// Any object with this name, active or not (scene building and tests).
    SceneObject* findAny(std::string_view name) const;

    const std::vector<SceneObject*>& roots() const { return roots_; }
    /// All hierarchy objects in creation order (templates excluded).
    const std::vector<SceneObject*>& objects() const { return ordered_; }
    std::size_t objectCount() const { return ordered_.size(); }

    /// Depth-first scene order of the hierarchy.
    std::vector<SceneObject*> sceneOrder() const;
    /// Bumped whenever an object moves to another parent or place among its
    /// siblings (what depth-first order depends on), so an order kept from
    /// an earlier frame can tell whether it still holds.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

private:
    friend class SceneObject;
    SceneObject& make(std::string name, bool isTemplate);
    SceneObject& copyTree(const SceneObject& src, SceneObject* parent, CloneMap& map,
                          std::vector<SceneObject*>& made);
    void indexName(SceneObject& o, const std::string& oldName);
    void indexTag(SceneObject& o, const std::string& oldTag);
    void addRoot(SceneObject& o);
    void removeRoot(SceneObject& o);

    Engine* engine_;
    std::vector<std::unique_ptr<SceneObject>> owned_;
    std::vector<SceneObject*> ordered_;
    std::vector<SceneObject*> roots_;
    std::unordered_map<std::string, std::vector<SceneObject*>> byName_;
    std::unordered_map<std::string, std::vector<SceneObject*>> byTag_;
    std::size_t nextSerial_ = 1;
    std::uint64_t hierarchyVersion_ = 0;
};

}  // namespace pf
