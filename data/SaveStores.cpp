#include "data/SaveStores.h"

#include "data/LocalIOManager.h"
#include "data/Player.h"
#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "frame/crypto/Crypto.h"
#include "frame/crypto/UniqueGUID.h"

namespace tarnix {

void SaveStores::Load() {
    morlen::SaveManager::Instance()->Init();
    Player::instance();
}

void SaveStores::ForgetAll() {
    Player::ResetForTest();
    SaveDataCom::ResetForTest();
    morlen::SaveManager::Instance()->ResetForTest();
    Zt::Data::LocalIOManager::ResetForTest();
    Crypto::ResetForTest();
    UniqueGUID::ResetForTest();
}

}  // namespace tarnix
