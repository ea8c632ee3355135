/*
 * Packs the outcome of a level, with an optional screen recording, into a JSON message and passes
 * it through the Java interface. LevelInfoEvent is the whole path: Make fills the data, the
 * wrapper turns it into JSON, and the call's string result goes back to the caller.
 */
#include "match/RedRecorder.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "config/ABVersion.h"
#include "config/DataCore.h"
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
#include "targets/StaticObjectManager.h"

namespace Zt::Record {

namespace {
// Carries the data together with the Java class name fixed in its constructor. ToJson extends the
// base class's object, so the fields set there stay in the message.
class RedRecordLevelInfo : public JavaDataBase {
  public:
    explicit RedRecordLevelInfo(RedRecordData d) : JavaDataBase(JavaClassName::RedRecordLevelInfo), data(d) {}
    nlohmann::json ToJson() const override {
        auto j = JavaDataBase::ToJson();
        j["level"] = data.level;
        j["levelState"] = data.levelState;
        j["moves"] = data.moves;
        j["score"] = data.score;
        j["star"] = data.star;
        j["curLevelSkill"] = data.curLevelSkill;
        j["skillLv"] = data.skillLv;
        j["screenInfo"] = data.screenInfo;
        j["screenInfoLevel"] = data.screenInfoLevel;
        j["fps"] = data.fps;
        j["levelType"] = data.levelType;
        return j;
    }
    RedRecordData data;
};
}  // namespace

RedRecordData RedRecorder::Make(int level, int status, int arrow, int score, int star, int fps,
                                const std::string& record) {
    RedRecordData d;
    // The level goes out twice, as the level played and as the level of the recording.
    d.level = d.screenInfoLevel = level;
    d.levelState = status;
    d.moves = arrow;
    d.score = score;
    d.star = star;
    d.screenInfo = record;
    // A frame rate has meaning just with a recording: without one, an fps of 30 is sent as 0.
    d.fps = record.empty() ? 0 : fps;
    auto* version = Zt::Data::DataCore::Instance().abVersion();
    // Without version data the level type falls back to 0.
    d.levelType = version ? version->kindOfVersion() : 0;
    return d;
}

std::string RedRecorder::LevelInfoEvent(int level, int status, int arrow, int score, int star, int fps,
                                        const std::string& record) {
    return JavaInterface::CallJavaMethed(
        RedRecordLevelInfo(Make(level, status, arrow, score, star, fps, record)));
}

}  // namespace Zt::Record
