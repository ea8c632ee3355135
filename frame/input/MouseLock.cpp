/*
 * Hides the cursor again on every Update, whatever showed it meanwhile.
 */
#include "frame/input/MouseLock.h"

#include "engine/Input.h"

void MouseLock::Update() {
    engine::Cursor::visible = false;
}
