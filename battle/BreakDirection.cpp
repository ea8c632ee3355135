/*
 * Adds 0.2 to 0.5 of up and at most half of left, to either side, to forward; the sum is not
 * normalized.
 */
#include "battle/BreakDirection.h"

#include "game/GameRandom.h"

engine::Vector3 BreakDirection(engine::Vector3 forward, engine::Vector3 up, engine::Vector3 left) {
    const float a = GameRandom::Get().Range(0.2f, 0.5f);
    const float b = GameRandom::Get().Range(-0.5f, 0.5f);
    return forward + up * a + left * b;
}
