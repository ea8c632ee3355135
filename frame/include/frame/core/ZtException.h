// The framework's own failure, raised with a formatted text.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Object.h"

class ZtException : public engine::Exception {
  public:
    static constexpr std::int16_t INVALIDATE_ARGUMENT = 0;
    static constexpr std::array<const char*, 1> Exception_Message = {"invalidate argument"};

    using engine::Exception::Exception;
    explicit ZtException(std::int16_t code)
        : engine::Exception(Exception_Message.at(static_cast<std::size_t>(code))) {}
    // Failures are not reported anywhere.
    void report() const {}
};
