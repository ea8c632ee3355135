/*
 * Finds, checks and loads recorded matches for replay. List looks through a folder and marks the
 * damaged files, loadOneRec makes one record the current match, and readScreenData takes a record
 * out of a JSON wrapper. A match is accepted when its first entry is the loadout, which matchBegin
 * hands to the replay. Notifications go out after allSnap or match has been set, so a listener can
 * read them at once.
 */
#include "match/WatchMatchImporter.h"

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
#include "services/JavaDataBase.h"
#include "services/JavaInterface.h"
#include "services/SocketEngine.h"
#include "services/UploadToServer.h"
#include "targets/StaticObjectManager.h"

namespace fs = std::filesystem;

namespace Zt::Record {

using namespace Zt::Protobuf;

RecSimpleInfo::RecSimpleInfo(const std::string& fullPath) : file_name(fullPath) {
    std::string stem = fs::path(fullPath).stem().string();
    auto hash = stem.find('#');
    // The name is split at "#": "621355968010000000#7.so" gives field 7 and, one second after the
    // epoch plus eight hours, "1970-01-01 08:00:01". Without a "#" the whole stem is this part.
    std::string part0 = stem.substr(0, hash);
    if (hash != std::string::npos) {
        try {
            size_t used = 0;
            std::string part1 = stem.substr(hash + 1);
            int v = std::stoi(part1, &used);
            // The whole part must be a number: "7a" leaves field_ID as it was.
            if (used == part1.size()) field_ID = v;
        } catch (const std::exception&) {
        }
    }
    try {
        size_t used = 0;
        long long ticks = std::stoll(part0, &used);
        // Trailing characters count as a failure too, and the catch below then shows the raw text
        // as the name.
        if (used != part0.size()) throw std::invalid_argument(part0);
        constexpr long long epochTicks = 621355968000000000LL;
        // Shown in the display zone of the game's home market, eight hours ahead of UTC.
        std::time_t secs = static_cast<std::time_t>((ticks - epochTicks) / 10000000LL) + 8 * 3600;
        std::tm tm{};
        // The eight hours are already added, so the UTC conversion gives the same text whatever
        // zone the device is set to.
        gmtime_r(&secs, &tm);
        char buf[32];
        std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
        name = buf;
    } catch (const std::exception&) {
        name = part0;
    }
}

WatchMatchImporter& WatchMatchImporter::getInstance() {
    static WatchMatchImporter instance;
    return instance;
}

std::vector<RecSimpleInfo> WatchMatchImporter::List(const std::string& folder) {
    std::vector<RecSimpleInfo> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        std::string n = e.path().filename().string();
        // The size test leaves out a file called just ".so".
        if (e.is_regular_file(ec) && n.size() > 3 && n.compare(n.size() - 3, 3, ".so") == 0)
            names.push_back(e.path().string());
    }
    // A directory is read in no fixed order. Names start with their ticks, so sorting puts records
    // with ticks of equal length from oldest to newest.
    std::sort(names.begin(), names.end());
    for (const auto& n : names) {
        RecSimpleInfo& info = out.emplace_back(n);
        bool noDigest = false;
        // A damaged file stays in the list with its reason. The check reads and parses the whole
        // file, so the cost of a listing grows with the size of the records.
        info.damaged = !Check(n, info.damage, noDigest);
    }
    return out;
}

std::string RecSimpleInfo::shownName() const {
    return damaged ? name + " " + DamagedMark : name;
}

// Null means empty or unreadable bytes. Whether the match begins with a loadout is left for the
// caller to test.
std::shared_ptr<ProMatch> WatchMatchImporter::Parse(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    try {
        return HostProtobuf::deserialize(&bytes);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("record: not a match record: ") + e.what());
        return nullptr;
    }
}

// Returns the match, or null with the reason in why. The size is tested before the file is read,
// so an oversized one is never loaded into memory.
std::shared_ptr<ProMatch> WatchMatchImporter::Check(const std::string& path, std::string& why,
                                                    bool& noDigest) {
    why.clear();
    noDigest = false;
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) {
        why = fs::exists(path, ec) ? "can't be read" : "missing";
        return nullptr;
    }
    if (size > maxRecordBytes) {
        why = "too large";
        return nullptr;
    }
    std::string bytes;
    engine::CheckedRead read = engine::ReadChecked(path, bytes);
    // A file without a digest passes, and noDigest tells the caller that its content could not be
    // compared with one.
    if (read != engine::CheckedRead::Good && read != engine::CheckedRead::NoDigest) {
        why = engine::ToString(read);
        return nullptr;
    }
    noDigest = read == engine::CheckedRead::NoDigest;
    if (bytes.empty()) {
        why = "empty";
        return nullptr;
    }
    std::shared_ptr<ProMatch> match;
    try {
        match = HostProtobuf::deserializeProtoObj<ProMatch>(
            reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    } catch (const std::exception& e) {
        why = std::string("not a match record: ") + e.what();
        return nullptr;
    }
    // A replay starts from the recorded loadout and field; without it there is nothing to play.
    if (!match || !match->rec || match->rec->empty() ||
        !std::dynamic_pointer_cast<ProMatchBegin>(match->rec->front())) {
        why = "not a match record: no loadout at its start";
        return nullptr;
    }
    return match;
}

std::shared_ptr<ProMatch> WatchMatchImporter::Load(const std::string& path) {
    std::string why;
    bool noDigest = false;
    auto match = Check(path, why, noDigest);
    if (!match)
        engine::Debug::LogError("record: refused " + path + ": " + why);
    else if (noDigest)
        engine::Debug::Log("record: " + path + " has no digest; played as it parses");
    return match;
}

void WatchMatchImporter::loadAsyncRecSample(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    allSnap = List(folder);
    // Sent even when the list is empty. If the folder is missing, nothing is sent and the former
    // list stays.
    ZtCore::HostFacade::Instance().SendNotification("reca");
}

bool WatchMatchImporter::loadOneRec(const RecSimpleInfo& info) {
    // Checked again: the file may have changed since the list was made. Load says why it refuses one.
    match = Load(info.file_name);
    // A refused file also clears the match loaded before, so no old match is left to be replayed
    // by mistake.
    if (!matchBegin()) {
        match.reset();
        return false;
    }
    ZtCore::HostFacade::Instance().SendNotification("reco");
    return true;
}

bool WatchMatchImporter::loadOneRec(const std::vector<std::uint8_t>& bytes) {
    // Empty bytes return before match is touched, so here the former match stays loaded.
    if (bytes.empty()) return false;
    match = Parse(bytes);
    if (!matchBegin()) {
        // Logged just for a match that did parse; Parse has already reported the other case.
        if (match) engine::Debug::LogError("record: the record does not begin with its loadout");
        match.reset();
        return false;
    }
    ZtCore::HostFacade::Instance().SendNotification("reco");
    return true;
}

const ProMatchBegin* WatchMatchImporter::matchBegin() const {
    if (!match || !match->rec || match->rec->empty()) return nullptr;
    // Null if the first entry is of another type. The pointer belongs to match and is valid as
    // long as that record lives.
    return dynamic_cast<const ProMatchBegin*>(match->rec->front().get());
}

namespace {
// gunzip of at most `cap` bytes; nothing when the data is not gzip or inflates past the cap.
std::optional<std::string> Gunzip(const std::string& data, std::size_t cap) {
    z_stream zs{};
    // Adding 16 to the window bits makes zlib accept the gzip format alone.
    if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    std::string out;
    char buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        // What inflate wrote is the buffer less the room left: with 384 bytes free, 16000 are
        // appended.
        out.append(buf, sizeof buf - zs.avail_out);
        // Tested after each piece, so the output passes the cap by one buffer at most before it
        // stops.
        if (out.size() > cap) {
            rc = Z_BUF_ERROR;
            break;
        }
        // The input is used up and the buffer has room left, yet the stream has not ended. A full
        // buffer is different: more output may be waiting, so the loop goes round again.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_DATA_ERROR;  // truncated
            break;
        }
    }
    // Every way out of the loop comes through here, so zlib's state is released after failures as
    // well.
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

// Logs and returns the empty result in one step, so each check below can refuse in a single
// statement.
std::optional<std::vector<std::uint8_t>> Refuse(const std::string& path, const std::string& why) {
    engine::Debug::LogError("recs: refused " + path + ": " + why);
    return std::nullopt;
}
}  // namespace

std::optional<std::vector<std::uint8_t>> WatchMatchImporter::readScreenData(const std::string& path,
                                                                            const std::string& recFolder) {
    std::error_code ec;
    // Links and ".." are resolved on both sides before they are compared. With the root /data/rec,
    // the path /data/rec/../x becomes /data/x, its relative form is "../x", and it is refused.
    fs::path real = fs::weakly_canonical(path, ec);
    fs::path root = fs::weakly_canonical(recFolder, ec);
    if (ec) return Refuse(path, "bad path");
    auto rel = real.lexically_relative(root);
    if (rel.empty() || rel.native().rfind("..", 0) == 0 || rel.is_absolute())
        return Refuse(path, "outside the record folder");
    auto size = fs::file_size(real, ec);
    if (ec || size > maxRecordBytes) return Refuse(path, "missing or too large");
    std::ifstream in(real, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions turned off, bad text gives a discarded value, which the next test catches.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("content") || !json["content"].is_string())
        return Refuse(path, "not a screen record");
    std::string content = json["content"].get<std::string>();
    // A wrapper without a version counts as 0 and is read as plain content.
    int version = json.value("version", 0);
    // Above version 20 the content is gzip inside Base64 and has to be unpacked before the search
    // for ".so". Version 20 itself is still plain.
    if (version > 20) {
        std::string zipped;
        try {
            zipped = Zt::Util::Base64Decode(content);
        } catch (...) {
            return Refuse(path, "bad Base64");
        }
        auto unzipped = Gunzip(zipped, maxRecordBytes);
        if (!unzipped) return Refuse(path, "bad gzip");
        content = std::move(*unzipped);
    }
    auto so = content.find(".so");
    if (so == std::string::npos) return Refuse(path, "no record part");
    std::string decoded;
    try {
        // The record is the Base64 text after the first ".so", and + 3 steps over the mark itself:
        // "a#7.soQUJD" decodes "QUJD" to "ABC".
        decoded = Zt::Util::Base64Decode(content.substr(so + 3));
    } catch (...) {
        return Refuse(path, "bad Base64");
    }
    // The size limit holds for the decoded record as well as for the file. The tables are chosen
    // after this test, so a refused file does not change them.
    if (decoded.empty() || decoded.size() > maxRecordBytes) return Refuse(path, "empty or too large");
    // The record replays on the tables of the variant it was played on.
    if (json.contains("group") && json["group"].is_number_integer())
        Zt::Data::DataCore::Instance().prepareCurrentVideo(version, json["group"].get<int>());
    // These bytes are not parsed yet; the overload of loadOneRec that takes bytes does that.
    return std::vector<std::uint8_t>(decoded.begin(), decoded.end());
}

}  // namespace Zt::Record
