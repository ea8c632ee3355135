// The CSV row form of a battle room build: the room, its monsters and the blueprints placed in it. The run
// itself reads room builds from the design data; this row serves tables kept as CSV.
#pragma once

#include <string>
#include <vector>

#include "config/csv/CSVHelper.h"

namespace morlen {

struct RoomBuid : CSVDataBase {
    int id = 0;
    int templateNum = 0;
    std::string complexName;
    int roomID = 0;
    std::vector<int> monsterIDs;
    std::vector<std::string> blueprintNames;
    Vector3Array blueprintPos;
    Vector3Array blueprintScales;
    Vector3Array blueprintRotations;
    std::string block;

    static const std::vector<CSVProperty<RoomBuid>>& Properties() {
        static const std::vector<CSVProperty<RoomBuid>> props = {
            csvProperty("id", &RoomBuid::id),
            csvProperty("templateNum", &RoomBuid::templateNum),
            csvProperty("complexName", &RoomBuid::complexName),
            csvProperty("roomID", &RoomBuid::roomID),
            csvProperty("monsterIDs", &RoomBuid::monsterIDs),
            csvProperty("blueprintNames", &RoomBuid::blueprintNames),
            csvProperty("blueprintPos", &RoomBuid::blueprintPos),
            csvProperty("blueprintScales", &RoomBuid::blueprintScales),
            csvProperty("blueprintRotations", &RoomBuid::blueprintRotations),
            csvProperty("block", &RoomBuid::block),
        };
        return props;
    }
};

}  // namespace morlen
