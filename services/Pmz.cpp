#include "services/Pmz.h"

#include "engine/Debug.h"

namespace tarnix {

void Pmz::Init() {
    if (initialized_) return;
    initialized_ = true;
    engine::Debug::Log("Pmz Init");
}

}  // namespace tarnix
