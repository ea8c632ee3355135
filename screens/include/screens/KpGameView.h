#pragma once

#include <string>

#include "data/PlayerProxy.h"
#include "engine/Component.h"

namespace screens {

class GameMediator;

class KpGameView : public engine::Component {
  public:
    static inline const std::string MainPanelPath = "UIBlueprintMerge/ComposeGameController";
    static inline const std::string ResultPanelPath = "UIBlueprintMerge/BattleResultPanelMerge";
    // The coin result of a battle.
    static inline const std::string BattleResultPanelPath = "UnPack/PraBattleResultPanel";

    Zt::Data::PlayerShootParam mParam;
    GameMediator* mGameMediator = nullptr;
    // The level map's cards: only on the map face, so that the board's drags and presses never reach them.
    engine::Ref<engine::GameObject> levelMap;

    void registerMediator(GameMediator* m) { mGameMediator = m; }
    void ShowMainPanel();
    void showWinOrlose(const Zt::Data::PlayerProxy& proxy);
    // The result panel of the match just played, by its resource path; a panel that is not there is logged
    // and the main panel comes back instead.
    void OpenResultPanel(const std::string& path);
    void OnLevelEnter();
    void DoJobPractice(int stageId);
    void Awake() override;
    void OnDestroy() override;

    // The main screen's two faces: the merge board over the level map, or the level map alone. The board
    // stays alive while the map is in front (its income keeps running); it is only made invisible and let
    // through to the map's buttons. The choice lasts for the run, so a level played from the map comes back
    // to the map.
    void ShowBoard(bool shown);
    bool boardShown() const { return boardShown_; }
    engine::GameObject* mainPanel() const { return mainPanel_.get(); }
    static void ResetFace() { boardWanted_ = true; }

  private:
    engine::Ref<engine::GameObject> mainPanel_;
    bool boardShown_ = false;
    static inline bool boardWanted_ = true;
};

}  // namespace screens
