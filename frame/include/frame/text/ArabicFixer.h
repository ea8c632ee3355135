// Prepares Arabic text for the user interface: shapes every line for left-to-right display and, for a widget
// that wraps the text itself, re-breaks the laid-out lines so that a wrapped paragraph reads top to bottom.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "frame/text/TextLayoutTarget.h"

namespace morlen {

class ArabicFixer {
  public:
    // Sets the widget's text: the content as it is unless the system language is Arabic, else each paragraph
    // shaped, laid out by the widget and its lines emitted last to first, each followed by "\n".
    static void FixText(TextLayoutTarget& widget, const std::string& content);

    // Shapes every line; lines are joined again with the line separator.
    static std::string Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers);
    static std::string Fix(std::string_view text) { return Fix(text, false, true); }
    // With `rtl` true, Fix(text). With `rtl` false the text is mixed: Latin words keep their place and order,
    // the runs of other words between them are shaped.
    static std::string Fix(std::string_view text, bool rtl);
    static std::string Fix(std::string_view text, bool showTashkeel, bool combineTashkeel,
                           bool useHinduNumbers);

    // The laid-out lines of `text` (lines start at `lineStarts`, code point indices) last to first, each
    // followed by "\n"; empty lines and lines of a lone "\n" are left out. Every line is kept however many
    // the layout made.
    static std::string ReverseLines(std::string_view text, const std::vector<size_t>& lineStarts);

    static constexpr std::string_view LineSeparator = "\n";
};

}  // namespace morlen
