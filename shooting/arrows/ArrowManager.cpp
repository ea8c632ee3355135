#include "shooting/arrows/ArrowManager.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "frame/Game.h"
#include "frame/render/RendererGather.h"
#include "frame/scene/HostUtils.h"
#include "game/GameRandom.h"
#include "services/DetectHardware.h"

using engine::Vector3;

namespace {

std::string Str(const Zt::Protobuf::NullableString& s) {
    return s ? *s : std::string();
}

// Calls `done` with the asset once the request completes, unless `life` has gone by then.
void WhenLoaded(std::shared_ptr<engine::ResourceRequest> req, std::weak_ptr<int> life,
                std::function<void(engine::Object*)> done) {
    tarnix::Game::WaitCallUntil([req] { return req->isDone(); },
                                [req, life, done = std::move(done)] {
                                    if (life.expired()) return;
                                    done(req->asset());
                                });
}

}  // namespace

ArrowManager* ArrowManager::getInstance(const Zt::Protobuf::ProArrowCfg& arrowCfg, int arrowCount) {
    if (!_arrowMgr) _arrowMgr = std::make_unique<ArrowManager>(arrowCfg, arrowCount);
    return _arrowMgr.get();
}

void ArrowManager::clearInstance() {
    _arrowMgr.reset();
}

ArrowManager::ArrowManager(const Zt::Protobuf::ProArrowCfg& arrowCfg, int arrowCount)
    : totalArrowCount(arrowCount + 1), mArrowCfg(arrowCfg) {
    _loader.init(Str(arrowCfg.ResourceName), DetectHardware::DeviceTier(), EquipType::Arrow);
    ArrowGroup = &engine::GameObject::Create("ArrowGroup")->transform();
    LoadScar();
}

ArrowManager::~ArrowManager() = default;

void ArrowManager::LoadScar() {
    loading_ = true;
    std::weak_ptr<int> life = life_;
    WhenLoaded(engine::Resources::LoadAsync(ArrowLoader::ScarAbPath), life, [this](engine::Object* asset) {
        ScarObj = dynamic_cast<engine::Blueprint*>(asset);
        LoadBatch();
    });
}

void ArrowManager::LoadBatch() {
    loading_ = true;
    std::weak_ptr<int> life = life_;
    WhenLoaded(engine::Resources::LoadAsync(_loader.blueprintPath()), life, [this](engine::Object* asset) {
        auto* model = dynamic_cast<engine::Blueprint*>(asset);
        if (!model) engine::Debug::LogError("ArrowManager: no arrow model at " + _loader.blueprintPath());
        BuildBatch(model);
    });
}

void ArrowManager::BuildBatch(engine::Blueprint* model) {
    int built = 0;
    for (int i = 0; model && i < totalArrowCount; ++i) {
        engine::GameObject* obj = engine::Instantiate(model);
        obj->setName("ArrowObj");
        // The arrow wears the device's material tier when its model can switch.
        if (auto* gather = obj->GetComponentInChildren<RendererGather>(true))
            gather->ApplyMaterial(DetectHardware::DeviceTier());
        engine::GameObject* holder = engine::GameObject::Create("Arrow");
        auto* arrow = holder->AddComponent<ArrowObject>();
        holder->transform().SetParent(ArrowGroup.get(), false);
        holder->transform().setLocalPosition(Vector3(1, 0, 0));
        obj->transform().SetParent(&holder->transform(), false);
        arrow->m_objShape = obj;
        arrow->m_transHeader = HostUtils::FindChild(&obj->transform(), Str(mArrowCfg.HeadNodeName));
        arrow->m_transHeaderTail = HostUtils::FindChild(&obj->transform(), Str(mArrowCfg.HeadTailName));
        arrow->m_aniShape = obj->GetComponentInChildren<engine::Animation>(true);
        arrow->m_rigid = obj->GetComponentInChildren<engine::Rigidbody>(true);
        if (arrow->m_rigid) arrow->m_rigid->setUseGravity(false);
        arrow->m_mcollider = obj->GetComponentInChildren<engine::MeshCollider>(true);
        if (arrow->m_mcollider) {
            arrow->m_mcollider->setEnabled(false);
            arrow->m_mcollider->gameObject().SetActive(false);
        }
        if (ScarObj) {
            engine::GameObject* s = engine::Instantiate(ScarObj.get());
            arrow->scar = s->GetComponent<ArrowScar>();
        }
        if (arrow->m_transHeader) {
            if (arrow->scar) arrow->scar->addParent(arrow);
            if (engine::Transform* centre =
                    HostUtils::FindChild(&obj->transform(), Str(mArrowCfg.CenterNodeName)))
                arrow->m_fLength = 2 * (centre->position() - arrow->m_transHeader->position()).magnitude();
        }
        holder->SetActive(false);
        container.push_back(arrow);
        ++built;
    }
    batches.push_back(built);
    preloadDone = true;
    loading_ = false;
    ServePending();
}

void ArrowManager::Serve(Callback& cb) {
    engine::Ref<ArrowObject> arrow = container.front();
    container.pop_front();
    used.push_back(arrow);
    arrow->gameObject().SetActive(true);
    if (cb) cb(arrow.get());
}

void ArrowManager::ServePending() {
    while (!getOneArrow.empty() && !container.empty()) {
        Callback cb = std::move(getOneArrow.front());
        getOneArrow.pop_front();
        Serve(cb);
    }
    // Requests left over after a batch ran out start the next one.
    if (!getOneArrow.empty() && !loading_) {
        if (totalArrowCount > 5) totalArrowCount = 5;
        LoadBatch();
    }
}

void ArrowManager::getArrow(Callback callback) {
    // Every request is kept: one made while a batch loads must not replace an earlier one.
    getOneArrow.push_back(std::move(callback));
    if (!preloadDone || loading_) return;
    ServePending();
}

void ArrowManager::ClearAll() {
    for (auto& a : used)
        if (a) engine::Destroy(&a->gameObject());
    used.clear();
    for (auto& a : container)
        if (a) engine::Destroy(&a->gameObject());
    container.clear();
}

void ArrowManager::SafeClearAll() {
    used.clear();
    for (auto& a : container)
        if (a) engine::Destroy(&a->gameObject());
    container.clear();
}

// Trail effects.

void ArrowFxDelay::PlayEff(engine::Transform* parent) {
    transform().SetParent(parent, false);
    // Active first: the scheduled stop is a routine of this object.
    gameObject().SetActive(true);
    PlayEffOnly();
    if (mRenderer) mRenderer->setEnabled(true);
}

void ArrowFxDelay::PlayEff(Vector3 position, const ShootData* shot, bool /*local*/) {
    DelayDisable::PlayEff(position.x, position.y, position.z, shot, false);
    if (mRenderer) mRenderer->setEnabled(true);
}

void ArrowFxDelay::StopEff() {
    DelayDisable::StopEff();
    gameObject().SetActive(false);
    if (mRenderer) mRenderer->setEnabled(false);
}

void ArrowEffectManager::preLoadWhenArrowOK() {
    if (isPreloadFinshed) return;
    for (const auto& [state, path] : arrowFxPath) {
        auto* bp = engine::Resources::Load<engine::Blueprint>(path);
        if (!bp) continue;
        engine::GameObject* g = engine::Instantiate(bp);
        DelayDisable* fx = g->GetComponent<ArrowFxDelay>();
        if (!fx) fx = g->GetComponent<DelayDisable>();
        if (!fx) continue;
        fx->StopEff();
        arrowFxCached[state] = fx;
    }
    isPreloadFinshed = true;
}

void ArrowEffectManager::playArrowFx(ArrowState state, engine::Transform* parent, Vector3 offset) {
    auto it = arrowFxCached.find(state);
    if (it == arrowFxCached.end() || !it->second) {
        engine::Debug::Log(std::string("playArrowFx arrowFxCached is not has DelayDisable state=") +
                           (state == ArrowState::fly ? "fly" : "hit"));
        return;
    }
    auto* fx = dynamic_cast<ArrowFxDelay*>(it->second.get());
    if (!fx) return;
    fx->PlayEff(parent);
    if (state == ArrowState::fly) {
        fx->transform().setLocalRotation(engine::Quaternion::identity());
        fx->transform().LookAt(offset * -1.0f);
    }
}

void ArrowEffectManager::stopArrowFx(ArrowState state) {
    auto it = arrowFxCached.find(state);
    if (it != arrowFxCached.end() && it->second) it->second->StopEff();
}

void ArrowEffectManager::ClearAll() {
    for (auto& [state, fx] : arrowFxCached)
        if (fx) engine::Destroy(&fx->gameObject());
    arrowFxCached.clear();
    isPreloadFinshed = false;
}

// Scars.

void ArrowScar::Start() {
    trans = &transform();
    gameObject().SetActive(false);
}

void ArrowScar::addParent(ArrowObject* arrow) {
    if (!arrow || !arrow->m_transHeader) return;
    transform().SetParent(arrow->m_transHeader.get(), false);
    transform().setLocalPosition(Vector3::zero());
}

void ArrowScar::showScar(Vector3 position, Vector3 normal, int weaponId) {
    bool arrowHole = weaponId == 30 || weaponId == 39;
    if (arrowScar) arrowScar->SetActive(arrowHole);
    if (bulletDecal) bulletDecal->SetActive(!arrowHole);
    gameObject().SetActive(true);
    transform().setPosition(position);
    transform().setRotation(engine::Quaternion::FromToRotation(Vector3::forward(), normal));
    transform().Rotate(Vector3(0, 0, GameRandom::Get().Range(0.0f, 180.0f)));
}

ENGINE_COMPONENT_TYPES(ArrowEffects) {
    using engine::ComponentTypes;
    ComponentTypes::Define<ArrowFxDelay>("ArrowFxDelay")
        .Base<DelayDisable>()
        .Field("renderer", &ArrowFxDelay::mRenderer);
    ComponentTypes::Define<ArrowScar>("ArrowScar")
        .Base<engine::Component>()
        .Field("arrowScar", &ArrowScar::arrowScar)
        .Field("bulletDecal", &ArrowScar::bulletDecal);
}
