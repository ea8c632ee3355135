// The table conversion and load timing tool: source tables into record families, JSON lines and the
// protobuf field table, and the time each encoding of the field table takes to load.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FieldData.pb.h"
#include "config/records/HostProtobuf.h"
#include "config/records/ProFieldDataCfg.h"
#include "config/records/ProFieldShapeDataCfg.h"
#include "config/records/ProRoundFactorGCfg.h"
#include "devtools/RecordCopy.h"
#include "devtools/StreamComposer.h"

namespace Zt::Test {

class ConfigReader {
  public:
    // The two classes of TestCopy: A's properties fill B's fields of the same names.
    struct A {
        int ID = 0;
        std::string namee;
        using Key = int;
        static const std::vector<Column<A>>& Columns();
    };
    struct B {
        int ID = 0;
        std::string namee;
    };

    struct Folders {
        std::string streaming;        // the engine's streaming-assets folder
        std::string deviceStreaming;  // the device's streaming folder
        std::string persistent;       // the device's persistent root
    };
    // The folders of the running engine and device.
    static Folders EngineFolders();

    explicit ConfigReader(Folders folders);

    // Streaming "FieldData.cfg" (semicolon text) into the field family. False (and a log line) when the
    // text names no table.
    bool generateConfig();
    void toProtobuf_AOT(const KeyedTable<TableHeader_FieldData>& table);
    void toJson(const KeyedTable<TableHeader_FieldData>& table);
    void toProtobuf(const KeyedTable<TableHeader_FieldData>& table);
    // Persistent "or_cfg/<name>.cfg" into streaming "ReadWritePath/Config/<name>.cfg" as a family of the
    // record that `name`'s table fills. False for a name the tool can't convert.
    bool toProAOT(const std::string& name);
    static bool CanConvert(const std::string& name);
    // Logs the first record of device streaming "ReadWritePath/Config/<name>.cfg" as JSON.
    bool testProAOT(const std::string& name);
    // A placeholder sound table; refuses (false) when the file exists already.
    bool toSound();
    std::string TestCopy();

    // Each logs "<label><ms> ms" and returns the table.
    KeyedTable<TableHeader_FieldData> loadConfig_reflection();
    std::map<int, TableHeader_FieldData> loadConfig_json();
    std::map<int, FieldData> loadConfig_protobuf();
    std::map<int, std::shared_ptr<Protobuf::ProFieldDataCfg>> loadConfig_protobuf_aot();
    // Routines of the frame loop; `done` runs once, on the main thread, with the rows of the last load.
    // Streaming "ReadWritePath/Config/FieldDataP.cfg" by the engine's web request, timed with the request,
    // then five seconds later loadConfig_protobuf.
    void loadConfig_protobuf_host(std::function<void(std::size_t rows)> done);
    // One second later, loadConfig_protobuf_aot.
    void startTest(std::function<void(std::size_t rows)> done);

    std::string configPath(const std::string& root, const std::string& name) const;
    const Folders& folders() const { return folders_; }

  private:
    Folders folders_;
};

// One row as one JSON object, columns in order.
template <class T>
std::string RowToJson(const T& row);
template <class T>
T RowFromJson(const std::string& line);

}  // namespace Zt::Test
