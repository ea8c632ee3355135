// The recorder that turns one target-range match into a record file in the persistent "Rec" folder.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/records/HostProtobuf.h"
#include "config/records/ProBtnRec.h"
#include "config/records/ProMatch.h"
#include "config/records/ProRecord.h"
#include "config/records/ProRoundBegin.h"
#include "config/records/ProTMove.h"
#include "config/records/ProTouch.h"
#include "config/records/ProVec2.h"
#include "match/TouchMove_Exporter.h"

namespace Zt::Record {

using Zt::Protobuf::ProBtnEnum;
using Zt::Protobuf::ProMatch;
using Zt::Protobuf::ProVec2;

enum class TouchStatus { None = 0, TouchBegin = 1, TouchMove = 2, TouchEnd = 3 };
enum class MatchStatus { Match_Start_Record = 0, Match_Flush_Record = 1 };

class WatchMatchExporter {
  public:
    static constexpr const char* SaveFolder = "Rec";
    static WatchMatchExporter& getInstance();

    struct Loadout {
        int aid = 0, bid = 0, cid = 0, arid = 0, fid = 0, seed = 0;
    };
    void MatchBegin(const Loadout& pi);
    void RoundBegin(int roundindex, ProVec2 wind);
    void RoundEnd(int score);
    void TouchBegin(ProVec2 pos, bool touchUI);
    void TouchMove(ProVec2 r, ProVec2 pr);
    void ScreenMove(ProVec2 v);
    void TouchEnd(ProVec2 pos);
    void BtnRecord(ProBtnEnum btn);
    // Hands the record to the worker to write; a busy worker gets it offered again until it takes it.
    void MatchEnd();
    bool flushPending() const { return pending_ != nullptr; }

    // "<UTC ticks>#<field id>.so": ticks are 100 ns since 0001-01-01.
    static std::string FileName(std::int64_t unixMillis, int fieldId);

    TouchStatus curStatus = TouchStatus::None;
    MatchStatus mStatus = MatchStatus::Match_Flush_Record;
    std::shared_ptr<ProMatch> OneMatch;

    // Seams: physics time, the worker (false when busy), the clock, the folder, the file written.
    std::function<float()> now;
    std::function<bool(std::function<void()>)> runAsync;
    std::function<std::int64_t()> unixMillis;
    std::function<std::string()> folder;
    std::function<void(const std::string& path, bool ok)> written;
    // Asks for a later try on the main thread; by default a tenth of a second later.
    std::function<void(std::function<void()>)> retryLater;
    void ResetSources();

  private:
    // Seconds since the match began, on the game clock unless a source is set.
    float time() const;
    void offer();

    float tMatchBegin = 0;
    TouchMove_Exporter move;
    Zt::Protobuf::ProTouchBegin begin_;
    std::vector<std::shared_ptr<Zt::Protobuf::ProRecord>> sampleSequenceCon;
    std::vector<std::shared_ptr<Zt::Protobuf::ProTMove>> sampleScreenMove;
    std::vector<std::shared_ptr<Zt::Protobuf::ProBtnRec>> sampleBtnCon;
    std::shared_ptr<Zt::Protobuf::ProTMove> ptMove;
    std::shared_ptr<Zt::Protobuf::ProRoundBegin> sample_round;
    std::shared_ptr<std::function<void()>> pending_;
};

}  // namespace Zt::Record
