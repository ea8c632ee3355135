/*
 * Records what the engine does during a play as plain counts, then repeats that amount of work
 * with simple structs and direct file calls. PlayRecorder compares the sorted ids of live objects
 * from one frame to the next, while two observer functions add file reads and saves to the same
 * record through a mutex-guarded pointer. HandPlay takes the finished record, builds its starting
 * population and runs archives, file parsing, frames and saves in that order. TimeHandPlays wraps
 * this in a benchmark loop that keeps the setup out of the timing.
 */
#include "HandWork.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <unzip.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/Blueprints.h"
#include "engine/DurableFile.h"
#include "engine/GameObject.h"

namespace bench {

// Update is virtual so that the loop in HandPlay::Run makes an indirect call per component, as an
// engine's update pass does.
struct PlainComponent {
    virtual ~PlainComponent() = default;
    virtual void Update() { angle += 0.5f; }
    float angle = 0;
};

// What a scene object holds at the least: a name, a place and its component list.
struct PlainObject {
    std::string name = "GameObject";
    float transform[10] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    // These pointers own nothing: HandPlay holds the components and may free one that is still
    // listed here, so they must not be followed.
    std::vector<PlainComponent*> components;
};

namespace {

namespace fs = std::filesystem;

// The recorder of the moment; the engine's observers are plain functions, and saves may come from the
// worker thread.
std::mutex recordingMutex;
// Null while nothing is recorded. It points into the PlayRecorder itself, which therefore has to
// stay alive and in place from Begin to End.
PlayRecord* recording = nullptr;

void FileRead(const std::string& path) {
    std::lock_guard lock(recordingMutex);
    // Checked under the lock, because a call already under way on another thread may get here
    // after End has cleared the pointer.
    if (recording) recording->filesRead.push_back(path);
}

void Saved(const std::string& path) {
    std::error_code ec;
    // The size is taken before the lock, so a slow file system doesn't hold up other threads. A
    // file that can't be measured sets `ec` and is left out, so saveBytes can be shorter than the
    // number of syncs.
    const auto size = fs::file_size(path, ec);
    std::lock_guard lock(recordingMutex);
    if (recording && !ec) recording->saveBytes.push_back(static_cast<std::size_t>(size));
}

// How many of the sorted `a` are missing from the sorted `b`.
int Missing(const std::vector<int>& a, const std::vector<int>& b) {
    int n = 0;
    // One pass over both lists, since `j` only moves forward; this is why both must be sorted.
    // With a = {1, 3, 5} and b = {3, 4}, 1 and 5 are missing and the result is 2.
    auto j = b.begin();
    for (int id : a) {
        while (j != b.end() && *j < id) ++j;
        if (j == b.end() || *j != id) ++n;
    }
    return n;
}

// Written beside its final name, synced, renamed over it: the raw form of a durable write.
void WriteSynced(const fs::path& path, const std::string& bytes) {
    // The temporary file lies in the same folder as the target, because a rename can replace a
    // file only within one file system.
    const std::string tmp = path.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    [[maybe_unused]] auto n = ::write(fd, bytes.data(), bytes.size());
    ::fsync(fd);
    ::close(fd);
    ::rename(tmp.c_str(), path.c_str());
}

}  // namespace

void PlayRecorder::Begin() {
    record_ = PlayRecord{};
    objects_.clear();
    components_.clear();
    // Run here just to fill the id lists: against the emptied lists everything alive counts as
    // made, so the frame it adds is thrown away on the next line and the first real frame is
    // compared with this state.
    Frame();
    record_.frames.clear();
    record_.objectsAtBegin = static_cast<int>(objects_.size());
    record_.componentsAtBegin = static_cast<int>(components_.size());
    // The engine's counters keep running across plays, so their values are noted here and End
    // subtracts them.
    const engine::DurableCounts c = engine::DurableWriteCounts();
    syncsAtBegin_[0] = c.fileSyncs;
    syncsAtBegin_[1] = c.folderSyncs;
    std::lock_guard lock(recordingMutex);
    recording = &record_;
    engine::Blueprints::SetFileReadObserver(&FileRead);
    engine::SetDurableWriteObserver(&Saved);
}

void PlayRecorder::Frame() {
    std::vector<int> objects, components;
    FrameCounts f;
    engine::detail::VisitLiveObjects([&](engine::GameObject& g) {
        objects.push_back(g.GetInstanceID());
        for (const auto& c : g.components()) {
            // A component that is no longer alive may still be in its object's list; skipping it
            // makes it count as gone in this frame.
            if (!c->IsAlive()) continue;
            components.push_back(c->GetInstanceID());
            // A disabled component keeps its id in the list, so switching it off lowers `updated`
            // without counting it as freed.
            if (c->isActiveAndEnabled()) ++f.updated;
        }
        return false;
    });
    std::sort(objects.begin(), objects.end());
    std::sort(components.begin(), components.end());
    // From ids {1, 2, 3} to {2, 3, 4, 5}, two were made and one is gone. An object both made and
    // freed between two calls shows in neither count.
    f.objectsMade = Missing(objects, objects_);
    f.objectsGone = Missing(objects_, objects);
    f.componentsMade = Missing(components, components_);
    f.componentsGone = Missing(components_, components);
    objects_ = std::move(objects);
    components_ = std::move(components);
    record_.frames.push_back(f);
}

PlayRecord PlayRecorder::End() {
    {
        // Clearing the pointer under the lock means no observer can still be writing to the record
        // when it is completed and moved out below.
        std::lock_guard lock(recordingMutex);
        recording = nullptr;
        engine::Blueprints::SetFileReadObserver(nullptr);
        engine::SetDurableWriteObserver(nullptr);
    }
    const engine::DurableCounts c = engine::DurableWriteCounts();
    record_.fileSyncs = c.fileSyncs - syncsAtBegin_[0];
    record_.folderSyncs = c.folderSyncs - syncsAtBegin_[1];
    return std::move(record_);
}

bool InflateAll(const std::string& archive, const std::string& target) {
    unzFile z = unzOpen64(archive.c_str());
    if (!z) return false;
    std::vector<char> buf;
    bool ok = true;
    for (int rc = unzGoToFirstFile(z); rc == UNZ_OK && ok; rc = unzGoToNextFile(z)) {
        unz_file_info64 info{};
        char name[512];
        if (unzGetCurrentFileInfo64(z, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
            ok = false;
            break;
        }
        std::string n = name;
        // Folder entries end in a slash and hold no data; the folders needed are made from each
        // file's own path below.
        if (n.empty() || n.back() == '/') continue;
        buf.resize(info.uncompressed_size);
        // Succeeds only if the entry opens and yields exactly its stated size; otherwise the loop
        // ends after this entry and the function returns false.
        ok = unzOpenCurrentFile(z) == UNZ_OK &&
             unzReadCurrentFile(z, buf.data(), static_cast<unsigned>(buf.size())) ==
                 static_cast<int>(buf.size());
        unzCloseCurrentFile(z);
        fs::path out = fs::path(target) / n;
        fs::create_directories(out.parent_path());
        std::ofstream(out, std::ios::binary).write(buf.data(), static_cast<std::streamsize>(buf.size()));
    }
    unzClose(z);
    return ok;
}

HandPlay::HandPlay(const PlayRecord& play) : play_(play) {
    for (int i = 0; i < play.objectsAtBegin; ++i) objects_.push_back(std::make_unique<PlainObject>());
    for (int i = 0; i < play.componentsAtBegin; ++i) {
        components_.push_back(std::make_unique<PlainComponent>());
        // Deals the components out in turn: five over two objects gives the first 0, 2 and 4, the
        // second 1 and 3. The check avoids a remainder by zero when the play began without
        // objects.
        if (!objects_.empty())
            objects_[static_cast<std::size_t>(i) % objects_.size()]->components.push_back(
                components_.back().get());
    }
}

// Defined here, where both plain types are complete; the header only declares them, and unique_ptr
// needs the full type to delete.
HandPlay::~HandPlay() = default;

// Works on the member lists directly, so a second Run on the same HandPlay starts with the
// population the first one left.
bool HandPlay::Run(const std::string& folder, std::string& error) {
    const PlayRecord& play = play_;
    auto& objects = objects_;
    auto& components = components_;
    for (const auto& [archive, to] : play.archives)
        if (!InflateAll(archive, (fs::path(folder) / to).string())) {
            error = "can't inflate " + archive;
            return false;
        }
    for (const std::string& file : play.filesRead) {
        std::string text;
        if (bool missing = false; !engine::ReadWholeFile(file, text, missing)) {
            error = "can't read " + file;
            return false;
        }
        YAML::Node node = YAML::Load(text);
        benchmark::DoNotOptimize(node);
    }
    // The frames: objects and components made and freed as the play made and freed them, and each frame's
    // running components called.
    for (const FrameCounts& f : play.frames) {
        // Frees the oldest first, and no more than there are, so a count larger than the list just
        // empties it.
        const auto drop = [](auto& v, int n) {
            v.erase(v.begin(), v.begin() + std::min<std::size_t>(n, v.size()));
        };
        // Freed before the new ones are made: 10 objects with 3 gone and 2 made pass through 7 and
        // end at 9.
        drop(objects, f.objectsGone);
        drop(components, f.componentsGone);
        for (int i = 0; i < f.objectsMade; ++i) objects.push_back(std::make_unique<PlainObject>());
        for (int i = 0; i < f.componentsMade; ++i) {
            components.push_back(std::make_unique<PlainComponent>());
            // Goes backwards from the newest object: with three objects, components 0, 1 and 2 go
            // to the last, middle and first, and 3 starts again at the last.
            if (!objects.empty())
                objects[objects.size() - 1 - static_cast<std::size_t>(i) % objects.size()]
                    ->components.push_back(components.back().get());
        }
        // Makes exactly `updated` calls even when fewer components are at hand: 25 calls over 10
        // components run as 10, 10 and 5.
        for (int done = 0; done < f.updated && !components.empty();) {
            const std::size_t n = std::min<std::size_t>(f.updated - done, components.size());
            for (std::size_t i = 0; i < n; ++i) components[i]->Update();
            done += static_cast<int>(n);
        }
        benchmark::ClobberMemory();
    }
    // The saves: as many writes as the play synced, of the sizes it wrote, then its folder syncs.
    for (long i = 0; i < play.fileSyncs; ++i) {
        // Recorded sizes are reused in turn when there are more syncs than sizes; with none
        // recorded, each write is 512 bytes.
        const std::size_t size = play.saveBytes.empty()
                                     ? 512
                                     : play.saveBytes[static_cast<std::size_t>(i) % play.saveBytes.size()];
        // Eight names are used in rotation, so write 9 goes to save1 and replaces the file from
        // write 1, as repeated saves do.
        WriteSynced(fs::path(folder) / ("save" + std::to_string(i % 8)), std::string(size, 'x'));
    }
    for (long i = 0; i < play.folderSyncs; ++i) {
        int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) continue;
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void TimeHandPlays(benchmark::State& state, const PlayRecord& play, const std::string& root) {
    namespace fs = std::filesystem;
    int run = 0;
    std::optional<HandPlay> hand;
    for (auto _ : state) {
        state.PauseTiming();
        // Frees the previous iteration's objects while the clock is stopped; emplace would
        // otherwise need to do it later.
        hand.reset();
        const fs::path folder = fs::path(root) / ("hand" + std::to_string(run++));
        // The numbering restarts at 0 with each call of this function, so a folder of the same
        // name may be left from an earlier one.
        fs::remove_all(folder);
        fs::create_directories(folder);
        hand.emplace(play);
        state.ResumeTiming();
        std::string error;
        if (!hand->Run(folder.string(), error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    hand.reset();
}

}  // namespace bench
