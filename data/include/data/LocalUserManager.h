// Loads and saves the local user through the local file manager of the persistent root folder.
#pragma once

#include <memory>

#include "data/LocalIOManager.h"
#include "data/LocalUser.h"
#include "data/LocalUserData.h"

class LocalUserManager {
  public:
    LocalUserManager();

    // Never null: a fresh user when "usr.bin" can't be read.
    std::shared_ptr<LocalUserData> load();
    // Writes it enciphered; nothing for null.
    void save(LocalUserData* data);

    Zt::Data::LocalIOManager* ioMgr;
};
