/*
 * Picks the folder for a data object, stores the full path in it and hands it to the store to
 * write or append. One shared instance lives in slot() until ResetForTest drops it.
 */
#include "data/LocalIOManager.h"

#include <filesystem>

#include "frame/Singleton.h"

namespace Zt::Data {

namespace {
std::unique_ptr<LocalIOManager>& slot() {
    static std::unique_ptr<LocalIOManager> p;
    return p;
}
}  // namespace

LocalIOManager* LocalIOManager::getInstance(const std::string& basePath) {
    frame::ResetWithEngine<LocalIOManager>(engine::ResetStage::Data, &ResetForTest);
    // basePath counts at the first call after start or reset; later calls get the existing
    // instance and their argument is ignored.
    if (!slot()) slot() = std::make_unique<LocalIOManager>(basePath);
    return slot().get();
}

void LocalIOManager::ResetForTest() {
    slot().reset();
}

LocalIOManager::LocalIOManager(std::string deviceBasePath) : baseNonAccountPath(std::move(deviceBasePath)) {}

std::string LocalIOManager::PathOf(const DataObject& object) const {
    // Anything not marked DeviceRelevant goes to the account folder.
    const std::string& folder = object.KindOfRelevant() == DataObject::Relevant::DeviceRelevant
                                    ? baseNonAccountPath
                                    : baseAccountPath;
    return (std::filesystem::path(folder) / object.localFileName()).string();
}

bool LocalIOManager::WriteToLocalFileSystem(DataObject* object, bool encrypt) {
    if (!object) return false;
    // Path is worked out anew before each save, so a changed base folder takes effect.
    object->Path = PathOf(*object);
    return store_.saveValue(object, encrypt, FileMode::Create);
}

bool LocalIOManager::AppendToLocalFileSystem(DataObject* object, bool encrypt) {
    if (!object) return false;
    object->Path = PathOf(*object);
    return store_.saveValue(object, encrypt, FileMode::Append);
}

}  // namespace Zt::Data
