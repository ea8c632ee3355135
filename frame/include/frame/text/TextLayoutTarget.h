// What the right-to-left fixing needs of a text widget: set its text and alignment, and lay the current text
// out at once, reporting where each line starts. The UI text widget implements it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace morlen {

class TextLayoutTarget {
  public:
    virtual ~TextLayoutTarget() = default;

    virtual void SetText(const std::string& text) = 0;
    virtual void AlignUpperRight() = 0;
    // Lays the current text out now and returns the index of each line's first character, counted in code
    // points, in line order.
    virtual std::vector<size_t> LayOutLineStarts() = 0;
};

}  // namespace morlen
