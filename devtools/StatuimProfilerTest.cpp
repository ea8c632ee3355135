/*
 * Builds a panel of toggles from one template toggle, to switch parts of a scene on and off. Start
 * makes a copy for each texture slot in texs, then a separator, then one for each child of root.
 * Slot toggles lead to onTextureTest, which works with the textures saved in texsMap; child
 * toggles lead to onToggleValueChanged, which finds children by name.
 */
#include "devtools/StatuimProfilerTest.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

std::string StatuimProfilerTest::Label(const engine::Toggle& toggle) {
    auto* text = toggle.gameObject().GetComponentInChildren<engine::Text>(true);
    return text ? text->text() : std::string();
}

// goToggle must be set, as Start checks. Start has switched the template off by then, hence the
// SetActive on the copy.
engine::Toggle* StatuimProfilerTest::Clone(const std::string& label) {
    engine::GameObject* copy = engine::Instantiate(&goToggle->gameObject(), goToggle->transform().parent());
    copy->SetActive(true);
    if (auto* text = copy->GetComponentInChildren<engine::Text>(true)) text->setText(label);
    auto* toggle = copy->GetComponent<engine::Toggle>();
    toggles.emplace_back(toggle);
    return toggle;
}

void StatuimProfilerTest::Start() {
    // Static batching has no effect without a renderer to draw; the toggles are what the scene is for.
    if (!goToggle) return;
    goToggle->gameObject().SetActive(false);
    engine::Ref<StatuimProfilerTest> me(this);
    engine::Material* ground = groundRender ? groundRender->sharedMaterial() : nullptr;
    for (const std::string& slot : texs) {
        engine::Toggle* t = Clone(slot);
        if (t)
            listeners_ += t->onValueChanged.AddListener([me, slot](bool on) {
                if (me) me->onTextureTest(slot, on);
            });
        // Saved before a toggle can clear the slot, so that onTextureTest can put the texture
        // back.
        texsMap[slot] = engine::Ref<engine::Texture>(ground ? ground->GetTexture(slot) : nullptr);
    }
    Clone(Separator);
    if (!root) return;
    for (int i = 0; i < root->childCount(); ++i) {
        const std::string name = root->GetChild(i)->gameObject().name();
        engine::Toggle* t = Clone(name);
        if (t)
            listeners_ += t->onValueChanged.AddListener([me, name](bool on) {
                if (me) me->onToggleValueChanged(name, on);
            });
    }
}

void StatuimProfilerTest::onToggleValueChanged(const std::string& label, bool on) {
    if (!root) return;
    // The search goes on after a match, so children that share the name switch together.
    for (int i = 0; i < root->childCount(); ++i)
        if (root->GetChild(i)->gameObject().name() == label) root->GetChild(i)->gameObject().SetActive(on);
}

void StatuimProfilerTest::onTextureTest(const std::string& label, bool on) {
    engine::Material* ground = groundRender ? groundRender->sharedMaterial() : nullptr;
    if (!ground) return;
    auto it = texsMap.find(label);
    ground->SetTexture(label, on && it != texsMap.end() ? it->second.get() : nullptr);
}

// texsMap keeps its entry, so a toggle for this slot can still restore the texture.
void StatuimProfilerTest::onDeleteBtnClick() {
    if (engine::Material* ground = groundRender ? groundRender->sharedMaterial() : nullptr)
        ground->SetTexture("_MainTex", nullptr);
}
