/*
 * Paints a strip of level nodes from the result of MaxLevel and the game's design data. Start runs
 * Fill, which passes both to ProgressStrip together with the number of transforms, then draws the
 * number, colours, scale and icon of each returned entry. Entries and transforms are paired by
 * index, so the order of mTrans decides where a level appears. The registration at the end names
 * the transforms and sprites that Fill reads.
 */
#include "screens/LevelProgressInfo.h"

#include <fmt/format.h>

#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/loader/ResLoaderMgr.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "data/PlayerProxy.h"
#include "data/SaveManager.h"
#include "economy/CurrencyAniCtrl.h"
#include "economy/GivingWeaponsPanel.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "frame/boot/Global.h"
#include "frame/sound/ComAudio.h"
#include "frame/sound/SoundManager.h"
#include "match/EvaluateController.h"
#include "match/EvaluationPanel.h"
#include "match/LevelStrip.h"
#include "screens/LevelMapShared.h"
#include "screens/Panels.h"
#include "screens/SettingPanel.h"
#include "screens/SettingView.h"
#include "screens/ToEvaluate.h"
#include "screens/UIManager.h"

namespace screens {

using levelmap::MaxLevel;

void LevelProgressInfo::Start() {
    if (!mTrans.empty()) Fill();
}

// Marks are only added here: no branch shrinks a node again or hides its icon, so the nodes are
// expected to arrive in their plain state.
void LevelProgressInfo::Fill() {
    const int m = MaxLevel();
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto nodes = ProgressStrip(m, static_cast<int>(mTrans.size()), design.get());
    std::string line;
    // Both sizes bound the index, as the strip's length is not assumed to match mTrans.
    for (std::size_t i = 0; i < nodes.size() && i < mTrans.size(); ++i) {
        const ProgressNode& n = nodes[i];
        engine::Transform* node = mTrans[i].get();
        if (!node) continue;
        // Expected layout: child 0 holds the background image, its own first child the number, and
        // child 1 the icon. Missing pieces are skipped one by one.
        engine::Transform* imageNode = node->childCount() > 0 ? node->GetChild(0) : nullptr;
        auto* image = imageNode ? imageNode->gameObject().GetComponent<engine::Image>() : nullptr;
        auto* number = imageNode && imageNode->childCount() > 0
                           ? imageNode->GetChild(0)->gameObject().GetComponent<engine::Text>()
                           : nullptr;
        if (image) image->setColor({1, 1, 1, 1});
        if (number) {
            number->setText(std::to_string(n.level));
            if (n.grey) number->setColor({0.6941f, 0.6941f, 0.6941f, 1});
        }
        // Runs after the grey step so that the current level's dark text colour wins if both flags
        // are set.
        if (n.current) {
            node->setLocalScale({1.45f, 1.45f, 1.45f});
            if (image) image->setSprite(bgCurSprite.get());
            if (number) number->setColor({0.2941f, 0.1411f, 0.0392f, 1});
        }
        if (!n.icon.empty() && node->childCount() > 1) {
            engine::Transform* iconNode = node->GetChild(1);
            iconNode->gameObject().SetActive(true);
            if (auto* icon = iconNode->gameObject().GetComponent<engine::Image>()) {
                // Any icon name other than "boss" or "gold" gets the firepower sprite, so a new
                // name needs its own case.
                icon->setSprite(n.icon == "boss"   ? bossImg.get()
                                : n.icon == "gold" ? goldImg.get()
                                                   : unlimitedFirepowerImg.get());
                icon->SetNativeSize();
            }
        }
        // Builds one trace entry per painted node, for example "4 [5] 6(boss)" when 5 is current.
        line += (i ? " " : "") + (n.current ? "[" + std::to_string(n.level) + "]" : std::to_string(n.level)) +
                (n.icon.empty() ? "" : "(" + n.icon + ")");
    }
    Trace("level map: progress " + line);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(LevelProgressInfo) {
    using namespace screens;
    engine::ComponentTypes::Define<LevelProgressInfo>("LevelProgressInfo")
        .Base<engine::Component>()
        .Field("mTrans", &LevelProgressInfo::mTrans)
        .Field("bossImg", &LevelProgressInfo::bossImg)
        .Field("goldImg", &LevelProgressInfo::goldImg)
        .Field("unlimitedFirepowerImg", &LevelProgressInfo::unlimitedFirepowerImg)
        .Field("bgCurSprite", &LevelProgressInfo::bgCurSprite);
}
