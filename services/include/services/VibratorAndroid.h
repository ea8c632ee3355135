#pragma once

#include <string>

#include "frame/LiveSingleton.h"
#include "services/IVibrator.h"

// The Android vibrator service, taken from the current activity when the component is created.
class VibratorAndroid : public LiveSingleton<VibratorAndroid>, public IVibrator {
  public:
    static inline const std::string VIBRATION = "VIBRATION";
    bool isVibration = true;

    // Takes the place of the base's creation hook: a second vibrator is neither registered nor destroyed.
    void Awake() override;
    void OnVibrate(long long msTime) override;
    // The activity answered with its vibrator service.
    bool hasService() const { return m_objVibrator; }

  private:
    bool m_objVibrator = false;
};
