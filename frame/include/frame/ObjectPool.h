// The pool of floating text items, by currency kind. Items are made from the blueprint "UnPack/" + name
// and handed out again in the order they were returned.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/Resources.h"
#include "frame/CurrencyType.h"
#include "frame/TextItem.h"

class ObjectPool {
  public:
    static ObjectPool* GetInstance();

    // Any pooled item of the kind serves, whatever name it was made under.
    engine::GameObject* GetObj(tarnix::data::CurrencyType type, const std::string& objName);
    void RecycleObj(tarnix::data::CurrencyType type, TextItem* item);
    // Forgets the items and blueprints; the items' objects stay where they are.
    void OnClear();

  private:
    std::map<tarnix::data::CurrencyType, std::deque<engine::Ref<TextItem>>> pool;
    std::map<std::string, engine::Ref<engine::Blueprint>> blueprints;
};
