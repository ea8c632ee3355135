#include "data/PersistRoot.h"

#include "engine/Application.h"

namespace tarnix {

std::string PersistRoot::Path() {
    return provider ? provider() : engine::Application::persistentDataPath();
}

}  // namespace tarnix
