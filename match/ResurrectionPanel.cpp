/*
 * Puts up the revive offer at the end of a failed match and makes sure it is settled once. Offer
 * loads and clones the blueprint, then OnFail stores the two callbacks and hooks the buttons
 * before OnShow makes the panel visible. From there Watch or Quit takes over, and both check
 * settled_ so that a second press does nothing. Either way the panel ends by destroying its own
 * game object in close.
 */
#include "match/ResurrectionPanel.h"

#include "economy/RewardedAd.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

ResurrectionPanel* ResurrectionPanel::Offer(std::function<void()> adAction,
                                            std::function<void()> quitAction) {
    auto* bp = engine::Resources::Load<engine::Blueprint>(Path);
    engine::GameObject* go = bp ? engine::Instantiate(bp) : nullptr;
    auto* panel = go ? go->GetComponent<ResurrectionPanel>() : nullptr;
    if (!panel) {
        engine::Debug::LogError("ResurrectionPanel: no blueprint for " + Path);
        // The clone exists but lacks the component, so it is removed here instead of being left in
        // the scene.
        if (go) engine::Destroy(go);
        return nullptr;
    }
    panel->OnFail(std::move(adAction), std::move(quitAction));
    panel->OnShow();
    return panel;
}

void ResurrectionPanel::OnFail(std::function<void()> adAction, std::function<void()> quitAction) {
    ad_ = std::move(adAction);
    quit_ = std::move(quitAction);
    settled_ = false;
    listeners_ = {};
    // The listeners hold a Ref and test it, so a click that arrives after the panel is destroyed
    // is ignored.
    engine::Ref<ResurrectionPanel> self(this);
    if (btnWatch)
        listeners_ += btnWatch->onClick.AddListener([self] {
            if (self) self->Watch();
        });
    if (btnQuit)
        listeners_ += btnQuit->onClick.AddListener([self] {
            if (self) self->Quit();
        });
}

void ResurrectionPanel::OnShow() {
    gameObject().SetActive(true);
    engine::Debug::Log("match: the revive offer: watch an ad for three more shots, or quit");
}

void ResurrectionPanel::Watch() {
    if (settled_) return;
    economy::AdRequest request;
    request.times = economy::TimesOf("ResurrectionPanel");
    // The revive is the ad's reward: it runs once, even if the panel went meanwhile.
    auto ad = ad_;
    request.grant = [ad] {
        if (ad) ad();
    };
    engine::Ref<ResurrectionPanel> self(this);
    request.onResult = [self](bool success) {
        if (self && success) self->close();
    };
    // settled_ is set only if the ad start was accepted; after a refusal both buttons still
    // respond.
    if (economy::RewardedAd::Start(*this, std::move(request))) settled_ = true;
}

void ResurrectionPanel::Quit() {
    if (settled_) return;
    // Set before quit_ runs, so a press that comes in during the callback cannot quit twice.
    settled_ = true;
    if (quit_) quit_();
    close();
}

void ResurrectionPanel::close() {
    settled_ = true;
    engine::Destroy(&gameObject());
}

ENGINE_COMPONENT_TYPES(ResurrectionPanel) {
    engine::ComponentTypes::Define<ResurrectionPanel>("ResurrectionPanel")
        .Base<engine::Component>()
        .Field("btnWatch", &ResurrectionPanel::btnWatch)
        .Field("btnQuit", &ResurrectionPanel::btnQuit);
}
