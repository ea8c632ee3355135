#include "services/ContrastTest.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "frame/boot/Global.h"
#include "game/GameRandom.h"
#include "services/AdManager.h"

namespace tarnix {

const std::vector<ContrastTestItem>& ContrastTest::items() {
    static const std::vector<ContrastTestItem> table = {
        {6, "VERSION_IRONSOURCE", {5, 10, 13, 15, 21, 22}, 100}};
    return table;
}

std::string ContrastTest::CONTRAST_TEST_KEY() {
    return engine::Application::version() + "_contrast_test";
}

bool ContrastTest::ValidateGroupId(int groupId) {
    const auto& t = items();
    return std::any_of(t.begin(), t.end(), [&](const ContrastTestItem& i) { return i.id == groupId; });
}

int ContrastTest::RandomGroupId() {
    int r = GameRandom::Get().Range(0, 100);
    const auto& t = items();
    for (const auto& i : t) {
        r -= i.percent;
        if (r <= 0) return i.id;
    }
    return t.back().id;
}

std::string ContrastTest::GetGroupName(int id) {
    for (const auto& i : items())
        if (i.id == id) return i.name;
    throw engine::Exception("no test group " + std::to_string(id));
}

std::vector<int> ContrastTest::testGroupIds() {
    std::vector<int> out;
    for (const auto& i : items()) out.push_back(i.id);
    return out;
}

std::vector<std::string> ContrastTest::testGroupNames() {
    std::vector<std::string> out;
    for (const auto& i : items()) out.push_back(i.name);
    return out;
}

int ContrastTest::testGroupCount() {
    return static_cast<int>(items().size());
}

bool ContrastTest::Has(int meta) {
    return _applied && std::find(_metas.begin(), _metas.end(), meta) != _metas.end();
}

int ContrastTest::overrideConfigId() {
    if (!overwriteCfg()) return 0;
    if (Has(CONFIG_V1)) return 1;
    if (Has(CONFIG_V2)) return 2;
    if (Has(CONFIG_V3)) return 3;
    return 0;
}

void ContrastTest::Init1(int testGroupId) {
    _testGroupId = testGroupId;
    const ContrastTestItem* found = nullptr;
    for (const auto& i : items())
        if (i.id == testGroupId) found = &i;
    if (!found) {
        engine::Debug::LogError("Unknow constrast test group id:" + std::to_string(testGroupId));
        return;
    }
    _metas = found->metas;
    _applied = true;
    switches.isHorizontalVersion = Has(KP_HengTouchBtnShoot);
    Global::isOpenNewGuidance = Has(GUIDE);
    switches.isNewEvaluate = Has(NEW_REVIEW);
    switches.isNewVersion = !overwriteCfg();
    engine::Device::setOrientation(Has(KP_HengTouchBtnShoot) ? engine::ScreenOrientation::LandscapeLeft
                                                             : engine::ScreenOrientation::Portrait);
    switches.adEnable = Has(AD);
    AdManager::AdEnable = switches.adEnable;
    fixedSistance = Has(FIXED_RESISTANCE);
    noSistance = Has(NO_RESISTANCE);
    switches.isOpenBackPack = !Has(OVERWRITE_CFG);
    switches.isOpenPractical = Has(KP);
    switches.level1_PlayAD = Has(KP_PlayAD_Lv1);
}

namespace {
[[maybe_unused]] const bool resetRegistered = [] {
    engine::Application::OnReset(engine::ResetStage::Game, &ContrastTest::Reset);
    return true;
}();
}  // namespace

void ContrastTest::Reset() {
    _testGroupId = -1;
    _applied = false;
    _metas.clear();
    noSistance = fixedSistance = false;
    openKpGunSensitivity = 0;
    switches = Switches{};
}

}  // namespace tarnix
