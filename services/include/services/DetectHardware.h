// The hardware probe: a score of the phone's graphics and processor that picks the quality level and the
// material, shadow, light and fog features the renderers use.
#pragma once

#include "frame/boot/Hardware.h"
#include "frame/render/MaterialFeature.h"

enum class End_Device { LowEnd = 0, MiddleEnd = 1, HighEnd = 2 };
enum class Shadow_Feature { Disable_Shadow = 0, Hard_Shadow = 1, Soft_Shadow = 2 };
enum class Runtime_light { Disable = 0, Enable = 1 };
enum class Fog_Feature { Disable = 0, Enable = 1 };

class DetectHardware {
  public:
    // The device as the engine reports it: memory and frequency from the device, the number of quality
    // levels from the engine, the graphics interface from the setting below. Each construction sets the
    // engine's quality level.
    DetectHardware();
    DetectHardware(GraphicsDeviceType type, int memoryMb, int frequencyMhz, int qualityLevels);

    // What the stand-in engine does not know of the device.
    static inline GraphicsDeviceType graphicsDeviceType = GraphicsDeviceType::OpenGLES3;

    End_Device performance() const { return performance_; }
    void setPerformance(End_Device p) { performance_ = p; }
    const Hardware& gpu() const { return gpu_; }
    // The quality level chosen and applied at construction (2, 1 or 0).
    int appliedQualityLevel() const { return appliedQuality_; }

    int quality() const;
    Material_Feature m_feature() const;
    // The material tier of the device's probe made at start-up; the lowest before there is one.
    static Material_Feature DeviceTier();
    Shadow_Feature s_feature() const;
    Runtime_light l_feature() const;
    Fog_Feature f_feature() const;

  private:
    End_Device performance_ = End_Device::LowEnd;
    Hardware gpu_;
    int qualityLevels_ = 0;
    int appliedQuality_ = 0;
};
