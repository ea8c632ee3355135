// The prize tests' fixture: the lucky-draw list narrowed to the weapons being collected, and the dollars.
#pragma once

#include <algorithm>
#include <vector>

#include "EconomyFixture.h"

namespace ecotest {

using tarnix::Player;
namespace pd = tarnix::data;

class Prizes : public Economy {
  protected:
    // Keeps only `collecting` on the lucky-draw list (the fixture's other fragment weapons become owned),
    // with no fragments and no dollars.
    static void Collecting(std::vector<int> collecting) {
        Player& p = Player::instance();
        for (const auto& [id, w] : p.predata().weapons()) {
            if (w.rewardfragmentcount() <= 0) continue;
            const bool keep = std::find(collecting.begin(), collecting.end(), id) != collecting.end();
            p.weapons()[id] = keep ? pd::Inactive : pd::Own;
            (*p.mutableInfo().mutable_weaponfragments())[id] = 0;
        }
        p.mutableInfo().set_dollars(0);
        p.SaveInfo();
    }
    static int Dollars() { return Player::instance().dollars(); }
};

}  // namespace ecotest
