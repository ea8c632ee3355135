#include "screens/ScreenHooks.h"

#include "config/loader/ResLoaderMgr.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace screens {

ScreenHooks& ScreenHooks::Get() {
    static ScreenHooks hooks;
    return hooks;
}

void ScreenHooks::Reset() {
    Get() = ScreenHooks();
}

void Trace(const std::string& line) {
    if (auto& t = ScreenHooks::Get().trace) t(line);
}

engine::GameObject* OpenPanel(const std::string& path, engine::Transform* parent) {
    auto* bp = Zt::Loader::ResLoaderMgr::Instance()->Load<engine::Blueprint>(path, "", 5);
    if (!bp) {
        Trace(path + ": missing");
        return nullptr;
    }
    engine::GameObject* g = engine::Instantiate(bp, parent);
    Trace(path + ": open");
    return g;
}

}  // namespace screens
