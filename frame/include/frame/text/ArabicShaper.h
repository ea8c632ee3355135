// Shapes one line of Arabic for a text widget that draws glyphs left to right and knows no letter joining:
// letters become their joined presentation forms (isolated, initial, medial, final; lam-alef as one ligature)
// and the line comes out in visual order, read from its left end. Latin words and numbers inside the line
// keep their own left-to-right order.
#pragma once

#include <string>
#include <string_view>

namespace morlen {

class ArabicShaper {
  public:
    // Switches of the next FixLine, shared by every caller: callers set them before each call.
    // Keep the diacritics; without it they are dropped.
    inline static bool showTashkeel = true;
    // Kept diacritics stay combining marks on their letter; without it each is written as a glyph of its own
    // beside the letter, on a tatweel where the letter joins on.
    inline static bool combineTashkeel = true;
    // Digits of numbers read in the Arabic flow become Arabic-Indic digits; digits inside Latin text stay.
    inline static bool useHinduNumbers = false;

    // One line in logical order (UTF-8) to its shaped, visually ordered form. A line break inside counts as
    // an ordinary character; split lines first.
    static std::string FixLine(std::string_view line);
};

}  // namespace morlen
