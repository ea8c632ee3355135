// The device the game runs on: language, identity, and what the game asks of it (open a page, vibrate),
// recorded for tests and the host's transcript. Platform kind, version and frame rate live on Application,
// screen values on Screen.
#pragma once

#include <string>
#include <vector>

#include "engine/SystemLanguage.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Device {
  public:
    static SystemLanguage systemLanguage();
    static void setSystemLanguage(SystemLanguage l);
    static const std::string& deviceUniqueIdentifier();
    static void setDeviceUniqueIdentifier(std::string id);
    static const std::string& deviceModel();
    static void setDeviceModel(std::string m);
    static int graphicsMemorySize();
    static int processorFrequency();
    static void setHardware(int graphicsMemoryMb, int processorMhz);

    // Opens a web or store page: recorded, nothing opens.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedUrls();
    // A short vibration of the handset: recorded.
    static void Vibrate();
    static int vibrationCount();

    static ScreenOrientation orientation();
    static void setOrientation(ScreenOrientation o);
};

}  // namespace engine
