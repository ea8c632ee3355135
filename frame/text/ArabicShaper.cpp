#include "frame/text/ArabicShaper.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <vector>

#include "frame/text/ArabicLetterForms.h"
#include "frame/text/Utf8.h"

namespace morlen {

namespace {

namespace Forms = ArabicLetterForms;

constexpr char32_t kLam = 0x0644;

// Direction classes of a reduced bidirectional algorithm: one right-to-left line, no embeddings.
enum class Dir { L, R, Number, Separator, Terminator, Neutral };

// A base character with the marks that follow it.
struct Unit {
    char32_t base = 0;
    char32_t alef = 0;  // set on a lam that ligates with the alef after it
    std::u32string marks;
    int join = U_JT_NON_JOINING;
    Dir dir = Dir::Neutral;
    bool joinsNext = false;
    bool rtl = true;  // placed in the right-to-left flow (odd level); false inside a left-to-right run
    char32_t glyph = 0;
};

bool IsMark(char32_t c) {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0;
}

// The Arabic diacritics and Quranic marks that the tashkeel switch drops.
bool IsTashkeel(char32_t c) {
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 || c == 0x06E8 ||
           (c >= 0x06EA && c <= 0x06ED);
}

bool IsLigatingAlef(char32_t c) {
    return Forms::LamAlef(c, false) != 0;
}

bool JoinsForward(int t) {
    return t == U_JT_DUAL_JOINING || t == U_JT_LEFT_JOINING || t == U_JT_JOIN_CAUSING;
}
bool JoinsBackward(int t) {
    return t == U_JT_DUAL_JOINING || t == U_JT_RIGHT_JOINING || t == U_JT_JOIN_CAUSING;
}

Dir DirOf(char32_t c) {
    switch (u_charDirection(static_cast<UChar32>(c))) {
        case U_LEFT_TO_RIGHT:
            return Dir::L;
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
            return Dir::R;
        case U_EUROPEAN_NUMBER:
        case U_ARABIC_NUMBER:
            return Dir::Number;
        case U_EUROPEAN_NUMBER_SEPARATOR:
        case U_COMMON_NUMBER_SEPARATOR:
            return Dir::Separator;
        case U_EUROPEAN_NUMBER_TERMINATOR:
            return Dir::Terminator;
        default:
            return Dir::Neutral;
    }
}

std::vector<Unit> Split(const std::u32string& line) {
    std::vector<Unit> units;
    for (char32_t c : line) {
        if (IsMark(c)) {
            if (IsTashkeel(c) && !ArabicShaper::showTashkeel) continue;
            if (!units.empty()) {
                units.back().marks.push_back(c);
                continue;
            }
        }
        Unit u;
        u.base = c;
        u.join = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_JOINING_TYPE);
        u.dir = DirOf(c);
        // Lam and the alef after it become one ligature that joins only on the lam's side; the alef's marks
        // go onto the ligature.
        if (IsLigatingAlef(c) && !units.empty() && units.back().base == kLam && !units.back().alef) {
            Unit& lam = units.back();
            lam.alef = c;
            lam.join = U_JT_RIGHT_JOINING;
            continue;
        }
        units.push_back(std::move(u));
    }
    return units;
}

void Shape(std::vector<Unit>& units) {
    // Neighbours for joining skip lone marks.
    std::vector<size_t> joining;
    for (size_t i = 0; i < units.size(); ++i)
        if (units[i].join != U_JT_TRANSPARENT) joining.push_back(i);
    for (size_t k = 0; k < joining.size(); ++k) {
        Unit& u = units[joining[k]];
        bool joinsPrev = k > 0 && JoinsBackward(u.join) && JoinsForward(units[joining[k - 1]].join);
        bool joinsNext =
            k + 1 < joining.size() && JoinsForward(u.join) && JoinsBackward(units[joining[k + 1]].join);
        u.joinsNext = joinsNext;
        if (u.alef) {
            u.glyph = Forms::LamAlef(u.alef, joinsPrev);
            continue;
        }
        Forms::Form form = joinsPrev && joinsNext ? Forms::Form::Medial
                           : joinsPrev            ? Forms::Form::Final
                           : joinsNext            ? Forms::Form::Initial
                                                  : Forms::Form::Isolated;
        char32_t glyph = Forms::Of(u.base, form);
        if (!glyph) glyph = Forms::Of(u.base, Forms::Form::Isolated);
        u.glyph = glyph ? glyph : u.base;
    }
    for (Unit& u : units)
        if (!u.glyph) u.glyph = u.base;
}

// Sorts each unit into the right-to-left flow or a left-to-right run. Numbers left in `Dir::Number` are those
// read in the Arabic flow.
void ResolveDirections(std::vector<Unit>& units) {
    const size_t n = units.size();
    std::vector<Dir> dir(n);
    for (size_t i = 0; i < n; ++i) dir[i] = units[i].dir;
    // A single separator between two digits belongs to the number ("3.5", "1,000").
    for (size_t i = 1; i + 1 < n; ++i)
        if (dir[i] == Dir::Separator && dir[i - 1] == Dir::Number && dir[i + 1] == Dir::Number)
            dir[i] = Dir::Number;
    // Terminators next to a number belong to it ("50%", "$5").
    for (size_t i = 0; i < n; ++i) {
        if (dir[i] != Dir::Terminator) continue;
        size_t end = i;
        while (end < n && dir[end] == Dir::Terminator) ++end;
        bool touches = (i > 0 && dir[i - 1] == Dir::Number) || (end < n && dir[end] == Dir::Number);
        for (size_t j = i; j < end; ++j) dir[j] = touches ? Dir::Number : Dir::Neutral;
        i = end - 1;
    }
    // Numbers after Latin text read as part of it; the line starts in the Arabic flow.
    Dir lastStrong = Dir::R;
    for (size_t i = 0; i < n; ++i) {
        if (dir[i] == Dir::L || dir[i] == Dir::R)
            lastStrong = dir[i];
        else if (dir[i] == Dir::Number && lastStrong == Dir::L)
            dir[i] = Dir::L;
        else if (dir[i] == Dir::Separator || dir[i] == Dir::Terminator)
            dir[i] = Dir::Neutral;
    }
    // Neutrals between two Latin sides join them; any other neutral stays in the Arabic flow.
    auto side = [](Dir d) { return d == Dir::L ? Dir::L : Dir::R; };
    for (size_t i = 0; i < n; ++i) {
        if (dir[i] != Dir::Neutral) continue;
        size_t end = i;
        while (end < n && dir[end] == Dir::Neutral) ++end;
        Dir before = i > 0 ? side(dir[i - 1]) : Dir::R;
        Dir after = end < n ? side(dir[end]) : Dir::R;
        Dir resolved = before == Dir::L && after == Dir::L ? Dir::L : Dir::R;
        for (size_t j = i; j < end; ++j) dir[j] = resolved;
        i = end - 1;
    }
    for (size_t i = 0; i < n; ++i) {
        units[i].rtl = dir[i] == Dir::R;
        units[i].dir = dir[i];
    }
}

void Localize(std::vector<Unit>& units) {
    for (Unit& u : units) {
        if (u.rtl) {
            // Brackets and other paired signs face the other way in a right-to-left flow.
            UChar32 mirrored = u_charMirror(static_cast<UChar32>(u.glyph));
            u.glyph = static_cast<char32_t>(mirrored);
        } else if (ArabicShaper::useHinduNumbers && u.dir == Dir::Number && u.base >= U'0' &&
                   u.base <= U'9') {
            u.glyph = 0x0660 + (u.base - U'0');
        }
    }
}

void Append(std::u32string& out, const Unit& u) {
    if (ArabicShaper::combineTashkeel || !u.rtl) {
        out.push_back(u.glyph);
        out += u.marks;
        return;
    }
    // Marks as glyphs of their own follow the letter in reading order, so they stand to its left.
    std::u32string combining;
    for (auto it = u.marks.rbegin(); it != u.marks.rend(); ++it) {
        char32_t spacing = Forms::SpacingMark(*it, u.joinsNext);
        if (!spacing) spacing = Forms::SpacingMark(*it, false);
        if (spacing)
            out.push_back(spacing);
        else
            combining.insert(combining.begin(), *it);
    }
    out.push_back(u.glyph);
    out += combining;
}

}  // namespace

std::string ArabicShaper::FixLine(std::string_view line) {
    std::vector<Unit> units = Split(Utf8::Decode(line));
    Shape(units);
    ResolveDirections(units);
    Localize(units);
    // Visual order for a left-to-right widget: the whole line reversed, each left-to-right run put back.
    std::reverse(units.begin(), units.end());
    for (size_t i = 0; i < units.size();) {
        if (units[i].rtl) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < units.size() && !units[end].rtl) ++end;
        std::reverse(units.begin() + static_cast<std::ptrdiff_t>(i),
                     units.begin() + static_cast<std::ptrdiff_t>(end));
        i = end;
    }
    std::u32string out;
    out.reserve(units.size() * 2);
    for (const Unit& u : units) Append(out, u);
    return Utf8::Encode(out);
}

}  // namespace morlen
