/*
 * Passes on the persist root folder that DevicePaths reports.
 */
#include "data/PersistRoot.h"

#include "frame/crypto/DevicePaths.h"

namespace tarnix {

std::string PersistRoot::Path() {
    return frame::crypto::DevicePaths::PersistRoot();
}

}  // namespace tarnix
