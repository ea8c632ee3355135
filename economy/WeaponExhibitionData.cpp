#include "economy/WeaponExhibitionData.h"

#include <memory>
#include <string>

#include "engine/Debug.h"
#include "screens/UIManager.h"

namespace economy {

namespace {
struct Tables {
    float ratio_35, ratio_40, ratio_41, ratio_42;
    std::map<int32_t, ModelData> mainExhibition, mainByExhibition;

    explicit Tables(bool landscape)
        : ratio_35(landscape ? 0.7f : 1.0f),
          ratio_40(landscape ? 0.7f : 1.0f),
          ratio_41(0.9f),
          ratio_42(landscape ? 0.8f : 1.0f) {
        for (int32_t id : {40, 41, 43, 44, 45, 47, 42, 46, 35, 48, 49, 50, 51})
            mainExhibition[id] = {{1, 1, 1}, {0, 0, 0}, {1, 1, 1}};
        const float y = landscape ? 567.97f : 568.0f;
        auto buy = [&](int32_t id, float f) { mainByExhibition[id] = {{320, y, 98}, {0, 0, 0}, {f, f, f}}; };
        buy(35, ratio_35);
        buy(40, ratio_40);
        buy(41, ratio_41);
        for (int32_t id : {42, 43, 44, 45, 46, 47, 48, 49, 50, 51}) buy(id, ratio_42);
    }
};

std::unique_ptr<Tables>& Held() {
    static std::unique_ptr<Tables> t;
    return t;
}

const Tables& Get() {
    if (!Held()) Held() = std::make_unique<Tables>(screens::UIManager::isHorizontalVersion);
    return *Held();
}
}  // namespace

const char* ExhibitionModelTypeName(ExhibitionModelType t) {
    switch (t) {
        case ExhibitionModelType::MainPanelExhibition:
            return "MainPanelExhibition";
        case ExhibitionModelType::MainPanelBuy:
            return "MainPanelBuy";
    }
    return "Unknown";
}

ModelData WeaponExhibitionData::GetModelData(int32_t weaponId, ExhibitionModelType type) {
    const Tables& t = Get();
    const std::map<int32_t, ModelData>* table =
        type == ExhibitionModelType::MainPanelBuy          ? &t.mainByExhibition
        : type == ExhibitionModelType::MainPanelExhibition ? &t.mainExhibition
                                                           : nullptr;
    if (table) {
        auto it = table->find(weaponId);
        if (it != table->end()) return it->second;
    }
    engine::Debug::LogError("Model data error:weaponId:" + std::to_string(weaponId) +
                            "::" + ExhibitionModelTypeName(type));
    return {};
}

void WeaponExhibitionData::Reset() {
    Held().reset();
}

}  // namespace economy
