// Small steps the weapon screens' sources share: the player, showing an object, filling a text, opening a
// blueprint panel and the grade letter's sprite.
#pragma once

#include <fmt/format.h>

#include <string>

#include "GamePredata.pb.h"
#include "data/Player.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "game/UiSteps.h"

namespace economy::weapon_screens {

inline tarnix::Player& P() {
    return tarnix::Player::instance();
}
inline void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
using game::ui::Say;
template <class T>
T* Open(const std::string& path, engine::Transform* parent = nullptr) {
    auto* bp = engine::Resources::Load<engine::Blueprint>(path);
    if (!bp) return nullptr;
    engine::GameObject* go = engine::Instantiate(bp, parent);
    return go ? go->GetComponent<T>() : nullptr;
}
// The grade's letter sprite, none for a grade outside C..SSS.
inline engine::Sprite* GradeSprite(tarnix::data::WeaponGrade grade) {
    static const char* letters[] = {"C", "B", "A", "S", "SS", "SSS"};
    const int g = static_cast<int>(grade);
    if (g < 0 || g > 5) {
        engine::Debug::LogError(">>>>>>>>没有这个等级枪");
        return nullptr;
    }
    return engine::Resources::Load<engine::Sprite>(fmt::format("{}/{}", "Weapon/WeaponLevel", letters[g]));
}
inline void SetSprite(const engine::Ref<engine::Image>& image, engine::Sprite* sprite) {
    if (!image || !sprite) return;
    image->setSprite(sprite);
    image->SetNativeSize();
}

}  // namespace economy::weapon_screens
