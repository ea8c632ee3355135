/*
 * Keeps a pool of hidden arrows and hands them out through callbacks. The constructor starts an
 * asynchronous chain, LoadScar, LoadBatch, BuildBatch, which fills container and then serves the
 * requests getArrow has queued in the meantime. An arrow handed out moves from container to used,
 * and when requests outlast the stock, ServePending loads another batch.
 */
#include "shooting/arrows/ArrowManager.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "frame/Game.h"
#include "frame/render/RendererGather.h"
#include "frame/scene/HostUtils.h"
#include "game/GameRandom.h"
#include "services/DetectHardware.h"
#include "shooting/arrows/ArrowFxDelay.h"
#include "shooting/arrows/ArrowScar.h"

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
                                    // The callbacks passed in capture the manager as a bare
                                    // pointer, so running one after clearInstance would touch a
                                    // destroyed object.
                                    if (life.expired()) return;
                                    done(req->asset());
                                });
}

}  // namespace

ArrowManager* ArrowManager::getInstance(const Zt::Protobuf::ProArrowCfg& arrowCfg, int arrowCount) {
    // The arguments count only when no instance exists. A call with another configuration gets the
    // existing manager unless clearInstance has run first.
    if (!_arrowMgr) _arrowMgr = std::make_unique<ArrowManager>(arrowCfg, arrowCount);
    return _arrowMgr.get();
}

void ArrowManager::clearInstance() {
    _arrowMgr.reset();
}

// One arrow more than requested is built per batch: a count of 3 makes 4.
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
    // The scar is loaded before the arrows because BuildBatch gives each new arrow its own copy.
    // If the asset is not a blueprint, ScarObj is null and the arrows are built without scars.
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
        // The ArrowObject sits on a holder with the model as its child, so the model can be
        // shifted against the impact point without moving the arrow itself.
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
        // Gravity and collider stay off because the flight is moved by script. ArrowObject turns
        // them on when a landed arrow has to fall.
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
            // The length is taken as twice the distance from centre to head: 0.4 between the two
            // nodes gives 0.8. If either node is not found, m_fLength keeps its default.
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
    // Must be cleared before ServePending, which starts a further batch only while none is
    // loading.
    loading_ = false;
    ServePending();
}

void ArrowManager::Serve(Callback& cb) {
    // The container must not be empty here; ServePending checks that before each call. The arrow
    // is activated before the callback so that the receiver can start routines on it.
    engine::Ref<ArrowObject> arrow = container.front();
    container.pop_front();
    used.push_back(arrow);
    arrow->gameObject().SetActive(true);
    if (cb) cb(arrow.get());
}

void ArrowManager::ServePending() {
    while (!getOneArrow.empty() && !container.empty()) {
        // The request leaves the queue before it is served, so a callback that calls getArrow
        // again cannot cause itself to be served twice. The loop tests both queues afresh after
        // each callback for the same reason.
        Callback cb = std::move(getOneArrow.front());
        getOneArrow.pop_front();
        Serve(cb);
    }
    // Requests left over after a batch ran out start the next one.
    if (!getOneArrow.empty() && !loading_) {
        // Later batches are capped at 5: a first batch of 9 is followed by 5, while one of 3 is
        // followed by 3 again.
        if (totalArrowCount > 5) totalArrowCount = 5;
        LoadBatch();
    }
}

void ArrowManager::getArrow(Callback callback) {
    // Every request is kept: one made while a batch loads must not replace an earlier one.
    getOneArrow.push_back(std::move(callback));
    // The request simply waits in the queue, as BuildBatch calls ServePending when the batch is
    // ready.
    if (!preloadDone || loading_) return;
    ServePending();
}

// Destroys the arrows but keeps the manager, its loaded scar and its queue. The next getArrow
// finds the container empty and loads a new batch.
void ArrowManager::ClearAll() {
    for (auto& a : used)
        if (a) engine::Destroy(&a->gameObject());
    used.clear();
    for (auto& a : container)
        if (a) engine::Destroy(&a->gameObject());
    container.clear();
}

void ArrowManager::SafeClearAll() {
    // Arrows already handed out are only forgotten, not destroyed, so those still in use stay in
    // the scene.
    used.clear();
    for (auto& a : container)
        if (a) engine::Destroy(&a->gameObject());
    container.clear();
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
