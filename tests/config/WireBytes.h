// A small hand encoder for expected wire bytes, independent of the serializer under test.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace testwire {

// Appends bytes to out in call order, each call returning the encoder for chaining. Nothing is
// validated, which lets tests build wrong or unfinished messages on purpose.
class Enc {
  public:
    Enc& raw(std::initializer_list<int> bytes) {
        for (int b : bytes) out.push_back(static_cast<std::uint8_t>(b));
        return *this;
    }
    Enc& tag(int no, int wt) {
        return uvar(static_cast<std::uint64_t>(no) << 3 | static_cast<std::uint64_t>(wt));
    }
    // Seven bits per byte, lowest first, with the top bit set while more follow: 300 becomes ac
    // 02.
    Enc& uvar(std::uint64_t v) {
        while (v >= 0x80) {
            out.push_back(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        out.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    // int32 encoding: negatives sign-extend to ten bytes.
    Enc& varint(int no, std::int64_t v) { return tag(no, 0).uvar(static_cast<std::uint64_t>(v)); }
    // Shifting writes the low byte first on any host: 1.0f gives 00 00 80 3f after the tag.
    Enc& f32(int no, float f) {
        std::uint32_t b;
        std::memcpy(&b, &f, 4);
        tag(no, 5);
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(b >> (8 * i)));
        return *this;
    }
    Enc& str(int no, const std::string& s) {
        tag(no, 2).uvar(s.size());
        out.insert(out.end(), s.begin(), s.end());
        return *this;
    }
    // The length comes before the content, so inner must be complete when it is passed.
    Enc& sub(int no, const Enc& inner) {
        tag(no, 2).uvar(inner.out.size());
        out.insert(out.end(), inner.out.begin(), inner.out.end());
        return *this;
    }
    std::vector<std::uint8_t> out;
};

inline std::vector<std::uint8_t> bytes(const Enc& e) {
    return e.out;
}

}  // namespace testwire
