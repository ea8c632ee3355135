/*
 * Keeps a loading flag that other code reads through IsLoading but cannot set directly.
 */
#pragma once

#include "engine/Component.h"

class AdLoadUICtrl : public engine::Component {
  public:
    engine::Ref<engine::GameObject> goAdPoint;
    engine::Ref<engine::GameObject> goLoadPoint;

    bool IsLoading() const { return loading_; }
    void OnLoading();
    void OnCancelLoad();

  private:
    bool loading_ = false;
};
