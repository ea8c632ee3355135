#include "screens/ChangeUIColor.h"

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

namespace morlen {

void ChangeUIColor::Start() {
    if (!mImage) mImage = GetComponent<engine::Image>();
    if (!mImage) return;
    auto* own = dynamic_cast<engine::Material*>(mImage->material());
    copy_ = own ? std::make_shared<engine::Material>(*own) : std::make_shared<engine::Material>(nullptr);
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
