// The shots of a match, one per round played, in order.
#pragma once

#include <memory>
#include <vector>

#include "shooting/ShootData.h"

class Statistic {
  public:
    void addRound(std::shared_ptr<ShootData> shot) { rounds_.push_back(std::move(shot)); }
    // The shot of the latest round; null before the first.
    std::shared_ptr<ShootData> getCurRound() const { return rounds_.empty() ? nullptr : rounds_.back(); }
    const std::vector<std::shared_ptr<ShootData>>& rounds() const { return rounds_; }

  private:
    std::vector<std::shared_ptr<ShootData>> rounds_;
};
