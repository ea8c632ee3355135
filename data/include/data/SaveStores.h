// The save stores of a run as a whole, for the start-up code and for host restarts.
#pragma once

#include <string>

namespace tarnix {

struct SaveStores {
    // The Morlen save file, then the player (player.bin) on top of it.
    static void Load();
    // Forgets every store's records, open files, the local file manager, the kept cipher key and the
    // identity, so that the next run reads the files again (host restarts and tests). Nothing is written.
    static void ForgetAll();

    // Every store calls this when it opens its file. The first call of a run notes which save files were
    // there (each file or its copy); a store whose file is gone together with its copy while another of the
    // player's save files (player.bin, MorlenData.bin, ComSave) was there has lost the player's progress,
    // which is reported once.
    static void Opening(const std::string& path, bool goneWithCopy);
    // Whether the file or its last good copy is there.
    static bool FileOrCopyExists(const std::string& path);
};

}  // namespace tarnix
