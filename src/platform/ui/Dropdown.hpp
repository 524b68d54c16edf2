// A drop-down selector: a caption showing the chosen option, and a list opened by a
// click with one entry per option (copies of an item template holding a Label and a
// Button); picking an entry chooses it and closes the list. Scenes set the options and
// bind onValueChanged; game code sets the value with or without raising the change.
#pragma once

#include <string>
#include <vector>

#include "platform/core/PressAction.hpp"
#include "platform/ui/Selectable.hpp"

namespace lirabelle {

class Label;

class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    int value = 0;
    Label* captionText = nullptr;
    GameObject* listTemplate = nullptr;  // the list panel, hidden while closed
    GameObject* itemTemplate = nullptr;  // one entry, under the list's content
    PressAction onValueChanged;

    void setValue(int v);
    void setValueWithoutNotify(int v);
    // The user's pick from the open list: sets the value (raising the change) and closes.
    void choose(int index);
    void show();
    void hide();
    bool isOpen() const { return open_; }
    // The entries of the open list, in option order.
    const std::vector<GameObject*>& items() const { return items_; }
    void refreshShownValue();

    void onPointerClick(const PointerEventData&) override;
    void awake() override;
    // A press anywhere but on the drop-down or its open list closes the list.
    void update() override;
    void start() override { awake(); }

private:
    void set(int v, bool notify);
    bool open_ = false;
    std::vector<GameObject*> items_;
};

}  // namespace lirabelle
