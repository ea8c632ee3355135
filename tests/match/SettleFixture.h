// The settlements' tests: fresh save stores, no pending currency, and a lottery table of their own behind
// the match's hook.
#pragma once

#include <map>
#include <optional>

#include "data/SaveFixture.h"
#include "match/MatchHooks.h"
#include "screens/UIManager.h"

namespace settletest {

inline tarnix::data::Currency Money(tarnix::data::CurrencyType t, int v) {
    tarnix::data::Currency c;
    c.set_type(t);
    c.set_value(v);
    return c;
}

inline tarnix::data::Level Stars(int a, int b, int c) {
    tarnix::data::Level l;
    l.set_coinsstar1(a);
    l.set_coinsstar2(b);
    l.set_coinsstar3(c);
    return l;
}

struct Settle : savetest::SaveStores {
    std::map<int, int> lottery;  // challenge id -> stored buff reward id
    void SetUp() override {
        savetest::SaveStores::SetUp();
        screens::UIManager::ResetStatics();
        MatchHooks::Get().takeLotteryBuff = [this](int id) -> std::optional<int> {
            auto it = lottery.find(id);
            if (it == lottery.end()) return std::nullopt;
            int r = it->second;
            lottery.erase(it);
            return r;
        };
    }
    static void Zero() {
        screens::UIManager::setTempCoins(0);
        screens::UIManager::setTempDiamonds(0);
    }
    void TearDown() override {
        screens::UIManager::ResetStatics();
        savetest::SaveStores::TearDown();
    }
};

}  // namespace settletest
