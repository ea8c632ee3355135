// The drops of a battle run: one item per death with the run's state of each group, or several at once for
// an award. The run clears the state when its first room loads.
#pragma once

#include <cstdint>
#include <vector>

#include "data/DropGroupDraws.h"

class DropGroupManager {
  public:
    static DropGroupManager& Instance();

    int32_t HandleDropInMany(int32_t groupId);
    std::vector<int32_t> HandleMoreDropInOnce(int32_t groupId);
    void ClearCurData() { draws_.ClearCurData(); }
    const tarnix::DropGroupDraws& draws() const { return draws_; }

  private:
    // Part items drop only for a weapon that takes parts.
    static bool Parts();
    tarnix::DropGroupDraws draws_;
};
