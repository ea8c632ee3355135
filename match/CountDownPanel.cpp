/*
 * Mirrors the value, countdown text and countdown background reported by a PhysicalContrl into
 * this widget, from Start until OnDestroy.
 */
#include "match/CountDownPanel.h"

#include "engine/ComponentTypes.h"

void CountDownPanel::Start() {
    // An already assigned control wins; otherwise it is looked up on the "Global" object, and
    // without one the widget stays idle.
    if (!mPhyVauleCtrl)
        if (auto* global = engine::GameObject::Find("Global"))
            mPhyVauleCtrl = global->GetComponent<PhysicalContrl>();
    if (!mPhyVauleCtrl) return;
    engine::Ref<CountDownPanel> me(this);
    // OnChange holds one callback, so this assignment replaces an earlier one. It is set before
    // enabling the control, so the first change is not missed.
    mPhyVauleCtrl->OnChange = [me](int value, const std::string& countdown, bool enable) {
        if (me) me->OnVauleChanged(value, countdown, enable);
    };
    mPhyVauleCtrl->setEnabled(true);
}

void CountDownPanel::OnDestroy() {
    if (mPhyVauleCtrl) mPhyVauleCtrl->OnChange = nullptr;
}

void CountDownPanel::OnVauleChanged(int value, const std::string& countdown, bool enable) {
    if (physicalvalVaule) physicalvalVaule->setText(std::to_string(value));
    if (countDownText) countDownText->setText(countdown);
    if (countDownBg) countDownBg->SetActive(enable);
}

ENGINE_COMPONENT_TYPES(CountDownPanel) {
    using engine::ComponentTypes;
    ComponentTypes::Define<CountDownPanel>("CountDownPanel")
        .Base<engine::Component>()
        .Field("physicalvalVaule", &CountDownPanel::physicalvalVaule)
        .Field("countDownText", &CountDownPanel::countDownText)
        .Field("countDownBg", &CountDownPanel::countDownBg);
}
