/*
 * Turns a list of sound names into one serialized configuration file that pairs each name with its
 * number. A generator starts either with the built-in list or with one the caller gives, and keeps
 * it in ms_ without checking it. The check comes in toLocal, which looks each name up among the
 * SoundEnum members, collects the records in memory, serializes them as one family and writes
 * Sound.cfg. The lookups are all done before the disk is touched, so a single unknown name stops
 * the run with no folder or file made.
 */
#include "devtools/TmpSound.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

#include "config/records/HostProtobuf.h"
#include "config/records/ProSoundCfg.h"
#include "engine/DurableFile.h"

namespace Zt::Test {

// Gives the list that a default-built TmpSound works on. The vector is a function-local static: it
// is built at the first call, shared by later ones, and the returned reference stays valid after
// the call.
const std::vector<std::string>& TmpSound::BuiltInNames() {
    // The text is a lookup key, compared character for character with the enum's member names, so
    // case and underscores count: SE_ClapBig and SE_CLAPBIG would be two different names. A name
    // added or respelled here needs a SoundEnum member of exactly that spelling, or toLocal throws
    // for the whole list. The order here becomes the order of the records in the file, but it has
    // no part in the IDs.
    static const std::vector<std::string> names = {"AMB_ROULETTE",
                                                   "BGM_LASTSET",
                                                   "BGM_LOBBY",
                                                   "INGAME_AMB_HARDWIND",
                                                   "INGAME_AMB_WEEKWIND",
                                                   "SE_ARROW_NORMAL",
                                                   "SE_ARROW_PREMIUM",
                                                   "SE_ARROW_SLOW_01",
                                                   "SE_ARROW_SLOW_02",
                                                   "SE_BINGOBOARD",
                                                   "SE_BINGOLINE",
                                                   "SE_BingoNoscore",
                                                   "SE_BRONZEMEDALCLEAR",
                                                   "SE_BRONZEMEDALCROWD",
                                                   "SE_BUYTIMEARROW",
                                                   "SE_CHALLENGEFAIL",
                                                   "SE_ClapBig",
                                                   "SE_ClapMiddle",
                                                   "SE_ClapNormal",
                                                   "SE_ClapSmall",
                                                   "SE_CLASSIC_RESULT",
                                                   "SE_CLASSIC_RESULT_WIN",
                                                   "SE_COINGET",
                                                   "SE_COUNTINUE",
                                                   "SE_DISAPPOINTED",
                                                   "SE_FASCINATING",
                                                   "SE_FINALLOSE",
                                                   "SE_FINALWIN",
                                                   "SE_FINISH",
                                                   "SE_GAUGE",
                                                   "SE_GOLDMEDALCLEAR",
                                                   "SE_GOLDMEDALCROWD",
                                                   "SE_HEARTBINGO",
                                                   "SE_HEART_01",
                                                   "SE_HEART_02",
                                                   "SE_MEDAL_LOST",
                                                   "SE_MEDAL_TAKE",
                                                   "SE_MISSGROUND",
                                                   "SE_MISSIONCLEAR",
                                                   "SE_MISSIONFAIL",
                                                   "SE_MISSION_BRONZE",
                                                   "SE_MISSION_GOLD",
                                                   "SE_MISSION_SILVER",
                                                   "SE_MISS_ROCKS",
                                                   "SE_MISS_WOOD",
                                                   "SE_NONEMEDAL",
                                                   "SE_READY",
                                                   "SE_READYBREATH",
                                                   "SE_RESET",
                                                   "SE_RESULT_LOSE",
                                                   "SE_RESULT_POPUP",
                                                   "SE_RESULT_TROPHY",
                                                   "SE_RESULT_WIN",
                                                   "SE_SETRESULT_TROPHY_APPEAR",
                                                   "SE_SETRESULT_TROPHY_GET",
                                                   "SE_SET_CROWD_DRAW",
                                                   "SE_SET_CROWD_LOSE",
                                                   "SE_SET_CROWD_WIN",
                                                   "SE_SHOOT",
                                                   "SE_SILVERMEDALCLEAR",
                                                   "SE_SILVERMEDALCROWD",
                                                   "SE_START",
                                                   "SE_TITLE",
                                                   "UI_BACKWARD",
                                                   "UI_BUTTON",
                                                   "UI_BUTTON_EMOJ",
                                                   "UI_BUY",
                                                   "UI_CHALLENGERESULT",
                                                   "UI_EQUIPMENT",
                                                   "UI_EQUIP_ARROW",
                                                   "UI_EQUIP_BOW",
                                                   "UI_EQUIP_CROSSHAIR",
                                                   "UI_FRIENDNOTI",
                                                   "UI_LEVELUP",
                                                   "UI_MAP_SELECT",
                                                   "UI_MULTI_CUTIN",
                                                   "UI_MULTI_SEARCHING",
                                                   "UI_MULTI_SEARCHING_DONE",
                                                   "UI_NOTIFICATION",
                                                   "UI_POPUP",
                                                   "UI_RECEIVE",
                                                   "UI_RIVALTURN",
                                                   "UI_ROULETTE_CASH_PIN",
                                                   "UI_ROULETTE_END",
                                                   "UI_ROULETTE_PIN",
                                                   "UI_ROULETTE_START",
                                                   "UI_RUSH_POINT",
                                                   "UI_SETEND",
                                                   "UI_STAGE_INFO",
                                                   "UI_START_1ON1",
                                                   "UI_TIMERACE_ENTRYFEE",
                                                   "UI_TURN_IN",
                                                   "UI_TURN_OUT",
                                                   "UI_UNLOCKGAME",
                                                   "VO_1",
                                                   "VO_10",
                                                   "VO_10POINT",
                                                   "VO_10POINT_EX",
                                                   "VO_10_EX",
                                                   "VO_11",
                                                   "VO_11POINT",
                                                   "VO_12",
                                                   "VO_12POINT",
                                                   "VO_13",
                                                   "VO_13POINT",
                                                   "VO_14",
                                                   "VO_14POINT",
                                                   "VO_15",
                                                   "VO_15POINT",
                                                   "VO_16",
                                                   "VO_16POINT",
                                                   "VO_1POINT",
                                                   "VO_2",
                                                   "VO_2POINT",
                                                   "VO_3",
                                                   "VO_3POINT",
                                                   "VO_4",
                                                   "VO_4POINT",
                                                   "VO_5",
                                                   "VO_5POINT",
                                                   "VO_6",
                                                   "VO_6POINT",
                                                   "VO_7",
                                                   "VO_7POINT",
                                                   "VO_8",
                                                   "VO_8POINT",
                                                   "VO_8POINT_EX",
                                                   "VO_8_EX",
                                                   "VO_9",
                                                   "VO_9POINT",
                                                   "VO_9POINT_EX",
                                                   "VO_9_EX",
                                                   "VO_COUNT0",
                                                   "VO_DRAW",
                                                   "VO_FINISH",
                                                   "VO_GO",
                                                   "VO_READY",
                                                   "VO_SET1",
                                                   "VO_SET2",
                                                   "VO_SET3",
                                                   "VO_X10POINT_00",
                                                   "VO_X10POINT_01",
                                                   "VO_X10POINT_02",
                                                   "VO_X10POINT_03",
                                                   "VO_X10POINT_04",
                                                   "VO_YOULOSE",
                                                   "VO_YOUWIN"};
    return names;
}

TmpSound::TmpSound() : ms_(BuiltInNames()) {}
// A list given here replaces the built-in one and is not merged with it. It is taken by value, so
// moving it into ms_ leaves the caller's own vector as it was. Unknown names, repeated names and
// an empty list are all accepted at this point; they show their effect in toLocal.
TmpSound::TmpSound(std::vector<std::string> names) : ms_(std::move(names)) {}

// Works in two stages: first all names become records in memory, then the result goes to disk
// below streamingPath. An unknown name throws SoundNameError in the first stage; a failed write
// throws engine::Exception in the second. Keep the stages apart, because the sound tool tells its
// user that nothing was written when it catches SoundNameError.
void TmpSound::toLocal(const std::string& streamingPath) const {
    auto family = std::make_shared<Protobuf::ProSoundFamily>();
    std::vector<std::shared_ptr<Protobuf::ProSoundCfg>> records;
    // Each pass adds exactly one record or throws, so the file holds as many records as ms_ has
    // names. A name listed twice gives two records with the same ID. An empty list skips the loop,
    // and an empty family is still serialized and written.
    for (const auto& name : ms_) {
        const auto& members = SoundEnumMembers();
        // A plain scan over pairs of member name and enum value. The whole name has to match, so
        // VO_1 doesn't stop at VO_10 or VO_1POINT, and the first match is taken.
        auto it =
            std::find_if(members.begin(), members.end(), [&](const auto& m) { return name == m.first; });
        // This test has to come before it is used below, since the end iterator can't be
        // dereferenced. The message quotes the name, so that the culprit can be found in a long
        // list.
        if (it == members.end())
            throw SoundNameError("Requested value '" + name + "' was not found in SoundEnum.");
        auto r = std::make_shared<Protobuf::ProSoundCfg>();
        // The ID is the enum member's own number, not the position in the list: were VO_GO equal
        // to 7 in the enum, its record would get ID 7 wherever the name stands in ms_. Renumbering
        // the enum therefore changes the file the next time it is generated.
        r->ID = static_cast<int>(it->second);
        r->name = name;
        // The input is names alone and carries no volume, so every record gets the same value.
        r->vol = 1;
        // The pointer is moved into the list, which leaves r null; fill in further fields before
        // this line.
        records.push_back(std::move(r));
    }
    // The family takes over the finished list. After the move, records must not be relied on for a
    // count or a second use.
    family->F = std::move(records);
    // The bytes are complete in memory before a folder is made, so an exception from serializing
    // leaves the disk as it was.
    auto bytes = Protobuf::HostProtobuf::serializeProtoObject(family);
    namespace fs = std::filesystem;
    // With streamingPath "/data/s" this gives "/data/s/ReadWritePath/Config/Sound.cfg". The sound
    // tool builds the same path again for its closing message, so a change here has to be made
    // there too.
    fs::path path = fs::path(streamingPath) / "ReadWritePath" / "Config" / "Sound.cfg";
    std::error_code ec;
    // Folders that exist already are no error. With an error_code given, a failure here doesn't
    // throw; whether the run succeeded is decided by the write below.
    fs::create_directories(path.parent_path(), ec);
    std::string error;
    // The bytes are serialized data and may contain zeros. Building the string from a pair of
    // iterators keeps its full length, where building it from a character pointer would end at the
    // first zero. A false result comes with the reason in error, which becomes the text of the
    // exception.
    if (!engine::DurableWrite(path.string(), std::string(bytes.begin(), bytes.end()), error))
        throw engine::Exception(error);
}

}  // namespace Zt::Test
