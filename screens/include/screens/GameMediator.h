#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/PlayerProxy.h"
#include "engine/Object.h"
#include "frame/mvc/Mediator.h"

namespace screens {

class KpGameView;

class GameMediator : public ZtCore::Mediator {
  public:
    static inline const std::string NAME = "GameMediator";
    GameMediator(std::string name, engine::GameObject* view);

    std::vector<std::string> ListNotificationInterests() const override { return {"ready"}; }
    void HandleNotification(const ZtCore::Notification& n) override;
    void showWinOrLose();

    // The mute switches of the settings box: each flips its flag and gives the new mask. The effects switch
    // is the stored sound switch; the music flag lasts for the run.
    Zt::Data::MuteType SwitchBgm() { return checkMuteFlag(Zt::Data::MuteType::BG); }
    Zt::Data::MuteType SwitchSound() { return checkMuteFlag(Zt::Data::MuteType::SoundEff); }
    // The mask the settings box starts from.
    static Zt::Data::MuteType CurrentMask();
    static void ResetMask();

  private:
    Zt::Data::MuteType checkMuteFlag(Zt::Data::MuteType flag);
    engine::Ref<KpGameView> kpGameView;
    std::shared_ptr<Zt::Data::PlayerProxy> pProxy;
};

}  // namespace screens
