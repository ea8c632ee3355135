/*
 * Reads and writes single pixels of a row-by-row array; coordinates outside the texture read as
 * clear and write nothing.
 */
#include "engine/rendering/Texture.h"

namespace engine {

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return Color::clear();
    // With width 4, pixel (1, 2) is element 2 * 4 + 1 = 9. The cast widens y before the
    // multiplication.
    return pixels_[static_cast<std::size_t>(y) * width() + x];
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    pixels_[static_cast<std::size_t>(y) * width() + x] = c;
}

}  // namespace engine
