// Base of every configuration proxy: its file name, where the file lies and how it is loaded.
#pragma once

#include <cstddef>
#include <string>

namespace Zt::Data {

enum class DataSource { FromNetwork = 0, FromLocal = 1, FromBoth = 2 };

class ConfigBase {
  public:
    // The test variant whose overlay is in force; 0 for none.
    static inline int curVersion = 0;

    virtual ~ConfigBase() = default;
    // The path text used in messages; reading always uses configPath.
    virtual std::string ToString() const;
    virtual std::string configFileName() const;
    virtual std::string configPath() const;
    virtual bool loadFromConfig();

    // For reports: the proxy's class name and how many records it holds.
    virtual const char* proxyName() const { return "ConfigBase"; }
    virtual std::size_t recordCount() const { return 0; }

    // Whether a file was found damaged since the last clearDamaged (the load then reported it).
    bool damaged() const { return damaged_; }
    void clearDamaged() { damaged_ = false; }

    static std::string versionPath();
    // The full path of a file under the writable root, or empty when no such file exists.
    static std::string getBasePath(const std::string& name);
    static std::string getBasePath();

  protected:
    bool damaged_ = false;
};

}  // namespace Zt::Data
