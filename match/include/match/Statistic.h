// The shots of a match in order, whether any shot so far hit several targets, and the run of single hits
// scoring 10 or more.
#pragma once

#include <memory>
#include <vector>

#include "shooting/ShootData.h"

class Statistic {
  public:
    void addRound(std::shared_ptr<ShootData> shot) {
        rounds_.push_back(shot);
        if (!shot || multiTarget) return;
        multiTarget = shot->listResults.size() > 1;
        if (multiTarget) return;
        bool ten = !shot->listResults.empty() && shot->listResults[0] && shot->listResults[0]->hitScore >= 10;
        x10Combo = ten ? x10Combo + 1 : 0;
    }
    // The shot of the latest round; null before the first.
    std::shared_ptr<ShootData> getCurRound() const { return rounds_.empty() ? nullptr : rounds_.back(); }
    const std::vector<std::shared_ptr<ShootData>>& rounds() const { return rounds_; }
    std::vector<std::shared_ptr<ShootData>> GetShootDataList(int round) const {
        std::vector<std::shared_ptr<ShootData>> out;
        for (const auto& s : rounds_)
            if (s && s->round == round) out.push_back(s);
        return out;
    }

    bool multiTarget = false;
    int x10Combo = 0;

  private:
    std::vector<std::shared_ptr<ShootData>> rounds_;
};
