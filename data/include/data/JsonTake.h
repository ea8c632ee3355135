// Reads of the Morlen save records' fields: a field missing from the JSON keeps its initial value.
#pragma once

#include <nlohmann/json.hpp>

namespace morlen::detail {

template <class T>
void Take(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it != j.end()) field = it->get<T>();
}
template <class E>
void TakeEnum(const nlohmann::json& j, const char* key, E& field) {
    auto it = j.find(key);
    if (it != j.end()) field = static_cast<E>(it->get<int>());
}

}  // namespace morlen::detail
