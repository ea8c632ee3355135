/*
 * Gives an image its own copy of its material and writes the colour field into that copy in
 * LateUpdate, so that tinting it leaves the material it started with unchanged.
 */
#include "screens/ChangeUIColor.h"

#include "engine/ComponentTypes.h"

namespace morlen {

void ChangeUIColor::Start() {
    if (!mImage) mImage = GetComponent<engine::Image>();
    if (!mImage) return;
    auto* own = dynamic_cast<engine::Material*>(mImage->material());
    copy_ = own ? std::make_shared<engine::Material>(*own) : std::make_shared<engine::Material>(nullptr);
    // The image gets a raw pointer, so copy_ has to outlive its use there.
    mImage->setMaterial(copy_.get());
}

void ChangeUIColor::LateUpdate() {
    if (copy_) copy_->SetColor("_Color", color);
}

}  // namespace morlen

ENGINE_COMPONENT_TYPES(ChangeUIColor) {
    engine::ComponentTypes::Define<morlen::ChangeUIColor>("ChangeUIColor")
        .Base<engine::Component>()
        .Field("color", &morlen::ChangeUIColor::color)
        .Field("mImage", &morlen::ChangeUIColor::mImage);
}
