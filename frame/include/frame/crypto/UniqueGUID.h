// The per-install device identity: a random identifier kept in "id.bin" (with a copy beside it), given out as
// the MD5 of its text. Worked out once per run.
#pragma once

#include <string>

#include "frame/Singleton.h"
#include "frame/util/BackedFile.h"

class UniqueGUID {
  public:
    static constexpr const char* UNIQUE_NAME = "id.bin";
    static constexpr int UNIQUELENGTH = 32;

    static UniqueGUID& getInstance();
    // Forget the instance and its cached identity (the engine's reset; tests that restart).
    static void ResetForTest();

    // 32 lower-case hexadecimal digits.
    const std::string& getUniqueIdetify();
    bool isExist() const;

    // A random identifier: 8-4-4-4-12 lower-case hexadecimal digits.
    static std::string NewIdentifier();
    static bool IsIdentifier(const std::string& text);

    const std::string& path() const { return UNIQUE_PATH; }

  private:
    friend class ::Singleton<UniqueGUID>;
    UniqueGUID();
    std::string UNIQUE_PATH;
    std::string _unique;
    frame::util::BackedFile file_;
};
