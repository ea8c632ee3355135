/*
 * Fills weapon rows from the design data. FillWeaponRows pairs the row components below a root
 * with a list of weapon ids, and SetItemInfo looks up each id and sets the row's grade picture,
 * weapon picture and name.
 */
#include "economy/AdBlockItem.h"

#include <cstdint>
#include <string>
#include <vector>

#include "data/DataService.h"
#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"

namespace economy {

void AdBlockItem::SetItemInfo(int32_t id) {
    weaponId = id;
    auto design = tarnix::DataService::instance()->gamePredata();
    auto it = design->weapons().find(id);
    // An id without design data leaves the pictures and name as they were, though weaponId has
    // already changed.
    if (it == design->weapons().end()) return;
    const auto& w = it->second;
    static const char* letters[] = {"C", "B", "A", "S", "SS", "SSS"};
    // The grade indexes the letters, 0 to 5: grade 4 gives "SS" and the path
    // "Weapon/WeaponLevel/SS".
    const int g = static_cast<int>(w.grade());
    std::string letter;
    if (g < 0 || g > 5)
        engine::Debug::LogError(">>>>>>>>没有这个等级枪");
    else
        letter = letters[g];
    auto sprite = [](const engine::Ref<engine::Image>& image, const std::string& path) {
        if (!image) return;
        // A sprite that does not load leaves the image's current picture.
        if (auto* s = engine::Resources::Load<engine::Sprite>(path)) {
            image->setSprite(s);
            image->SetNativeSize();
        }
    };
    sprite(level, "Weapon/WeaponLevel/" + letter);
    sprite(weaponIcon, "Weapon/WeaponDiagram/" + std::to_string(id));
    if (weaponName) weaponName->setText(w.name());
}

std::vector<int32_t> FillWeaponRows(engine::Component& root, const std::vector<int32_t>& weapons) {
    std::vector<int32_t> given;
    const auto rows = root.GetComponentsInChildren<AdBlockItem>(true);
    // Stops at the shorter list: five rows and three ids fill three rows and leave two untouched.
    for (std::size_t i = 0; i < rows.size() && i < weapons.size(); ++i) {
        rows[i]->SetItemInfo(weapons[i]);
        given.push_back(weapons[i]);
    }
    // The ids handed to rows, in row order, including any that the design data lacks.
    return given;
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(AdBlockItem) {
    using namespace economy;
    engine::ComponentTypes::Define<AdBlockItem>("AdBlockItem")
        .Base<engine::Component>()
        .Field("level", &AdBlockItem::level)
        .Field("weaponIcon", &AdBlockItem::weaponIcon)
        .Field("weaponName", &AdBlockItem::weaponName);
}
