/*
 * Records a match as it is played and writes it to a file when it ends. MatchBegin opens the
 * record, the round, touch and button calls add to it, and MatchEnd packs it into a job that a
 * background runner serializes, writes and uploads. Times are in seconds since the match began.
 * The clock, runner, folder and callbacks can be replaced through hooks, and an unset hook falls
 * back to the game's own service or is skipped.
 */
#include "match/WatchMatchExporter.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "config/ABVersion.h"
#include "config/DataCore.h"
#include "config/records/ProMatchBegin.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/DurableFile.h"
#include "frame/AsyncTask.h"
#include "frame/LiveAsyncTask.h"
#include "frame/compress/Base64.h"
#include "frame/core/HostFacade.h"
#include "services/DeviceInfo.h"
#include "services/JavaInterface.h"
#include "services/SocketEngine.h"
#include "services/UploadToServer.h"
#include "targets/StaticObjectManager.h"

namespace fs = std::filesystem;

namespace Zt::Record {

using namespace Zt::Protobuf;

WatchMatchExporter& WatchMatchExporter::getInstance() {
    static WatchMatchExporter instance;
    return instance;
}

float WatchMatchExporter::time() const {
    return (now ? now() : engine::Time::time()) - tMatchBegin;
}

// Clears the hooks and drops a job that no runner has taken yet, so that match is not written.
void WatchMatchExporter::ResetSources() {
    now = nullptr;
    runAsync = nullptr;
    unixMillis = nullptr;
    folder = nullptr;
    written = nullptr;
    retryLater = nullptr;
    pending_.reset();
    mStatus = MatchStatus::Match_Flush_Record;
    curStatus = TouchStatus::None;
}

void WatchMatchExporter::MatchBegin(const Loadout& pi) {
    // time() subtracts tMatchBegin, so it must be 0 for the next line to get the bare clock. With
    // the clock at 120 the start becomes 120, and at 125.5 time() gives 5.5.
    tMatchBegin = 0;
    tMatchBegin = time();
    mStatus = MatchStatus::Match_Start_Record;
    curStatus = TouchStatus::None;
    sampleSequenceCon.clear();
    sampleScreenMove.clear();
    sampleBtnCon.clear();
    move.Reset();
    sample_round.reset();
    ptMove.reset();
    OneMatch = std::make_shared<ProMatch>();
    auto b = std::make_shared<ProMatchBegin>();
    b->aid = pi.aid, b->bid = pi.bid, b->cid = pi.cid, b->arid = pi.arid, b->fid = pi.fid, b->seed = pi.seed;
    // The loadout has to be the first entry: MatchEnd takes the field id from it, and the importer
    // refuses a record that begins with anything else.
    sampleSequenceCon.push_back(b);
}

void WatchMatchExporter::RoundBegin(int roundindex, ProVec2 wind) {
    curStatus = TouchStatus::None;
    sample_round = std::make_shared<ProRoundBegin>();
    sample_round->r = static_cast<std::int16_t>(roundindex);
    sample_round->w = wind;
    // The list shares this object, so the score that RoundEnd sets later appears in the record
    // too.
    sampleSequenceCon.push_back(sample_round);
}

void WatchMatchExporter::RoundEnd(int score) {
    if (sample_round) sample_round->s = static_cast<std::int16_t>(score);
}

void WatchMatchExporter::TouchBegin(ProVec2 pos, bool touchUI) {
    // One touch at a time: a second begin is ignored until the first has ended.
    if (curStatus != TouchStatus::None && curStatus != TouchStatus::TouchEnd) return;
    curStatus = TouchStatus::TouchBegin;
    move.Reset();
    begin_ = ProTouchBegin{time(), pos, touchUI};
    ptMove = std::make_shared<ProTMove>();
    // The screen path carries the same start time as its touch, which ties the two lists together.
    ptMove->t = begin_.t;
}

void WatchMatchExporter::TouchMove(ProVec2 r, ProVec2 pr) {
    if (curStatus != TouchStatus::TouchBegin && curStatus != TouchStatus::TouchMove) return;
    curStatus = TouchStatus::TouchMove;
    move.Sample(r, pr);
}

void WatchMatchExporter::ScreenMove(ProVec2 v) {
    if (curStatus != TouchStatus::TouchBegin && curStatus != TouchStatus::TouchMove) return;
    // The status is left as it is, so screen moves alone don't turn a begun touch into a moving
    // one.
    move.SampleScreen(v);
}

void WatchMatchExporter::TouchEnd(ProVec2 pos) {
    if (curStatus != TouchStatus::TouchBegin && curStatus != TouchStatus::TouchMove) return;
    curStatus = TouchStatus::TouchEnd;
    // A touch enters the record when it ends. One still open at the end of the match is left out.
    auto touch = std::make_shared<ProTouch>();
    touch->begin = begin_;
    touch->end = ProTouchEnd{time(), pos};
    // Stored with the samples, as they can't be spaced in time again without the interval they
    // were thinned by.
    touch->move.frameInv = TouchMove_Exporter::FrameInverval;
    touch->move.v1 = move.moveR;
    touch->move.v2 = move.movePR;
    sampleSequenceCon.push_back(touch);
    if (ptMove) {
        ptMove->m = move.screenMove;
        sampleScreenMove.push_back(ptMove);
        ptMove.reset();
    }
}

void WatchMatchExporter::BtnRecord(ProBtnEnum btn) {
    auto b = std::make_shared<ProBtnRec>();
    b->t = time();
    b->b = btn;
    sampleBtnCon.push_back(b);
}

std::string WatchMatchExporter::FileName(std::int64_t unixMillis, int fieldId) {
    // Ticks of 0001-01-01 up to 1970-01-01.
    constexpr std::int64_t epochTicks = 621355968000000000LL;
    // A tick is 100 nanoseconds, so a millisecond has 10000. With unixMillis 1000 and field 7 the
    // name is "621355968010000000#7.so", which RecSimpleInfo takes apart again.
    return fmt::format("{}#{}.so", epochTicks + unixMillis * 10000, fieldId);
}

void WatchMatchExporter::MatchEnd() {
    // Acts once per MatchBegin; a second call finds the status changed and returns.
    if (mStatus != MatchStatus::Match_Start_Record || !OneMatch) return;
    mStatus = MatchStatus::Match_Flush_Record;
    OneMatch->rec =
        std::vector<std::shared_ptr<ProRecord>>(sampleSequenceCon.begin(), sampleSequenceCon.end());
    OneMatch->trec = sampleScreenMove;
    OneMatch->brec = sampleBtnCon;
    int fid = 0;
    if (!sampleSequenceCon.empty())
        if (auto b = std::dynamic_pointer_cast<ProMatchBegin>(sampleSequenceCon.front())) fid = b->fid;
    std::int64_t ms = unixMillis ? unixMillis()
                                 : std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count();
    std::string dir = folder ? folder() : DeviceInfo::PersisitFullPath(SaveFolder);
    std::string path = (fs::path(dir) / FileName(ms, fid)).string();
    // The job gets its own copies and does not touch this object, as it may run on another thread
    // while the next match is already being recorded.
    auto record = OneMatch;
    auto done = written;
    const int fps = StaticObjectManager::RecordFrameRate;
    pending_ = std::make_shared<std::function<void()>>([record, path, dir, done, fps] {
        auto bytes = HostProtobuf::serialize(record);
        std::error_code ec;
        fs::create_directories(dir, ec);
        std::string error;
        bool ok = engine::DurableWriteDigested(path, std::string(bytes.begin(), bytes.end()), error);
        if (!ok) engine::Debug::LogError("record: could not write " + path + ": " + error);
        // Uploaded after a successful write, so a record that reaches the server is also on disk.
        // A failed write is logged and reported to done with false.
        if (ok) UploadToServer::upload(bytes, fps, path);
        if (done) done(path, ok);
    });
    offer();
}

void WatchMatchExporter::offer() {
    if (!pending_) return;
    // A second owner keeps the job alive while it is offered, even if pending_ is cleared
    // meanwhile.
    auto job = pending_;
    bool taken = runAsync ? runAsync([job] { (*job)(); })
                          : Zt::Util::AsyncTask::Instance()->RunAsync([job] { (*job)(); });
    // Once taken, the job is forgotten here, and a late retry finds nothing to do.
    if (taken) {
        pending_.reset();
        return;
    }
    // A refused job stays in pending_ and is offered again, by default after 0.1 seconds, until a
    // runner takes it.
    auto again = [this] { offer(); };
    if (retryLater)
        retryLater(again);
    else
        Zt::Util::LiveAsyncTask::Instance()->QueueOnMainThread(again, 0.1f);
}

}  // namespace Zt::Record
