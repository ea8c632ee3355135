#include "screens/ChallengeData.h"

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
#include "match/LevelStrip.h"
#include "match/RatingPrompts.h"
#include "screens/Panels.h"
#include "screens/Settings.h"
#include "screens/UIManager.h"

ENGINE_COMPONENT_TYPES(ChallengeData) {
    using namespace screens;
    engine::ComponentTypes::Define<ChallengeData>("ChallengeData")
        .Base<engine::Component>()
        .Field("constraintType", &ChallengeData::constraintType)
        .Field("ConstraintValue", &ChallengeData::ConstraintValue)
        .Field("CopperScore", &ChallengeData::CopperScore)
        .Field("SilverScore", &ChallengeData::SilverScore)
        .Field("GoldScore", &ChallengeData::GoldScore)
        .Field("DefaultPlayerPos", &ChallengeData::DefaultPlayerPos);
}
