/*
 * Backs an error screen whose button asks the native side, through the Java bridge, to quit.
 */
#include "screens/ErrorView.h"

#include "engine/ComponentTypes.h"
#include "screens/Panels.h"
#include "services/JavaInterface.h"

namespace screens {

void ErrorView::Start() {
    engine::Ref<ErrorView> self(this);
    if (btn_close)
        listeners_ += btn_close->onClick.AddListener([self] {
            if (self) self->shutdown();
        });
}

void ErrorView::shutdown() {
    Trace("error screen: quit asked of the native side");
    // Nothing is hidden or destroyed here, so the screen stays up until the native side acts on
    // the request.
    JavaInterface::CallJavaMethed(JavaDataBase(JavaClassName::JavaSafeQuit));
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(ErrorView) {
    using namespace screens;
    engine::ComponentTypes::Define<ErrorView>("ErrorView")
        .Base<engine::Component>()
        .Field("btn_close", &ErrorView::btn_close);
}
