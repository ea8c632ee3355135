// The save stores of a run as a whole, for the start-up code and for host restarts.
#pragma once

namespace tarnix {

struct SaveStores {
    // The Morlen save file, then the player (player.bin) on top of it.
    static void Load();
    // Forgets every store's records, open files, the local file manager, the kept cipher key and the
    // identity, so that the next run reads the files again (host restarts and tests). Nothing is written.
    static void ForgetAll();
};

}  // namespace tarnix
