// The hardware score record: points for the graphics interface, the graphics memory and the processor.
#pragma once

#include <cstdint>

enum class GraphicsDeviceType {
    OpenGLES2,
    OpenGLES3,
    Metal,
    Vulkan,
    Direct3D11,
    Direct3D12,
    OpenGLCore,
    Null,
    Other
};

struct Hardware {
    std::int16_t OPENGL_ES_API = 0;
    int Graphics_MemorySize = 0;
    int Graphics_Frequency = 0;

    // Memory in megabytes, processor frequency in megahertz.
    static Hardware Build(GraphicsDeviceType type, int memoryMb, int frequencyMhz) {
        Hardware h;
        // Grouped cases share a score, so Metal and Vulkan both give 6; an interface added to the
        // enum needs its own case to score above 0.
        switch (type) {
            case GraphicsDeviceType::OpenGLES2:
                h.OPENGL_ES_API = 1;
                break;
            case GraphicsDeviceType::OpenGLES3:
                h.OPENGL_ES_API = 3;
                break;
            case GraphicsDeviceType::Metal:
            case GraphicsDeviceType::Vulkan:
                h.OPENGL_ES_API = 6;
                break;
            case GraphicsDeviceType::Direct3D11:
            case GraphicsDeviceType::Direct3D12:
            case GraphicsDeviceType::OpenGLCore:
                h.OPENGL_ES_API = 10;
                break;
            // Null and Other end here and score 0, like a default-constructed record.
            default:
                h.OPENGL_ES_API = 0;
                break;
        }
        // One point per full 256 MB, rounded down: 3000 gives 11, 255 gives 0. The test keeps
        // negative readings at 0, as shifting them would leave a negative score.
        h.Graphics_MemorySize = memoryMb > 0 ? memoryMb >> 8 : 0;
        // One point per full 1024 MHz: 2800 gives 2, 1000 gives 0.
        h.Graphics_Frequency = frequencyMhz > 0 ? frequencyMhz >> 10 : 0;
        return h;
    }
};
