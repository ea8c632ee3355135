// The process-wide local file manager: places stored data objects in the device folder or the account folder
// and reads and writes them through its store.
#pragma once

#include <memory>
#include <string>

#include "data/DataObject.h"
#include "data/SharedPrefs.h"

namespace Zt::Data {

class LocalIOManager {
  public:
    // The one manager, made at the first call with `basePath` as its device folder; later calls ignore it.
    static LocalIOManager* getInstance(const std::string& basePath);
    static void ResetForTest();

    explicit LocalIOManager(std::string deviceBasePath);

    template <class T>
    std::shared_ptr<T> ReadFromLocalFileSystem(const T& object, bool decrypt) {
        return store_.loadValue<T>(PathOf(object), decrypt);
    }
    bool WriteToLocalFileSystem(DataObject* object, bool encrypt);
    bool AppendToLocalFileSystem(DataObject* object, bool encrypt);

    std::string baseNonAccountPath;
    std::string baseAccountPath;

    // Where the object's file lies (its device or account folder).
    std::string PathOf(const DataObject& object) const;

  private:
    SharedPrefs store_;
};

}  // namespace Zt::Data
