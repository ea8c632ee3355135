// Match records: what the recorder keeps of a touch, the file it writes (also when the worker was busy), the
// check of a record against its digest, the listing of the record folder and the screen-record files the
// replay refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "config/DataCore.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/DurableFile.h"
#include "engine/GameObject.h"
#include "frame/compress/Base64.h"
#include "frame/compress/GZip.h"
#include "frame/core/HostFacade.h"
#include "match/Rec.h"
#include "match/RecMediator.h"
#include "match/RecView.h"
#include "match/RedRecorder.h"
#include "match/WatchMatchExporter.h"
#include "match/WatchMatchImporter.h"

namespace fs = std::filesystem;
using namespace Zt::Record;
using Zt::Protobuf::ProBtnEnum;

namespace {

// Replaces everything the recorder takes from outside: clock, worker, wall time, folder and the
// report of a written file. Jobs are collected and run by the test itself, so a file exists only
// after its job has been called.
struct Recorder : ::testing::Test {
    WatchMatchExporter& rec = WatchMatchExporter::getInstance();
    float clock = 100;
    bool workerBusy = false;
    std::vector<std::function<void()>> jobs;
    std::vector<std::string> files;
    fs::path dir = fs::path(engine::Application::persistentDataPath()) / "Rec";

    void SetUp() override {
        // Starts from the default sources, because the recorder is a singleton that other tests
        // use as well.
        rec.ResetSources();
        rec.now = [this] { return clock; };
        rec.runAsync = [this](std::function<void()> job) {
            // False means that the job was not taken. The recorder then has to keep the record and
            // try again.
            if (workerBusy) return false;
            jobs.push_back(std::move(job));
            return true;
        };
        rec.unixMillis = [] { return 1767139200000LL; };  // 2025-12-31 00:00:00 UTC
        // Looks at dir on each call, so a test may change the folder after SetUp().
        rec.folder = [this] { return dir.string(); };
        rec.written = [this](const std::string& p, bool ok) {
            // A failed write adds nothing, so the checks on the size of files also catch errors in
            // writing.
            if (ok) files.push_back(p);
        };
    }
    // The replaced sources point into this fixture and must be gone from the singleton before the
    // fixture is.
    void TearDown() override { rec.ResetSources(); }

    // A match with no rounds, written into the record folder: `files[0]`.
    void RecordAnEmptyMatch() {
        // An ASSERT in here ends only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        dir = RecordFolder();
        // The fifth value comes back as the record's field, 12, and the sixth as its seed, 777.
        rec.MatchBegin({1, 2, 3, 4, 12, 777});
        rec.MatchEnd();
        ASSERT_EQ(jobs.size(), 1u);
        jobs[0]();
        ASSERT_EQ(files.size(), 1u);
    }

    void touch(int moves, float start) {
        // The clock moves before the touch begins and again before it ends, since the recorder
        // stamps both from it. A touch thus lasts half a second.
        clock = start;
        rec.TouchBegin({1, 2}, false);
        for (int i = 0; i < moves; ++i) {
            // The x of the first point is the move's index, so a test can tell from a kept point
            // which move it was.
            rec.TouchMove({float(i), 0}, {0, float(i)});
            rec.ScreenMove({float(i), float(i)});
        }
        clock = start + 0.5f;
        rec.TouchEnd({3, 4});
    }
};

TEST_F(Recorder, KeepsEveryTenthMoveAndWritesTheRecord) {
    // Begins at clock 100, and times in the record count from here: the touch at 101 is stamped 1
    // and its end 1.5.
    rec.MatchBegin({1, 2, 3, 4, 12, 777});
    rec.RoundBegin(0, {0.5f, -0.25f});
    // Of the moves 0 to 24 the record keeps 0, 10 and 20, so three points remain and the last has
    // x 20.
    touch(25, 101);
    rec.TouchMove({9, 9}, {9, 9});  // after the end: ignored
    rec.BtnRecord(ProBtnEnum::BTN_HAND);
    rec.RoundEnd(10);
    rec.MatchEnd();
    rec.MatchEnd();  // a second end of the same match does nothing
    ASSERT_EQ(jobs.size(), 1u);
    jobs[0]();
    ASSERT_EQ(files.size(), 1u);
    // The name counts steps of 100 ns from the year 1: 1767139200000 ms times 10000, plus
    // 621355968000000000 for the time up to 1970, is 639027360000000000. The field number follows
    // the '#'.
    EXPECT_EQ(fs::path(files[0]).filename().string(), "639027360000000000#12.so");

    // Read back from disk, so the checks below cover the writing and the parsing as well as the
    // recording.
    auto m = WatchMatchImporter::Load(files[0]);
    ASSERT_TRUE(m && m->rec);
    // The beginning, the round and the touch. Screen points and buttons have lists of their own
    // and do not count here.
    ASSERT_EQ(m->rec->size(), 3u);
    auto begin = std::dynamic_pointer_cast<Zt::Protobuf::ProMatchBegin>((*m->rec)[0]);
    ASSERT_TRUE(begin);
    EXPECT_EQ(begin->fid, 12);
    EXPECT_EQ(begin->seed, 777);
    auto round = std::dynamic_pointer_cast<Zt::Protobuf::ProRoundBegin>((*m->rec)[1]);
    ASSERT_TRUE(round);
    // RoundEnd() fills its score into the entry that RoundBegin() made, so a round takes one entry
    // and not two.
    EXPECT_EQ(round->s, 10);
    EXPECT_FLOAT_EQ(round->w.x, 0.5f);
    auto t = std::dynamic_pointer_cast<Zt::Protobuf::ProTouch>((*m->rec)[2]);
    ASSERT_TRUE(t && t->move.v1 && t->move.v2);
    ASSERT_EQ(t->move.v1->size(), 3u);
    EXPECT_EQ(t->move.v2->size(), 3u);
    EXPECT_FLOAT_EQ((*t->move.v1)[2].x, 20);
    EXPECT_EQ(t->move.frameInv, 10);
    EXPECT_FLOAT_EQ(t->begin.t, 1);
    EXPECT_FLOAT_EQ(t->end.t, 1.5f);
    ASSERT_TRUE(m->trec && m->trec->size() == 1u && (*m->trec)[0]->m);
    EXPECT_EQ((*m->trec)[0]->m->size(), 2u);  // screen points 0 and 20
    ASSERT_TRUE(m->brec && m->brec->size() == 1u);
    EXPECT_EQ((*m->brec)[0]->b, ProBtnEnum::BTN_HAND);

    auto listed = WatchMatchImporter::List(dir.string());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].field_ID, 12);
    // Midnight UTC is shown as 08:00, so the listing gives the time eight hours ahead of UTC.
    EXPECT_EQ(listed[0].name, "2025-12-31 08:00:00");
}

TEST_F(Recorder, ABusyWorkerGetsTheFlushAgainUntilItTakesIt) {
    std::vector<std::function<void()>> retries;
    // Holds the retry back, so the test decides when the recorder tries again.
    rec.retryLater = [&](std::function<void()> f) { retries.push_back(std::move(f)); };
    workerBusy = true;
    rec.MatchBegin({1, 2, 3, 4, 5, 0});
    // The worker refuses the flush, so the record stays pending and one retry is asked for.
    rec.MatchEnd();
    EXPECT_TRUE(rec.flushPending());
    ASSERT_EQ(retries.size(), 1u);
    // Still busy: the retry is refused too and asks for another, so the record is not dropped
    // after one attempt.
    retries[0]();
    EXPECT_TRUE(jobs.empty());
    ASSERT_EQ(retries.size(), 2u);
    workerBusy = false;
    // This time the job is taken. Nothing is pending any more and no third retry is asked for.
    retries[1]();
    EXPECT_FALSE(rec.flushPending());
    EXPECT_EQ(retries.size(), 2u);
    ASSERT_EQ(jobs.size(), 1u);
    jobs[0]();
    EXPECT_EQ(files.size(), 1u);
}

std::string ReadAll(const std::string& path) {
    // The result and the missing flag are not looked at, as callers pass only files they have just
    // had written.
    std::string out;
    bool missing = false;
    engine::ReadWholeFile(path, out, missing);
    return out;
}

void WriteRaw(const std::string& path, const std::string& bytes) {
    // Leaves the digest beside the file as it was, so after this the two disagree.
    // DurableWriteDigested() is the way to write both.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A record whose first entry is a round, not the loadout.
std::string RecordWithoutLoadout() {
    // Serialized like a real match, so it parses and can be refused only for what its first entry
    // is.
    auto m = std::make_shared<Zt::Protobuf::ProMatch>();
    auto round = std::make_shared<Zt::Protobuf::ProRoundBegin>();
    m->rec = std::vector<std::shared_ptr<Zt::Protobuf::ProRecord>>{round};
    auto bytes = Zt::Protobuf::HostProtobuf::serialize(m);
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(Recorder, ARecordIsPlayedOnlyWhenItMatchesItsDigestAndParses) {
    rec.MatchBegin({1, 2, 3, 4, 12, 777});
    rec.RoundBegin(0, {0.5f, -0.25f});
    touch(3, 101);
    rec.MatchEnd();
    ASSERT_EQ(jobs.size(), 1u);
    jobs[0]();
    ASSERT_EQ(files.size(), 1u);
    const std::string path = files[0];
    const std::string digest = engine::DigestPath(path);
    ASSERT_TRUE(fs::exists(digest)) << "the record is written with its digest";
    const std::string written = ReadAll(path);

    // The wind's 0.5f (00 00 00 3f) made 2.0f by one byte: still a record, of another match.
    const std::string half("\x00\x00\x00\x3f", 4);
    // The search takes the first place where these bytes occur. That this is the wind is borne out
    // by the row without a digest, whose record plays with 2.0f.
    const auto at = written.find(half);
    ASSERT_NE(at, std::string::npos);
    std::string windChanged = written;
    windChanged[at + 3] = '\x40';

    // One way of damaging the record or its digest, and what the importer must make of it.
    struct Row {
        const char* what;
        std::function<void()> damage;
        bool played;
        bool noDigest;
        const char* why;  // part of the refusal
        float wind;       // of the record played
    };
    // The digest decides first. The same changed byte is refused while the digest is there and
    // played with the altered wind once it is gone, because the record still parses. Without a
    // digest only content that does not parse, or an empty file, is refused.
    const Row rows[] = {
        {"as written", [] {}, true, false, "", 0.5f},
        {"a changed byte", [&] { WriteRaw(path, windChanged); }, false, false, "does not match its digest",
         0},
        {"cut short", [&] { WriteRaw(path, written.substr(0, written.size() / 2)); }, false, false,
         "does not match its digest", 0},
        {"an emptied record", [&] { WriteRaw(path, ""); }, false, false, "does not match its digest", 0},
        {"a damaged digest", [&] { WriteRaw(digest, "sha256 00\n"); }, false, false,
         "does not match its digest", 0},
        // Written before records had digests, or cut off between the record and its digest.
        {"no digest", [&] { fs::remove(digest); }, true, true, "", 0.5f},
        {"no digest, a changed byte",
         [&] {
             fs::remove(digest);
             WriteRaw(path, windChanged);
         },
         true, true, "", 2.0f},
        {"no digest, not a record",
         [&] {
             fs::remove(digest);
             WriteRaw(path, "not a record");
         },
         false, true, "not a match record", 0},
        {"no digest, empty",
         [&] {
             fs::remove(digest);
             WriteRaw(path, "");
         },
         false, true, "empty", 0},
        {"its digest, no loadout",
         [&] {
             std::string error;
             // The digest is made for this content and matches it, so the refusal can only come
             // from the missing loadout.
             ASSERT_TRUE(engine::DurableWriteDigested(path, RecordWithoutLoadout(), error)) << error;
         },
         false, false, "no loadout", 0},
        {"missing",
         [&] {
             fs::remove(path);
             fs::remove(digest);
         },
         false, false, "missing", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::string error;
        // Puts back the sound record and its digest before each row, so no row depends on the
        // damage of the one before.
        ASSERT_TRUE(engine::DurableWriteDigested(path, written, error)) << error;
        row.damage();

        std::string why;
        bool noDigest = false;
        EXPECT_EQ(WatchMatchImporter::Check(path, why, noDigest) != nullptr, row.played);
        // An empty expected text is found in any string, so the rows that are played put no
        // condition on the reason.
        EXPECT_NE(why.find(row.why), std::string::npos) << why;
        // The flag is compared only for records that are played. Refused ones are judged by their
        // reason.
        if (row.played) {
            EXPECT_EQ(noDigest, row.noDigest);
        }

        auto listed = WatchMatchImporter::List(dir.string());
        // The folder is listed by its record files: a damaged record stays in the list and is
        // marked, while a deleted one is gone even if its digest were left.
        if (fs::exists(path)) {
            ASSERT_EQ(listed.size(), 1u);
            EXPECT_EQ(listed[0].damaged, !row.played);
            EXPECT_EQ(listed[0].shownName(),
                      row.played ? "2025-12-31 08:00:00" : "2025-12-31 08:00:00 [damaged]");
        } else {
            EXPECT_TRUE(listed.empty()) << "a digest left without its record is no record";
        }

        // Starts after Check() and List(), so it counts only what Load() logs.
        engine::LogCapture log;
        auto m = WatchMatchImporter::Load(path);
        ASSERT_EQ(m != nullptr, row.played);
        const auto errors = log.messages(engine::LogType::Error);
        if (row.played) {
            EXPECT_TRUE(errors.empty());
            // Entry 0 is the loadout and entry 1 the round, whose wind shows which version of the
            // bytes was played.
            auto round = std::dynamic_pointer_cast<Zt::Protobuf::ProRoundBegin>((*m->rec)[1]);
            ASSERT_TRUE(round);
            EXPECT_FLOAT_EQ(round->w.x, row.wind);
        } else {
            // One error for each refusal, naming both the file and the reason.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(row.why), std::string::npos) << errors[0];
        }
    }
}

TEST_F(Recorder, TheReplayScreenMarksADamagedRecordAndDoesNotPlayIt) {
    ASSERT_NO_FATAL_FAILURE(RecordAnEmptyMatch());
    std::string bytes = ReadAll(files[0]);
    // Flipping one bit always changes the byte, whatever it was, and the length stays the same.
    // The digest still belongs to the old content.
    bytes.back() = static_cast<char>(bytes.back() ^ 1);
    WriteRaw(files[0], bytes);

    auto& importer = WatchMatchImporter::getInstance();
    // Something must be there beforehand, or the check that a refused Play() clears it would prove
    // nothing.
    importer.match = std::make_shared<Zt::Protobuf::ProMatch>();  // an earlier replay's
    auto* root = engine::GameObject::Create("Rec");
    auto* view = root->AddComponent<RecView>();
    view->Refresh();
    ASSERT_EQ(view->records().size(), 1u);
    // The damage shows in the list already, before anyone tries to play the record.
    EXPECT_TRUE(view->records()[0].damaged);
    engine::LogCapture log;
    EXPECT_FALSE(view->Play(0));
    EXPECT_FALSE(importer.match) << "nothing is left to replay";
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    engine::DestroyImmediate(root);
}

TEST(RecSimpleInfo, NamesFromTheFileName) {
    struct Row {
        const char* file;
        int field;
        const char* name;
    };
    // The part before '#' becomes a date if it is a time count and otherwise stays as it is. The
    // part after it is the field, which is 0 when it is absent or no number, as with "abc".
    const Row rows[] = {{"/r/639027360000000000#12.so", 12, "2025-12-31 08:00:00"},
                        {"/r/morning#abc.so", 0, "morning"},
                        {"/r/639027360000000000.so", 0, "2025-12-31 08:00:00"},
                        {"/r/x#7.so", 7, "x"}};
    for (const auto& row : rows) {
        RecSimpleInfo info(row.file);
        EXPECT_EQ(info.field_ID, row.field) << row.file;
        EXPECT_EQ(info.name, row.name) << row.file;
        EXPECT_EQ(info.file_name, row.file);
    }
}

TEST(RecordFolder, ListsOnlyRecordFilesAndNothingWithoutTheFolder) {
    fs::path dir = fs::path(engine::Application::persistentDataPath()) / "Rec";
    // Asked before the folder is created: a missing folder gives an empty list, not an error.
    EXPECT_TRUE(WatchMatchImporter::List(dir.string()).empty());
    // A directory whose name ends like a record, to show that the ending alone is not enough.
    fs::create_directories(dir / "sub.so");
    // Only the first two qualify, since ".sox" and ".so.digest" merely contain ".so". Their
    // content "x" is no record, yet they are listed all the same.
    for (const char* n : {"2#3.so", "1#4.so", "notes.txt", "5#6.sox", "7#8.so.digest"})
        std::ofstream(dir / n) << "x";
    auto listed = WatchMatchImporter::List(dir.string());
    ASSERT_EQ(listed.size(), 2u);
    // The entry "1#4.so" comes first although it was created second, so the order does not follow
    // creation.
    EXPECT_EQ(listed[0].field_ID, 4);
    EXPECT_EQ(listed[1].field_ID, 3);
}

TEST(ScreenRecord, AReadRecordSwitchesToTheVariantItWasPlayedOn) {
    fs::path dir = fs::path(engine::Application::persistentDataPath()) / "Rec";
    fs::create_directories(dir);
    auto& core = Zt::Data::DataCore::Instance();
    // A fresh configuration, so the variant does not depend on what ran before.
    core.setEngineCfg(std::make_shared<Zt::Data::EngineCfg>());
    ASSERT_TRUE(core.abVersion());
    // The content is a record name up to ".so", followed directly by the record in Base64.
    const std::string content = "12#3.so" + Zt::Util::Base64Encode("\x08\x01\x10\x02");
    struct Case {
        nlohmann::json extra;
        int variant;
    };
    // The order matters, because all cases share one configuration. Group 3 is variant 3 in
    // version 10 and variant 2 in version 20, and the last case then expects the 2 left by the
    // case before it.
    const Case cases[] = {
        {{{"group", 3}, {"version", 10}}, 3},  // older records name the variant itself
        {{{"group", 3}, {"version", 20}}, 2},
        {{{"version", 20}}, 2},  // a record without its group leaves the variant as it is
    };
    for (const Case& c : cases) {
        nlohmann::json j = c.extra;
        j["content"] = content;
        const fs::path p = dir / "v.json";
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete when it is read below.
        std::ofstream(p, std::ios::binary) << j.dump();
        ASSERT_TRUE(WatchMatchImporter::readScreenData(p.string(), dir.string())) << c.extra.dump();
        EXPECT_EQ(core.abVersion()->kindOfVersion(), c.variant) << c.extra.dump();
    }
}

TEST(ScreenRecord, RefusesWhatIsNotOfTheExpectedForm) {
    fs::path root = fs::path(engine::Application::persistentDataPath());
    fs::path dir = root / "Rec";
    fs::create_directories(dir);
    // Returns the path so that a file can be written right inside the call or row that reads it.
    auto write = [&](const fs::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    };
    auto json = [](int version, const std::string& content) {
        return nlohmann::json{{"group", 1}, {"fps", 30}, {"version", version}, {"content", content}}.dump();
    };
    const std::string record = "\x08\x01\x10\x02";
    const std::string plain = "12#3.so" + Zt::Util::Base64Encode(record);
    std::string zipped = Zt::Util::GZip::Compress(plain);  // Base64 of the gzip

    // Version 10 carries plain Base64 and version 21 the zipped form. Both must yield the same
    // bytes, which shows that the refusals further down are not due to the form of the file as
    // such.
    auto good = WatchMatchImporter::readScreenData(write(dir / "a.json", json(10, plain)), dir.string());
    ASSERT_TRUE(good);
    EXPECT_EQ(std::string(good->begin(), good->end()), record);
    auto gz = WatchMatchImporter::readScreenData(write(dir / "b.json", json(21, zipped)), dir.string());
    ASSERT_TRUE(gz);
    EXPECT_EQ(std::string(gz->begin(), gz->end()), record);

    // A gzip that inflates past the cap.
    std::string bomb = Zt::Util::GZip::Compress(std::string(WatchMatchImporter::maxRecordBytes + 10, 'a'));
    struct Row {
        const char* what;
        std::string path;
    };
    // Each file is wrong in one respect only. The one outside the folder has valid content, and
    // "climbing out" names that same existing file through "..", so both are refused for where
    // they lie. The rows are built in order, so the file is there by then.
    const Row rows[] = {
        {"no .so part", write(dir / "c.json", json(10, "abc"))},
        {"bad Base64", write(dir / "d.json", json(10, "x.so!!!*"))},
        {"bad gzip", write(dir / "e.json", json(21, Zt::Util::Base64Encode("not gzip")))},
        {"gzip past the cap", write(dir / "f.json", json(21, bomb))},
        {"not JSON", write(dir / "g.json", "{")},
        {"outside the folder", write(root / "h.json", json(10, plain))},
        {"climbing out", (dir / ".." / "h.json").string()},
        {"missing", (dir / "none.json").string()},
    };
    for (const auto& row : rows)
        EXPECT_FALSE(WatchMatchImporter::readScreenData(row.path, dir.string())) << row.what;
}

}  // namespace

namespace {
TEST_F(Recorder, TheReplayScreensMediatorListsTheFolderAndPlaysOnlyRecordsNamedInIt) {
    ASSERT_NO_FATAL_FAILURE(RecordAnEmptyMatch());
    // The name without its folder, which is what the "recs" notification carries.
    const std::string recordName = fs::path(files[0]).filename().string();
    // A file beside the folder, reachable by a path that leaves it.
    std::ofstream(fs::path(dir).parent_path() / "outside.so", std::ios::binary) << ReadAll(files[0]);
    fs::create_directories(fs::path(dir) / "sub");
    // A valid copy one level down, so refusing it cannot be due to its content.
    fs::copy_file(files[0], fs::path(dir) / "sub" / "inner.so", fs::copy_options::overwrite_existing);

    // Collects the names of the notifications in order, including those that the test sends
    // itself.
    std::vector<std::string> sent;
    auto& facade = ZtCore::HostFacade::Instance();
    auto watch = facade.AddWatcher([&](const ZtCore::Notification& n) { sent.push_back(n.Name()); });
    auto* root = engine::GameObject::Create("RecRoot");
    auto* view = root->AddComponent<RecView>();
    facade.RegisterMediator(std::make_shared<RecMediator>(RecMediator::NAME, root));
    auto& importer = WatchMatchImporter::getInstance();
    importer.match.reset();

    engine::LogCapture quiet;
    facade.SendNotification("wready");
    // The mediator answers "wready" with "reca", and by then the view has its list.
    EXPECT_EQ(sent, (std::vector<std::string>{"wready", "reca"}));
    ASSERT_EQ(view->records().size(), 1u);
    EXPECT_EQ(view->records()[0].field_ID, 12);
    EXPECT_TRUE(view->worker) << "the mediator gives the cards their press";

    // Only a plain name of a file in the folder is accepted: no parent, no subfolder, no absolute
    // path, nothing missing and nothing empty.
    for (const char* refused : {"../outside.so", "sub/inner.so", "/etc/passwd", "missing.so", "", ".."}) {
        sent.clear();
        facade.SendNotification("recs", std::string(refused));
        // Only the request itself is seen: no "reco" follows and no match is set.
        EXPECT_EQ(sent, std::vector<std::string>{"recs"}) << refused;
        EXPECT_FALSE(importer.match) << refused;
    }

    sent.clear();
    facade.SendNotification("recs", recordName);
    // Then the watched match loads.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[1], "reco");
    ASSERT_NE(importer.matchBegin(), nullptr);
    EXPECT_EQ(importer.matchBegin()->fid, 12);

    // A screen-record file of the folder holds the record in Base64.
    importer.match.reset();
    // The same record as before in the other container, so its seed must again be 777.
    const std::string plain = "x.so" + Zt::Util::Base64Encode(ReadAll(files[0]));
    std::ofstream(fs::path(dir) / "video.json", std::ios::binary)
        << nlohmann::json{{"group", 1}, {"fps", 30}, {"version", 10}, {"content", plain}}.dump();
    sent.clear();
    facade.SendNotification("recs", std::string("video.json"));
    // Then the watched match loads.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[1], "reco");
    ASSERT_NE(importer.matchBegin(), nullptr);
    EXPECT_EQ(importer.matchBegin()->seed, 777);
    // The first record's match is under way: the second does not load its field over it.
    const auto warnings = quiet.messages(engine::LogType::Warning);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("a replay is under way") != w.npos; }),
              1)
        << ::testing::PrintToString(warnings);

    // The facade outlives the test, so the mediator is taken out before the object it was given is
    // destroyed.
    facade.RemoveMediator(RecMediator::NAME);
    importer.match.reset();
    engine::DestroyImmediate(root);
}

TEST(RedRecorder, TheLevelEventCarriesTheFrameRateOnlyWithARecord) {
    // The first value is the level, the third the moves and the sixth the frame rate. The last
    // names the clip, and when it is empty the rate of 60 is reported as 0.
    const auto with = RedRecorder::Make(7, 1, 4, 30, 3, 60, "clip");
    EXPECT_EQ(with.fps, 60);
    EXPECT_EQ(with.screenInfoLevel, 7);
    EXPECT_EQ(with.moves, 4);
    EXPECT_EQ(RedRecorder::Make(7, 1, 4, 30, 3, 60, "").fps, 0);
}
}  // namespace
