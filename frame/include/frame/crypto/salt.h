// The per-install salt of the text cipher: 14 random bytes in "salt.bin", made on first need and kept. A copy
// of it lies beside it, since every stored object enciphered under it is lost with it.
#pragma once

#include <string>

#include "frame/util/BackedFile.h"

class salt {
  public:
    static constexpr const char* SALT_NAME = "salt.bin";
    static constexpr int SALT_LENGTH = 14;

    salt();

    // The stored salt, or a new one written to "salt.bin" when there is none.
    std::string getSalt();
    bool isSaltExist() const;
    std::string generateSalt();
    // The first 14 bytes of the file. A short file, or one that does not match its digest, is damaged: the
    // copy is read instead when it is good (and the file made whole again from it); without a good copy the
    // file's bytes, zero-filled, are used. The failure is logged once.
    std::string readSalt();

    const std::string& saltPath() const { return saltPath_; }

  private:
    std::string saltPath_;
    frame::util::BackedFile file_;
};
