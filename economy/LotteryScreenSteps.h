// Small steps the lottery widget's sources share: the prize screen's blueprint, the currency badge, showing
// an object or a picture, and the light ring's turn.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "screens/UIManager.h"

namespace economy::lottery_screen {

inline const std::string Screen = "UnPack/LeveLEnterInfo/Lottery";

inline std::string Badge() {
    return screens::UIManager::isOpenBackPack ? "currency_new" : "currency_old";
}
inline void Shown(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
inline void Picture(const engine::Ref<engine::Image>& image, engine::Sprite* sprite) {
    if (!image) return;
    image->gameObject().SetActive(true);
    if (sprite) image->setSprite(sprite);
    image->SetNativeSize();
}
// A light ring turning once every 5 s for as long as it lives.
inline void TurnForever(const engine::Ref<engine::Transform>& t) {
    if (!t) return;
    engine::Tweens::LocalRotateAxis(*t, engine::Axis::Z, 360, 5.0f, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetTarget(t.get());
}

}  // namespace economy::lottery_screen
