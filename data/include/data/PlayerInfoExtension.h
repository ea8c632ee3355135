// Writing a PlayerInfo to its file.
#pragma once

#include <string>

#include "PlayerInfo.pb.h"
#include "frame/util/BackedFile.h"

namespace tarnix {

class PlayerInfoExtension {
  public:
    // The encoded message, written whole through a temporary file renamed over `path`. Throws
    // engine::Exception when it can't be written; the old file then stays.
    static void Save(const data::PlayerInfo& info, const std::string& path);
    // The same through a file that keeps its last good copy.
    static void Save(const data::PlayerInfo& info, frame::util::BackedFile& file);
};

}  // namespace tarnix
