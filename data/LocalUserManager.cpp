/*
 * Loads and saves the local user through the shared LocalIOManager, encrypted both ways.
 */
#include "data/LocalUserManager.h"

#include "data/PersistRoot.h"
#include "data/SaveStores.h"

LocalUserManager::LocalUserManager()
    : ioMgr(Zt::Data::LocalIOManager::getInstance(tarnix::PersistRoot::Path())) {}

std::shared_ptr<LocalUserData> LocalUserManager::load() {
    // An empty object serves to name the path and the type to read; when reading gives nothing,
    // the caller gets a fresh user instead of null.
    LocalUserData probe;
    const std::string path = ioMgr->PathOf(probe);
    tarnix::SaveStores::Opening(path, !tarnix::SaveStores::FileOrCopyExists(path));
    if (auto loaded = ioMgr->ReadFromLocalFileSystem(probe, Zt::Data::DataObject::AES_ENCRYPT)) return loaded;
    return std::make_shared<LocalUserData>();
}

void LocalUserManager::save(LocalUserData* data) {
    if (!data) return;
    ioMgr->WriteToLocalFileSystem(data, Zt::Data::DataObject::AES_ENCRYPT);
}
