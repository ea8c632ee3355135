// A pressable widget: a release over it after a press on it, with no drag between, clicks it.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    UIEvent<> onClick;
    // The button's own image (its target graphic when that is an image).
    Image* image() const;

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
