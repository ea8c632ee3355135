/*
 * Registers ChallengeData as an engine component, exposing its constraint, the copper, silver and
 * gold scores and the default player position as data. It holds registration only, no logic.
 */
#include "screens/ChallengeData.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(ChallengeData) {
    using namespace screens;
    engine::ComponentTypes::Define<ChallengeData>("ChallengeData")
        .Base<engine::Component>()
        .Field("constraintType", &ChallengeData::constraintType)
        .Field("ConstraintValue", &ChallengeData::ConstraintValue)
        .Field("CopperScore", &ChallengeData::CopperScore)
        .Field("SilverScore", &ChallengeData::SilverScore)
        .Field("GoldScore", &ChallengeData::GoldScore)
        .Field("DefaultPlayerPos", &ChallengeData::DefaultPlayerPos);
}
