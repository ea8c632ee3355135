/*
 * Puts the Chinese or English cancel caption on whichever of the three text fields are set.
 */
#include "shooting/CancelShootCtrl.h"

#include "frame/boot/Global.h"

void CancelShootCtrl::Start() {
    const char* text = Global::isCnVersion() ? "取消" : "CANCEL";
    for (auto& t : {cancelAndroid, cancelIOS, cancelTipsTxt})
        if (t) t->setText(text);
}
