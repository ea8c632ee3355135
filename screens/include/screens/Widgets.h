// Small widgets the screens place on their objects: the coin burst that flies icons to a counter, and the
// touch listeners that turn pointer events on a widget into the screens' callbacks.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace screens {

class GameEnterCtrl;

struct FlyIconData {
    engine::Ref<engine::GameObject> data;
    engine::Vector3 endPos, startPos, downPos;
    bool flyDownComplete = false, flyUpComplete = false;
    engine::Ref<engine::Image> mImage;
    float flyTime = 0;
    float speedDown = 0, speedUp = 0;
};

class FlyIconAnim : public engine::Component {
  public:
    float Count = 10;
    engine::Ref<engine::GameObject> ImgClone;
    engine::Ref<engine::Transform> posStart, posEnd;
    bool IsUpdate = false, isInit = false, isArrived = false;
    std::vector<FlyIconData> DataList;
    float offsetX = 0.08f, offsetY = 0.1f, downPosX = 0.01f, downPosY = 0.01f;
    float speedDownRatio = 1, speedUpRatio = 1.2f, alphaSpeed = 1.5f;
    float curTime = 0;
    std::function<void()> ItemCall;
    std::function<void()> Complete;

    void Play();
    void OnReset();
    void Update() override;

  private:
    bool AllArrived() const;
};

// Pointer callbacks with the listener's object and the event.
class EventListener : public engine::Component,
                      public engine::IPointerClickHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::ISelectHandler,
                      public engine::IUpdateSelectedHandler,
                      public engine::IDragHandler,
                      public engine::IBeginDragHandler,
                      public engine::IEndDragHandler {
  public:
    using Pointer = std::function<void(engine::GameObject&, engine::PointerEventData&)>;
    using Base = std::function<void(engine::GameObject&, engine::BaseEventData&)>;
    Pointer onClick, onUp, onDown, onEnter, onExit;
    Base onSelect, onUpdateSelect, onDrag, onDragBegin, onDragEnd;

    // The object's listener, added when it has none.
    static EventListener* Get(engine::GameObject& g);

    void OnPointerClick(engine::PointerEventData& e) override { Call(onClick, e); }
    void OnPointerDown(engine::PointerEventData& e) override { Call(onDown, e); }
    void OnPointerUp(engine::PointerEventData& e) override { Call(onUp, e); }
    void OnPointerEnter(engine::PointerEventData& e) override { Call(onEnter, e); }
    void OnPointerExit(engine::PointerEventData& e) override { Call(onExit, e); }
    void OnSelect(engine::BaseEventData& e) override { Call(onSelect, e); }
    void OnUpdateSelected(engine::BaseEventData& e) override { Call(onUpdateSelect, e); }
    void OnDrag(engine::PointerEventData& e) override { Call(onDrag, e); }
    void OnBeginDrag(engine::PointerEventData& e) override { Call(onDragBegin, e); }
    void OnEndDrag(engine::PointerEventData& e) override { Call(onDragEnd, e); }

  private:
    template <class F, class E>
    void Call(F& f, E& e) {
        if (f) f(gameObject(), e);
    }
};

}  // namespace screens

namespace morlen {

// Click, press and release as events with the listener's object.
class UIEventListener : public engine::Component,
                        public engine::IPointerClickHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
  public:
    engine::Event<engine::GameObject&> OnClick, OnPressDown, OnPressUp;

    static UIEventListener* Get(engine::GameObject& g);

    void OnPointerClick(engine::PointerEventData&) override { OnClick.Invoke(gameObject()); }
    void OnPointerDown(engine::PointerEventData&) override { OnPressDown.Invoke(gameObject()); }
    void OnPointerUp(engine::PointerEventData&) override { OnPressUp.Invoke(gameObject()); }
};

}  // namespace morlen

namespace screens {

class BtnEnterEvent : public engine::Component {
  public:
    engine::Ref<GameEnterCtrl> gameEnterCtrl;
    void OnBtnEnter();
};

// Shows an object while the widget is pressed.
class ButtonTouchHandler : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
  public:
    engine::Ref<engine::GameObject> go;
    void OnPointerDown(engine::PointerEventData&) override {
        if (go) go->SetActive(true);
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (go) go->SetActive(false);
    }
};

// The reward box clip's event relay.
class AnimationEvent : public engine::Component, public engine::AnimationEventReceiver {
  public:
    AnimationEvent();
    void OnOpenRewardBox();
};

}  // namespace screens
