// The importer that lists the match records of a folder and loads one for the replay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/records/HostProtobuf.h"
#include "config/records/ProMatch.h"
#include "config/records/ProMatchBegin.h"

namespace Zt::Record {

using Zt::Protobuf::ProMatch;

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

}  // namespace Zt::Record
