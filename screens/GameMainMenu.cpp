#include "screens/GameMainMenu.h"

#include <fmt/format.h>

#include "battle/BattleResults.h"
#include "battle/BattleRoomManager.h"
#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/loader/ResLoaderMgr.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "economy/PhysicalContrl.h"
#include "economy/Purchase.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "frame/fsm/FramerateController.h"
#include "frame/fsm/GamePlayFSM.h"
#include "frame/scene/HostAnimUtility.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundManager.h"
#include "match/RatingPrompts.h"
#include "match/ResultPanels.h"
#include "merge/ComposeGameController.h"
#include "merge/ComposeUIManager.h"
#include "screens/EnterViewPanel.h"
#include "screens/KpGameView.h"
#include "screens/LevelStart.h"
#include "screens/LiveCall.h"
#include "screens/MainScreenShared.h"
#include "screens/Panels.h"
#include "screens/Settings.h"
#include "screens/UIManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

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
