/*
 * Scores the graphics hardware at construction, sorts the device into one of three tiers and sets
 * the engine's quality level to match. The feature queries derive material, shadow, light and fog
 * choices from that stored tier, so they agree with each other. DeviceTier answers for the
 * instance held by Core.
 */
#include "services/DetectHardware.h"

#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/QualitySettings.h"
#include "frame/core/Core.h"

DetectHardware::DetectHardware()
    : DetectHardware(graphicsDeviceType, engine::Device::graphicsMemorySize(),
                     engine::Device::processorFrequency(), engine::QualitySettings::levelCount()) {
    // Indexed by the tier's numeric value, so the order has to follow End_Device.
    static const char* names[] = {"LowEnd", "MiddleEnd", "HighEnd"};
    engine::Debug::Log(std::string("DetectHardware: ") + names[static_cast<int>(performance_)] +
                       ", quality level " + std::to_string(engine::QualitySettings::GetQualityLevel()));
}

// Takes the readings as plain arguments, so a tier can be worked out for values other than this
// device's own.
DetectHardware::DetectHardware(GraphicsDeviceType type, int memoryMb, int frequencyMhz, int qualityLevels)
    : gpu_(Hardware::Build(type, memoryMb, frequencyMhz)), qualityLevels_(qualityLevels) {
    int score = gpu_.OPENGL_ES_API + gpu_.Graphics_MemorySize + gpu_.Graphics_Frequency;
    // The three part scores are added: 8 or more is high, 6 and 7 are middle, 5 or less is low.
    // Parts of 3, 2 and 2 make 7, a middle device.
    if (score > 7) {
        performance_ = End_Device::HighEnd;
        appliedQuality_ = 2;
    } else if (score >= 6) {
        performance_ = End_Device::MiddleEnd;
        appliedQuality_ = 1;
    } else {
        performance_ = End_Device::LowEnd;
        appliedQuality_ = 0;
    }
    engine::QualitySettings::SetQualityLevel(appliedQuality_);
}

// Scales the tier to the number of levels: with 6 levels, high gives 5, middle 3 and low 0. With
// no levels, high gives 0 instead of -1.
int DetectHardware::quality() const {
    switch (performance_) {
        case End_Device::HighEnd:
            return qualityLevels_ > 0 ? qualityLevels_ - 1 : 0;
        case End_Device::MiddleEnd:
            return qualityLevels_ / 2;
        default:
            return 0;
    }
}

Material_Feature DetectHardware::m_feature() const {
    switch (performance_) {
        case End_Device::HighEnd:
            return Material_Feature::PBR;
        case End_Device::MiddleEnd:
            return Material_Feature::MOBILESPEC;
        default:
            return Material_Feature::MOBILEDIFF;
    }
}

Material_Feature DetectHardware::DeviceTier() {
    const DetectHardware* probe = ZtCore::Core::hardware.get();
    // Until Core holds an instance, callers get the material of the lowest tier.
    return probe ? probe->m_feature() : Material_Feature::MOBILEDIFF;
}

Shadow_Feature DetectHardware::s_feature() const {
    switch (performance_) {
        case End_Device::HighEnd:
            return Shadow_Feature::Soft_Shadow;
        case End_Device::MiddleEnd:
            return Shadow_Feature::Hard_Shadow;
        default:
            return Shadow_Feature::Disable_Shadow;
    }
}

Runtime_light DetectHardware::l_feature() const {
    return performance_ == End_Device::LowEnd ? Runtime_light::Disable : Runtime_light::Enable;
}

Fog_Feature DetectHardware::f_feature() const {
    return performance_ == End_Device::LowEnd ? Fog_Feature::Disable : Fog_Feature::Enable;
}
