#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Zt::Util {

// The entries an unpack wrote whole but did not put in place yet: each waits under its temporary name until
// Commit renames them all into place. Discard (or the destruction without a Commit) removes them and the
// folders the unpack made, so that a failed unpack leaves its target as it was.
class UnZipStaging {
  public:
    UnZipStaging() = default;
    UnZipStaging(const UnZipStaging&) = delete;
    UnZipStaging& operator=(const UnZipStaging&) = delete;
    ~UnZipStaging();

    // False when an entry could not be put in place; those not yet in place are removed.
    bool Commit();
    void Discard();
    std::size_t size() const { return entries_.size(); }

  private:
    friend struct UnZipStagingAccess;
    std::vector<std::pair<std::string, std::string>> entries_;  // the file and its temporary name
    std::vector<std::string> madeFolders_;                      // in the order they were made
};

}  // namespace Zt::Util
