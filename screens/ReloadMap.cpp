/*
 * Brings the main screen back by opening its root panel and then sending the "ready" notification.
 * It reads no map data and keeps no state of its own, so the rest of the work lies with the panel
 * and with whoever observes the notification.
 */
#include "screens/ReloadMap.h"

#include <fmt/format.h>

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
#include "merge/ComposeGameController.h"
#include "merge/ComposeUIManager.h"
#include "screens/EnterViewPanel.h"
#include "screens/LevelStart.h"
#include "screens/MainScreenShared.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace screens {

using mainscreen::kRoot;

void ReloadMap() {
    OpenPanel(kRoot);
    // The result of OpenPanel is not looked at, so "ready" goes out whether or not a panel came
    // up.
    ZtCore::HostFacade::Instance().SendNotification("ready");
}

}  // namespace screens
