/*
 * Breaks text into lines on a grid of equal-width characters and works out the preferred size from
 * it. Layout counts in code points and maps them back to bytes through a table of starts. GetLines
 * gives it the rectangle's width, and preferredHeight counts the lines that come back, while
 * preferredWidth measures without wrapping. Text and TextMesh are registered at the end.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ComponentTypes.h"

namespace engine {

namespace {
// Byte offsets of each code point's start, and the text's length at the end.
std::vector<int> CodePointStarts(const std::string& s) {
    std::vector<int> starts;
    // UTF-8 continuation bytes have the top bits 10 and start no character: the bytes 61 C3 A9
    // give the starts 0 and 1, then the end, 3.
    for (int i = 0; i < static_cast<int>(s.size()); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(static_cast<int>(s.size()));
    return starts;
}
}  // namespace

std::vector<UILineInfo> Text::Layout(const std::string& text, float width, float charWidth,
                                     float lineHeight) {
    std::vector<int> starts = CodePointStarts(text);
    // The closing entry is no character, so n is 0 for empty text and starts[n] is still valid.
    const int n = static_cast<int>(starts.size()) - 1;
    // Zero means no wrapping. Otherwise a line holds at least one character, or the loop below
    // could never advance. The small addition keeps a quotient such as 4.99999 from being cut to
    // 4.
    int perLine = (width > 0 && charWidth > 0) ? std::max(1, static_cast<int>(width / charWidth + 1e-4f)) : 0;
    std::vector<UILineInfo> lines;
    auto at = [&](int i) { return text[starts[i]]; };
    int lineStart = 0;
    while (true) {
        // The line ends at a newline, or where it no longer fits.
        int end = lineStart;  // one past the last character on the line
        int lastBreak = -1;   // one past the last space that fits
        bool hardBreak = false;
        while (end < n) {
            char c = at(end);
            if (c == '\n') {
                // The newline belongs to the line it ends and is part of its charCount.
                ++end;
                hardBreak = true;
                break;
            }
            int visible = end - lineStart + 1;
            // The character at end is counted as if it were already on the line. A space never
            // forces a break, so spaces may hang past the edge.
            if (perLine && visible > perLine && c != ' ') {
                // Goes back to just after the last space. With five per line, "ab cdef" overflows
                // at 'e' and breaks into "ab " and "cdef"; a word with no space before it is cut
                // where it stops fitting.
                if (lastBreak > lineStart) end = lastBreak;
                break;
            }
            ++end;
            if (c == ' ') lastBreak = end;
        }
        UILineInfo li;
        li.startCharIdx = lineStart;
        // The index counts code points and this counts bytes; they part after the first multi-byte
        // character.
        li.startByte = starts[lineStart];
        li.charCount = end - lineStart;
        li.height = lineHeight;
        li.topY = lineHeight * static_cast<float>(lines.size());
        lines.push_back(li);
        // Tested after the line is stored, so empty text still yields one line.
        if (end >= n && !hardBreak) break;
        if (end >= n && hardBreak) {
            // A closing newline starts one more, empty line.
            UILineInfo last;
            last.startCharIdx = n;
            last.startByte = starts[n];
            last.height = lineHeight;
            last.topY = lineHeight * static_cast<float>(lines.size());
            lines.push_back(last);
            break;
        }
        lineStart = end;
    }
    return lines;
}

std::vector<UILineInfo> Text::GetLines() const {
    // Stays 0 when overflow is allowed or there is no rectangle, which Layout takes as no
    // wrapping.
    float width = 0;
    if (horizontalOverflow == HorizontalWrapMode::Wrap)
        if (auto* rt = rectTransform()) width = rt->rect().width;
    return Layout(text_, width, characterWidth(), lineHeight());
}

float Text::preferredWidth() const {
    // The widest paragraph, unwrapped.
    int widest = 0, count = 0;
    // Counts code points, as Layout does, by passing over continuation bytes; "ab\nabcd" gives 4
    // characters.
    for (char c : text_) {
        if (c == '\n') {
            count = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            widest = std::max(widest, ++count);
        }
    }
    return widest * characterWidth();
}

float Text::preferredHeight() const {
    // Depends on the current width when wrapping, and is one line high for empty text.
    return static_cast<float>(GetLines().size()) * lineHeight();
}

}  // namespace engine

ENGINE_COMPONENT_TYPES(Text) {
    using namespace engine;
    ComponentTypes::DefineEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                            {"UpperCenter", TextAnchor::UpperCenter},
                                            {"UpperRight", TextAnchor::UpperRight},
                                            {"MiddleLeft", TextAnchor::MiddleLeft},
                                            {"MiddleCenter", TextAnchor::MiddleCenter},
                                            {"MiddleRight", TextAnchor::MiddleRight},
                                            {"LowerLeft", TextAnchor::LowerLeft},
                                            {"LowerCenter", TextAnchor::LowerCenter},
                                            {"LowerRight", TextAnchor::LowerRight}});
    ComponentTypes::DefineEnum<HorizontalWrapMode>(
        {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    ComponentTypes::DefineEnum<VerticalWrapMode>(
        {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
    ComponentTypes::Define<Text>("Text")
        .Base<Graphic>()
        .Prop("text", &Text::text, &Text::setText)
        .Field("fontSize", &Text::fontSize)
        .Field("font", &Text::font)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("supportRichText", &Text::supportRichText)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit);
    ComponentTypes::DefineEnum<TextMesh::Alignment>({{"Left", TextMesh::Alignment::Left},
                                                     {"Center", TextMesh::Alignment::Center},
                                                     {"Right", TextMesh::Alignment::Right}});
    ComponentTypes::Define<TextMesh>("TextMesh")
        .Base<Component>()
        .Field("text", &TextMesh::text)
        .Field("color", &TextMesh::color)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("lineSpacing", &TextMesh::lineSpacing)
        .Field("anchor", &TextMesh::anchor)
        .Field("alignment", &TextMesh::alignment);
}
