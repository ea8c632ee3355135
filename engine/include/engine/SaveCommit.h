// Several save files changed as one unit. While a SaveCommit is open on a thread, that thread's durable
// writes (DurableWrite, DurableWriteDigested, KeepAsCopy) are gathered instead of made; when the outermost
// one closes, they are written through a journal in the persistent folder ("save.journal"): the journal is
// made durable first, then the files, then the journal goes. A stop at any moment leaves every file as it
// was before or, once the journal is whole, every file as it is after: the next read or write of a file
// finishes a journal that a stop cut off.
//
// The engine keeps one open around the end of every frame (the phases that save), around pause, quit and
// reset; code that changes several files outside a frame opens its own.
#pragma once

#include <string>

namespace engine {

class SaveCommit {
  public:
    SaveCommit();
    // Commits when it is the outermost. A commit that fails is logged and kept: the next commit on this
    // thread writes it again with its own changes.
    ~SaveCommit();
    SaveCommit(const SaveCommit&) = delete;
    SaveCommit& operator=(const SaveCommit&) = delete;

    // True while one is open on this thread.
    static bool Open();
    // Where the journal is kept ("<persistent folder>/save.journal"); empty without a persistent folder,
    // and then the files are written one by one.
    static std::string JournalPath();
    // Finishes a journal that a stop cut off, if there is one; true when there was. Reads and writes of
    // files do this themselves first; the host calls it at start to have it logged early.
    static bool Recover();
};

}  // namespace engine
