/*
 * Gives callers the VibratorAndroid singleton behind the IVibrator interface.
 */
#include "services/VibratorManager.h"

#include "services/IVibrator.h"
#include "services/VibratorAndroid.h"

IVibrator* VibratorManager::obtain() {
    return VibratorAndroid::Instance();
}
