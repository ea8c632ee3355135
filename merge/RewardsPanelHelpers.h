// The reward panels' shared steps: closing the top panel, the no-ads tip and a table's typed view.
#pragma once

#include "screens/PanelManager.h"
#include "screens/UIManager.h"
#include "screens/UITips.h"

namespace {
inline void Pop() {
    screens::PanelManager::Instance()->PopPanel();
}

inline void NoAdTip() {
    if (screens::UIManager::uiTips) screens::UIManager::uiTips->PlayAnimation(screens::TipType::NoAds);
}

template <class T>
T* Table(engine::Object* o) {
    return dynamic_cast<T*>(o);
}
}  // namespace
