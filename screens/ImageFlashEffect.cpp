/*
 * Gives an Image or RawImage its own copy of the flash material and writes the light settings into
 * it. UpdateParam() does all the work and can be called again after a setting changes: the copy is
 * made on the first successful call and reused from then on.
 */
#include "screens/ImageFlashEffect.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"

namespace screens {

void ImageFlashEffect::UpdateParam() {
    if (!Material) {
        engine::Debug::LogWarning("Metarial is miss");
        return;
    }
    auto* graphic = GetComponent<engine::Graphic>();
    // GetComponent() may give null here; both casts then give null too, so a missing graphic ends
    // in the same error as one of the wrong kind.
    if (!dynamic_cast<engine::Image*>(graphic) && !dynamic_cast<engine::RawImage*>(graphic)) {
        engine::Debug::LogError("FlashEffec need component type of Image、RawImage");
        return;
    }
    mGraphic = graphic;
    // Working on a copy keeps the values below out of the shared asset, where they would show on
    // other users of the material. DontSave marks the copy as something not to be stored with the
    // scene.
    if (!mDynaMaterial) {
        mDynaMaterial = std::make_shared<engine::Material>(*Material);
        mDynaMaterial->setName(Material->name() + "(Copy)");
        mDynaMaterial->setHideFlags(engine::HideFlags::DontSave);
    }
    if (OverrideTexture) {
        mDynaMaterial->SetTexture("_MainTex", OverrideTexture.get());
        if (auto* image = dynamic_cast<engine::Image*>(graphic)) image->setSprite(nullptr);
        if (auto* raw = dynamic_cast<engine::RawImage*>(graphic)) raw->setTexture(nullptr);
    } else if (auto* raw = dynamic_cast<engine::RawImage*>(graphic)) {
        mDynaMaterial->SetTexture("_MainTex", dynamic_cast<engine::Texture*>(raw->texture()));
    }
    // Keeps the pause at least as long as the flash. A Duration of 3 with an Interval of 2 raises
    // Interval to 3.5; equal values pass unchanged. The field itself is rewritten, not just the
    // value sent to the material.
    if (Duration > Interval) {
        engine::Debug::LogWarning("ImageFlashEffect.UpdateParam:Duration need less Interval");
        Interval = Duration + 0.5f;
    }
    mDynaMaterial->SetColor("_LightColor", Color);
    mDynaMaterial->SetFloat("_LightPower", Power);
    mDynaMaterial->SetFloat("_LightScale", Scale);
    mDynaMaterial->SetFloat("_LightAngle", Angle);
    mDynaMaterial->SetFloat("_LightDuration", Duration);
    mDynaMaterial->SetFloat("_LightInterval", Interval);
    mDynaMaterial->SetFloat("_LightOffSetX", OffSet);
    graphic->setMaterial(mDynaMaterial.get());
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(ImageFlashEffect) {
    using namespace screens;
    engine::ComponentTypes::Define<ImageFlashEffect>("ImageFlashEffect")
        .Base<engine::Component>()
        .Field("Material", &ImageFlashEffect::Material)
        .Field("OverrideTexture", &ImageFlashEffect::OverrideTexture)
        .Field("Scale", &ImageFlashEffect::Scale)
        .Field("Angle", &ImageFlashEffect::Angle)
        .Field("Duration", &ImageFlashEffect::Duration)
        .Field("Interval", &ImageFlashEffect::Interval)
        .Field("OffSet", &ImageFlashEffect::OffSet)
        .Field("Color", &ImageFlashEffect::Color)
        .Field("Power", &ImageFlashEffect::Power);
}
