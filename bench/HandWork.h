// Baselines of whole plays: what a play of the game did, counted in an untimed play, done again the best way
// a skilled user would by hand: the same files read and parsed by yaml-cpp, the same archives inflated, the
// same number of frames over as many plain objects made, updated and freed, the same saves written raw and
// synced.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace benchmark {
class State;
}

namespace bench {

// One frame of a play: objects and components made and gone since the frame before, and the components
// that ran (enabled, on active objects).
struct FrameCounts {
    int objectsMade = 0, objectsGone = 0;
    int componentsMade = 0, componentsGone = 0;
    int updated = 0;
};

struct PlayRecord {
    int objectsAtBegin = 0, componentsAtBegin = 0;
    std::vector<std::string> filesRead;  // blueprint, scene and asset files, in the order read
    std::vector<FrameCounts> frames;
    std::vector<std::size_t> saveBytes;  // each durable write's file size, in order
    long fileSyncs = 0, folderSyncs = 0;
    // Zip archives unpacked (a first start's), each with the folder under the play's folder it goes to.
    std::vector<std::pair<std::string, std::string>> archives;
};

// Counts what the engine does between Begin and End; Frame after each stepped frame. One at a time.
class PlayRecorder {
  public:
    void Begin();
    void Frame();
    PlayRecord End();

  private:
    PlayRecord record_;
    std::vector<int> objects_, components_;  // instance ids alive after the last frame, sorted
    long syncsAtBegin_[2] = {0, 0};
};

struct PlainObject;
struct PlainComponent;

// The play's work by hand over plain objects: made with as many objects as the play began with (untimed),
// then run (timed), its files written under `folder` (which exists).
class HandPlay {
  public:
    explicit HandPlay(const PlayRecord& play);
    ~HandPlay();
    HandPlay(const HandPlay&) = delete;
    HandPlay& operator=(const HandPlay&) = delete;
    // False with `error` set when a file or an archive can't be read.
    bool Run(const std::string& folder, std::string& error);

  private:
    const PlayRecord& play_;
    std::vector<std::unique_ptr<PlainObject>> objects_;
    std::vector<std::unique_ptr<PlainComponent>> components_;
};

// Times the play done by hand once an iteration, each in a fresh folder under `root` (made and emptied
// untimed); an iteration that can't read its files ends the benchmark with the error.
void TimeHandPlays(benchmark::State& state, const PlayRecord& play, const std::string& root);

// Every entry of a zip archive inflated into memory, then written as a plain file under `target`.
bool InflateAll(const std::string& archive, const std::string& target);

}  // namespace bench
