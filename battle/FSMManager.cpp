/*
 * Holds states in numbered slots and drives one at a time: ChangeState exits the old one and
 * enters the new, and OnStay updates it.
 */
#include "battle/FSMManager.h"

#include "battle/FSMStateBase.h"

void FSMManager::AddState(std::unique_ptr<FSMStateBase> state) {
    // curStateCount is the last filled index; once the slots are full, further states are dropped.
    if (curStateCount + 1 >= static_cast<int>(allState.size())) return;
    ++curStateCount;
    allState[static_cast<std::size_t>(curStateCount)] = std::move(state);
}

void FSMManager::ChangeState(int index, std::function<void()> complete) {
    if (index < 0 || index > curStateCount) return;
    if (curStateIndex >= 0) allState[static_cast<std::size_t>(curStateIndex)]->OnExit();
    curStateIndex = static_cast<int8_t>(index);
    allState[static_cast<std::size_t>(index)]->OnEnter(std::move(complete));
}

void FSMManager::OnStay() {
    if (curStateIndex >= 0) allState[static_cast<std::size_t>(curStateIndex)]->OnStay();
}
