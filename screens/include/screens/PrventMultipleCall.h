#pragma once

namespace screens {

// Lets one level start run until the next match view has loaded.
class PrventMultipleCall {
  public:
    enum class RunningStatus { NotEntry = 0, Running = 1 };
    // True when a start is already under way (the caller gives up); otherwise marks one and gives false.
    static bool entry();
    static void reset() { _status = RunningStatus::NotEntry; }
    static bool running() { return _status == RunningStatus::Running; }

  private:
    static inline RunningStatus _status = RunningStatus::NotEntry;
};

}  // namespace screens
