#include "Scenes.h"

#include "devtools/GameVideoReceiver.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "frame/FrameComponentTypes.h"
#include "merge/MergeComponentTypes.h"
#include "screens/ScreenComponentTypes.h"
#include "shooting/ShootingComponentTypes.h"

namespace host {

void RegisterScenes() {
    // The files name the frame's components too: keep their registrations linked.
    Zt::Framework::LinkComponentTypes();
    shooting::LinkComponentTypes();
    screens::LinkComponentTypes();
    devtools::LinkComponentTypes();
    merge::LinkComponentTypes();
    // The built-in data holds the shipped blueprint and scene files; a bad one is reported and left out.
    auto report = engine::Blueprints::LoadFolder(engine::Application::streamingAssetsPath());
    if (report.failed > 0)
        engine::Debug::LogError("Blueprint files: " + std::to_string(report.failed) + " could not be loaded");
}

}  // namespace host
