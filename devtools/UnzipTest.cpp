/*
 * Unpacks one ZIP archive when the component starts, taking ReadWritePath.zip under the persistent
 * root if zipPath is empty.
 */
#include "devtools/UnzipTest.h"

#include <filesystem>

#include "engine/Debug.h"
#include "frame/compress/UnZipClass.h"
#include "services/DeviceInfo.h"

void UnzipTest::Start() {
    std::string zip =
        zipPath.empty()
            ? (std::filesystem::path(DeviceInfo::PersistRootPath()) / "ReadWritePath.zip").string()
            : zipPath;
    try {
        unpacked = Zt::Util::UnZipClass::UnZip(zip, targetFolder, "StreamingAssets");
    } catch (const std::exception& e) {
        // When UnZip throws, the assignment never happens and unpacked keeps its earlier value.
        engine::Debug::LogError(std::string("UnzipTest: ") + e.what());
    }
}
