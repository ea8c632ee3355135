/*
 * Slides the menu's rects to their anchored origin at start and turns its two buttons into
 * requests to the KpGameView found above it in the hierarchy, one for the merge board and one for
 * the level map. The view is looked up again at each press, so it needn't be wired beforehand.
 */
#include "screens/GameMainMenu.h"

#include "engine/ComponentTypes.h"
#include "engine/Tweens.h"
#include "screens/KpGameView.h"
#include "screens/LiveCall.h"

namespace screens {

using LiveCall::Call;

void GameMainMenu::Start() {
    for (auto& r : ani_Rect) {
        if (!r) continue;
        engine::RectTransform* rt = r.get();
        engine::Tweens::To<engine::Vector3>([rt] { return rt->anchoredPosition3D(); },
                                            [rt](engine::Vector3 v) { rt->setAnchoredPosition3D(v); },
                                            engine::Vector3{0, 0, 0}, 0.3f, rt)
            .SetEase(engine::Ease::Linear);
    }
    if (btnBoard) listeners_ += btnBoard->onClick.AddListener(Call(this, &GameMainMenu::OnBoard));
    if (btnMap) listeners_ += btnMap->onClick.AddListener(Call(this, &GameMainMenu::OnMap));
}

// Starts at this object's own transform and climbs the parents, so the nearest KpGameView wins.
// Null comes back once the root is passed without a match, and a press then does nothing.
KpGameView* GameMainMenu::View() const {
    for (engine::Transform* t = &const_cast<GameMainMenu*>(this)->transform(); t; t = t->parent())
        if (auto* v = t->gameObject().GetComponent<KpGameView>()) return v;
    return nullptr;
}

void GameMainMenu::OnBoard() {
    if (KpGameView* v = View()) v->ShowBoard(true);
}

void GameMainMenu::OnMap() {
    if (KpGameView* v = View()) v->ShowBoard(false);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(GameMainMenu) {
    using namespace screens;
    engine::ComponentTypes::Define<GameMainMenu>("GameMainMenu")
        .Base<engine::Component>()
        .Field("ani_Rect", &GameMainMenu::ani_Rect)
        .Field("btnBoard", &GameMainMenu::btnBoard)
        .Field("btnMap", &GameMainMenu::btnMap);
}
