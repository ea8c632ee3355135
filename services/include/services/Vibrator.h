// The phone's vibration behind one interface: the Android vibrator service, or nothing where there is none.
#pragma once

#include <string>

#include "frame/LiveSingleton.h"

class IVibrator {
  public:
    virtual ~IVibrator() = default;
    // Vibrates for msTime milliseconds.
    virtual void OnVibrate(long long msTime) = 0;
};

// A platform without a vibrator: nothing happens.
class VibratorDefault : public IVibrator {
  public:
    void OnVibrate(long long) override {}
};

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

class VibratorManager {
  public:
    static IVibrator* obtain();
};
