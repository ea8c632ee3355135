#include "screens/CustomerImage.h"

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Tweens.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Texture.h"
#include "frame/TextItem.h"
#include "frame/boot/Global.h"
#include "frame/text/UiTextLayoutTarget.h"
#include "screens/UIManager.h"

namespace screens {

bool CustomerImage::IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Component* eventCamera) {
    if (!polyCollider) return false;
    engine::Vector2 world = screenPoint;
    if (auto* cam = dynamic_cast<engine::Camera*>(eventCamera)) {
        engine::Vector3 w = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        world = {w.x, w.y};
    }
    return polyCollider->OverlapPoint(world);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(CustomerImage) {
    using namespace screens;
    engine::ComponentTypes::Define<CustomerImage>("CustomerImage")
        .Base<engine::Image>()
        .Field("polyCollider", &CustomerImage::polyCollider);
}
