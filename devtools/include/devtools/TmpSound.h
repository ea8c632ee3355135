// Generates the sound table "Sound.cfg" from a list of sound names: each record's ID is the number of the
// sound enumeration's member of the same name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "frame/sound/SoundEnum.h"

namespace Zt::Test {

const std::vector<std::pair<const char*, Sound::SoundEnum>>& SoundEnumMembers();

class SoundNameError : public engine::Exception {
  public:
    using engine::Exception::Exception;
};

class TmpSound {
  public:
    // The built-in list.
    TmpSound();
    explicit TmpSound(std::vector<std::string> names);

    // Builds every record first, then writes "<streamingPath>/ReadWritePath/Config/Sound.cfg". A name that is
    // no member of the enumeration raises SoundNameError naming it, and nothing is written.
    void toLocal(const std::string& streamingPath) const;

    static const std::vector<std::string>& BuiltInNames();
    const std::vector<std::string>& ms() const { return ms_; }

  private:
    std::vector<std::string> ms_;  // every name maps to itself, so the list is the map
};

}  // namespace Zt::Test
