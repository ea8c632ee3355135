// The small state machine of an armed enemy: its states by index and the current one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/FSMStateBase.h"

class FSMManager {
  public:
    explicit FSMManager(int stateCount) { OnInit(stateCount); }
    std::vector<std::unique_ptr<FSMStateBase>> allState;
    int8_t curStateCount = -1;
    int8_t curStateIndex = -1;

    void OnInit(int stateCount) { allState.resize(static_cast<std::size_t>(stateCount)); }
    void AddState(std::unique_ptr<FSMStateBase> state);
    void ChangeState(int index, std::function<void()> complete = {});
    void OnStay();
    void DeleteState(int) {}
};
