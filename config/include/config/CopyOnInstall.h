// The install-time copy: when the version marker or the app version says the writable copy of the packed
// data is stale, the archives are copied from the built-in data and unpacked into the persistent root.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace Zt::Util {
class UnZipStaging;
}

namespace Zt::Data {

class DataCore;
class ABVersion;

enum UpdateLocal { none = 0, update_cfg = 1, update_assetbundle = 2 };

struct UpdateLocalExtend {
    static bool contain(int flag, int test) { return (flag & test) == test; }
};

class CopyOnInstall {
  public:
    using Callback = std::function<void()>;
    static constexpr const char* MarkerName = "tag.bin";
    static constexpr const char* ConfigArchive = "ReadWritePath.zip";
    static constexpr const char* ResourceArchive = "StreamingAssets.zip";

    static CopyOnInstall& instance();

    // Decides and runs the copy on `worker`. A normal run ends in exactly one of CopyFinished or NoCopy; a
    // missing archive, a write or an unpack error, or installed tables that can't be repaired, end it in
    // CopyError and leaves the old marker, so the next start tries again; what the failed copy unpacked and
    // the archives it copied are gone again, and the files the unpack would have replaced are as they were.
    // `onProgress` is accepted and never called.
    void ApplicationOn(engine::Component* worker, DataCore& dataCore, Callback CopyStart,
                       Callback CopyFinished, Callback NoCopy, Callback CopyError,
                       std::function<void(float)> onProgress);

    // Which copies the marker in `root` asks for, against the given codes (0..3).
    static int check(const std::string& root, int cfgCode, int resCode);

    // One archive's steps: copied from the built-in folder to the persistent root, then unpacked into the
    // target folder (into `staging` when given). False with the reason when the archive is missing, cannot
    // be written, not every entry unpacked, or a folder below the root on the way to the target is a link.
    static bool copyArchive(const std::string& builtinDir, const std::string& root,
                            const std::string& archive, std::string& why);
    static bool unpackArchive(const std::string& root, const std::string& archive, const std::string& target,
                              std::string& why, Util::UnZipStaging* staging = nullptr);
    // The top folder an archive's entries must lie under ("ReadWritePath/" for the configuration), empty
    // when the archive has its own target folder.
    static std::string topFolderOf(const std::string& archive);
    // Checks every installed file of the built-in configuration archive against the archive's list (size
    // and CRC-32) and unpacks again each one that is missing or damaged, logging it. Under a test variant a
    // table that matches the variant's overlay counts as good, and the overlay goes on again after a repair.
    // False with the reason when the archive is damaged or a file could not be repaired; true without a check
    // when there is no built-in archive.
    static bool repairInstalled(const std::string& builtinDir, const std::string& root,
                                const ABVersion* abVersion, std::string& why);

    std::string CfgPath;
    int mCfgCode = 0;
    int mResCode = 0;

  private:
    engine::Routine Copy(int status, DataCore* dataCore, Callback CopyStart, Callback CopyFinished,
                         Callback CopyError);
};

}  // namespace Zt::Data
