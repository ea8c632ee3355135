#include "frame/ObjectPool.h"

ObjectPool* ObjectPool::GetInstance() {
    static ObjectPool instance;
    return &instance;
}

engine::GameObject* ObjectPool::GetObj(tarnix::data::CurrencyType type, const std::string& objName) {
    auto& items = pool[type];
    if (items.empty()) {
        auto found = blueprints.find(objName);
        if (found == blueprints.end())
            found =
                blueprints.emplace(objName, engine::Resources::Load<engine::Blueprint>("UnPack/" + objName))
                    .first;
        // A missing blueprint stays remembered; making the copy then fails to the caller.
        engine::GameObject* copy = engine::Instantiate(found->second.get());
        copy->setName(objName);
        return copy;
    }
    engine::Ref<TextItem> item = items.front();
    engine::GameObject& go = item->gameObject();  // an item destroyed while pooled fails here, to the caller
    go.SetActive(true);
    items.pop_front();
    return &go;
}

void ObjectPool::RecycleObj(tarnix::data::CurrencyType type, TextItem* item) {
    if (!item) return;
    item->gameObject().SetActive(false);
    // A kind emptied by OnClear while the item was out gets its list again.
    pool[type].push_back(item);
}

void ObjectPool::OnClear() {
    pool.clear();
    blueprints.clear();
}
