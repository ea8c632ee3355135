#include "devtools/DestoryTestManager.h"

#include "engine/GameObject.h"

namespace Zt::Test {

void DestoryTestManager::Start() {
    if (!pObj) return;
    engine::Destroy(&pObj->gameObject(), destroyDelay);
    // The call goes through the reference: once the object is gone, dereferencing it is refused.
    Invoke([this] { Call(); }, callDelay);
}

void DestoryTestManager::Call() {
    pObj->restoreTrans();
}

}  // namespace Zt::Test
