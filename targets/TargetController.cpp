#include "targets/TargetController.h"

#include <map>
#include <string>

#include "engine/Application.h"

namespace tarnix {

int TargetController::GetScore(const engine::Collider* collider) const {
    for (const auto& e : entities)
        if (collider && e.collider.get() == collider) return e.score;
    return 0;
}

bool TargetController::HoldsCollider(const engine::Collider* collider) const {
    for (const auto& e : entities)
        if (collider && e.collider.get() == collider) return true;
    return false;
}

void TargetController::ActivateCollider(bool enable) {
    if (!enable && (TcType == ObstacleType::Woman || TcType == ObstacleType::KPMonster)) return;
    ActiveCollider(enable);
}

void TargetController::ActiveCollider(bool flag) {
    for (auto& e : entities)
        if (e.collider) e.collider->setEnabled(flag);
}

void TargetController::DestoryDelay(float sec, std::function<void()> callback) {
    _destoryCD = sec;
    _customCallback = std::move(callback);
    destoryTimerEnable = true;
}

void TargetController::OnSpeedChanged(float animSpeedRatio, float preTime, float delayTime) {
    if (animSpeedRatio == 0) return;  // a paused target keeps its countdown as it is
    float p = preTime - delayTime;
    if (p >= _destoryCD)
        _destoryCD = _destoryCD / animSpeedRatio;
    else
        _destoryCD = p / animSpeedRatio + (_destoryCD - p);
}

void TargetController::FixedUpdate() {
    StepCountdown(engine::Time::fixedDeltaTime());
}

void TargetController::StepCountdown(float dt) {
    if (!destoryTimerEnable) return;
    _destoryCD -= dt;
    if (_destoryCD >= 0) return;
    // Taken out first: a callback may start the countdown again.
    auto custom = std::move(_customCallback);
    _customCallback = nullptr;
    _destoryCD = FLT_MAX;
    destoryTimerEnable = false;
    if (custom) custom();
    if (OnAutoDestory) OnAutoDestory();
}

std::vector<engine::Collider*> TargetController::colliderRefs() const {
    std::vector<engine::Collider*> out;
    for (const auto& e : entities) out.push_back(e.collider.get());
    return out;
}

void TargetController::setColliderRefs(std::vector<engine::Collider*> refs) {
    entities.resize(refs.size());
    for (std::size_t i = 0; i < refs.size(); ++i) entities[i].collider = refs[i];
}

std::vector<int> TargetController::colliderScores() const {
    std::vector<int> out;
    for (const auto& e : entities) out.push_back(e.score);
    return out;
}

void TargetController::setColliderScores(std::vector<int> scores) {
    if (entities.size() < scores.size()) entities.resize(scores.size());
    for (std::size_t i = 0; i < scores.size(); ++i) entities[i].score = scores[i];
}

}  // namespace tarnix

namespace {

const std::map<std::string, int>& TargetTypes() {
    static const std::map<std::string, int> table = {
        {"anim_Butterfly", 1},
        {"anim_Butterfly_backup", 1},
        {"anim_spider2", 2},
        {"barrel", 3},
        {"bottle1", 4},
        {"bottle1_rope1", 4},
        {"bottle1_rope2", 4},
        {"bottle1_rope3", 4},
        {"bottle1_rope4", 4},
        {"bottle_rotate", 4},
        {"hang_target", 4},
        {"dummy", 5},
        {"dummy_rope", 5},
        {"dummynew", 5},
        {"quadcopter_dummy", 5},
        {"dummy_1", 6},
        {"dummy_2", 6},
        {"dummy_3", 6},
        {"dummy_4", 6},
        {"dummy_5", 6},
        {"dummy_6", 6},
        {"dummy_7", 6},
        {"dummy_8", 6},
        {"dummy_9", 6},
        {"dummy_10", 6},
        {"dummy_plank2", 6},
        {"dummy_plank", 7},
        {"dummy_rail", 7},
        {"fruit_apple", 8},
        {"fruit_carambola", 8},
        {"fruit_dragon", 8},
        {"fruit_pumpkin", 8},
        {"fruit_watermelon", 8},
        {"Hangingtarget", 9},
        {"Hangingtarget_broken", 9},
        {"Hangingtarget_broken_S", 9},
        {"parachute", 10},
        {"quadcopter_circle", 10},
        {"quadcopter_circle_scale", 10},
        {"stand_circle", 10},
        {"stand_circle_broken", 10},
        {"target_barrel", 10},
        {"target_barrel_double", 10},
        {"target_barrel_rope", 10},
        {"target_barrel_rope3", 10},
        {"target_circle", 10},
        {"target_circle_mover3", 10},
        {"target_circle_pivot_up", 10},
        {"target_circle_rope", 10},
        {"target_circle_rope1", 10},
        {"target_circle_rope2", 10},
        {"target_circle_rope3", 10},
        {"plate1_rope1", 11},
        {"plate_1", 11},
        {"plate_2", 11},
        {"plate_3", 11},
        {"pole_windmill_M", 12},
        {"pole_windmill_S", 12},
        {"target_small", 12},
        {"target_small_pole1", 12},
        {"target_small_rope1", 12},
        {"target_wheel", 12},
        {"target_dummy", 13},
        {"target_dummy_backup", 13},
        {"target_dummy_body", 13},
        {"target_dummy_head", 13},
        {"Vase", 14},
        {"Vase_1", 14},
        {"Vase_2", 14},
        {"Robot@1", 15},
        {"RollDroid", 16},
        {"RollDroid_fly", 16},
        {"balloon_red", 17},
        {"airplane_anio", -1},
        {"airplane", -1},
        {"ammobox", -1},
        {"animnode", -1},
        {"car_road", -1},
        {"car", -1},
        {"carnew", -1},
        {"cart_push", -1},
        {"cart_skids", -1},
        {"cement_ducts", -1},
        {"cmsdistancesign@30", -1},
        {"cmsdistancesign@50", -1},
        {"cmsdistancesign@70", -1},
        {"cmsdistancesign@90", -1},
        {"cmsdistancesign@110", -1},
        {"cmsdistancesign@130", -1},
        {"concrete_support", -1},
        {"concrete_supportnew", -1},
        {"container_lift 1", -1},
        {"container_lift", -1},
        {"container_wheel_1", -1},
        {"container_wheel", -1},
        {"container", -1},
        {"Crosspuppet_01", -1},
        {"Crosspuppet_02@CriticalDamage", -1},
        {"forklift", -1},
        {"hang_target_backup", -1},
        {"iron_beam", -1},
        {"mover2", -1},
        {"mover3", -1},
        {"obstacle_cardbord", -1},
        {"obstacle_wooden_f", -1},
        {"obstacle_wooden_f1", -1},
        {"obstacle_wooden_f2", -1},
        {"obstacle_wooden_f3", -1},
        {"obstacle_wooden", -1},
        {"obstacle1", -1},
        {"platform_rail3", -1},
        {"platform", -1},
        {"pole_balance", -1},
        {"pole_horizontal", -1},
        {"pole_horizontal2", -1},
        {"pole_horizontal3", -1},
        {"pole_rack", -1},
        {"pole_rack2", -1},
        {"pole_rack3", -1},
        {"pole_rail3", -1},
        {"pole_rail3new", -1},
        {"pole_rectangle", -1},
        {"pole_rectangle2", -1},
        {"pole_single", -1},
        {"pole_snake", -1},
        {"pole_swing", -1},
        {"pole_t", -1},
        {"pole_t2", -1},
        {"pole_triangle", -1},
        {"pole_windmill_L", -1},
        {"pole_windmill", -1},
        {"quadcopter", -1},
        {"railbeam", -1},
        {"railcar_endwise", -1},
        {"railcar", -1},
        {"railplatform", -1},
        {"railpole_endwise", -1},
        {"railpole", -1},
        {"railvan", -1},
        {"railway_endwise", -1},
        {"railway_endwise2", -1},
        {"railway_transverse", -1},
        {"roadblock_1", -1},
        {"roadblock_c", -1},
        {"roadblock", -1},
        {"shelf", -1},
        {"stand_stop", -1},
        {"stone", -1},
        {"stoneroadblocks", -1},
        {"Stoneroadblocks", -1},
        {"table", -1},
        {"target_dummy_base", -1},
        {"target_stop_plank", -1},
        {"target_stop_plank2", -1},
        {"target_stop_rope", -1},
        {"target_stop_rope1", -1},
        {"target_stop_rope2", -1},
        {"target_stop_small_pole1", -1},
        {"target_stop", -1},
        {"target_wellcover_rope1", -1},
        {"tower", -1},
        {"trashcan", -1},
        {"trashcan2", -1},
        {"truck", -1},
        {"turntable", -1},
        {"u_support", -1},
        {"vehicle", -1},
        {"well_cover", -1},
        {"Wireroll", -1},
        {"wood_shelf", -1},
        {"zhijia", -1},
    };
    return table;
}

}  // namespace

int TargetTypeManager::KindOf(const std::string& name) {
    auto it = TargetTypes().find(name);
    return it == TargetTypes().end() ? 0 : it->second;
}

int TargetTypeManager::Count() {
    return static_cast<int>(TargetTypes().size());
}
