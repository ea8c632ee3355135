/*
 * Shows the result of a shot as a number or "miss" near the enemy's hp bar. Init picks the text
 * and style, then starts the motion: a crit stays in place and plays a clip, while other results
 * drift away, shrink and are released through the object pools.
 */
#include "battle/FloatDamageText.h"

#include "battle/EnemyController.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "frame/ObjectPools.h"
#include "game/GameRandom.h"
#include "shooting/ShootData.h"
#include "targets/TargetObject.h"

namespace {

// Gives null for a missing target, and PlayFloatAni then starts no motion.
EnemyController* WalkerOf(TargetObject* target) {
    if (!target || !target->gameObject) return nullptr;
    return target->gameObject->GetComponentInChildren<EnemyController>(true);
}

}  // namespace

void FloatDamageText::Init(ShootResult& sr, ShootData& data, TargetObject* target) {
    targetObj = target;
    if (damageText) {
        if (sr.isDodge) {
            damageText->text = "miss";
            damageText->fontSize = 25;
            damageText->color = static_cast<engine::Color>(grayCol);
        } else {
            // Styling goes by hitScore, whereas the motion goes by data.isCrit.
            bool crit = sr.hitScore == 1;
            engine::Color c = static_cast<engine::Color>(crit ? redCol : whiteCol);
            damageText->text = std::to_string(sr.hitDamage);
            damageText->fontSize = crit ? 30 : 25;
            damageText->color = c;
            if (critImg) critImg->setColor(c);
        }
    }
    PlayFloatAni(data.isCrit);
}

void FloatDamageText::PlayFloatAni(bool isCrit) {
    EnemyController* walker = WalkerOf(targetObj);
    if (!walker || !walker->hpBarPos) return;
    engine::Vector3 s = walker->hpBarPos->position() - engine::Vector3{0, 1, 0};
    int r = GameRandom::Get().Range(-5, 5);
    if (isCrit) {
        transform().setPosition(s);
        if (auto* ani = gameObject().GetComponent<engine::Animation>()) ani->Play("DamageTextShowAni");
        return;
    }
    engine::Ref<engine::GameObject> self(&gameObject());
    auto curve = animationCurve;
    engine::Tweens::Float(
        0, 1, 0.8f,
        [self, s, r, curve](float t) {
            if (!self) return;
            // Without a curve the rise is linear: halfway through, the text is 2.5 up and half of
            // r to the side.
            float rise = curve ? curve(t) : t;
            self->transform().setPosition({s.x + static_cast<float>(r) * t, s.y + 5 * rise, s.z + 5 * t});
        })
        .SetTarget(&gameObject())
        .OnComplete([self] {
            if (self) tarnix::ObjectPools::Destroy(self.get());
        });
    // Lasts the same 0.8 seconds as the drift, so the text is smallest just as it is removed.
    engine::Tweens::Scale(transform(), 0.1f, 0.8f);
}

ENGINE_COMPONENT_TYPES(FloatDamageText) {
    engine::ComponentTypes::Define<FloatDamageText>("FloatDamageText")
        .Base<engine::Component>()
        .Field("damageText", &FloatDamageText::damageText)
        .Field("critImg", &FloatDamageText::critImg);
}
