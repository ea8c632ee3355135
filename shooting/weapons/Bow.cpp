#include "shooting/weapons/Bow.h"

#include <cmath>
#include <exception>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "frame/scene/HostUtils.h"
#include "shooting/arrows/ArrowObject.h"

engine::Animation* Bow::animNode() const {
    engine::Transform* n = HostUtils::FindChild(&transform(), "anim_node");
    return n ? n->gameObject().GetComponent<engine::Animation>() : nullptr;
}

float Bow::GetTotalFlightTime(engine::Vector3 start, engine::Vector3 dest, float velocity) {
    if (std::fabs(velocity) < 1e-6f) return std::numeric_limits<float>::infinity();
    return (dest - start).magnitude() / velocity;
}

void BowLoader::loadAsync(engine::Transform* root, std::function<void(engine::GameObject*)> OnLoaded) {
    if (asset_file_path.empty()) return;
    EquipLoader::loadAsync(root, std::move(OnLoaded));
}

std::string BowLoader::LoadErrorText() const {
    return "Android Load Bow AssetBundle Error.asset_file_path" + asset_file_path + ";" +
           (asset_names.empty() ? std::string("asset_names = null") : "asset_names = " + asset_names.front());
}

engine::GameObject* BowLoader::loadSync(engine::Transform* root) {
    if (asset_file_path.empty()) return nullptr;
    try {
        return EquipLoader::loadSync(root);
    } catch (const std::exception&) {
        engine::Debug::LogError(LoadErrorText());
        return nullptr;
    }
}

void RotateBow::Update() {
    transform().Rotate(engine::Vector3::up(), speed * engine::Time::deltaTime());
}

ENGINE_COMPONENT_TYPES(Bow) {
    using engine::ComponentTypes;
    ComponentTypes::Define<Bow>("Bow")
        .Base<engine::Component>()
        .Field("crossHair", &Bow::mTransCrossHair)
        .Field("arrowObj", &Bow::arrowObj)
        .Field("MAX_DISTANCE", &Bow::MAX_DISTANCE);
    ComponentTypes::Define<RotateBow>("RotateBow")
        .Base<engine::Component>()
        .Field("speed", &RotateBow::speed);
}
