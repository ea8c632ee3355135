// The fixed secrets of the local save files, kept as a setting rather than spread through the code. The
// defaults are the values the save files have always been written with; changing one makes files written
// under the old value unreadable. Never log these values.
#pragma once

#include <string>

namespace frame::crypto {

struct CipherSettings {
    // Pass phrase of the stored data objects (ten upper-case letters).
    std::string sharedSecret = "QWKRTZPMVN";
    // Salt of the text cipher until the per-install salt is read (fourteen letters and digits).
    std::string initialSalt = "s4Rn7wEl2Lx9Kq";
    // AES-256 key of the merge save (thirty-two ASCII characters).
    std::string comSaveKey = "m3RgE5aVe0kEy4sKaRnWeLl2O19zQpXc";

    // The settings in force; the defaults until Set.
    static const CipherSettings& Current();
    // Replaces the settings; the text cipher's derived key is worked out again at its next use.
    static void Set(CipherSettings settings);
};

}  // namespace frame::crypto
