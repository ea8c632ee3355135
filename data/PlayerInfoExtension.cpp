#include "data/PlayerInfoExtension.h"

#include "engine/Object.h"
#include "engine/detail/AtomicFile.h"

namespace tarnix {

void PlayerInfoExtension::Save(const data::PlayerInfo& info, const std::string& path) {
    std::string bytes;
    if (!info.SerializeToString(&bytes)) throw engine::Exception("PlayerInfo can't be encoded");
    std::string error;
    if (!engine::detail::WriteFileAtomically(path, bytes, error)) throw engine::Exception(error);
}

}  // namespace tarnix
