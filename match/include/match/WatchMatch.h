// Match records: the recorder turns one target-range match into a record file in the persistent "Rec" folder,
// the importer lists those files and loads one for the replay.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/records/HostProtobuf.h"
#include "config/records/MatchRecords.h"

namespace Zt::Record {

using Zt::Protobuf::ProBtnEnum;
using Zt::Protobuf::ProMatch;
using Zt::Protobuf::ProVec2;

enum class TouchStatus { None = 0, TouchBegin = 1, TouchMove = 2, TouchEnd = 3 };
enum class MatchStatus { Match_Start_Record = 0, Match_Flush_Record = 1 };

// The moves of one touch: every tenth aim and every twentieth screen point.
class TouchMove_Exporter {
  public:
    static constexpr int FrameInverval = 10;
    static constexpr int FrameScreen = 20;
    void Reset();
    void Sample(const ProVec2& r, const ProVec2& pr);
    void SampleScreen(const ProVec2& p);
    std::vector<ProVec2> moveR, movePR, screenMove;

  private:
    short curIndex = 0, curSMIndex = 0;
};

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

struct RecSimpleInfo {
    explicit RecSimpleInfo(const std::string& fullPath);
    std::string file_name;
    int field_ID = 0;
    std::string name;
    // Set by the listing: a damaged record stays in the list, marked, and is never played.
    bool damaged = false;
    std::string damage;  // why, when damaged
    static constexpr const char* DamagedMark = "[damaged]";
    // The name, with the mark after it when the record is damaged.
    std::string shownName() const;
};

class WatchMatchImporter {
  public:
    static WatchMatchImporter& getInstance();
    // The ".so" files of the folder, sorted by name (oldest first), each checked as Check does; nothing when
    // the folder is missing.
    static std::vector<RecSimpleInfo> List(const std::string& folder);
    // Reads and checks one record without logging: null with `why` when it is missing, too large, does not
    // match its digest, or is not a match record that begins with its loadout. A record without a digest
    // (written before records had one, or cut off between the record and its digest) is taken as it parses,
    // with `noDigest` set.
    static std::shared_ptr<ProMatch> Check(const std::string& path, std::string& why, bool& noDigest);
    // Check with one log line naming the file and why when the record is refused.
    static std::shared_ptr<ProMatch> Load(const std::string& path);
    static std::shared_ptr<ProMatch> Parse(const std::vector<std::uint8_t>& bytes);
    // A screen-record file ("recs"): JSON with `version` and `content`, content gzipped above version 20,
    // "<name>.so<Base64 record>". Anything else is refused with a log line. The decoded record is capped.
    static constexpr std::size_t maxRecordBytes = 8 * 1024 * 1024;
    static std::optional<std::vector<std::uint8_t>> readScreenData(const std::string& path,
                                                                   const std::string& recFolder);

    // Lists the folder into allSnap and sends "reca"; nothing (no notification) without the folder.
    void loadAsyncRecSample(const std::string& folder);
    // Loads one listed record into `match` and sends "reco"; a refused record leaves `match` empty and sends
    // nothing. False when refused.
    bool loadOneRec(const RecSimpleInfo& info);
    // The same for the bytes of a record (a screen-record file's); no bytes, nothing happens.
    bool loadOneRec(const std::vector<std::uint8_t>& bytes);

    std::vector<RecSimpleInfo> allSnap;
    std::shared_ptr<ProMatch> match;
    const Zt::Protobuf::ProMatchBegin* matchBegin() const;
};

// The level record event handed to the native recorder at a match's end.
struct RedRecordData {
    int level = 0, levelState = 0, moves = 0, score = 0, star = 0, curLevelSkill = 0, skillLv = 0;
    std::string screenInfo;
    int screenInfoLevel = 0, fps = 0, levelType = 0;
};

class RedRecorder {
  public:
    // Builds the event and passes it to the native bridge; the answer of the bridge is returned.
    static std::string LevelInfoEvent(int level, int status, int arrow, int score, int star, int fps,
                                      const std::string& record);
    static RedRecordData Make(int level, int status, int arrow, int score, int star, int fps,
                              const std::string& record);
};

}  // namespace Zt::Record
