// Match records: what the recorder keeps of a touch, the file it writes (also when the worker was busy), the
// listing of the record folder and the screen-record files the replay refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "frame/compress/Base64.h"
#include "frame/compress/GZip.h"
#include "match/WatchMatch.h"

namespace fs = std::filesystem;
using namespace Zt::Record;
using Zt::Protobuf::ProBtnEnum;

namespace {

struct Recorder : ::testing::Test {
    WatchMatchExporter& rec = WatchMatchExporter::getInstance();
    float clock = 100;
    bool workerBusy = false;
    std::vector<std::function<void()>> jobs;
    std::vector<std::string> files;
    fs::path dir = fs::path(engine::Application::persistentDataPath()) / "Rec";

    void SetUp() override {
        rec.ResetSources();
        rec.now = [this] { return clock; };
        rec.runAsync = [this](std::function<void()> job) {
            if (workerBusy) return false;
            jobs.push_back(std::move(job));
            return true;
        };
        rec.unixMillis = [] { return 1767139200000LL; };  // 2025-12-31 00:00:00 UTC
        rec.folder = [this] { return dir.string(); };
        rec.written = [this](const std::string& p, bool ok) {
            if (ok) files.push_back(p);
        };
    }
    void TearDown() override { rec.ResetSources(); }

    void touch(int moves, float start) {
        clock = start;
        rec.TouchBegin({1, 2}, false);
        for (int i = 0; i < moves; ++i) {
            rec.TouchMove({float(i), 0}, {0, float(i)});
            rec.ScreenMove({float(i), float(i)});
        }
        clock = start + 0.5f;
        rec.TouchEnd({3, 4});
    }
};

TEST_F(Recorder, KeepsEveryTenthMoveAndWritesTheRecord) {
    rec.MatchBegin({1, 2, 3, 4, 12, 777});
    rec.RoundBegin(0, {0.5f, -0.25f});
    touch(25, 101);
    rec.TouchMove({9, 9}, {9, 9});  // after the end: ignored
    rec.BtnRecord(ProBtnEnum::BTN_HAND);
    rec.RoundEnd(10);
    rec.MatchEnd();
    rec.MatchEnd();  // a second end of the same match does nothing
    ASSERT_EQ(jobs.size(), 1u);
    jobs[0]();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(fs::path(files[0]).filename().string(), "639027360000000000#12.so");

    auto m = WatchMatchImporter::Load(files[0]);
    ASSERT_TRUE(m && m->rec);
    ASSERT_EQ(m->rec->size(), 3u);
    auto begin = std::dynamic_pointer_cast<Zt::Protobuf::ProMatchBegin>((*m->rec)[0]);
    ASSERT_TRUE(begin);
    EXPECT_EQ(begin->fid, 12);
    EXPECT_EQ(begin->seed, 777);
    auto round = std::dynamic_pointer_cast<Zt::Protobuf::ProRoundBegin>((*m->rec)[1]);
    ASSERT_TRUE(round);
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
    EXPECT_EQ(listed[0].name, "2025-12-31 08:00:00");
}

TEST_F(Recorder, ABusyWorkerGetsTheFlushAgainUntilItTakesIt) {
    std::vector<std::function<void()>> retries;
    rec.retryLater = [&](std::function<void()> f) { retries.push_back(std::move(f)); };
    workerBusy = true;
    rec.MatchBegin({1, 2, 3, 4, 5, 0});
    rec.MatchEnd();
    EXPECT_TRUE(rec.flushPending());
    ASSERT_EQ(retries.size(), 1u);
    retries[0]();
    EXPECT_TRUE(jobs.empty());
    ASSERT_EQ(retries.size(), 2u);
    workerBusy = false;
    retries[1]();
    EXPECT_FALSE(rec.flushPending());
    EXPECT_EQ(retries.size(), 2u);
    ASSERT_EQ(jobs.size(), 1u);
    jobs[0]();
    EXPECT_EQ(files.size(), 1u);
}

TEST(RecSimpleInfo, NamesFromTheFileName) {
    struct Row {
        const char* file;
        int field;
        const char* name;
    };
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
    EXPECT_TRUE(WatchMatchImporter::List(dir.string()).empty());
    fs::create_directories(dir / "sub.so");
    for (const char* n : {"2#3.so", "1#4.so", "notes.txt", "5#6.sox"}) std::ofstream(dir / n) << "x";
    auto listed = WatchMatchImporter::List(dir.string());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].field_ID, 4);
    EXPECT_EQ(listed[1].field_ID, 3);
}

TEST(ScreenRecord, RefusesWhatIsNotOfTheExpectedForm) {
    fs::path root = fs::path(engine::Application::persistentDataPath());
    fs::path dir = root / "Rec";
    fs::create_directories(dir);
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
