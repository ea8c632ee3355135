/*
 * Declares a panel offering two choices, each with its own button and click handler.
 */
#pragma once

#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "screens/PanelManager.h"

class CommentPanel : public screens::PanelBase {
  public:
    engine::Ref<engine::Button> btn_refuse, btn_go;
    void Start() override;
    void OnClickGo();
    void OnClickRefuse();

  private:
    void Close();
    engine::Connections listeners_;
};
