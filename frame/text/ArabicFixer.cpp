/*
 * Prepares Arabic text for a widget that draws from left to right. ArabicShaper shapes each line
 * and puts it in visual order, and the options reach it as static switches that stay set after the
 * call. FixText is the whole path for a widget: shape a paragraph, let the widget wrap it, put the
 * wrapped lines in reverse order and set the result.
 */
#include "frame/text/ArabicFixer.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "engine/Debug.h"
#include "frame/language/SystemLanguage.h"
#include "frame/text/ArabicShaper.h"
#include "frame/text/Utf8.h"

namespace morlen {

namespace {

// Empty parts are kept: "a,,b" split at "," gives "a", "" and "b", and an empty text gives one
// empty part. The parts are views into text, which must outlive them. The separator must not be
// empty, or the search would never move on.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != std::string_view::npos; from = at + separator.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
    // Equal strings need no work, as when LineSeparator is itself a newline.
    if (what == with) return std::string(text);
    std::string out;
    auto parts = SplitAt(text, what);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += with;
        out += parts[i];
    }
    return out;
}

// Judged by the middle character of the word's lower-case form. An empty word is not Latin.
bool IsLatinWord(std::string_view word) {
    std::u32string chars = Utf8::Decode(word);
    if (chars.empty()) return false;
    // The character at half the length decides, which is index 2 for words of 4 or 5 characters. A
    // digit is not lower case, so "2024" stays with the Arabic text.
    UChar32 middle = u_tolower(static_cast<UChar32>(chars[chars.size() / 2]));
    return u_islower(middle);
}

}  // namespace

std::string ArabicFixer::Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers) {
    ArabicShaper::showTashkeel = showTashkeel;
    ArabicShaper::useHinduNumbers = useHinduNumbers;
    std::string joined = Replace(text, "\n", LineSeparator);
    // The lines are views into joined, so it must stay alive and unchanged until the loop is done.
    auto lines = SplitAt(joined, LineSeparator);
    if (lines.size() < 2) return ArabicShaper::FixLine(joined);
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += LineSeparator;
        out += ArabicShaper::FixLine(lines[i]);
    }
    return out;
}

std::string ArabicFixer::Fix(std::string_view text, bool rtl) {
    if (rtl) return Fix(text, false, true);
    std::string out;
    std::string pending;
    // Words that aren't Latin gather in pending and are shaped together, so their order is
    // reversed as one group. For two Arabic words, "hello" and a third, the first two are shaped
    // as a group, "hello" is copied as it is, and the third is shaped after the loop. Each word
    // gets a space after it, the last one included.
    for (std::string_view word : SplitAt(text, " ")) {
        if (IsLatinWord(word)) {
            out += Fix(pending, false, true);
            out += word;
            out += ' ';
            pending.clear();
        } else {
            pending += word;
            pending += ' ';
        }
    }
    if (!pending.empty()) out += Fix(pending, false, true);
    return out;
}

std::string ArabicFixer::Fix(std::string_view text, bool showTashkeel, bool combineTashkeel,
                             bool useHinduNumbers) {
    // The other overloads leave this switch alone, so the value set here stays in force for them
    // too.
    ArabicShaper::combineTashkeel = combineTashkeel;
    return Fix(text, showTashkeel, useHinduNumbers);
}

std::string ArabicFixer::ReverseLines(std::string_view text, const std::vector<size_t>& lineStarts) {
    // The line starts count characters, not bytes, so the text is decoded before it is cut.
    std::u32string chars = Utf8::Decode(text);
    std::vector<std::string> lines;
    lines.reserve(lineStarts.size());
    for (size_t i = 0; i < lineStarts.size(); ++i) {
        // A layout that reports starts out of order or past the end yields empty lines, never a bad slice.
        size_t from = std::min(lineStarts[i], chars.size());
        // A line ends where the next one starts, and the last one at the end of the text. With 10
        // characters and starts 0 and 6, the slices are 0 to 5 and 6 to 9.
        size_t to = i + 1 < lineStarts.size() ? std::min(lineStarts[i + 1], chars.size()) : chars.size();
        std::string line = Utf8::Encode(std::u32string_view(chars).substr(from, to > from ? to - from : 0));
        engine::Debug::Log(line);
        lines.push_back(std::move(line));
    }
    std::string out;
    // In visual order the beginning of the paragraph stands at the end of the text, so the
    // widget's last line has to come out first.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        // Blank lines are dropped here, so they leave no gap in the result.
        if (it->empty() || *it == "\n") continue;
        out += *it;
        out += '\n';
    }
    return out;
}

void ArabicFixer::FixText(TextLayoutTarget& widget, const std::string& content) {
    if (SystemLanguages::Current() != SystemLanguage::Arabic) {
        widget.SetText(content);
        return;
    }
    widget.AlignUpperRight();
    std::string out;
    // Each paragraph is wrapped and reversed by itself. Reversing the whole content at once would
    // also turn the order of the paragraphs around.
    for (std::string_view paragraph : SplitAt(content, "\n")) {
        // Drops the tashkeel and leaves the digits as they were written.
        std::string shaped = Fix(paragraph, false, false);
        // Where lines break depends on the shaped glyphs, so the widget must hold the shaped text
        // before it is asked for the line starts.
        widget.SetText(shaped);
        std::vector<size_t> starts = widget.LayOutLineStarts();
        widget.SetText("");
        out += ReverseLines(shaped, starts);
    }
    widget.SetText(out);
}

}  // namespace morlen
