/*
 * Logs five samples of an eased blend from 0.5 to 2.0 at start; InOutCubic gives 0.5 at d = 0.5,
 * so that line shows 1.25.
 */
#include "devtools/EaseAimTest.h"

#include <fmt/format.h>

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Ease.h"

void EaseAimTest::Start() {
    for (float d : {0.1f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        float v = 0.5f + (2.0f - 0.5f) * engine::EaseValue(engine::Ease::InOutCubic, d);
        engine::Debug::Log(fmt::format("distance ={}={}", d, v));
    }
}

ENGINE_COMPONENT_TYPES(EaseAimTest) {
    engine::ComponentTypes::Define<EaseAimTest>("EaseAimTest").Base<engine::Component>();
}
