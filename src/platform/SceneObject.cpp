/*
 * Implements the tree links, activation and flat transforms of scene objects. Only local values
 * are stored; world values are worked out on demand by walking up parent_. Transform setters end
 * in touchTransform, which marks the whole subtree as changed. Changes of activation go through
 * propagateActive, which updates flags first and collects what flipped, so the engine is told
 * afterwards with the tree already in its final state.
 */
#include "platform/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace pf {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

// Applies the child first and this placement second. A parent with scale 2 at x 10 and a child at
// x 3 give tx = 2 * 3 + 10 = 16.
Placement Placement::then(const Placement& ch) const {
    Placement r;
    r.a = a * ch.a + b * ch.c;
    r.b = a * ch.b + b * ch.d;
    r.c = c * ch.a + d * ch.c;
    r.d = c * ch.b + d * ch.d;
    r.tx = a * ch.tx + b * ch.ty + tx;
    r.ty = c * ch.tx + d * ch.ty + ty;
    r.tz = tz + ch.tz * sz;
    r.sz = sz * ch.sz;
    return r;
}

Placement Placement::inverse() const {
    Placement r;
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) {
        // A collapsed parent (scale 0): nothing maps back; keep the offset only.
        r.a = r.d = 1;
        r.b = r.c = 0;
        r.tx = -tx;
        r.ty = -ty;
    } else {
        float inv = 1.0f / det;
        r.a = d * inv;
        r.b = -b * inv;
        r.c = -c * inv;
        r.d = a * inv;
        // Undoes the offset in the inverted axes. For scale 2 and tx 10, r.a is 0.5 and r.tx is
        // -5, so 16 maps back to 0.5 * 16 - 5 = 3.
        r.tx = -(r.a * tx + r.b * ty);
        r.ty = -(r.c * tx + r.d * ty);
    }
    r.sz = std::fabs(sz) < 1e-12f ? 1 : 1 / sz;
    r.tz = -tz * r.sz;
    return r;
}

SceneObject::SceneObject(Scene& scene, std::string name, bool isTemplate)
    : scene_(&scene), name_(std::move(name)), template_(isTemplate) {}

// Defined here because destroying components_ needs the complete Component type, which the header
// only declares.
SceneObject::~SceneObject() = default;

void SceneObject::setName(std::string n) {
    if (n == name_) return;
    std::string old = std::move(name_);
    name_ = std::move(n);
    // The index still lists the object under the old name, so that name is passed along for its
    // removal. Templates were never indexed.
    if (!template_) scene_->indexName(*this, old);
}

void SceneObject::setTag(std::string t) {
    if (t == tag_) return;
    std::string old = std::move(tag_);
    tag_ = std::move(t);
    if (!template_) scene_->indexTag(*this, old);
}

void SceneObject::setLayer(int l) {
    layer_ = l;
    if (watcher_) watcher_->objectChanged();
}

// Visits the whole subtree but collects only objects whose state flips, parents before children. A
// child with activeSelf_ off stays out of the list when its parent is switched.
void SceneObject::propagateActive(bool parentActive, std::vector<SceneObject*>& changed) {
    bool now = !template_ && parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        changed.push_back(this);
    }
    for (auto* ch : children_) ch->propagateActive(now, changed);
}

void SceneObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // The flag is still stored on a template, because copyTree hands it to the copies.
    if (template_) return;
    std::vector<SceneObject*> changed;
    propagateActive(parent_ ? parent_->activeInHierarchy_ : true, changed);
    if (changed.empty()) return;
    Engine& e = scene_->engine();
    if (!e.started()) return;  // the scene start creates what is active then
    if (on)
        e.objectsActivated(changed);
    else
        e.objectsDeactivated(changed);
}

SceneObject* SceneObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Gives -1 for a template without a parent, as it is in no sibling list.
int SceneObject::siblingIndex() const {
    const auto& sibs = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(sibs.begin(), sibs.end(), this);
    return it == sibs.end() ? -1 : static_cast<int>(it - sibs.begin());
}

void SceneObject::setSiblingIndex(int index) {
    auto& sibs = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(sibs.begin(), sibs.end(), this);
    if (it == sibs.end()) return;
    sibs.erase(it);
    // Clamped after the erase, so the size counts only the other siblings. Moving A in A, B, C to
    // place 5 clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(sibs.size()));
    sibs.insert(sibs.begin() + index, this);
    ++scene_->hierarchyVersion_;
}

// Relies on the clamp to turn a huge index into the last place.
void SceneObject::setAsLastSibling() { setSiblingIndex(1 << 30); }

// An object is not its own descendant, which is why setParent tests for itself separately.
bool SceneObject::isDescendantOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

void SceneObject::setParent(SceneObject* np, bool keepWorld) {
    if (np == parent_) return;
    if (np == this || (np && np->isDescendantOf(this))) return;  // would make a cycle
    // World values are computed through parent_, so they must be read before the link changes.
    Placement world = worldPlacement();
    float worldRot = worldRotation();
    Vec3 worldScale = lossyScale();
    if (parent_) {
        auto& sibs = parent_->children_;
        sibs.erase(std::remove(sibs.begin(), sibs.end(), this), sibs.end());
    } else if (!template_) {
        scene_->removeRoot(*this);
    }
    parent_ = np;
    ++scene_->hierarchyVersion_;
    if (np)
        np->children_.push_back(this);
    else if (!template_)
        scene_->addRoot(*this);
    if (keepWorld) {
        Placement pw = np ? np->worldPlacement() : Placement{};
        Placement inv = pw.inverse();
        Vec2 lp = inv.apply({world.tx, world.ty});
        // Depth is handled apart from the flat inverse. Where the new parent's depth scale is near
        // zero, the plain difference is kept instead of dividing.
        localPosition_ = {lp.x, lp.y, (world.tz - pw.tz) * (std::fabs(pw.sz) < 1e-12f ? 1 : 1 / pw.sz)};
        localEuler_.z = worldRot - (np ? np->worldRotation() : 0.0f);
        Vec3 ps = np ? np->lossyScale() : Vec3{1, 1, 1};
        // A parent scale near zero cannot be divided out, so that axis takes the world scale as
        // its local scale.
        auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    // Needed with or without keepWorld, since the chain of parents has changed for the whole
    // subtree.
    touchTransform();
    std::vector<SceneObject*> changed;
    bool wasActive = activeInHierarchy_;
    propagateActive(np ? np->activeInHierarchy_ : !template_, changed);
    if (!changed.empty() && scene_->engine().started()) {
        if (activeInHierarchy_ && !wasActive)
            scene_->engine().objectsActivated(changed);
        else if (!activeInHierarchy_ && wasActive)
            scene_->engine().objectsDeactivated(changed);
    }
}

SceneObject* SceneObject::findChild(std::string_view n) const {
    for (auto* ch : children_)
        if (ch->name_ == n) return ch;
    return nullptr;
}

// Empty parts are skipped, so "a//b" and "/a/b" both mean "a/b", and an empty path returns this
// object. A missing part ends the search with nullptr.
SceneObject* SceneObject::findPath(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        if (!part.empty()) {
            cur = cur->findChild(part);
            if (!cur) return nullptr;
        }
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<SceneObject*>(cur);
}

// An empty text matches every child.
std::vector<SceneObject*> SceneObject::childrenNameContains(std::string_view text) const {
    std::vector<SceneObject*> out;
    for (auto* ch : children_)
        if (ch->name_.find(text) != std::string::npos) out.push_back(ch);
    return out;
}

// Descendants get a new version and a watcher call too, because their world placement depends on
// this object. The cost grows with the size of the subtree.
void SceneObject::touchTransform() {
    ++transformVersion_;
    if (watcher_) watcher_->objectChanged();
    for (auto* ch : children_) ch->touchTransform();
}

void SceneObject::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touchTransform();
}
void SceneObject::setLocalEuler(Vec3 e) {
    localEuler_ = e;
    touchTransform();
}
void SceneObject::setLocalRotation(float deg) {
    localEuler_.z = deg;
    touchTransform();
}
void SceneObject::setLocalScale(Vec3 s) {
    localScale_ = s;
    touchTransform();
}

Placement SceneObject::localPlacement() const {
    float rz = localEuler_.z * kDegToRad;
    float cz = std::cos(rz), sn = std::sin(rz);
    // Half turns about x or y mirror the flat picture.
    float mx = std::cos(localEuler_.y * kDegToRad);
    // Other angles narrow the picture by their cosine: 60 degrees about y halves the width, 180
    // gives -1 and flips it.
    float my = std::cos(localEuler_.x * kDegToRad);
    float sx = localScale_.x * mx, sy = localScale_.y * my;
    Placement p;
    // Scale first, then rotation. At 90 degrees with scale 1 this gives a = 0, b = -1, c = 1, d =
    // 0, so (1, 0) turns to (0, 1).
    p.a = cz * sx;
    p.b = -sn * sy;
    p.c = sn * sx;
    p.d = cz * sy;
    p.tx = localPosition_.x;
    p.ty = localPosition_.y;
    p.tz = localPosition_.z;
    p.sz = localScale_.z;
    return p;
}

Placement SceneObject::worldPlacement() const {
    Placement p = localPlacement();
    // Goes from the object up to the root, putting each ancestor's placement around the result so
    // far. Nothing is cached, so deep objects cost more.
    for (const SceneObject* q = parent_; q; q = q->parent_) p = q->localPlacement().then(p);
    return p;
}

Vec3 SceneObject::worldPosition() const {
    if (!parent_) return localPosition_;
    Placement p = worldPlacement();
    return {p.tx, p.ty, p.tz};
}

void SceneObject::setWorldPosition(Vec3 w) {
    if (!parent_) {
        setLocalPosition(w);
        return;
    }
    Placement pw = parent_->worldPlacement();
    // The local position is the world point seen through the parent's inverse, so the object's own
    // rotation and scale play no part.
    Vec2 lp = pw.inverse().apply({w.x, w.y});
    float z = std::fabs(pw.sz) < 1e-12f ? w.z - pw.tz : (w.z - pw.tz) / pw.sz;
    setLocalPosition({lp.x, lp.y, z});
}

// A plain sum of z angles: it is not wrapped to 360 and takes no account of mirroring by x or y
// turns.
float SceneObject::worldRotation() const {
    float r = 0;
    for (const SceneObject* q = this; q; q = q->parent_) r += q->localEuler_.z;
    return r;
}

// Multiplies axis by axis and ignores rotation. A child turned 90 degrees under a parent scaled
// (2, 1) still reports the 2 on x.
Vec3 SceneObject::lossyScale() const {
    Vec3 s = localScale_;
    for (const SceneObject* q = parent_; q; q = q->parent_) {
        s.x *= q->localScale_.x;
        s.y *= q->localScale_.y;
        s.z *= q->localScale_.z;
    }
    return s;
}

void SceneObject::attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    // Taken before the move, which leaves c empty.
    Component& ref = *c;
    components_.push_back(std::move(c));
    // Components on a template are not announced; instantiate announces those of the copies.
    if (!template_) scene_->engine().componentAttached(ref);
}

}  // namespace pf
