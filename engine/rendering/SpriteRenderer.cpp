/*
 * Registers SpriteRenderer on top of Renderer; sprite, color and both flips go through their
 * accessors, so a write by property name uses the same setter as a direct call.
 */
#include "engine/rendering/SpriteRenderer.h"

#include "engine/ComponentTypes.h"
#include "engine/ui/Sprite.h"

ENGINE_COMPONENT_TYPES(SpriteRenderer) {
    using namespace engine;
    ComponentTypes::Define<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .Prop("sprite", &SpriteRenderer::sprite, &SpriteRenderer::setSprite)
        .Prop("color", &SpriteRenderer::color, &SpriteRenderer::setColor)
        .Prop("flipX", &SpriteRenderer::flipX, &SpriteRenderer::setFlipX)
        .Prop("flipY", &SpriteRenderer::flipY, &SpriteRenderer::setFlipY);
}
