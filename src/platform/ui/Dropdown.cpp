/*
 * Shows a caption for the selected option and, on a click, a list of rows under its own canvas.
 * The list objects are built on first opening, then refilled and switched on or off on later ones.
 * A row click goes through pick() to the value change and its handlers, while a click on the
 * blocker behind the rows only closes the list. The rows and blocker hold a raw pointer back to
 * their dropdown.
 */
#include "platform/ui/Dropdown.h"

#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiCanvas.h"

namespace pf {
namespace {

/// A row of the open list.
class DropdownRow : public ComponentOf<DropdownRow>, public PointerClickHandler {
public:
    Dropdown* owner = nullptr;
    int index = 0;
    void onPointerClick(const PointerEvent& e) override {
        if (owner && e.button == 0) owner->pick(index);
    }
    // The back pointer goes through the clone map, so that a cloned row can follow its cloned
    // dropdown.
    void remapReferences(const CloneMap& map) override { owner = map.fix(owner); }
};

/// The blocker under the open list: a click on it closes the list.
class DropdownBlocker : public ComponentOf<DropdownBlocker>, public PointerClickHandler {
public:
    Dropdown* owner = nullptr;
    void onPointerClick(const PointerEvent&) override {
        if (owner) owner->hide();
    }
    void remapReferences(const CloneMap& map) override { owner = map.fix(owner); }
};

constexpr float kBlockerSize = 1.0e6f;

}  // namespace

// The list, its rows and the open flag are not copied, because those objects belong to the
// original.
Dropdown::Dropdown(const Dropdown& o)
    : ComponentOf<Dropdown>(o),
      interactable(o.interactable),
      onValueChanged(o.onValueChanged),
      caption(o.caption),
      rowSprite(o.rowSprite),
      rowColor(o.rowColor),
      rowTextColor(o.rowTextColor),
      options_(o.options_),
      value_(o.value_) {}

// Sets the value directly, so onValueChanged does not run even if the selection moves to 0.
void Dropdown::clearOptions() {
    options_.clear();
    value_ = 0;
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& labels) {
    options_.insert(options_.end(), labels.begin(), labels.end());
    refreshShownValue();
}

void Dropdown::addOption(std::string label) {
    options_.push_back(std::move(label));
    refreshShownValue();
}

void Dropdown::set(int index, bool notify) {
    int last = options_.empty() ? 0 : static_cast<int>(options_.size()) - 1;
    // Clamps to the options: with three of them, 7 becomes 2 and -1 becomes 0. An empty list gives
    // 0.
    index = index < 0 ? 0 : (index > last ? last : index);
    // Compared after clamping, so an out-of-range request that lands on the current value changes
    // and notifies nothing.
    if (index == value_) return;
    value_ = index;
    refreshShownValue();
    if (notify) onValueChanged.invoke(value_);
}

void Dropdown::setValue(int index) { set(index, true); }
void Dropdown::setValueWithoutNotify(int index) { set(index, false); }

// Blanks the caption when the value has no option, as after clearOptions().
void Dropdown::refreshShownValue() {
    if (!caption) return;
    bool has = value_ >= 0 && value_ < static_cast<int>(options_.size());
    caption->setText(has ? options_[static_cast<std::size_t>(value_)] : std::string());
}

void Dropdown::onPointerClick(const PointerEvent& e) {
    if (!interactable || e.button != 0) return;
    if (open_)
        hide();
    else
        show();
}

void Dropdown::show() {
    if (open_ || !isActiveAndEnabled()) return;
    // Rows are filled while the list is still inactive, so it appears with current labels and
    // sizes.
    buildList();
    open_ = true;
    list_->setActive(true);
}

void Dropdown::hide() {
    if (!open_) return;
    open_ = false;
    if (list_) list_->setActive(false);
}

// Disabling also closes the list, so open_ is not left set for the next show().
void Dropdown::onDisable() { hide(); }

void Dropdown::pick(int index) {
    // Closes before the value changes, so handlers run with the list already hidden. Picking the
    // current value just closes it.
    hide();
    setValue(index);
}

void Dropdown::buildList() {
    Scene& scene = object().scene();
    // Built once and kept; the list starts inactive and show() switches it on.
    if (!list_) {
        list_ = &scene.create("Dropdown List", &object());
        list_->setActive(false);
        list_->addComponent<UiCanvas>(kListSortingOrder);
        list_->addComponent<RectArea>(Vec2{0, 0});
        SceneObject& blocker = scene.create("Blocker", list_);
        blocker.addComponent<RectArea>(Vec2{kBlockerSize, kBlockerSize});
        blocker.addComponent<Image>("", Color::clear());
        blocker.addComponent<DropdownBlocker>().owner = this;
    }
    const RectArea* own = object().getComponent<RectArea>();
    // Rows copy the dropdown's own size. Without a RectArea they use 160 x 30 centred on the
    // origin, so lo is (-80, -15).
    Vec2 size = own ? own->size() : Vec2{160, 30};
    Vec2 lo = own ? own->localMin() : Vec2{-size.x * 0.5f, -size.y * 0.5f};
    float fontSize = caption ? caption->fontSize : size.y * 0.6f;
    for (std::size_t i = 0; i < options_.size(); ++i) {
        // Rows are only ever appended at the end, so rows_[i] always carries index i and can be
        // reused for whatever option now stands there.
        if (i == rows_.size()) {
            SceneObject& row = scene.create("Item " + std::to_string(i), list_);
            row.addComponent<RectArea>(size);
            row.addComponent<Image>();
            auto& t = row.addComponent<Text>();
            t.hAlign = HAlign::Center;
            t.vAlign = VAlign::Middle;
            t.richText = false;
            auto& r = row.addComponent<DropdownRow>();
            r.owner = this;
            r.index = static_cast<int>(i);
            rows_.push_back(&row);
        }
        SceneObject& row = *rows_[i];
        row.setActive(true);
        row.getComponent<RectArea>()->sizeDelta = size;
        auto* img = row.getComponent<Image>();
        img->sprite = rowSprite;
        img->color = rowColor;
        auto* t = row.getComponent<Text>();
        t->setText(options_[i]);
        t->fontSize = fontSize;
        t->color = rowTextColor;
        // Rows stack downwards from the dropdown's lower edge: with lo.y = -15 and height 30, the
        // first two centres are at -30 and -60.
        float y = lo.y - (static_cast<float>(i) + 0.5f) * size.y;
        row.setLocalPosition({lo.x + size.x * 0.5f, y, 0});
    }
    // Rows left over from a longer option list are hidden rather than destroyed, ready for reuse.
    for (std::size_t i = options_.size(); i < rows_.size(); ++i) rows_[i]->setActive(false);
}

// Only the caption is remapped; the copy constructor took over the original's pointer.
void Dropdown::remapReferences(const CloneMap& map) { caption = map.fix(caption); }

}  // namespace pf
