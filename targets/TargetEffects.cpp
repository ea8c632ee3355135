#include "targets/TargetEffects.h"

#include <algorithm>

#include "engine/ComponentTypes.h"
#include "engine/Transform.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "frame/scene/HostUtils.h"
#include "frame/util/TextParts.h"
#include "game/GameRandom.h"

template <class T>
void TargetEffectObject<T>::load(TargetManager* /*targetMgr*/, TargetEffStatus status,
                                 const std::string& SpecOne) {
    if (NamesNothing(SpecOne)) return;
    const auto names = Zt::Util::Split(SpecOne, ',');
    List slots(names.size(), nullptr);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty()) slots[i] = engine::Resources::Load<T>(folder() + names[i]);
    m_FxSampe[status] = std::move(slots);
}

template <class T>
const typename TargetEffectObject<T>::List* TargetEffectObject<T>::getTargetEffect(
    TargetEffStatus status) const {
    auto it = m_FxSampe.find(status);
    return it == m_FxSampe.end() ? nullptr : &it->second;
}

template class TargetEffectObject<engine::Blueprint>;
template class TargetEffectObject<engine::AudioClip>;

void TargetFx::load(TargetManager* targetMgr, TargetEffStatus status, const std::string& SpecOne) {
    if (status == TargetEffStatus::Hit)
        onlyLoadHit(targetMgr, SpecOne);
    else
        generallyLoad(targetMgr, status, SpecOne);
}

void TargetFx::generallyLoad(TargetManager* targetMgr, TargetEffStatus status, const std::string& SpecOne) {
    TargetEffectObject::load(targetMgr, status, SpecOne);
    auto it = m_FxSampe.find(status);
    if (it == m_FxSampe.end()) return;
    Objects made(it->second.size());
    for (std::size_t i = 0; i < it->second.size(); ++i) {
        // A slot whose blueprint did not load stays empty.
        if (!it->second[i]) continue;
        engine::GameObject* fx = engine::Instantiate(it->second[i]);
        fx->SetActive(false);
        if (parent_) HostUtils::AddChild(&fx->transform(), parent_.get());
        made[i] = fx;
    }
    m_FxGameObj[status] = std::move(made);
}

void TargetFx::onlyLoadHit(TargetManager* targetMgr, const std::string& SpecOne) {
    if (NamesNothing(SpecOne)) return;
    // Without "&" the whole text names the effects, the first of them for ring 0.
    const std::size_t amp = SpecOne.find('&');
    const std::string indexText = amp == std::string::npos ? "0" : SpecOne.substr(0, amp);
    const std::string nameText = amp == std::string::npos ? SpecOne : SpecOne.substr(amp + 1);
    if (nameText.empty()) return;
    const auto indices = Zt::Util::Split(indexText, ',');
    const auto names = Zt::Util::Split(nameText, ',');
    std::vector<std::string> distinct;
    std::map<int, std::string> ringName;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (std::find(distinct.begin(), distinct.end(), names[i]) == distinct.end())
            distinct.push_back(names[i]);
        // Names past the last index are loaded but shown by no ring.
        if (i >= indices.size()) continue;
        int ring = 0;
        if (!Zt::Util::ParseWholeInt(indices[i], ring)) ring = 0;
        ringName[ring] = names[i];
    }
    std::string joined;
    for (std::size_t i = 0; i < distinct.size(); ++i) joined += (i ? "," : "") + distinct[i];
    generallyLoad(targetMgr, TargetEffStatus::Hit, joined);
    auto it = m_FxGameObj.find(TargetEffStatus::Hit);
    if (it == m_FxGameObj.end()) return;
    for (const auto& [ring, name] : ringName)
        for (const auto& fx : it->second)
            if (fx && !name.empty() && fx->name().rfind(name, 0) == 0) {
                mHitFx[ring] = fx;
                break;
            }
}

const TargetFx::Objects* TargetFx::getFxList(TargetEffStatus status) const {
    auto it = m_FxGameObj.find(status);
    return it == m_FxGameObj.end() ? nullptr : &it->second;
}

engine::GameObject* TargetFx::getFxList(TargetEffStatus status, int scoreIdx) const {
    if (status != TargetEffStatus::Hit) return nullptr;
    auto it = mHitFx.find(scoreIdx);
    if (it == mHitFx.end()) it = mHitFx.find(0);
    return it == mHitFx.end() ? nullptr : it->second.get();
}

void TargetFx::clearAll() {
    TargetEffectObject::clearAll();
    for (auto& [status, list] : m_FxGameObj)
        for (auto& fx : list) {
            if (fx) engine::Destroy(fx.get());
            fx = nullptr;
        }
    m_FxGameObj.clear();
    mHitFx.clear();
}

void TargetAudioPool::load(TargetManager* /*targetMgr*/, TargetEffStatus status, const std::string& SpecOne) {
    if (NamesNothing(SpecOne)) return;
    List plain;
    std::map<int, engine::AudioClip*> keyed;
    for (const std::string& entry : Zt::Util::Split(SpecOne, ',')) {
        if (NamesNothing(entry)) continue;
        std::string name = entry;
        int key = 0;
        const auto parts = Zt::Util::Split(entry, '@');
        if (parts.size() == 2) {
            name = parts[0];
            // A key that is no whole number leaves the clip unkeyed.
            if (!Zt::Util::ParseWholeInt(parts[1], key)) key = 0;
        }
        engine::AudioClip* clip = engine::Resources::Load<engine::AudioClip>(folder() + name);
        if (key != 0)
            keyed[key] = clip;
        else
            plain.push_back(clip);
    }
    m_FxSampe[status] = std::move(plain);
    m_Audios[status] = std::move(keyed);
}

engine::AudioClip* TargetAudioPool::getTargetEffect(TargetEffStatus status, int index) const {
    if (auto it = m_Audios.find(status); it != m_Audios.end())
        if (auto k = it->second.find(index); k != it->second.end()) return k->second;
    return getRandomTargetEffect(status);
}

engine::AudioClip* TargetAudioPool::getRandomTargetEffect(TargetEffStatus status) const {
    const List* list = TargetEffectObject::getTargetEffect(status);
    if (!list || list->empty()) return nullptr;
    const int n = static_cast<int>(list->size());
    int at = GameRandom::Get().Range(0, n);
    return (*list)[static_cast<std::size_t>(std::clamp(at, 0, n - 1))];
}

void TargetAudioPool::clearAll() {
    TargetEffectObject::clearAll();
    m_Audios.clear();
}

namespace {
void UseShader(engine::Material& m, const char* name) {
    if (m.shader() && m.shader()->name() == name) return;
    // The planar-shadow shaders are the targets' own.
    m.setShader(engine::Shader::Register(name));
}
}  // namespace

void TargetRendererGather::ApplyShadow(Shadow_Feature shadow_type, const IBaseField* field_env,
                                       float ground_height) {
    for (auto& r : Renderers) {
        if (!r) continue;
        for (engine::Material* m : r->sharedMaterials()) {
            if (!m) continue;
            switch (shadow_type) {
                case Shadow_Feature::Soft_Shadow:
                    UseShader(*m, SOFT_SHADOW);
                    m->EnableKeyword("_FadeByHeight");
                    break;
                case Shadow_Feature::Hard_Shadow:
                    UseShader(*m, HARD_SHADOW);
                    break;
                case Shadow_Feature::Disable_Shadow:
                    UseShader(*m, NO_SHADOW);
                    continue;
                default:
                    continue;
            }
            m->EnableKeyword("_UpperGround");
            const engine::Vector3 sun = field_env ? field_env->sunDirection() : engine::Vector3{};
            m->SetVector("_LightDir", {sun.x, sun.y, sun.z, ground_height});
            if (field_env) m->SetColor("_ShadowColor", field_env->shadowColor());
        }
    }
}

void TargetRendererGather::ApplySpecular(Material_Feature material_type, const IBaseField* field_env) {
    if (material_type != Material_Feature::PBR && material_type != Material_Feature::MOBILESPEC) return;
    for (auto& r : Renderers) {
        if (!r) continue;
        for (engine::Material* m : r->sharedMaterials()) {
            if (!m) continue;
            m->EnableKeyword("GRAY_OFF");
            if (!enable_gross) {
                m->DisableKeyword("METALLIC_ON");
                continue;
            }
            m->EnableKeyword("METALLIC_ON");
            if (!field_env) continue;
            m->SetColor("_LightColor", field_env->sunColor());
            const engine::Vector3 sun = field_env->sunDirection();
            m->SetVector("_LightDir", {sun.x, sun.y, sun.z, 0});
        }
    }
}

void TargetShadow::Start() {
    original_Rot = transform().rotation();
}

void TargetShadow::LateUpdate() {
    transform().setRotation(original_Rot);
}

ENGINE_COMPONENT_TYPES(TargetEffects) {
    using engine::ComponentTypes;
    ComponentTypes::Define<TargetRendererGather>("TargetRendererGather")
        .Base<engine::Component>()
        .Field("Renderers", &TargetRendererGather::Renderers)
        .Field("enable_gross", &TargetRendererGather::enable_gross);
    ComponentTypes::Define<TargetShadow>("TargetShadow").Base<engine::Component>();
}
