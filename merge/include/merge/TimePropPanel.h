/*
 * Declares a panel that draws its offers from TimeItemPool rows and keeps three computed amounts
 * beside the objects that show them.
 */
#pragma once

#include <vector>

#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "merge/TimeItemPool.h"
#include "screens/PanelManager.h"

// Coins for diamonds in three sizes: 4, 24 and 48 hours of the board's income.
class TimePropPanel : public screens::PanelBase {
  public:
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Transform> PorpPool;
    std::vector<engine::Ref<engine::GameObject>> PoropList;
    // Plain pointer, null until something sets it.
    CompoundInterface::TimeItemPool* timeItemPool = nullptr;
    double total[3] = {0, 0, 0};
    int first = 0;

    void Start() override;
    void OnEnter() override;
    void SetInfo(int id, bool notFirst);
    void BuyItem(int row);
    void Close();

  private:
    void Amounts();
    // As a member, the connections last no longer than the panel.
    engine::Connections listeners_;
};
