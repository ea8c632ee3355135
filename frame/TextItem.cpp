/*
 * Shows a currency amount and floats it over a hit point: the text follows the point while its
 * clip plays, then rises and goes back to the object pool.
 */
#include "frame/TextItem.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "frame/ObjectPool.h"

void TextItem::SetItemInfo(tarnix::data::CurrencyType type, double value) {
    if (currencyImg) {
        if (type == tarnix::data::Dollar && dollar) currencyImg->setSprite(dollar.get());
        if (type == tarnix::data::Diamond && diamond) currencyImg->setSprite(diamond.get());
        currencyImg->SetNativeSize();
    }
    // Rounds down, so 12.9 shows as 12.
    if (currencyVaule) currencyVaule->setText(std::to_string(static_cast<long long>(std::floor(value))));
}

void TextItem::PalyFloatAni(tarnix::data::CurrencyType type) {
    gameObject().SetActive(true);
    // A reused item drops its earlier float first; otherwise two coroutines would move and recycle
    // it.
    StopCoroutine(float_);
    float_ = StartCoroutine(Float(type));
}

engine::Vector3 TextItem::Follow() const {
    if (!mCamera) return rect ? rect->localPosition() : engine::Vector3{};
    // Viewport coordinates run from 0 to 1, so 0.5 maps to the centre: x = 1 gives width / 2.
    engine::Vector3 v = mCamera->WorldToViewportPoint(hitPos);
    return {(v.x - 0.5f) * width, (v.y - 0.5f) * Height, 0};
}

engine::Routine TextItem::Float(tarnix::data::CurrencyType type) {
    float clip = 0;
    if (ani) {
        ani->Play(FloatClip);
        if (engine::AnimationClip* c = ani->GetClip(FloatClip)) clip = c->length();
    }
    engine::Transform* t = rect ? rect.get() : &transform();
    for (float e = 0; e < clip; e += engine::Time::deltaTime()) {
        t->setLocalPosition(Follow());
        co_yield engine::WaitFrames{1};
    }
    float y = Follow().y;
    for (float e = 0; e < RiseSeconds; e += engine::Time::deltaTime()) {
        // The step grows with e, so the rise speeds up while x keeps following the hit point.
        y += RiseSpeed * e / RiseSeconds;
        t->setLocalPosition({Follow().x, y, 0});
        co_yield engine::WaitFrames{1};
    }
    ObjectPool::GetInstance()->RecycleObj(type, this);
}
