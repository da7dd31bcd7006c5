#pragma once
// A dropdown list: a caption showing the chosen option and, when clicked, an
// open list of rows below it that the pointer picks from. The open list is
// drawn above every other canvas and a transparent full-screen blocker under
// it closes the list when the pointer clicks elsewhere.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace pf {

class SceneObject;
class Text;

class Dropdown : public ComponentOf<Dropdown>, public PointerClickHandler {
public:
    /// Sorting order of the open list's canvas: above everything else.
    static constexpr int kListSortingOrder = 30000;

    bool interactable = true;
    /// Runs with the new index when the value changes by the pointer or setValue.
    UiEvent<int> onValueChanged;
    /// The text that shows the chosen option (optional).
    Text* caption = nullptr;
    /// Looks of the open list's rows.
    std::string rowSprite;
    Color rowColor{0.16f, 0.17f, 0.22f, 1};
    Color rowTextColor = Color::white();

    Dropdown() = default;
    Dropdown(const Dropdown& o);

    const std::vector<std::string>& options() const { return options_; }
    /// Removes every option; the value goes back to 0 without notifying.
    void clearOptions();
    void addOptions(const std::vector<std::string>& labels);
    void addOption(std::string label);

    int value() const { return value_; }
    /// Clamps to the options, then notifies if the value changed.
    void setValue(int index);
    void setValueWithoutNotify(int index);
    /// Writes the chosen option's label into the caption.
    void refreshShownValue();

    bool isOpen() const { return open_; }
    void show();
    void hide();

    void onPointerClick(const PointerEvent& e) override;
    void onDisable() override;
    void remapReferences(const CloneMap& map) override;

    /// Called by the open list: a row was picked.
    void pick(int index);

private:
    void set(int index, bool notify);
    void buildList();

    std::vector<std::string> options_;
    int value_ = 0;
    bool open_ = false;
    SceneObject* list_ = nullptr;
    std::vector<SceneObject*> rows_;
};

}  // namespace pf
