// The hooks of the target-range match.
#include "GameHookWiring.h"
#include "Wiring.h"
#include "devtools/GLDrawLines.h"
#include "engine/GameObject.h"
#include "frame/entity/MediatorPlug.h"
#include "frame/sound/SoundManager.h"
#include "match/QuitMediator.h"
#include "match/QuitView.h"
#include "match/Rec.h"
#include "match/RecMediator.h"

namespace host {

// Fills the match's two hooks and the frame's Quit and Rec mediator entries. Each is set by plain
// assignment, so a second call replaces them rather than adding more.
void AddMatchHooks(Services& s) {
    s.game.match.playScoreSound = [](Zt::Sound::SoundEnum sound) {
        // The manager is looked up at each sound rather than captured once; while there is none,
        // the sound is skipped.
        if (auto* sm = Zt::Sound::SoundManager::Instance()) sm->PlaySoundfx(sound, false);
    };
    s.game.match.touchTrail = [](engine::GameObject& camera) {
        // Looks for the component before adding one, so asking again for the same camera reuses
        // its lines.
        auto* lines = camera.GetComponent<GLDrawLines>();
        if (!lines) lines = camera.AddComponent<GLDrawLines>();
        engine::Ref<GLDrawLines> ref(lines);
        // The callbacks outlive this call, so each holds its own copy of ref and tests it before
        // use.
        return MatchHooks::TouchTrail{[ref](engine::Vector3 p) {
                                          if (ref) ref->addPoint(p);
                                      },
                                      [ref] {
                                          if (ref) ref->clearPoint();
                                      }};
    };
    s.frame.mediators[Zt::Entity::MediatorEnum::Quit] =
        [](const std::string&, engine::GameObject* view) -> std::shared_ptr<ZtCore::Mediator> {
        // The name passed in is ignored; the mediator takes its class's own NAME.
        return std::make_shared<QuitMediator>(QuitMediator::NAME, view);
    };
    s.frame.mediators[Zt::Entity::MediatorEnum::Rec] =
        [](const std::string&, engine::GameObject* view) -> std::shared_ptr<ZtCore::Mediator> {
        return std::make_shared<RecMediator>(RecMediator::NAME, view);
    };
}

}  // namespace host
