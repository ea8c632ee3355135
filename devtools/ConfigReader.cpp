/*
 * Converts text tables of game configuration into protobuf or JSON files and loads such files
 * back, logging the time taken or the first record. By-name conversion goes through one list that
 * pairs each table name with a writer and a matching reader. The remaining methods handle the
 * field table in several formats, so that their load times can be compared. Paths are built from
 * three root folders held by the object, and what is written under one root is not copied to
 * another here. A file that cannot be read or written raises engine::Exception, apart from the
 * request-based load, which logs its failures.
 */
#include "devtools/ConfigReader.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "config/records/ProChallengeData.h"
#include "config/records/ProSoundCfg.h"
#include "config/records/ProTargetEffectCfg.h"
#include "config/records/ProTargetGroupCfg.h"
#include "config/records/ProTargetScore.h"
#include "config/records/ProTargetShapeCfg.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/DurableFile.h"
#include "engine/net/HttpClient.h"
#include "frame/LiveAsyncTask.h"
#include "services/DeviceInfo.h"

namespace Zt::Test {

namespace fs = std::filesystem;
using Protobuf::NullableString;

namespace {

// Builds the name, type tag, setter and getter for one field from a pointer to member. The branch
// is chosen at compile time from the field's type, so an int32 field gets the tag Int32, and a
// type without a branch stops the build. The setters use std::get, which throws
// std::bad_variant_access when the cell holds another type than the field expects.
template <class P, class M>
Member<P> Mem(const char* name, M P::*member) {
    if constexpr (std::is_same_v<M, std::int32_t>)
        return {name, "Int32", [member](P& p, const CellValue& v) { p.*member = std::get<int>(v.value); },
                [member](const P& p) {
                    return CellValue{"Int32", p.*member};
                }};
    else if constexpr (std::is_same_v<M, float>)
        return {name, "Single", [member](P& p, const CellValue& v) { p.*member = std::get<float>(v.value); },
                [member](const P& p) {
                    return CellValue{"Single", p.*member};
                }};
    else if constexpr (std::is_same_v<M, NullableString>)
        return {name, "String",
                [member](P& p, const CellValue& v) { p.*member = std::get<std::string>(v.value); },
                [member](const P& p) {
                    // A null string is read as an empty one, so the two look the same in anything
                    // built from these cells.
                    return CellValue{"String", (p.*member).value_or("")};
                }};
    else if constexpr (std::is_same_v<M, std::string>)
        return {name, "String",
                [member](P& p, const CellValue& v) { p.*member = std::get<std::string>(v.value); },
                [member](const P& p) {
                    return CellValue{"String", p.*member};
                }};
    else if constexpr (std::is_same_v<M, Protobuf::Enum_ConstraintType>)
        return {name, "Enum_ConstraintType",
                [member](P& p, const CellValue& v) { p.*member = static_cast<M>(std::get<int>(v.value)); },
                [member](const P& p) {
                    // The enum travels as its integer value, which is also how it appears in JSON.
                    return CellValue{"Enum_ConstraintType", static_cast<int>(p.*member)};
                }};
    else
        static_assert(sizeof(M) == 0, "no member kind");
}

// Throws on a failed read instead of returning an empty string, so callers can take an empty
// result as an empty file.
std::string ReadAll(const std::string& path) {
    std::string out;
    bool missing = false;
    if (!engine::ReadWholeFile(path, out, missing))
        throw engine::Exception("Could not find file '" + path + "'.");
    return out;
}

// Creates the parent folders first, so a first run needs no prepared tree. The folder error is not
// examined; the result of the write decides whether this throws.
void WriteAll(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::string error;
    if (!engine::DurableWrite(path, bytes, error)) throw engine::Exception(error);
}

std::string ToString(const Protobuf::Bytes& b) {
    return std::string(b.begin(), b.end());
}

// The steady clock never steps back, so a change of system time cannot give a negative duration.
// The cast drops the fraction: 1.9 ms is reported as 1.
long long ElapsedMs(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

// Converts one table into its family; the template parameters are the Part's T_in, T_out and TF_out.
template <class T_in, class T_out, class TF_out>
std::string ConvertTable(const std::string& text) {
    auto table = StreamComposer::ComposeAs<T_in>(text);
    auto family = std::make_shared<TF_out>();
    family->newContainer(static_cast<int>(table.size()));
    for (const auto& [key, row] : table) {
        auto record = std::make_shared<T_out>();
        copy(*row, *record);
        family->addElement(record);
    }
    return ToString(Protobuf::HostProtobuf::serializeProtoObject(family));
}

template <class TF_out>
std::string FirstAsJson(const std::string& bytes);

}  // namespace

// Describes the fields once for both directions: the first function fills a field from cell text,
// the second returns it as a typed cell. The list is a function-local static, built on the first
// call and shared afterwards.
const std::vector<Column<ConfigReader::A>>& ConfigReader::A::Columns() {
    static const std::vector<Column<A>> c = {
        {"ID", "Int32", [](A& a, const std::string& cell) { a.ID = StreamComposer::ToInt(cell); },
         [](const A& a) {
             return CellValue{"Int32", a.ID};
         }},
        {"namee", "String", [](A& a, const std::string& cell) { a.namee = cell; },
         [](const A& a) {
             return CellValue{"String", a.namee};
         }}};
    return c;
}

// One specialisation of Members exists per record type, each a static list built on its first
// call. FirstAsJson walks the list of its element type, so the names given here become the JSON
// keys, in this order, and a field left out of a list does not show up in that output.
template <>
const std::vector<Member<ConfigReader::B>>& Members() {
    using P = ConfigReader::B;
    static const std::vector<Member<P>> m = {Mem("ID", &P::ID), Mem("namee", &P::namee)};
    return m;
}

template <>
const std::vector<Member<Protobuf::ProFieldDataCfg>>& Members() {
    using P = Protobuf::ProFieldDataCfg;
    static const std::vector<Member<P>> m = {
        Mem("ID", &P::ID), Mem("RoundFactorGroupID", &P::RoundFactorGroupID),
        Mem("FieldShapeID", &P::FieldShapeID), Mem("DefaultPlayerPos", &P::DefaultPlayerPos),
        Mem("Mark", &P::Mark)};
    return m;
}
template <>
const std::vector<Member<Protobuf::ProRoundFactorGCfg>>& Members() {
    using P = Protobuf::ProRoundFactorGCfg;
    static const std::vector<Member<P>> m = {Mem("ID", &P::ID),
                                             Mem("GroupID", &P::GroupID),
                                             Mem("Round", &P::Round),
                                             Mem("WindRate", &P::WindRate),
                                             Mem("MinWindPower", &P::MinWindPower),
                                             Mem("MaxWindPower", &P::MaxWindPower),
                                             Mem("TargetGroupID", &P::TargetGroupID)};
    return m;
}
template <>
const std::vector<Member<Protobuf::ProFieldShapeDataCfg>>& Members() {
    using P = Protobuf::ProFieldShapeDataCfg;
    static const std::vector<Member<P>> m = {Mem("ID", &P::ID), Mem("ResourceName", &P::ResourceName),
                                             Mem("EnvSoundName", &P::EnvSoundName),
                                             Mem("EnvParticleName", &P::EnvParticleName)};
    return m;
}
template <>
const std::vector<Member<Protobuf::ProTargetGroupCfg>>& Members() {
    using P = Protobuf::ProTargetGroupCfg;
    static const std::vector<Member<P>> m = {Mem("ID", &P::ID), Mem("GroupID", &P::GroupID),
                                             Mem("TargetID", &P::TargetID)};
    return m;
}
template <>
const std::vector<Member<Protobuf::ProTargetScore>>& Members() {
    using P = Protobuf::ProTargetScore;
    static const std::vector<Member<P>> m = {Mem("ID", &P::ID), Mem("GroupID", &P::GroupID),
                                             Mem("Score", &P::Score)};
    return m;
}
template <>
const std::vector<Member<Protobuf::ProTargetShapeCfg>>& Members() {
    using P = Protobuf::ProTargetShapeCfg;
    static const std::vector<Member<P>> m = {Mem("ID", &P::ID),
                                             Mem("ResourceName", &P::ResourceName),
                                             Mem("ScoreCenterNodeName", &P::ScoreCenterNodeName),
                                             Mem("EventNodeName", &P::EventNodeName),
                                             Mem("ArrowRootNodeName", &P::ArrowRootNodeName),
                                             Mem("Width", &P::Width),
                                             Mem("Height", &P::Height)};
    return m;
}
template <>
const std::vector<Member<Protobuf::ProTargetEffectCfg>>& Members() {
    using P = Protobuf::ProTargetEffectCfg;
    static const std::vector<Member<P>> m = {Mem("ID", &P::ID),
                                             Mem("ActivateEffName", &P::ActivateEffName),
                                             Mem("ActivateSoundName", &P::ActivateSoundName),
                                             Mem("DeathEffName", &P::DeathEffName),
                                             Mem("DeathSoundName", &P::DeathSoundName),
                                             Mem("HitEffName", &P::HitEffName),
                                             Mem("HitBaseSoundName", &P::HitBaseSoundName),
                                             Mem("HitSoundName", &P::HitSoundName)};
    return m;
}
template <>
const std::vector<Member<Protobuf::ProChallengeData>>& Members() {
    using P = Protobuf::ProChallengeData;
    static const std::vector<Member<P>> m = {Mem("ID", &P::ID),
                                             Mem("FieldID", &P::FieldID),
                                             Mem("ObjectID", &P::ObjectID),
                                             Mem("Title_Base_Desc", &P::Title_Base_Desc),
                                             Mem("Title_Sub_Desc", &P::Title_Sub_Desc),
                                             Mem("Title_Pre_Image", &P::Title_Pre_Image),
                                             Mem("Mission_Desc", &P::Mission_Desc),
                                             Mem("StageImageAssetID", &P::StageImageAssetID),
                                             Mem("ClearDesc", &P::ClearDesc),
                                             Mem("DecStaminaCnt", &P::DecStaminaCnt),
                                             Mem("ConstraintType", &P::ConstraintType),
                                             Mem("ConstraintValue", &P::ConstraintValue),
                                             Mem("Reward_ID_1", &P::Reward_ID_1)};
    return m;
}

// Writes a row as a single JSON line with the keys in column order. std::visit hands over the held
// type, so an int stays a number and a string gets quotes. Line breaks inside strings are escaped
// by dump, which the line-by-line reading in loadConfig_json depends on. Strings that are not
// valid UTF-8 make dump throw.
template <class T>
std::string RowToJson(const T& row) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& c : T::Columns()) {
        CellValue v = c.get(row);
        std::visit([&](const auto& x) { j[c.name] = x; }, v.value);
    }
    return j.dump();
}

// Reverses RowToJson by looking up each column by its exact name. Malformed JSON throws, and keys
// that match no column are ignored.
template <class T>
T RowFromJson(const std::string& line) {
    auto j = nlohmann::json::parse(line);
    T row;
    for (const auto& c : T::Columns()) {
        auto it = j.find(c.name);
        // An absent or null value leaves the field as the row's constructor set it.
        if (it == j.end() || it->is_null()) continue;
        // The column parsers take cell text, so a number is turned back into text: 7 becomes the
        // characters 7. Strings are taken raw, because dump would add quotes and escapes to them.
        c.parse(row, it->is_string() ? it->template get<std::string>() : it->dump());
    }
    return row;
}
// The template bodies live in this source file, so other sources can link only against the row
// types instantiated here. A further type used elsewhere needs its own pair of lines.
template std::string RowToJson<TableHeader_FieldData>(const TableHeader_FieldData&);
template TableHeader_FieldData RowFromJson<TableHeader_FieldData>(const std::string&);

namespace {

// Decodes the bytes as a TF_out and shows its first record. The text null stands for several cases
// alike: bytes that do not decode, a family without records, a null first record, or one of an
// unexpected type.
template <class TF_out>
std::string FirstAsJson(const std::string& bytes) {
    auto family = Protobuf::HostProtobuf::deserializeProtoObj<TF_out>(
        reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (!family) return "null";
    auto records = family->getElement();
    if (!records || records->empty() || !(*records)[0]) return "null";
    // The family hands out its records through a more general pointer type, while the getters in
    // Members need the concrete element.
    auto first = std::dynamic_pointer_cast<typename TF_out::Element>((*records)[0]);
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    if (!first) return "null";
    // The op value is not part of the member lists, so it is added by hand and comes first in the
    // output.
    j["op"] = static_cast<int>(first->op);
    for (const auto& m : Members<typename TF_out::Element>())
        std::visit([&](const auto& x) { j[m.name] = x; }, m.get(*first).value);
    return j.dump();
}

// Ties a table name to two template instantiations, kept as plain function pointers so that tables
// of different types fit in one list.
struct Conversion {
    // Serves as the lookup key and, with .cfg appended, as the file name on both the reading and
    // the writing side.
    const char* name;
    // Takes the text of the source table and returns the serialized family.
    std::string (*convert)(const std::string&);
    // Takes those serialized bytes and returns the first record as JSON.
    std::string (*first)(const std::string&);
};

// A new table becomes convertible by adding a row here. Both functions of a row must name the same
// family type, otherwise testProAOT would decode the bytes as something other than what toProAOT
// wrote.
const std::vector<Conversion>& Conversions() {
    using namespace Protobuf;
    static const std::vector<Conversion> c = {
        {"FieldData", &ConvertTable<TableHeader_FieldData, ProFieldDataCfg, ProFieldDataFamliy>,
         &FirstAsJson<ProFieldDataFamliy>},
        {"RoundFactorGroup",
         &ConvertTable<TableHeader_RoundFactorGroup, ProRoundFactorGCfg, ProRoundFactorGFamliy>,
         &FirstAsJson<ProRoundFactorGFamliy>},
        {"FieldShapeData",
         &ConvertTable<TableHeader_FieldShapeData, ProFieldShapeDataCfg, ProFieldShapeFamliy>,
         &FirstAsJson<ProFieldShapeFamliy>},
        {"TargetShapeData",
         &ConvertTable<TableHeader_TargetShapeData, ProTargetShapeCfg, ProTargetShapeFamily>,
         &FirstAsJson<ProTargetShapeFamily>},
        {"TargetEffectData",
         &ConvertTable<TableHeader_TargetEffectData, ProTargetEffectCfg, ProTargetEffectFamily>,
         &FirstAsJson<ProTargetEffectFamily>},
        {"TargetGroup", &ConvertTable<TableHeader_TargetGroup, ProTargetGroupCfg, ProTarGroupFamily>,
         &FirstAsJson<ProTarGroupFamily>},
        {"TargetScore", &ConvertTable<TableHeader_TargetScore, ProTargetScore, ProTargetScoreFamily>,
         &FirstAsJson<ProTargetScoreFamily>},
        {"ChallengeData", &ConvertTable<TableHeader_ChallengeData, ProChallengeData, ProChallengeDataFamilly>,
         &FirstAsJson<ProChallengeDataFamilly>},
    };
    return c;
}

// Compares whole names with case, so fielddata does not find FieldData. The returned pointer stays
// valid for the rest of the run, since it points into a static list that is never changed; null
// means the name is unknown.
const Conversion* FindConversion(const std::string& name) {
    for (const auto& c : Conversions())
        if (name == c.name) return &c;
    return nullptr;
}

}  // namespace

// The values fill the members of Folders by position, so this order has to follow the order of
// their declaration.
ConfigReader::Folders ConfigReader::EngineFolders() {
    return {engine::Application::streamingAssetsPath(), DeviceInfo::StreamingPath(),
            DeviceInfo::PersistRootPath()};
}

ConfigReader::ConfigReader(Folders folders) : folders_(std::move(folders)) {}

// Adds the fixed subfolders to a root: root and FieldData.cfg give
// root/ReadWritePath/Config/FieldData.cfg.
std::string ConfigReader::configPath(const std::string& root, const std::string& name) const {
    return (fs::path(root) / "ReadWritePath" / "Config" / name).string();
}

// Reads the text table from the top of the streaming folder and writes the result under the config
// subfolder, so the source with the same file name is not overwritten. False means that the text
// could not be composed; a missing source throws instead.
bool ConfigReader::generateConfig() {
    std::string text = ReadAll((fs::path(folders_.streaming) / "FieldData.cfg").string());
    auto table = StreamComposer::Compose("FieldData", text);
    if (!table) {
        engine::Debug::Log("Can't Not Read it.");
        return false;
    }
    engine::Debug::Log("Type : " + StreamComposer::TypeName(*table));
    // Relies on the name FieldData composing to this row type. If the variant held another table,
    // std::get would throw.
    toProtobuf_AOT(std::get<KeyedTable<TableHeader_FieldData>>(*table));
    return true;
}

// Sets the fields by hand, unlike ConvertTable, which leaves that to copy. A field added to the
// record therefore reaches this output only if a line is added here.
void ConfigReader::toProtobuf_AOT(const KeyedTable<TableHeader_FieldData>& table) {
    auto family = std::make_shared<Protobuf::ProFieldDataFamliy>();
    family->newContainer(static_cast<int>(table.size()));
    for (const auto& [key, row] : table) {
        auto record = std::make_shared<Protobuf::ProFieldDataCfg>();
        record->ID = row->ID;
        record->RoundFactorGroupID = row->RoundFactorGroupID;
        record->FieldShapeID = row->FieldShapeID;
        record->DefaultPlayerPos = row->DefaultPlayerPos;
        family->addElement(record);
    }
    WriteAll(configPath(folders_.streaming, "FieldData.cfg"),
             ToString(Protobuf::HostProtobuf::serializeProtoObject(family)));
}

// Writes one object per line, the layout that loadConfig_json expects. The target is the same file
// as in toProtobuf_AOT, so the method called last decides which format it holds.
void ConfigReader::toJson(const KeyedTable<TableHeader_FieldData>& table) {
    std::string text;
    for (const auto& [key, row] : table) text += RowToJson(*row) + "\n";
    WriteAll(configPath(folders_.streaming, "FieldData.cfg"), text);
}

// Uses the generated protobuf messages instead of the shared record classes, and writes to a file
// name of its own, so it can exist beside the other formats.
void ConfigReader::toProtobuf(const KeyedTable<TableHeader_FieldData>& table) {
    FieldDataArray array;
    for (const auto& [key, row] : table) {
        // The array owns the new element; the pointer is only borrowed for filling it.
        FieldData* f = array.add_f();
        f->set_id(row->ID);
        f->set_roundfactorgroupid(row->RoundFactorGroupID);
        f->set_factorapplytype(static_cast<int>(row->FactorApplyType));
        f->set_windpowerstagedesc(row->WindPowerStageDesc);
        f->set_targetmovingstagedesc(row->TargetMovingStageDesc);
        f->set_fieldshapeid(row->FieldShapeID);
        f->set_visibleconsumableitemids(row->VisibleConsumableItemIDs);
        f->set_visibleconsumableitemidssub(row->VisibleConsumableItemIDsSUB);
        f->set_defaultplayerpos(row->DefaultPlayerPos);
        f->set_playerpos1(row->PlayerPos1);
        f->set_playerpos2(row->PlayerPos2);
    }
    WriteAll(configPath(folders_.streaming, "FieldDataP.cfg"), array.SerializeAsString());
}

// Lets a caller test a name without touching files; true means only that a conversion is listed,
// not that the source table exists.
bool ConfigReader::CanConvert(const std::string& name) {
    return FindConversion(name) != nullptr;
}

// Converts one table by name from the persistent or_cfg folder into the streaming config folder.
// An unknown name is logged and gives false, while an unreadable source throws.
bool ConfigReader::toProAOT(const std::string& name) {
    const Conversion* c = FindConversion(name);
    if (!c) {
        engine::Debug::LogError("No conversion for the table " + name);
        return false;
    }
    std::string text = ReadAll((fs::path(folders_.persistent) / "or_cfg" / (name + ".cfg")).string());
    // The conversion finishes before WriteAll is entered, so a table that fails to convert leaves
    // an earlier output as it was.
    WriteAll(configPath(folders_.streaming, name + ".cfg"), c->convert(text));
    return true;
}

// Reads from the device streaming root, whereas toProAOT writes to the streaming root; if these
// differ, the file has to be brought over before its new content shows up here. True says that the
// name is known and the file was read, even when the logged text is null.
bool ConfigReader::testProAOT(const std::string& name) {
    const Conversion* c = FindConversion(name);
    if (!c) return false;
    engine::Debug::Log(c->first(ReadAll(configPath(folders_.deviceStreaming, name + ".cfg"))));
    return true;
}

// Produces ten sample sounds, archery0 to archery9 with IDs 0 to 9. It does not replace an
// existing file: that case is logged and gives false, so the old file must be removed to generate
// it again.
bool ConfigReader::toSound() {
    auto family = std::make_shared<Protobuf::ProSoundFamily>();
    // The list starts out absent and has to be created before the loop dereferences it.
    family->F.emplace();
    for (int i = 0; i < 10; ++i) {
        auto r = std::make_shared<Protobuf::ProSoundCfg>();
        r->ID = i;
        r->name = "archery" + std::to_string(i);
        r->vol = 1;
        family->F->push_back(r);
    }
    std::string path = configPath(folders_.streaming, "Sound.cfg");
    std::error_code ec;
    if (fs::exists(path, ec)) {
        engine::Debug::LogError("The file '" + path + "' already exists.");
        return false;
    }
    WriteAll(path, ToString(Protobuf::HostProtobuf::serializeProtoObject(family)));
    return true;
}

// Small check of copy between two types that both have ID and namee. When the values carry over,
// the logged and returned line shows 1 and al.
std::string ConfigReader::TestCopy() {
    A a;
    a.ID = 1;
    a.namee = "al";
    B b;
    copy(a, b);
    std::string line = nlohmann::ordered_json{{"ID", b.ID}, {"namee", b.namee}}.dump();
    engine::Debug::Log(line);
    return line;
}

// Parses the text format directly. As in the other loaders, the clock starts before the file is
// read, so the logged time covers disk access as well as parsing.
KeyedTable<TableHeader_FieldData> ConfigReader::loadConfig_reflection() {
    auto start = std::chrono::steady_clock::now();
    std::string text = ReadAll(configPath(folders_.persistent, "Config.cfg"));
    auto table = StreamComposer::ComposeAs<TableHeader_FieldData>(text);
    engine::Debug::Log("Load with reflection : " + std::to_string(ElapsedMs(start)) + " ms");
    engine::Debug::Log("type = " + std::string("TableHeader_FieldData"));
    return table;
}

std::map<int, TableHeader_FieldData> ConfigReader::loadConfig_json() {
    auto start = std::chrono::steady_clock::now();
    std::istringstream in(ReadAll(configPath(folders_.persistent, "FieldData.cfg")));
    std::map<int, TableHeader_FieldData> table;
    for (std::string line; std::getline(in, line);) {
        // An empty line is not valid JSON, and parsing it would throw.
        if (line.empty()) continue;
        auto row = RowFromJson<TableHeader_FieldData>(line);
        // Keyed by ID, so of two lines with the same ID the later one remains.
        table[row.ID] = row;
    }
    engine::Debug::Log("Load with json : " + std::to_string(ElapsedMs(start)) + " ms");
    return table;
}

// Reads the format written by toProtobuf, but from the persistent root. Bytes that do not parse
// throw, so an empty map means a table without rows. With duplicate IDs the last row wins.
std::map<int, FieldData> ConfigReader::loadConfig_protobuf() {
    auto start = std::chrono::steady_clock::now();
    FieldDataArray array;
    if (!array.ParseFromString(ReadAll(configPath(folders_.persistent, "FieldDataP.cfg"))))
        throw engine::Exception("The field table does not parse as FieldDataArray");
    std::map<int, FieldData> table;
    for (const auto& f : array.f()) table[f.id()] = f;
    engine::Debug::Log("Load with protobuf : " + std::to_string(ElapsedMs(start)) + " ms");
    return table;
}

// More lenient than loadConfig_protobuf: a family that does not decode, or has no list, gives an
// empty map, and null records are skipped. The map shares ownership of the records, so they
// outlive the family they came from.
std::map<int, std::shared_ptr<Protobuf::ProFieldDataCfg>> ConfigReader::loadConfig_protobuf_aot() {
    auto start = std::chrono::steady_clock::now();
    std::string bytes = ReadAll(configPath(folders_.persistent, "FieldDataPP.cfg"));
    auto family = Protobuf::HostProtobuf::deserializeProtoObj<Protobuf::ProFieldDataFamliy>(
        reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::map<int, std::shared_ptr<Protobuf::ProFieldDataCfg>> table;
    if (family && family->F)
        for (const auto& r : *family->F)
            if (r) table[r->ID] = r;
    engine::Debug::Log("Load with protobuf with AOT : " + std::to_string(ElapsedMs(start)) + " ms");
    return table;
}

// Loads the table through a file request first, for its timing, and then queues a normal load on
// the main thread. The count passed to done comes from that second load, which reads the
// persistent root and not the streaming file requested here.
void ConfigReader::loadConfig_protobuf_host(std::function<void(std::size_t)> done) {
    auto start = std::chrono::steady_clock::now();
    // The callbacks run later and hold this copy, so they do not depend on the original object
    // still existing.
    auto self = std::make_shared<ConfigReader>(*this);
    // A file URL needs an absolute path, while the configured root may be relative.
    std::string url = "file://" + fs::absolute(configPath(folders_.streaming, "FieldDataP.cfg")).string();
    engine::HttpClient::Send(
        engine::HttpRequest::Get(url), [self, start, done](const engine::HttpResponse& r) {
            std::map<int, FieldData> table;
            FieldDataArray array;
            // A failed request or parse is only logged and leaves the table empty; the second load
            // is queued either way.
            if (!r.ok()) {
                engine::Debug::LogError("Load with protobuf by request failed: " + r.error);
            } else if (!array.ParseFromString(r.body)) {
                engine::Debug::LogError("The field table does not parse as FieldDataArray");
            } else {
                for (const auto& f : array.f()) table[f.id()] = f;
            }
            engine::Debug::Log("Load with protobuf : " + std::to_string(ElapsedMs(start)) + " ms");
            Zt::Util::LiveAsyncTask::Instance()->QueueOnMainThread(
                [self, done] {
                    std::size_t rows = 0;
                    // Catching here means done is still called, with 0 rows, when the file is
                    // missing or does not parse.
                    try {
                        rows = self->loadConfig_protobuf().size();
                    } catch (const std::exception& e) {
                        engine::Debug::LogError(e.what());
                    }
                    if (done) done(rows);
                },
                5.0f);
        });
}

// Queues the load on the main thread and returns at once, so the row count is available only
// through done, which may be left empty. As above, the task works on its own copy of the reader.
void ConfigReader::startTest(std::function<void(std::size_t)> done) {
    auto self = std::make_shared<ConfigReader>(*this);
    Zt::Util::LiveAsyncTask::Instance()->QueueOnMainThread(
        [self, done] {
            std::size_t rows = self->loadConfig_protobuf_aot().size();
            if (done) done(rows);
        },
        1.0f);
}

}  // namespace Zt::Test
