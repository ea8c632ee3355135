/*
 * Breaks the fruit on the same object while mouse button 0 or a touch is down.
 */
#include "targets/ShootFruit.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "targets/BreakFruit.h"

void ShootFruit::Update() {
    if (!engine::Input::GetMouseButton(0) && engine::Input::touchCount() == 0) return;
    if (auto* fruit = gameObject().GetComponent<BreakFruit>()) fruit->Run();
}
