/*
 * Serializes a PlayerInfo message and writes it either through a BackedFile or straight to a path
 * with DurableWrite.
 */
#include "data/PlayerInfoExtension.h"

#include "engine/DurableFile.h"
#include "engine/Object.h"

namespace tarnix {

namespace {
std::string Encode(const data::PlayerInfo& info) {
    std::string bytes;
    // Encoding finishes before either Save starts writing, so a failure here leaves the target
    // file alone.
    if (!info.SerializeToString(&bytes)) throw engine::Exception("PlayerInfo can't be encoded");
    return bytes;
}
}  // namespace

void PlayerInfoExtension::Save(const data::PlayerInfo& info, frame::util::BackedFile& file) {
    file.Write(Encode(info));
}

void PlayerInfoExtension::Save(const data::PlayerInfo& info, const std::string& path) {
    std::string bytes = Encode(info);
    std::string error;
    if (!engine::DurableWrite(path, bytes, error)) throw engine::Exception(error);
}

}  // namespace tarnix
