/*
 * Builds the object tree and keeps the name and tag indexes that answer lookups over it. New
 * objects come out of make, which owns and numbers them; create or copyTree then link them into
 * the tree. Activation comes last: propagateActive settles the flags, and the engine hears the
 * result only once it has started. SceneObject reports renames and retags through indexName and
 * indexTag, which keep the lists in creation order.
 */
#include "platform/Scene.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Engine.h"

namespace pf {

namespace {
// Must match the default of SceneObject::tag_, since objects with this tag are kept out of byTag_.
const std::string kUntagged = "Untagged";
}

Scene::Scene(Engine& engine) : engine_(&engine) {}
Scene::~Scene() = default;

// Templates are owned and numbered too, but stay out of ordered_ and byName_, so no lookup by name
// returns one.
SceneObject& Scene::make(std::string name, bool isTemplate) {
    owned_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), isTemplate)));
    SceneObject& o = *owned_.back();
    o.serial_ = nextSerial_++;
    if (!isTemplate) {
        ordered_.push_back(&o);
        byName_[o.name_].push_back(&o);
    }
    return o;
}

SceneObject& Scene::create(std::string name, SceneObject* parent) {
    // A child of a template becomes a template itself, so the whole tree under it stays inactive.
    SceneObject& o = make(std::move(name), parent && parent->isTemplate());
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    } else {
        roots_.push_back(&o);
    }
    std::vector<SceneObject*> changed;
    o.propagateActive(parent ? parent->activeInHierarchy_ : true, changed);
    if (!changed.empty() && engine_->started()) engine_->objectsActivated(changed);
    return o;
}

SceneObject& Scene::createTemplate(std::string name) { return make(std::move(name), true); }

SceneObject& Scene::copyTree(const SceneObject& src, SceneObject* parent, CloneMap& map,
                             std::vector<SceneObject*>& made) {
    SceneObject& o = make(src.name_, false);
    // Recorded for objects as well as components, so remapReferences can later swap pointers to
    // either.
    map.add(&src, &o);
    o.tag_ = src.tag_;
    // tag_ is written directly, so setTag never runs and the index is filled here. Appending keeps
    // the order, as a new object has the highest serial so far.
    if (o.tag_ != kUntagged) byTag_[o.tag_].push_back(&o);
    o.layer_ = src.layer_;
    o.activeSelf_ = src.activeSelf_;
    o.localPosition_ = src.localPosition_;
    o.localEuler_ = src.localEuler_;
    o.localScale_ = src.localScale_;
    o.parent_ = parent;
    if (parent) parent->children_.push_back(&o);
    made.push_back(&o);
    for (auto& c : src.components_) {
        auto copy = c->clone();
        map.add(c.get(), copy.get());
        copy->object_ = &o;
        o.components_.push_back(std::move(copy));
    }
    for (auto* ch : src.children_) copyTree(*ch, &o, map, made);
    return o;
}

SceneObject& Scene::instantiate(const SceneObject& source, SceneObject* parent) {
    CloneMap map;
    std::vector<SceneObject*> made;
    // The copy stays without a parent until it is complete. Copying an object under itself
    // therefore does not grow the child list that copyTree is walking.
    SceneObject& root = copyTree(source, nullptr, map, made);
    // Needs the finished map: a component may refer to an object copied after it. The engine is
    // told of the components only in the next pass, when their references already point into the
    // copy.
    for (auto* o : made)
        for (auto& c : o->components_) c->remapReferences(map);
    for (auto* o : made)
        for (auto& c : o->components_) engine_->componentAttached(*c);
    // Place the copy; templates are copied with their own local values.
    root.parent_ = parent;
    if (parent)
        parent->children_.push_back(&root);
    else
        roots_.push_back(&root);
    std::vector<SceneObject*> changed;
    root.propagateActive(parent ? parent->activeInHierarchy_ : true, changed);
    if (!changed.empty() && engine_->started()) engine_->objectsActivated(changed);
    return root;
}

SceneObject* Scene::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    if (it == byName_.end()) return nullptr;
    for (auto* o : it->second)
        if (o->activeInHierarchy_) return o;
    return nullptr;
}

SceneObject* Scene::findAny(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    // A list can be empty because indexName leaves the old name's entry in place after the last
    // object gives it up.
    if (it == byName_.end() || it->second.empty()) return nullptr;
    return it->second.front();
}

// Asking for "Untagged" gives an empty list, because such objects are not indexed.
std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end()) return out;
    for (auto* o : it->second)
        if (o->activeInHierarchy_) out.push_back(o);
    return out;
}

SceneObject* Scene::findWithTag(std::string_view tag) const {
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end()) return nullptr;
    for (auto* o : it->second)
        if (o->activeInHierarchy_) return o;
    return nullptr;
}

namespace {
void walk(SceneObject* o, std::vector<SceneObject*>& out) {
    out.push_back(o);
    for (auto* ch : o->children()) walk(ch, out);
}
// Keeps an index list in creation order after an insert.
void insertSorted(std::vector<SceneObject*>& v, SceneObject* o) {
    // The list must already be sorted by serial. With serials 2, 5, 9 and an object of serial 7,
    // lower_bound stops at 9 and the object goes in before it.
    auto pos = std::lower_bound(v.begin(), v.end(), o,
                                [](SceneObject* a, SceneObject* b) { return a->serial() < b->serial(); });
    v.insert(pos, o);
}
}  // namespace

std::vector<SceneObject*> Scene::sceneOrder() const {
    std::vector<SceneObject*> out;
    out.reserve(ordered_.size());
    for (auto* r : roots_) walk(r, out);
    return out;
}

// Expects o.name_ to hold the new name already. The sorted insert matters because a renamed object
// may be older than those that had the name before, and find returns the first active one.
void Scene::indexName(SceneObject& o, const std::string& oldName) {
    auto& v = byName_[oldName];
    v.erase(std::remove(v.begin(), v.end(), &o), v.end());
    insertSorted(byName_[o.name_], &o);
}

void Scene::indexTag(SceneObject& o, const std::string& oldTag) {
    // Untagged objects are the many; nobody looks them up by tag.
    if (oldTag != kUntagged) {
        auto& v = byTag_[oldTag];
        v.erase(std::remove(v.begin(), v.end(), &o), v.end());
    }
    if (o.tag_ != kUntagged) insertSorted(byTag_[o.tag_], &o);
}

void Scene::addRoot(SceneObject& o) { roots_.push_back(&o); }
void Scene::removeRoot(SceneObject& o) { roots_.erase(std::remove(roots_.begin(), roots_.end(), &o), roots_.end()); }

}  // namespace pf
