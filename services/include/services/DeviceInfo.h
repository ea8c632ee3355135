// Where the app's files lie on each platform.
#pragma once

#include <string>

class DeviceInfo {
  public:
    static std::string GetDeviceUniqueID();
    // The app's own per-install identity (the MD5 text of the identifier kept in "id.bin").
    static std::string GUID();
    // The read-only built-in data path, looked up once.
    static std::string StreamingPath();
    // The writable root, looked up once.
    static std::string PersistRootPath();
    // Android (and the Linux host): the persistent data path; iPhone: the temporary cache path; the macOS and
    // Windows editors: the current folder; anything else: empty.
    static std::string GetDocumentsPath();
    // The name joined to the writable root on the phones and the host, to the current folder in the editors,
    // else empty.
    static std::string PersisitFullPath(const std::string& name);
    static std::string GetWPDocumentsPath() { return {}; }

    // Forgets the cached paths (tests and host restarts).
    static void ResetCache();
};
