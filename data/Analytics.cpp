/*
 * Hands out the analytics service installed in DataHooks, or else a shared RecordingAnalytics that
 * is replaced at every data reset.
 */
#include "data/Analytics.h"

#include <memory>

#include "data/DataHooks.h"
#include "engine/Application.h"

namespace tarnix {

namespace {
// The stand-in while no analytics service is installed.
std::shared_ptr<RecordingAnalytics>& recording() {
    static std::shared_ptr<RecordingAnalytics> s = std::make_shared<RecordingAnalytics>();
    return s;
}
PlayerAnalytics* sink() {
    if (auto& installed = DataHooks::Get().analytics) return installed.get();
    return recording().get();
}
}  // namespace

PlayerAnalytics& Analytics::Get() {
    return *sink();
}
// Null when the installed service is of another type.
RecordingAnalytics* Analytics::Recording() {
    return dynamic_cast<RecordingAnalytics*>(sink());
}
// Swaps the recorder for an empty one, so references from Get must not be kept across a reset.
void Analytics::Reset() {
    recording() = std::make_shared<RecordingAnalytics>();
}

namespace {
[[maybe_unused]] const bool resetRegistered = [] {
    engine::Application::OnReset(engine::ResetStage::Data, &Analytics::Reset);
    return true;
}();
}  // namespace

}  // namespace tarnix
