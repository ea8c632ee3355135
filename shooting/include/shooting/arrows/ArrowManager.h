// The arrow pool of a match.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/loader/EquipBlueprintLoader.h"
#include "config/records/ProArrowCfg.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "shooting/arrows/ArrowObject.h"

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
