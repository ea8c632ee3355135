/*
 * Limits hits on an image to the outline of a polygon collider; without a collider nothing is hit.
 */
#include "screens/CustomerImage.h"

#include "engine/ComponentTypes.h"
#include "frame/TextItem.h"

namespace screens {

bool CustomerImage::IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Component* eventCamera) {
    if (!polyCollider) return false;
    // Without a camera the screen point is tested as it is, so the collider then has to lie in
    // screen coordinates.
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
