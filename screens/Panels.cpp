/*
 * Opens panels from blueprint paths and passes trace lines to one shared sink. Until SetTrace
 * installs a function, or after it installs an empty one, Trace drops its lines. OpenPanel returns
 * null when the blueprint does not load.
 */
#include "screens/Panels.h"

#include "config/loader/ResLoaderMgr.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace screens {

namespace {
TraceFn& Transcript() {
    static TraceFn fn;
    return fn;
}
}  // namespace

void SetTrace(TraceFn trace) {
    Transcript() = std::move(trace);
}

void Trace(const std::string& line) {
    if (auto& t = Transcript()) t(line);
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
