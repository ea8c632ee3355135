// The arrow pool of a match, the arrow trail effects kept once per arrow state, and the scar each arrow
// carries to the spot it hits.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/loader/EquipBlueprintLoader.h"
#include "config/records/WeaponRecords.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "frame/DelayDisable.h"
#include "shooting/arrows/ArrowObject.h"

enum class ArrowState { fly = 0, hit = 1 };

class ArrowLoader : public Zt::Loader::EquipBlueprintLoader {
  public:
    static inline const std::string ScarAbPath = "Blueprints/Arrow/arrow_scar";
};

class ArrowManager {
  public:
    using Callback = std::function<void(ArrowObject*)>;

    static ArrowManager* getInstance(const Zt::Protobuf::ProArrowCfg& arrowCfg, int arrowCount);
    static ArrowManager* instance() { return _arrowMgr.get(); }
    static void clearInstance();

    ArrowManager(const Zt::Protobuf::ProArrowCfg& arrowCfg, int arrowCount);
    ~ArrowManager();

    // Hands out a free arrow. Requests made while a batch is loading wait in order and are each served.
    void getArrow(Callback callback);
    void ClearAll();
    void SafeClearAll();

    int totalArrowCount = 0;
    bool preloadDone = false;
    std::deque<engine::Ref<ArrowObject>> container;
    std::vector<engine::Ref<ArrowObject>> used;
    std::deque<Callback> getOneArrow;
    Zt::Protobuf::ProArrowCfg mArrowCfg;
    engine::Ref<engine::Blueprint> ScarObj;
    engine::Ref<engine::Transform> ArrowGroup;
    // The sizes of the batches built so far, in order.
    std::vector<int> batches;

  private:
    void LoadScar();
    void LoadBatch();
    void BuildBatch(engine::Blueprint* model);
    void ServePending();
    void Serve(Callback& cb);

    ArrowLoader _loader;
    bool loading_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    static inline std::unique_ptr<ArrowManager> _arrowMgr;
};

class ArrowFxDelay : public DelayDisable {
  public:
    engine::Ref<engine::Component> mRenderer;  // the trail renderer
    void PlayEff(engine::Transform* parent);
    void PlayEff(engine::Vector3 position, const ShootData* shot, bool local);
    void StopEff() override;
};

class ArrowEffectManager {
  public:
    std::map<ArrowState, engine::Ref<DelayDisable>> arrowFxCached;
    bool isPreloadFinshed = false;
    std::map<ArrowState, std::string> arrowFxPath{{ArrowState::fly, "Blueprints/Effect/Arrow_Effect_Trail"},
                                                  {ArrowState::hit, "Blueprints/Effect/Arrow_Effect_Trail"}};

    void preLoadWhenArrowOK();
    void playArrowFx(ArrowState state, engine::Transform* parent, engine::Vector3 offset);
    void stopArrowFx(ArrowState state);
    void ClearAll();
};

class ArrowScar : public engine::Component {
  public:
    engine::Ref<engine::GameObject> arrowScar, bulletDecal;
    engine::Ref<engine::Transform> trans;

    void Start() override;
    void addParent(ArrowObject* arrow);
    void showScar(engine::Vector3 position, engine::Vector3 normal, int weaponId);
};
