// Builds the shipped table files from their readable sources:
//   skarnwell_cfgpack tables <source dir> <output dir>   JSON tables to "{0}.cfg" families or JSON lines
//   skarnwell_cfgpack csv <source.csv> <output.csv>      a UTF-8 CSV table to GB2312
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "config/AimConfigData.h"
#include "config/ConfigFiles.h"
#include "config/Missing_Anim_Config.h"
#include "config/StringConfigData.h"
#include "config/Target_Missing_Config.h"
#include "config/csv/CSVHelper.h"
#include "config/loader/AbWriter.h"
#include "config/records/HostProtobuf.h"
#include "config/records/ProArrowCfg.h"
#include "config/records/ProBowCfg.h"
#include "config/records/ProChallengeData.h"
#include "config/records/ProCrosshairCfg.h"
#include "config/records/ProFieldDataCfg.h"
#include "config/records/ProFieldShapeDataCfg.h"
#include "config/records/ProItemEffect.h"
#include "config/records/ProRoundFactorGCfg.h"
#include "config/records/ProSoundCfg.h"
#include "config/records/ProTargetDataCfg.h"
#include "config/records/ProTargetEffectCfg.h"
#include "config/records/ProTargetGroupCfg.h"
#include "config/records/ProTargetScore.h"
#include "config/records/ProTargetShapeCfg.h"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace Zt::Protobuf;

namespace {

// A missing key leaves the record's default in place. A key that is present must hold a number, as
// get throws on null or text.
void take(const json& j, const char* key, std::int32_t& v) {
    if (j.contains(key)) v = j.at(key).get<std::int32_t>();
}
void take(const json& j, const char* key, float& v) {
    if (j.contains(key)) v = j.at(key).get<float>();
}
// Unlike the numeric overloads, this one treats null as a missing key.
void take(const json& j, const char* key, NullableString& v) {
    if (j.contains(key) && !j.at(key).is_null()) v = j.at(key).get<std::string>();
}
// Enums stand in the source as their numbers, not as names; the number is cast as it is.
template <class E>
requires std::is_enum_v<E>
void take(const json& j, const char* key, E& v) {
    if (j.contains(key)) v = static_cast<E>(j.at(key).get<int>());
}

// Uses the member's name as the JSON key: TAKE(ID) becomes take(j, "ID", r.ID). Renaming a member
// therefore changes the key the sources must use, and a key misspelled in a source goes unnoticed,
// because the field just keeps its default.
#define TAKE(field) take(j, #field, r.field)

// packFamily picks among the fill overloads by the family's Element type. A field that is not
// listed in its overload is never taken from the source.
void fill(const json& j, ProBowCfg& r) {
    TAKE(ID);
    TAKE(ResourceName);
    TAKE(SkinName);
    TAKE(CrosshairDummyName);
    TAKE(ArrowNodeName);
    TAKE(MoveMinX);
    TAKE(MoveMaxX);
    TAKE(MoveMinY);
    TAKE(MoveMaxY);
    TAKE(FpsMinX);
    TAKE(FpsMaxX);
    TAKE(FpsMinY);
    TAKE(FpsMaxY);
}
void fill(const json& j, ProArrowCfg& r) {
    TAKE(ID);
    TAKE(ResourceName);
    TAKE(SkinName);
    TAKE(HeadNodeName);
    TAKE(HeadTailName);
    TAKE(CenterNodeName);
}
void fill(const json& j, ProCrosshairCfg& r) {
    TAKE(ID);
    TAKE(ResourceName);
    TAKE(SkinName);
    TAKE(AimNodeName);
}
void fill(const json& j, ProFieldDataCfg& r) {
    TAKE(ID);
    TAKE(RoundFactorGroupID);
    TAKE(FieldShapeID);
    TAKE(DefaultPlayerPos);
    TAKE(Mark);
}
void fill(const json& j, ProFieldShapeDataCfg& r) {
    TAKE(ID);
    TAKE(ResourceName);
    TAKE(EnvSoundName);
    TAKE(EnvParticleName);
    TAKE(AttendAnim);
    TAKE(LoadMethod);
}
void fill(const json& j, ProRoundFactorGCfg& r) {
    TAKE(ID);
    TAKE(GroupID);
    TAKE(Round);
    TAKE(WindRate);
    TAKE(MinWindPower);
    TAKE(MaxWindPower);
    TAKE(TargetGroupID);
}
void fill(const json& j, ProTargetDataCfg& r) {
    TAKE(ID);
    TAKE(ResourceName);
    TAKE(Life);
    TAKE(PosX);
    TAKE(PosY);
    TAKE(PosZ);
    TAKE(CtrlAniFileName);
    TAKE(Attrib);
    TAKE(CtrlAniStartDelay);
    TAKE(Child);
    TAKE(cNode);
    TAKE(Material);
    TAKE(Hit);
    TAKE(Death);
    TAKE(CtrlAniSpeed);
    TAKE(Scale);
    TAKE(DieRule);
    TAKE(ReID);
}
void fill(const json& j, ProTargetShapeCfg& r) {
    TAKE(ID);
    TAKE(ResourceName);
    TAKE(ScoreCenterNodeName);
    TAKE(EventNodeName);
    TAKE(ArrowRootNodeName);
    TAKE(Width);
    TAKE(Height);
    TAKE(AssetName);
    TAKE(HitDeathNode);
    TAKE(LoadMethod);
}
void fill(const json& j, ProTargetEffectCfg& r) {
    TAKE(ID);
    TAKE(ActivateEffName);
    TAKE(ActivateSoundName);
    TAKE(DeathEffName);
    TAKE(DeathSoundName);
    TAKE(HitEffRing);
    TAKE(HitEffName);
    TAKE(HitBaseSoundName);
    TAKE(HitSoundName);
}
void fill(const json& j, ProTargetGroupCfg& r) {
    TAKE(ID);
    TAKE(GroupID);
    TAKE(TargetID);
}
void fill(const json& j, ProTargetScore& r) {
    TAKE(ID);
    TAKE(GroupID);
    TAKE(Score);
}
// Keys are case sensitive and follow the members, so name and vol are lower case in the source as
// well.
void fill(const json& j, ProSoundCfg& r) {
    TAKE(ID);
    TAKE(name);
    TAKE(vol);
}
void fill(const json& j, ProItemEffect& r) {
    TAKE(ID);
    TAKE(EffectType);
    TAKE(EffectDisplayDesc);
    TAKE(Value);
    TAKE(Gauge);
    TAKE(EffectDuration);
}
void fill(const json& j, ProChallengeData& r) {
    TAKE(ID);
    TAKE(FieldID);
    TAKE(ObjectID);
    TAKE(Title_Base_Desc);
    TAKE(Title_Sub_Desc);
    TAKE(Title_Pre_Image);
    TAKE(Mission_Desc);
    TAKE(StageImageAssetID);
    TAKE(ClearDesc);
    TAKE(DecStaminaCnt);
    TAKE(ConstraintType);
    TAKE(ConstraintValue);
    TAKE(Condition);
    TAKE(Reward_ID_1);
}
#undef TAKE

// Malformed JSON makes parse throw, which ends in the handler in main.
json load(const fs::path& p) {
    std::ifstream in(p);
    if (!in) throw std::runtime_error("cannot open " + p.string());
    return json::parse(in);
}

// Family has to provide Element, newContainer and addElement, and a fill overload must exist for
// the Element.
template <class Family>
void packFamily(const fs::path& src, const fs::path& out) {
    json rows = load(src);
    auto fam = std::make_shared<Family>();
    // The container gets the full row count before the first addElement, and the rows then go in
    // source order.
    fam->newContainer(static_cast<int>(rows.size()));
    for (const auto& j : rows) {
        auto rec = std::make_shared<typename Family::Element>();
        fill(j, *rec);
        fam->addElement(rec);
    }
    auto bytes = HostProtobuf::serializeProtoObject(fam);
    // The serialized bytes can contain zeros, so the string is built from the whole range and not
    // from a C string.
    Zt::Data::ConfigFiles::writeWhole(out.string(), std::string(bytes.begin(), bytes.end()));
}

// Rows go through their row type, so a source that the game could not read fails here.
template <class Row>
void packJsonLines(const fs::path& src, const fs::path& out) {
    // All rows are collected before anything is written, so a row that fails to convert leaves the
    // output file untouched.
    std::string text;
    for (const auto& j : load(src)) {
        // dump without an indent puts a row on a single line and escapes line breaks inside
        // strings, so one line is always one row. What Row does not keep does not reach the
        // output.
        text += json(j.get<Row>()).dump();
        text += '\n';
    }
    Zt::Data::ConfigFiles::writeWhole(out.string(), text);
}

// Each name serves as both source and output: "Bow" reads Bow.json and writes Bow.cfg. A new table
// needs a row here with the packer that fits its format.
int packTables(const fs::path& srcDir, const fs::path& outDir) {
    const std::vector<std::pair<std::string, std::function<void(const fs::path&, const fs::path&)>>> tables =
        {
            {"AimParam", packJsonLines<Zt::Data::AimConfigData>},
            {"Bow", packFamily<ProBowFamilly>},
            {"Crosshair", packFamily<ProCrossFireFamilly>},
            {"Arrow", packFamily<ProArrowCfgFamilly>},
            {"FieldData", packFamily<ProFieldDataFamliy>},
            {"FieldShapeData", packFamily<ProFieldShapeFamliy>},
            {"ItemEffect", packFamily<ProItemEffFamilly>},
            {"RoundFactorGroup", packFamily<ProRoundFactorGFamliy>},
            {"Sound", packFamily<ProSoundFamily>},
            {"String", packJsonLines<Zt::Data::StringConfigData>},
            {"TargetAnimMissing", packJsonLines<Zt::Data::Missing_Anim_Config>},
            {"TargetGroup", packFamily<ProTarGroupFamily>},
            {"TargetMissing", packJsonLines<Zt::Data::Target_Missing_Config>},
            {"TargetData", packFamily<ProTargetDataFamily>},
            {"TargetEffectData", packFamily<ProTargetEffectFamily>},
            {"TargetShapeData", packFamily<ProTargetShapeFamily>},
            {"TargetScore", packFamily<ProTargetScoreFamily>},
            {"ChallengeData", packFamily<ProChallengeDataFamilly>},
        };
    // An output directory that already exists is no error.
    fs::create_directories(outDir);
    for (const auto& [name, pack] : tables) {
        fs::path src = srcDir / (name + ".json");
        // The first missing source stops the run. Tables earlier in the list have already been
        // written by then and stay on disk.
        if (!fs::exists(src)) throw std::runtime_error("missing table source " + src.string());
        pack(src, outDir / (name + ".cfg"));
    }
    return 0;
}

// Reads in binary mode so that the bytes reach the converter unchanged. At most one final line
// feed is cut: a source ending in two of them still passes one on, and the blank last line
// survives.
int packCsv(const fs::path& src, const fs::path& out) {
    std::ifstream in(src, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + src.string());
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    // The writer appends the one line end itself.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    morlen::CSVHelper::WriteString(out.string(), text, "GB2312");
    return 0;
}

// A bundle of blueprint files: each argument "asset=file.yaml" becomes the asset of that name.
int packBundle(const fs::path& out, const std::vector<std::string>& entries) {
    // The output path is used only by Write at the end, so an entry that throws stops the run
    // before the bundle is written.
    Zt::Loader::AbWriter writer;
    for (const auto& e : entries) {
        // The first '=' splits the entry, so a file path may contain further ones but an asset
        // name may not.
        const auto eq = e.find('=');
        if (eq == std::string::npos) throw std::runtime_error("a bundle entry is asset=file, not " + e);
        // "asset=texture:WxH" is a texture of that size (a model's skin).
        if (e.compare(eq + 1, 8, "texture:") == 0) {
            // For "skin=texture:64x32", eq is 4, the prefix fills positions 5 to 12, and eq + 9 =
            // 13 points at "64x32", giving w = 64 and h = 32.
            int w = 0, h = 0;
            // Both numbers must be read and be positive, so "64", "64x" and "0x32" are all
            // refused.
            if (std::sscanf(e.c_str() + eq + 9, "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0)
                throw std::runtime_error("a texture entry is asset=texture:WxH, not " + e);
            writer.Texture(e.substr(0, eq), w, h);
            continue;
        }
        std::ifstream in(e.substr(eq + 1), std::ios::binary);
        if (!in) throw std::runtime_error("cannot open " + e.substr(eq + 1));
        std::stringstream ss;
        ss << in.rdbuf();
        // The file's content is passed on as raw bytes under the asset name left of the '='.
        writer.BlueprintFile(e.substr(0, eq), ss.str());
    }
    // Write reports failure through its result, which is turned into an exception here so that
    // main exits with 1.
    if (!writer.Write(out.string())) throw std::runtime_error("cannot write " + out.string());
    return 0;
}

}  // namespace

// Exit codes: 0 when a pack function finishes, 1 when an exception was caught and printed, 2 for
// wrong usage.
int main(int argc, char** argv) {
    try {
        // Without arguments mode is empty, matches no branch and leads to the usage text; so does
        // a known mode with the wrong number of arguments.
        std::string mode = argc > 1 ? argv[1] : "";
        if (mode == "tables" && argc == 4) return packTables(argv[2], argv[3]);
        if (mode == "csv" && argc == 4) return packCsv(argv[2], argv[3]);
        // Entries start at argv[3], so an argc of 4 means exactly one entry, the least a bundle
        // accepts.
        if (mode == "bundle" && argc >= 4)
            return packBundle(argv[2], std::vector<std::string>(argv + 3, argv + argc));
        std::cerr
            << "usage: skarnwell_cfgpack tables <source dir> <output dir> | csv <source.csv> <output.csv> | "
               "bundle <output.ab> <asset=file.yaml|asset=texture:WxH>...\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "skarnwell_cfgpack: " << e.what() << "\n";
        return 1;
    }
}
