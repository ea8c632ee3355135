/*
 * Handles the two buttons of a store review prompt. Go opens the store page, Refuse records the
 * refusal, and both leave their result in SaveDataCom.
 */
#include "merge/CommentPanel.h"

#include <algorithm>
#include <string>

#include "PanelHelpers.h"
#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Device.h"
#include "merge/ComposeGameController.h"
#include "screens/PanelManager.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"

void CommentPanel::Start() {
    if (btn_refuse) listeners_ += btn_refuse->onClick.AddListener(Call(this, &CommentPanel::OnClickRefuse));
    if (btn_go) listeners_ += btn_go->onClick.AddListener(Call(this, &CommentPanel::OnClickGo));
}

void CommentPanel::Close() {
    screens::PanelManager::Instance()->PopPanel();
}

void CommentPanel::OnClickGo() {
    // The market scheme is handled by the store app on Android, which finds the page by the
    // application's identifier.
    const std::string page = "market://details?id=" + engine::Application::identifier();
    engine::Device::OpenURL(page);
    screens::Trace("EvaluationPanel: open " + page);
    // Set as soon as the page is requested; nothing waits for a review to be written.
    SaveDataCom::Instance().SetIsCoomentSuccess(true);
    Close();
}

void CommentPanel::OnClickRefuse() {
    SaveDataCom& s = SaveDataCom::Instance();
    int m = morlen::SaveManager::Instance()->playerConfig.maxLevel;
    const auto& levels = screens::UIManager::commentLevels;
    if (std::find(levels.begin(), levels.end(), m) != levels.end()) {
        s.SetCommentLevelIndex(s.CommentLevelIndex() + 1);
        // With four levels listed, an index going from 2 to 3 reaches the last entry and sets the
        // flag.
        if (s.CommentLevelIndex() >= static_cast<int>(levels.size()) - 1) {
            s.SetIsCoomentSuccess(true);
            Close();
        }
        return;
    }
    // On a level outside the list, the time of refusal is kept in Unix seconds.
    s.SetLastCommentTime(static_cast<double>(merge::UnixNow()));
    Close();
}

ENGINE_COMPONENT_TYPES(CommentPanel) {
    engine::ComponentTypes::Define<CommentPanel>("CommentPanel")
        .Base<screens::PanelBase>()
        .Field("btn_refuse", &CommentPanel::btn_refuse)
        .Field("btn_go", &CommentPanel::btn_go);
}
