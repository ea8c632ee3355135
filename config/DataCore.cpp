/*
 * Owns the table proxies and the engine configuration and decides when the data counts as ready.
 * The constructor registers the proxies, setEngineCfg settles the test variant and publishes it in
 * ConfigBase::curVersion, and ReadLocalFile loads the tables in the order of registration.
 * dataReady_ is set to true only by a run with no exception and no damaged table.
 */
#include "config/DataCore.h"

#include <stdexcept>

#include "config/AimParamProxy.h"
#include "config/ArmCfgProxy.h"
#include "config/ArrowCfgProxy.h"
#include "config/BowCfgProxy.h"
#include "config/ConfigHooks.h"
#include "config/CrosshairCfgProxy.h"
#include "config/EngineCfg.h"
#include "config/FieldDataProxy.h"
#include "config/FieldShapeProxy.h"
#include "config/ItemEffectProxy.h"
#include "config/RoundFactorProxy.h"
#include "config/SoundProxy.h"
#include "config/StringProxy.h"
#include "config/TargetAnimMissingProxy.h"
#include "config/TargetDataProxy.h"
#include "config/TargetEffectProxy.h"
#include "config/TargetGroupProxy.h"
#include "config/TargetMissingProxy.h"
#include "config/TargetScoreProxy.h"
#include "config/TargetShapeProxy.h"
#include "engine/Debug.h"
#include "frame/Singleton.h"

namespace Zt::Data {

DataCore& DataCore::Instance() {
    return *::Singleton<DataCore>::Instance();
}

// With a variantOf hook the value worked out in setEngineCfg counts. Without one abVersion_ is
// asked on each call, so a kind set later is seen here too.
int DataCore::abVer() const {
    return abVersion_ && !ConfigHooks::Get().variantOf ? abVersion_->kindOfVersion() : abVer_;
}

// Files a new proxy under its type. The index is taken before push_back and so equals the place
// the proxy gets: 0 for the first, 1 for the second. A type can be registered once only, as the
// index has one position per type.
template <class T>
void DataCore::registerLocal() {
    if (modelCfg.index.count(typeid(T))) throw std::logic_error("configuration proxy registered twice");
    modelCfg.index.emplace(typeid(T), modelCfg.proxies.size());
    modelCfg.proxies.push_back(std::make_shared<T>());
    IIModelConfig.push_back(typeid(T));
}

DataCore::DataCore() {
    registerLocal<AimParamProxy>();
    registerLocal<BowCfgProxy>();
    registerLocal<CrosshairCfgProxy>();
    registerLocal<ArmCfgProxy>();
    registerLocal<ArrowCfgProxy>();
    registerLocal<FieldDataProxy>();
    registerLocal<FieldShapeProxy>();
    registerLocal<ItemEffectProxy>();
    registerLocal<RoundFactorProxy>();
    registerLocal<SoundProxy>();
    registerLocal<StringProxy>();
    registerLocal<TargetAnimMissingProxy>();
    registerLocal<TargetGroupProxy>();
    registerLocal<TargetMissingProxy>();
    registerLocal<TargetDataProxy>();
    registerLocal<TargetEffectProxy>();
    registerLocal<TargetShapeProxy>();
    registerLocal<TargetScoreProxy>();
    dataReady_ = false;
}

// A null cfg leaves abVersion_ empty and abVer_ at 0, unless it is set again later. With a
// configuration, the variantOf hook goes before ABVersion's own choice, and a missing
// deviceIdentifier hook is replaced by an empty identifier.
void DataCore::setEngineCfg(std::shared_ptr<const EngineCfg> cfg) {
    engCfg_ = std::move(cfg);
    abVersion_.reset();
    const ConfigHooks& hooks = ConfigHooks::Get();
    if (engCfg_)
        abVersion_ = std::make_unique<ABVersion>(
            hooks.deviceIdentifier ? hooks.deviceIdentifier() : std::string(), *engCfg_);
    if (engCfg_ && hooks.variantOf)
        abVer_ = hooks.variantOf(*engCfg_);
    else
        abVer_ = abVersion_ ? abVersion_->kindOfVersion() : 0;
    ConfigBase::curVersion = abVer_;
}

void DataCore::asyncSavePlayer(std::function<void()>) {}

// Loads the tables again only when ABVersion returns true; without an engine configuration nothing
// happens.
void DataCore::prepareCurrentVideo(int recordVersion, int recordGroup) {
    if (abVersion_ && abVersion_->prepareCurrentVideo(recordVersion, recordGroup)) ReadLocalFile();
}

void DataCore::ReadLocalFile() {
    const ConfigBase* current = nullptr;
    bool damaged = false;
    try {
        // current remembers the proxy at work so that the catch can name it. A damaged table does
        // not end the loop, so the ones after it are still examined, whereas an exception stops
        // the run at once.
        for (const Registry* reg : {&modelCfg, &modelBoth}) {
            for (const auto& proxy : reg->proxies) {
                current = proxy.get();
                proxy->clearDamaged();
                // The returned bool is not used: a table that reports failure without being
                // damaged or throwing does not keep the data from becoming ready.
                proxy->loadFromConfig();
                damaged |= proxy->damaged();
            }
        }
    } catch (const std::exception& e) {
        // The path text only serves this message, so it is worked out only when needed.
        engine::Debug::LogError("Fail to load config: " + (current ? current->ToString() : std::string()));
        engine::Debug::LogError(e.what());
        return;
    }
    // A damaged table (reported with its path by its proxy) leaves the data not ready: no start on it.
    if (damaged) {
        engine::Debug::LogError("Fail to load config: a table is damaged");
        return;
    }
    dataReady_ = true;
}

std::vector<DataCore::ProxyReport> DataCore::proxyReport() const {
    std::vector<ProxyReport> out;
    for (const Registry* reg : {&modelCfg, &modelBoth})
        for (const auto& proxy : reg->proxies) out.push_back({proxy->proxyName(), proxy->recordCount()});
    return out;
}

}  // namespace Zt::Data
