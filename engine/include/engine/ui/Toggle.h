// An on / off widget; a click flips it. Toggles of one group keep at most one on.
#pragma once

#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;
    bool AnyTogglesOn() const;

  private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles_;
};

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    UIEvent<bool> onValueChanged;
    // The check mark, shown while on.
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* g);
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;

  private:
    void Set(bool on, bool notify);
    bool isOn_ = true;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
