#include "screens/LoadingMediator.h"

#include <cmath>

namespace screens {

LoadingMediator::LoadingMediator(std::string name, engine::GameObject* v) : Mediator(std::move(name), v) {
    if (v) view = v->GetComponent<LoadingView>();
}

void LoadingMediator::HandleNotification(const ZtCore::Notification& n) {
    if (!view) return;
    if (n.Name() == "loading") {
        const std::string* body = n.BodyAs<std::string>();
        view->showLoadingView(body && *body == "mute", n.Type());
    } else if (n.Name() == "loadpro") {
        if (const float* v = n.BodyAs<float>()) view->reportProgress(*v);
    }
    // "loadmute" changes nothing: the overlay has no sound of its own.
}

}  // namespace screens
