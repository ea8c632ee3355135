/*
 * Sizes an image to its sprite and refines its hit test by the sprite's alpha. The hit test casts
 * a ray onto the plane of the rectangle, turns the point it meets into sprite coordinates and
 * compares the alpha there with a threshold. The rest registers Image and RawImage with their
 * enums and fields.
 */
#include "engine/ui/Image.h"

#include <optional>

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    if (!sprite_ || !rt) return;
    // With both anchors at one point the parent adds nothing to the size, so the size delta set
    // next is the whole size.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta(sprite_->size());
    SetAllDirty();
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, Component* eventCamera) {
    if (alphaHitTestMinimumThreshold <= 0) return true;
    // Tested before the sprite, so a threshold above 1 rejects the point even when there is no
    // sprite.
    if (alphaHitTestMinimumThreshold > 1) return false;
    if (!sprite_ || !sprite_->hasAlpha()) return true;
    auto* rt = rectTransform();
    if (!rt) return true;
    // The local point of the screen point, as the hit test found it.
    std::optional<Ray> ray;
    Canvas* cv = canvas();
    // Outside world space, or with no canvas, screen pixels serve as world x and y, and the ray
    // runs straight along the forward axis.
    if (cv && cv->rootCanvas()->renderMode() == RenderMode::WorldSpace)
        ray = Canvas::ScreenPointToRay(eventCamera, screenPoint);
    else
        ray = Ray({screenPoint.x, screenPoint.y, -100000.0f}, Vector3::forward());
    if (!ray) return true;
    Vector3 n = rt->rotation() * Vector3::forward();
    float denom = Vector3::Dot(n, ray->direction);
    // The ray runs along the plane and never meets it; dividing by this would blow up.
    if (std::fabs(denom) < 1e-6f) return false;
    float t = Vector3::Dot(n, rt->position() - ray->origin) / denom;
    Vector2 local = rt->WorldToLocal(ray->GetPoint(t));
    Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return false;
    // The rectangle starts at minus pivot times size, so its corner is taken off first: 100 wide
    // with a centred pivot, local x 25 gives (25 + 50) / 100 = 0.75.
    Vector2 uv{(local.x - r.x) / r.width, (local.y - r.y) / r.height};
    return sprite_->AlphaAt(uv) >= alphaHitTestMinimumThreshold;
}

}  // namespace engine

ENGINE_COMPONENT_TYPES(Image) {
    using namespace engine;
    ComponentTypes::DefineEnum<Image::Type>({{"Simple", Image::Type::Simple},
                                             {"Sliced", Image::Type::Sliced},
                                             {"Tiled", Image::Type::Tiled},
                                             {"Filled", Image::Type::Filled}});
    ComponentTypes::DefineEnum<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                                                   {"Vertical", Image::FillMethod::Vertical},
                                                   {"Radial90", Image::FillMethod::Radial90},
                                                   {"Radial180", Image::FillMethod::Radial180},
                                                   {"Radial360", Image::FillMethod::Radial360}});
    ComponentTypes::Define<Image>("Image")
        .Base<Graphic>()
        .Prop("sprite", &Image::sprite, &Image::setSprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Prop("fillAmount", &Image::fillAmount, &Image::setFillAmount)
        .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
    ComponentTypes::Define<RawImage>("RawImage")
        .Base<Graphic>()
        .Prop("texture", &RawImage::texture, &RawImage::setTexture)
        .Field("uvRect", &RawImage::uvRect);
}
