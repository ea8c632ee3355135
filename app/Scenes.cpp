#include "Scenes.h"

#include "battle/BattleComponentTypes.h"
#include "devtools/DevToolsComponentTypes.h"
#include "devtools/GameVideoReceiver.h"
#include "economy/EconomyComponentTypes.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "frame/FrameComponentTypes.h"
#include "match/MatchComponentTypes.h"
#include "merge/MergeComponentTypes.h"
#include "screens/ScreenComponentTypes.h"
#include "shooting/ShootingComponentTypes.h"

namespace host {

void RegisterScenes() {
    // The files name the frame's components too: keep their registrations linked.
    Zt::Framework::LinkComponentTypes();
    shooting::LinkComponentTypes();
    screens::LinkComponentTypes();
    match::LinkComponentTypes();
    devtools::LinkComponentTypes();
    merge::LinkComponentTypes();
    economy::LinkComponentTypes();
    battle::LinkComponentTypes();
    // The built-in data holds the shipped blueprint and scene files. Blueprints are parsed at their first
    // load, so the start does not pay for every screen and field; a bad one is reported then (the content
    // test parses them all at build time).
    auto report = engine::Blueprints::LoadFolder(engine::Application::streamingAssetsPath(),
                                                 engine::Blueprints::Parsing::OnFirstLoad);
    if (report.failed > 0)
        engine::Debug::LogError("Blueprint files: " + std::to_string(report.failed) + " could not be loaded");
}

}  // namespace host
