/*
 * Turns a test group id into game switches: a group carries a list of numbers, and a switch
 * depends on whether its number is in the applied group. Apply has to succeed before Has can
 * answer true. Init1 then copies the switches at once, while Init copies the first ones, waits for
 * the startup and copies the layout ones after it. Values are mirrored into statics of other
 * classes, so a change to a switch has to reach both places.
 */
#include "services/ContrastTest.h"

#include <algorithm>

#include "economy/KPAdManager.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "frame/boot/Global.h"
#include "game/GameRandom.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"

namespace tarnix {

const std::vector<ContrastTestItem>& ContrastTest::items() {
    static const std::vector<ContrastTestItem> table = {
        {6, "VERSION_IRONSOURCE", {5, 10, 13, 15, 21, 22}, 100}};
    return table;
}

std::string ContrastTest::CONTRAST_TEST_KEY() {
    // The app version is part of the key, so 1.2 gives 1.2_contrast_test and another version has
    // an entry of its own.
    return engine::Application::version() + "_contrast_test";
}

// Built-in groups come before added ones. Don't keep the pointer: a later AddGroup or Reset can
// invalidate one that points into the added groups.
const ContrastTestItem* ContrastTest::Find(int id) {
    for (const auto& i : items())
        if (i.id == id) return &i;
    for (const auto& i : _addedGroups)
        if (i.id == id) return &i;
    return nullptr;
}

bool ContrastTest::ValidateGroupId(int groupId) {
    return Find(groupId) != nullptr;
}

void ContrastTest::AddGroup(ContrastTestItem item) {
    // An added group has no share in the random draw, which walks only the built-in table; it is
    // reached by its id.
    item.percent = 0;
    if (Find(item.id)) {
        engine::Debug::LogError("ContrastTest: group " + std::to_string(item.id) + " is there already");
        return;
    }
    _addedGroups.push_back(std::move(item));
}

int ContrastTest::RandomGroupId() {
    int r = GameRandom::Get().Range(0, 100);
    const auto& t = items();
    for (const auto& i : t) {
        // Takes each share off the draw until nothing is left. With shares of 30 and 70, a draw of
        // 45 leaves 15 after the first and -55 after the second, so the second is chosen.
        r -= i.percent;
        if (r <= 0) return i.id;
    }
    // Takes whatever the shares leave over when they add up to less than the draw.
    return t.back().id;
}

std::string ContrastTest::GetGroupName(int id) {
    if (const ContrastTestItem* i = Find(id)) return i->name;
    // An unknown id throws here, where Find returns null; ValidateGroupId tells beforehand.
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
    // The first match wins when a group lists several of these; 0 stands for no override.
    if (Has(CONFIG_V1)) return 1;
    if (Has(CONFIG_V2)) return 2;
    if (Has(CONFIG_V3)) return 3;
    return 0;
}

namespace {
using screens::UIManager;

void SetOrientation(bool landscape) {
    engine::Device::setOrientation(landscape ? engine::ScreenOrientation::LandscapeLeft
                                             : engine::ScreenOrientation::Portrait);
}
}  // namespace

bool ContrastTest::Apply(int testGroupId) {
    _testGroupId = testGroupId;
    const ContrastTestItem* found = Find(testGroupId);
    if (!found) {
        engine::Debug::LogError("Unknow constrast test group id:" + std::to_string(testGroupId));
        return false;
    }
    // A copy, so the applied numbers do not depend on the group staying in its table.
    _metas = found->metas;
    _applied = true;
    return true;
}

void ContrastTest::CopyFirstSwitches() {
    Global::isOpenNewGuidance = Has(GUIDE);
    UIManager::isNewEvaluate = switches.isNewEvaluate = Has(NEW_REVIEW);
    UIManager::isNewVersion = switches.isNewVersion = !overwriteCfg();
}

void ContrastTest::CopyLayoutSwitches() {
    // Orientation and isHorizontalVersion below follow the same number, so the screen and the
    // layout agree.
    SetOrientation(Has(KP_HengTouchBtnShoot));
    switches.adEnable = Has(AD);
    AdManager::AdEnable = switches.adEnable;
    fixedSistance = Has(FIXED_RESISTANCE);
    noSistance = Has(NO_RESISTANCE);
    // The one inverted switch here: the backpack is open unless the group lists the number.
    UIManager::isOpenBackPack = switches.isOpenBackPack = !Has(OVERWRITE_CFG);
    UIManager::isOpenPractical = switches.isOpenPractical = Has(KP);
    UIManager::isHorizontalVersion = switches.isHorizontalVersion = Has(KP_HengTouchBtnShoot);
}

void ContrastTest::Init1(int testGroupId) {
    if (!Apply(testGroupId)) return;
    CopyFirstSwitches();
    CopyLayoutSwitches();
    morlen::KPAdManager::level1_PlayAD = switches.level1_PlayAD = Has(KP_PlayAD_Lv1);
}

engine::Routine ContrastTest::Init(int testGroupId) {
    if (!Apply(testGroupId)) co_return;
    CopyFirstSwitches();
    while (!Global::hasStartup) co_yield nullptr;
    CopyLayoutSwitches();
}

namespace {
// Runs during static initialization; the returned value only gives the constant something to be
// initialized with.
[[maybe_unused]] const bool resetRegistered = [] {
    engine::Application::OnReset(engine::ResetStage::Game, &ContrastTest::Reset);
    return true;
}();
}  // namespace

void ContrastTest::Reset() {
    _testGroupId = -1;
    _applied = false;
    _metas.clear();
    // Added groups go as well, so they have to be added again before their ids can be applied.
    _addedGroups.clear();
    noSistance = fixedSistance = false;
    openKpGunSensitivity = 0;
    switches = Switches{};
    morlen::KPAdManager::level1_PlayAD = false;
}

}  // namespace tarnix
