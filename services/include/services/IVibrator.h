// The phone's vibration behind one interface: the Android vibrator service, or nothing where there is none.
#pragma once

class IVibrator {
  public:
    virtual ~IVibrator() = default;
    // Vibrates for msTime milliseconds.
    virtual void OnVibrate(long long msTime) = 0;
};
