#include "platform/ui/UiModule.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiCanvas.h"

namespace pf {
namespace {

int sortingOrderOf(const SceneObject* o) {
    for (; o; o = o->parent())
        if (const UiCanvas* c = o->getComponent<UiCanvas>()) return c->sortingOrder;
    return 0;
}

// The overlap of the rectangles of every enabled mask on the object and above
// it, in world units. False when no mask clips the object.
bool maskBounds(const SceneObject* o, Vec2& lo, Vec2& hi) {
    bool clipped = false;
    for (; o; o = o->parent()) {
        const RectMask* mask = o->getComponent<RectMask>();
        if (!mask || !mask->isEnabled()) continue;
        const RectArea* rect = o->getComponent<RectArea>();
        if (!rect) continue;
        Vec2 a{0, 0}, b{0, 0};
        const auto corners = rect->worldCorners();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 p = corners[i].xy();
            a = i == 0 ? p : Vec2{std::min(a.x, p.x), std::min(a.y, p.y)};
            b = i == 0 ? p : Vec2{std::max(b.x, p.x), std::max(b.y, p.y)};
        }
        if (!clipped) {
            lo = a;
            hi = b;
        } else {
            lo = {std::max(lo.x, a.x), std::max(lo.y, a.y)};
            hi = {std::min(hi.x, b.x), std::min(hi.y, b.y)};
        }
        clipped = true;
    }
    return clipped;
}

// Whether the element's rectangle reaches into lo..hi at all.
bool overlaps(const SceneObject* o, Vec2 lo, Vec2 hi) {
    if (hi.x <= lo.x || hi.y <= lo.y) return false;
    const RectArea* rect = o->getComponent<RectArea>();
    if (!rect) return true;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec3& c : rect->worldCorners()) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    // Text may run past its rectangle: only elements with an extent are culled.
    if (x1 <= x0 || y1 <= y0) return true;
    return x1 > lo.x && x0 < hi.x && y1 > lo.y && y0 < hi.y;
}

// Sibling indices from the root down: depth-first order compares these.
std::vector<int> hierarchyPath(const SceneObject* o) {
    std::vector<int> path;
    for (; o; o = o->parent()) path.push_back(o->siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// Runs f on every enabled component of the object (a copy of the list, since
// handlers may add components or switch the object off).
void deliver(SceneObject* target, const std::function<void(Component&)>& f) {
    if (!target || !target->activeInHierarchy()) return;
    std::vector<Component*> comps;
    comps.reserve(target->components().size());
    for (auto& c : target->components()) comps.push_back(c.get());
    for (Component* c : comps)
        if (c->isActiveAndEnabled()) f(*c);
}

void deliverClick(SceneObject* target, const PointerEvent& e) {
    deliver(target, [&](Component& c) {
        if (auto* h = dynamic_cast<PointerClickHandler*>(&c)) h->onPointerClick(e);
    });
}

void deliverDrag(SceneObject* target, const PointerEvent& e) {
    deliver(target, [&](Component& c) {
        if (auto* h = dynamic_cast<PointerDragHandler*>(&c)) h->onPointerDrag(e);
    });
}

}  // namespace

UiModule::~UiModule() = default;

UiModule* UiModule::current() { return Engine::exists() ? Engine::current().module<UiModule>() : nullptr; }

void UiModule::onComponentEnabled(Component& c, bool enabled) {
    // A canvas or mask added: orders or clipping below it change.
    if (dynamic_cast<UiCanvas*>(&c) || dynamic_cast<RectMask*>(&c)) listDirty_ = true;
    if (!dynamic_cast<Image*>(&c) && !dynamic_cast<Text*>(&c)) return;
    listDirty_ = true;
    if (enabled)
        elements_.insert(&c);
    else
        elements_.erase(&c);
}

namespace {
// Draw keys of many elements at once: each object's canvas order, hierarchy
// path and masks above it are found once and shared by its children, and
// sibling places come from one pass over each parent's children (a search
// per element is slow where a parent, or the scene's roots, hold thousands).
class HierarchyKeys {
public:
    struct Of {
        int sortingOrder = 0;
        const UiCanvas* canvas = nullptr;  ///< the canvas the order comes from
        int masks = -1;                    ///< the masks on it and above it (index into masks()), or none
        std::vector<int> path;
    };
    explicit HierarchyKeys(std::vector<std::vector<const SceneObject*>>& masks) : masks_(&masks) {}
    const Of& of(const SceneObject* o) {
        auto it = memo_.find(o);
        if (it != memo_.end()) return it->second;
        Of k;
        if (const SceneObject* p = o->parent()) {
            const Of& up = of(p);
            k.sortingOrder = up.sortingOrder;
            k.canvas = up.canvas;
            k.masks = up.masks;
            k.path = up.path;
        }
        if (const UiCanvas* c = o->getComponent<UiCanvas>()) {
            k.sortingOrder = c->sortingOrder;
            k.canvas = c;
        }
        if (o->getComponent<RectMask>()) {
            std::vector<const SceneObject*> chain;
            if (k.masks >= 0) chain = (*masks_)[static_cast<std::size_t>(k.masks)];
            chain.push_back(o);
            k.masks = static_cast<int>(masks_->size());
            masks_->push_back(std::move(chain));
        }
        k.path.push_back(siblingIndex(o));
        return memo_.emplace(o, std::move(k)).first->second;
    }

private:
    int siblingIndex(const SceneObject* o) {
        const SceneObject* p = o->parent();
        if (indexed_.insert(p).second) {
            const auto& sibs = p ? p->children() : o->scene().roots();
            for (std::size_t i = 0; i < sibs.size(); ++i) places_[sibs[i]] = static_cast<int>(i);
        }
        auto it = places_.find(o);
        return it == places_.end() ? -1 : it->second;
    }
    std::vector<std::vector<const SceneObject*>>* masks_;
    std::unordered_map<const SceneObject*, Of> memo_;
    std::unordered_map<const SceneObject*, int> places_;
    std::unordered_set<const SceneObject*> indexed_;
};
}  // namespace

void UiModule::orderElements() const {
    // The order of the last frame holds while no element came or went, no
    // object moved in the hierarchy and no canvas changed its order.
    if (!elements_.empty() && !listDirty_ &&
        (*elements_.begin())->object().scene().hierarchyVersion() == listHierarchy_) {
        bool holds = true;
        for (std::size_t i = 0; i < list_.size() && holds; ++i) {
            const UiDrawItem& it = list_[i];
            const Component* c = it.image ? static_cast<const Component*>(it.image) : it.text;
            holds = c->isActiveAndEnabled() &&
                    (listCanvases_[i] ? listCanvases_[i]->sortingOrder == it.sortingOrder : it.sortingOrder == 0);
        }
        if (holds) return;
    }
    struct Keyed {
        UiDrawItem item;
        const UiCanvas* canvas;
        int masks;
        const std::vector<int>* path;
        int kind;   // 0 image, 1 text
        int index;  // place among the object's components (two images on one object)
    };
    listMasks_.clear();
    HierarchyKeys keys(listMasks_);
    std::vector<Keyed> keyed;
    keyed.reserve(elements_.size());
    for (Component* c : elements_) {
        if (!c->isActiveAndEnabled()) continue;
        Keyed k;
        k.item.object = &c->object();
        if (auto* img = dynamic_cast<const Image*>(c)) {
            k.item.image = img;
            k.kind = 0;
        } else {
            k.item.text = dynamic_cast<const Text*>(c);
            k.kind = 1;
        }
        const auto& comps = k.item.object->components();
        k.index = 0;
        while (k.index < static_cast<int>(comps.size()) && comps[static_cast<std::size_t>(k.index)].get() != c) ++k.index;
        const HierarchyKeys::Of& of = keys.of(k.item.object);
        k.item.sortingOrder = of.sortingOrder;
        k.canvas = of.canvas;
        k.masks = of.masks;
        k.path = &of.path;
        keyed.push_back(k);
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.item.sortingOrder != b.item.sortingOrder) return a.item.sortingOrder < b.item.sortingOrder;
        if (*a.path != *b.path) return *a.path < *b.path;
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.index < b.index;
    });
    list_.clear();
    listCanvases_.clear();
    listMaskOf_.clear();
    for (auto& k : keyed) {
        list_.push_back(k.item);
        listCanvases_.push_back(k.canvas);
        listMaskOf_.push_back(k.masks);
    }
    listDirty_ = elements_.empty();
    if (!elements_.empty()) listHierarchy_ = (*elements_.begin())->object().scene().hierarchyVersion();
}

std::vector<UiDrawItem> UiModule::drawList() const {
    orderElements();
    // Masks move with what they belong to (a view scrolled): their bounds
    // are found every frame, once per set of masks.
    struct Bounds {
        bool clipped = false;
        Vec2 lo{0, 0}, hi{0, 0};
    };
    std::vector<Bounds> bounds(listMasks_.size());
    for (std::size_t m = 0; m < listMasks_.size(); ++m)
        bounds[m].clipped = !listMasks_[m].empty() && maskBounds(listMasks_[m].back(), bounds[m].lo, bounds[m].hi);
    std::vector<UiDrawItem> out;
    out.reserve(list_.size());
    for (std::size_t i = 0; i < list_.size(); ++i) {
        UiDrawItem item = list_[i];
        if (listMaskOf_[i] >= 0) {
            const Bounds& b = bounds[static_cast<std::size_t>(listMaskOf_[i])];
            item.clipped = b.clipped;
            item.clipMin = b.lo;
            item.clipMax = b.hi;
            if (item.clipped && !overlaps(item.object, item.clipMin, item.clipMax)) continue;
        }
        out.push_back(item);
    }
    return out;
}

SceneObject* UiModule::hitTest(Vec2 world) const {
    // The topmost target under the point is the one drawn last among those hit:
    // compare draw keys of the hits only instead of sorting every element
    // (this runs every frame while a finger is down).
    struct Key {
        int sortingOrder;
        std::vector<int> path;
        int kind;
        int index;
        bool operator<(const Key& o) const {
            if (sortingOrder != o.sortingOrder) return sortingOrder < o.sortingOrder;
            if (path != o.path) return path < o.path;
            if (kind != o.kind) return kind < o.kind;
            return index < o.index;
        }
    };
    SceneObject* best = nullptr;
    Key bestKey{};
    for (Component* c : elements_) {
        if (!c->isActiveAndEnabled()) continue;
        const auto* img = dynamic_cast<const Image*>(c);
        const auto* txt = img ? nullptr : dynamic_cast<const Text*>(c);
        if (!(img ? img->raycastTarget : (txt && txt->raycastTarget))) continue;
        SceneObject* o = &c->object();
        const RectArea* r = o->getComponent<RectArea>();
        if (!r || !r->containsWorldPoint(world)) continue;
        Vec2 lo, hi;
        if (maskBounds(o, lo, hi) && !(world.x >= lo.x && world.x <= hi.x && world.y >= lo.y && world.y <= hi.y))
            continue;
        const auto& comps = o->components();
        int index = 0;
        while (index < static_cast<int>(comps.size()) && comps[static_cast<std::size_t>(index)].get() != c) ++index;
        Key k{sortingOrderOf(o), hierarchyPath(o), img ? 0 : 1, index};
        if (!best || bestKey < k) {
            best = o;
            bestKey = std::move(k);
        }
    }
    return best;
}

Vec3 UiModule::screenToWorld(Vec2 screen) {
    if (Camera* cam = Camera::main()) return cam->screenToWorld(Vec3{screen.x, screen.y, 0});
    return Vec3{screen.x, screen.y, 0};
}

PointerEvent UiModule::makeEvent(Vec2 screen, int button, bool touch, int id, SceneObject* target,
                                 SceneObject* pressTarget) const {
    PointerEvent e;
    e.screenPosition = screen;
    e.worldPosition = screenToWorld(screen);
    e.button = button;
    e.touch = touch;
    e.pointerId = id;
    e.target = target;
    e.pressTarget = pressTarget;
    return e;
}

void UiModule::moveTo(PointerState& s, SceneObject* target, const PointerEvent& base) {
    if (s.hovered == target) return;
    SceneObject* old = s.hovered;
    s.hovered = target;
    PointerEvent e = base;
    e.target = old;
    deliver(old, [&](Component& c) { c.onPointerExit(e); });
    e.target = target;
    deliver(target, [&](Component& c) { c.onPointerEnter(e); });
}

void UiModule::beginFrame() {
    if (Input::touchCount() > 0 || !touches_.empty())
        processTouches();
    else
        processMouse();
}

void UiModule::processMouse() {
    Vec2 screen = Input::pointerPosition();
    Vec2 world = screenToWorld(screen).xy();
    SceneObject* target = hitTest(world);
    moveTo(mouse_, target, makeEvent(screen, 0, false, -1, target, nullptr));
    for (int b = 0; b < 3; ++b) {
        if (Input::mousePressed(b)) {
            mouse_.pressed[static_cast<std::size_t>(b)] = target;
            PointerEvent e = makeEvent(screen, b, false, -1, target, target);
            deliver(target, [&](Component& c) { c.onPointerDown(e); });
        } else if (Input::mouseHeld(b) && mouse_.pressed[static_cast<std::size_t>(b)]) {
            SceneObject* press = mouse_.pressed[static_cast<std::size_t>(b)];
            deliverDrag(press, makeEvent(screen, b, false, -1, target, press));
        }
        if (Input::mouseReleased(b)) {
            SceneObject* press = mouse_.pressed[static_cast<std::size_t>(b)];
            mouse_.pressed[static_cast<std::size_t>(b)] = nullptr;
            if (!press) continue;
            PointerEvent e = makeEvent(screen, b, false, -1, target, press);
            deliver(press, [&](Component& c) { c.onPointerUp(e); });
            // The element may have moved or switched off in its up handler.
            SceneObject* now = hitTest(world);
            if (now == press) deliverClick(press, e);
        }
    }
}

void UiModule::processTouches() {
    for (auto& [id, s] : touches_) s.seen = false;
    const int n = Input::touchCount();
    for (int i = 0; i < n; ++i) {
        Touch t = Input::touch(i);
        Vec2 world = screenToWorld(t.position).xy();
        SceneObject* target = hitTest(world);
        bool known = touches_.count(t.id) != 0;
        PointerState& s = touches_[t.id];
        s.seen = true;
        if (!known) {
            // A new finger: enter, then press (also when it lifts in the same frame).
            moveTo(s, target, makeEvent(t.position, 0, true, t.id, target, nullptr));
            s.pressed[0] = target;
            PointerEvent e = makeEvent(t.position, 0, true, t.id, target, target);
            deliver(target, [&](Component& c) { c.onPointerDown(e); });
        } else if (t.phase != Touch::Phase::Ended) {
            moveTo(s, target, makeEvent(t.position, 0, true, t.id, target, s.pressed[0]));
            if (s.pressed[0]) deliverDrag(s.pressed[0], makeEvent(t.position, 0, true, t.id, target, s.pressed[0]));
        }
        if (t.phase == Touch::Phase::Ended) {
            if (known) moveTo(s, target, makeEvent(t.position, 0, true, t.id, target, s.pressed[0]));
            SceneObject* press = s.pressed[0];
            s.pressed[0] = nullptr;
            PointerEvent e = makeEvent(t.position, 0, true, t.id, target, press);
            if (press) {
                deliver(press, [&](Component& c) { c.onPointerUp(e); });
                if (hitTest(world) == press) deliverClick(press, e);
            }
            moveTo(s, nullptr, e);
            s.seen = false;  // forget it below
        }
    }
    // Fingers that are gone (lifted, or dropped without an end) leave their element.
    for (auto it = touches_.begin(); it != touches_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        if (it->second.hovered) moveTo(it->second, nullptr, makeEvent({}, 0, true, it->first, nullptr, nullptr));
        it = touches_.erase(it);
    }
}

}  // namespace pf
