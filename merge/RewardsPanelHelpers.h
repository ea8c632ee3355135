// The reward panels' shared steps: closing the top panel and a table's typed view.
#pragma once

#include "screens/PanelManager.h"

namespace {
inline void Pop() {
    screens::PanelManager::Instance()->PopPanel();
}

template <class T>
T* Table(engine::Object* o) {
    return dynamic_cast<T*>(o);
}
}  // namespace
