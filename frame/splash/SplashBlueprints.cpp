/*
 * Builds the login panel and the bare root panels in code, and registers the builders with
 * Resources under the paths they are loaded by. Register has to run before those paths are asked
 * for. The mediator comes in as a callback, which keeps this code free of it.
 */
#include "frame/splash/SplashBlueprints.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/splash/SplashView.h"

namespace SplashBlueprints {

namespace {
// The reference cast throws std::bad_cast for any other kind of transform, so the object must have
// been created with a RectTransform, as Child does.
engine::RectTransform& Rect(engine::GameObject& g) {
    return dynamic_cast<engine::RectTransform&>(g.transform());
}

engine::GameObject* Child(const char* name, engine::GameObject& parent, engine::Vector2 position,
                          engine::Vector2 size) {
    engine::GameObject* g = engine::GameObject::Create<engine::RectTransform>(name, &parent.transform());
    Rect(*g).setAnchoredPosition(position);
    Rect(*g).setSizeDelta(size);
    return g;
}

void LoginPanel(engine::GameObject& root, const std::function<void(engine::GameObject&)>& attachMediator) {
    root.UseTransform<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    engine::GameObject* background = Child("Background", root, {0, 0}, {1080, 1920});
    background->AddComponent<engine::Image>();
    engine::GameObject* loading = Child("Loading", root, {0, -600}, {200, 200});
    // With centred pivots this picture spans y -700 to -500 and the button -580 to -420. They
    // overlap, so the picture is kept out of hit testing.
    loading->AddComponent<engine::Image>()->raycastTarget = false;
    engine::GameObject* button = Child("LoginBtn", root, {0, -500}, {480, 160});
    button->AddComponent<engine::Image>();
    auto* btn = button->AddComponent<engine::Button>();
    engine::GameObject* enter = Child("Enter", *button, {0, 0}, {480, 160});
    auto* picture = enter->AddComponent<engine::Image>();
    // The picture covers the button exactly. Out of hit testing, it leaves the click to the
    // button's own image.
    picture->raycastTarget = false;
    // Stays hidden until SplashView::delayTakePlace enables it.
    picture->setEnabled(false);
    auto* view = root.AddComponent<SplashView>();
    view->btn = btn;
    view->enter = picture;
    view->goLoading = loading;
    // Comes last, so that the mediator finds the SplashView with its fields already set.
    if (attachMediator) attachMediator(root);
}

void Panel(engine::GameObject& root) {
    root.UseTransform<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    root.SetActive(false);  // shown by the screens that use it
}
}  // namespace

void Register(const std::function<void(engine::GameObject& panel)>& attachMediator) {
    // Both paths build the same panel. Each builder keeps its own copy of attachMediator, because
    // it runs after Register has returned.
    for (const char* path : {"UnPack/Dungeon/KpLoginPanel", "UnPack/DungeonPorTrait/KpLoginPanel"})
        engine::Resources::RegisterBlueprint(
            path, [attachMediator](engine::GameObject& root) { LoginPanel(root, attachMediator); });
    // The list comes from SplashView::PanelPaths, the same one InitQuitView loads from. Three
    // paths for each of the two versions make six registrations.
    for (bool horizontal : {false, true})
        for (const std::string& path : SplashView::PanelPaths(horizontal))
            engine::Resources::RegisterBlueprint(path, [](engine::GameObject& root) { Panel(root); });
}

}  // namespace SplashBlueprints
