// Owner of every data proxy: the configuration proxies, loaded from the writable copy of the packed data, and
// the network proxies that hold run-time state.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/ABVersion.h"
#include "config/ConfigBase.h"
#include "config/UniqueBaseData.h"
#include "engine/Application.h"
#include "frame/core/EngineCfg.h"
#include "frame/core/IDataCore.h"

namespace Zt::Data {

class DataCore : public ZtCore::IDataCore {
  public:
    // The one data core; the engine's reset drops it with the configuration layer.
    static DataCore& Instance();
    static constexpr engine::ResetStage resetStage = engine::ResetStage::Config;

    // Registers the eighteen configuration proxies in their fixed load order.
    DataCore();

    // Stores the engine configuration and takes the test variant from it: an engine configuration builds the
    // variant object from the device identifier (ConfigHooks); ConfigHooks::variantOf, when set, decides.
    void setEngineCfg(std::shared_ptr<const EngineCfg> cfg);

    template <class T>
    std::shared_ptr<T> getConfigProxy(DataSource source = DataSource::FromLocal) const {
        const Registry* reg = source == DataSource::FromBoth    ? &modelBoth
                              : source == DataSource::FromLocal ? &modelCfg
                                                                : nullptr;
        if (!reg) return nullptr;
        auto it = reg->index.find(typeid(T));
        if (it == reg->index.end()) return nullptr;
        return std::dynamic_pointer_cast<T>(reg->proxies[it->second]);
    }

    // Network proxies are registered by the subsystem that owns them (the match proxy of the data model).
    template <class T>
    void registerNetworkProxy(std::shared_ptr<T> proxy) {
        if (!modelNet.emplace(typeid(T), std::move(proxy)).second)
            throw std::logic_error("network proxy registered twice");
        IIModelNetwork.push_back(typeid(T));
    }
    template <class T>
    std::shared_ptr<T> getNetworkProxy() const {
        auto it = modelNet.find(typeid(T));
        return it == modelNet.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }

    // Loads every configuration proxy in order; DataReady turns true only when all of them loaded and none
    // was damaged.
    void ReadLocalFile() override;
    // The match proxy's save does nothing yet, so `done` never runs.
    void asyncSavePlayer(std::function<void()> done) override;
    // A replay recorded under another variant switches to it and reloads every table.
    void prepareCurrentVideo(int recordVersion, int recordGroup);

    struct ProxyReport {
        std::string name;
        std::size_t records;
    };
    // Each configuration proxy with its record count, in load order.
    std::vector<ProxyReport> proxyReport() const;

    const std::shared_ptr<const EngineCfg>& engCfg() const { return engCfg_; }
    int abVer() const;
    ABVersion* abVersion() const { return abVersion_.get(); }
    bool DataReady() const override { return dataReady_.load(); }
    void setDataReady(bool ready) { dataReady_.store(ready); }

    std::vector<std::type_index> IIModelNetwork, IIModelConfig, IIModelBoth;

  private:
    struct Registry {
        std::vector<std::shared_ptr<ConfigBase>> proxies;
        std::unordered_map<std::type_index, std::size_t> index;
    };
    template <class T>
    void registerLocal();

    Registry modelCfg, modelBoth;
    std::unordered_map<std::type_index, std::shared_ptr<void>> modelNet;
    std::shared_ptr<const EngineCfg> engCfg_;
    int abVer_ = 0;
    std::unique_ptr<ABVersion> abVersion_;
    // Written by the worker thread that loads the tables, read on the main thread.
    std::atomic<bool> dataReady_{false};
};

}  // namespace Zt::Data
