// The older result panel of a battle match, with its win and loss rows.
#pragma once

#include "battle/BattleCoins.h"
#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/Connection.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
namespace screens {
class KpGameView;
}  // namespace screens

class WinOrLoseOfPractice : public engine::Component {
  public:
    // All the widget pointers here start null and own nothing; being plain pointers, they do not
    // turn null when their object is destroyed.
    engine::Text *preLevel = nullptr, *currLevel = nullptr, *nextLevel = nullptr, *curLevel_fail = nullptr;
    engine::Text *kill_coin_win = nullptr, *headShot_coin_win = nullptr, *hp_coin_win = nullptr,
                 *level_coin_win = nullptr, *allCoins_win = nullptr;
    // Matches the win rows one for one, four amounts and a total, so a new kind of coin needs a
    // row in both sets.
    engine::Text *kill_coin_fail = nullptr, *headShot_coin_fail = nullptr, *hp_coin_fail = nullptr,
                 *level_coin_fail = nullptr, *allCoins_fail = nullptr;
    engine::GameObject* failPanel = nullptr;
    engine::Button *btn_replay = nullptr, *btn_next = nullptr, *btn_main_fail = nullptr;
    screens::KpGameView* csView = nullptr;
    // Held by value, so this header needs the full BattleCoins definition, while the widget types
    // need only forward declarations.
    BattleCoins amounts;

    void Start() override;
    void showWinOrLose(const Zt::Data::PlayerShootParam& param);
    void OnPlay();
    void EnterMainPanel();

  private:
    engine::Connections listeners_;
};
