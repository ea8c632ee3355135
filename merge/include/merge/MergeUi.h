// Small helpers of the merge mode's panels: button wiring that outlives nothing, texts and children by name,
// sounds, and the controller.
#pragma once

#include <functional>
#include <string>

#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/sound/ComAudio.h"
#include "merge/ComposeGameController.h"

namespace merge::ui {

inline ComposeGameController* Controller() {
    return ComposeGameController::Instance_noneCreate();
}
inline void Sound(AudioType t) {
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(t);
}
inline void SetText(engine::Text* t, const std::string& s) {
    if (t) t->setText(s);
}
inline void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
// The descendant at `path` of `root`, null when either is missing.
inline engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    engine::Transform* t = root->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}
inline engine::Text* ChildText(engine::GameObject* root, const std::string& path) {
    engine::GameObject* g = Child(root, path);
    return g ? g->GetComponent<engine::Text>() : nullptr;
}
inline void Show(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
inline void Show(engine::GameObject* root, const std::string& path, bool on) {
    Show(Child(root, path), on);
}
// Wires a click to `fn` on the component while the component lives.
template <class C>
void Bind(engine::Connections& listeners, engine::Button* b, C* owner, std::function<void(C&)> fn) {
    if (!b) return;
    engine::Ref<C> self(owner);
    listeners += b->onClick.AddListener([self, fn] {
        if (self) fn(*self.get());
    });
}
// The object at the place in `copy` where `g` stands in `original` (a copy's references still point into its
// original); null when `g` is not in that tree.
inline engine::GameObject* SamePlace(engine::GameObject* g, engine::GameObject* original,
                                     engine::GameObject* copy) {
    if (!g || !original || !copy) return nullptr;
    std::string path;
    engine::Transform* t = &g->transform();
    for (; t && t != &original->transform(); t = t->parent())
        path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
    if (!t) return nullptr;
    return path.empty() ? copy : Child(copy, path);
}
inline void Rebase(engine::Ref<engine::GameObject>& ref, engine::GameObject* original,
                   engine::GameObject* copy) {
    if (ref) ref = SamePlace(ref.get(), original, copy);
}
template <class T>
void Rebase(engine::Ref<T>& ref, engine::GameObject* original, engine::GameObject* copy) {
    if (!ref) return;
    engine::GameObject* g = SamePlace(&ref->gameObject(), original, copy);
    ref = g ? g->template GetComponent<T>() : nullptr;
}
// Stacks the shown children of a list from the top in sibling order, `step` apart (there is no layout
// group in the engine).
inline void LayOutRows(engine::Transform* content, float step) {
    if (!content) return;
    int k = 0;
    for (int i = 0; i < content->childCount(); ++i) {
        engine::Transform* row = content->GetChild(i);
        if (!row->gameObject().activeSelf()) continue;
        auto p = row->localPosition();
        row->setLocalPosition({p.x, -step * static_cast<float>(k++), p.z});
    }
}
// Money moves through the controller when the merge scene runs, else straight on the record.
// The merge wallet's check-and-pay: true when the price was taken and the gain added.
bool Pays(const merge::Money& price, const merge::Money& gain, const std::string& reason);
// Whether the price can be paid now; the buttons' looks ask this with the price their buy pays.
bool CanPay(const merge::Money& price);

}  // namespace merge::ui
