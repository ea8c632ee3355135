#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The match-record exporter's hook after a record is written; callable from any thread. With the record
// server of the settings unset it sends nothing. Either way `completed` runs on the main thread, once, told
// whether the record reached the server.
class UploadToServer {
  public:
    static void upload(const std::vector<std::uint8_t>& record, int fps, const std::string& filename,
                       std::function<void(bool uploaded)> completed = {});
};
