// Arabic shaping for left-to-right widgets. Expected outputs are the presentation forms of the Unicode Arabic
// Presentation Forms-B block, in visual order read from the left: a word's last letter comes first.
//   beh    U+0628: isolated FE8F, final FE90, initial FE91, medial FE92
//   alef   U+0627: isolated FE8D, final FE8E          (joins only to the letter before it)
//   meem   U+0645: isolated FEE1, final FEE2, initial FEE3, medial FEE4
//   reh    U+0631: isolated FEAD, final FEAE
//   hah    U+062D: initial FEA3
//   seen   U+0633: final FEB2, initial FEB3
//   teh    U+062A: final FE96, initial FE97
//   qaf    U+0642: initial FED7
//   lam    U+0644: initial FEDF; lam-alef FEFB/FEFC, with madda FEF5, hamza above FEF7/FEF8, hamza below FEF9
//   hamza  U+0621: isolated FE80 (joins neither side)
//   fatha  U+064E: on a space FE76, on a tatweel FE77; shadda U+0651: FE7D on a tatweel; dammatan U+064C:
//   FE72
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/language/SystemLanguage.h"
#include "frame/text/ArabicFixer.h"
#include "frame/text/UiTextLayoutTarget.h"
#include "frame/text/Utf8.h"

namespace {

using morlen::ArabicFixer;

struct Case {
    const char* input;
    const char* expected;
    const char* note;
};

// Show tashkeel, combine it, Hindu numbers.
void ExpectFixed(const std::vector<Case>& cases, bool show, bool combine, bool hindu) {
    for (const Case& c : cases)
        EXPECT_EQ(ArabicFixer::Fix(c.input, show, combine, hindu), c.expected) << c.note;
}

TEST(ArabicFixer, LettersTakeTheirJoiningForms) {
    ExpectFixed(
        {
            {"\u0628", "\uFE8F", "beh alone is isolated"},
            {"\u0628\u0628", "\uFE90\uFE91", "beh beh: initial, final"},
            {"\u0628\u0628\u0628", "\uFE90\uFE92\uFE91", "beh beh beh: initial, medial, final"},
            {"\u0628\u0627\u0628\u0627", "\uFE8E\uFE91\uFE8E\uFE91",
             "beh alef beh alef: alef does not join on"},
            {"\u0645\u0631\u062D\u0628\u0627", "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3", "meem reh hah beh alef"},
            {"\u0628\u0621\u0628", "\uFE8F\uFE80\uFE8F", "beh hamza beh: hamza joins neither side"},
            {"\u0628\u0628 \u0628\u0628", "\uFE90\uFE91 \uFE90\uFE91", "a blank ends the word"},
            {"\u0640\u0628", "\uFE90\u0640", "tatweel beh: tatweel joins the beh"},
            {"\u0628\u0640", "\u0640\uFE91", "beh tatweel"},
        },
        false, true, false);
}

TEST(ArabicFixer, LamAndAlefBecomeOneLigature) {
    ExpectFixed(
        {
            {"\u0644\u0627", "\uFEFB", "lam alef alone"},
            {"\u0628\u0644\u0627", "\uFEFC\uFE91", "beh lam alef: the ligature joins the beh"},
            {"\u0633\u0644\u0627\u0645", "\uFEE1\uFEFC\uFEB3",
             "seen lam alef meem: the meem after it stands alone"},
            {"\u0644\u0622", "\uFEF5", "lam, alef with madda"},
            {"\u0628\u0644\u0623", "\uFEF8\uFE91", "beh lam, alef with hamza above"},
            {"\u0644\u0625", "\uFEF9", "lam, alef with hamza below"},
            {"\u0644\u0628", "\uFE90\uFEDF", "lam beh: lam without alef joins as usual"},
        },
        false, true, false);
    EXPECT_EQ(ArabicFixer::Fix("\u0644\u064E\u0627", true, true, false), "\uFEFB\u064E")
        << "lam fatha alef: the fatha stays on the ligature";
}

TEST(ArabicFixer, TashkeelIsStrippedCombinedOrWrittenAsItsOwnGlyph) {
    const char* behFathaBeh = "\u0628\u064E\u0628";
    EXPECT_EQ(ArabicFixer::Fix(behFathaBeh), "\uFE90\uFE91") << "stripped by default";
    EXPECT_EQ(ArabicFixer::Fix(behFathaBeh, false, true, false), "\uFE90\uFE91");
    // Combined: the mark follows its letter so that it draws on it; it does not break the joining.
    EXPECT_EQ(ArabicFixer::Fix(behFathaBeh, true, true, false), "\uFE90\uFE91\u064E");
    EXPECT_EQ(ArabicFixer::Fix("\u0628\u0651\u064E\u0628", true, true, false), "\uFE90\uFE91\u0651\u064E")
        << "beh shadda fatha beh";
    // Not combined: the mark stands to the letter's left, on a tatweel while the letter joins on.
    ExpectFixed(
        {
            {behFathaBeh, "\uFE90\uFE77\uFE91", "beh fatha beh"},
            {"\u0628\u064E", "\uFE76\uFE8F", "beh fatha: nothing to join, the fatha on a space"},
            {"\u0628\u0651\u064E\u0628", "\uFE90\uFE77\uFE7D\uFE91",
             "beh shadda fatha beh: shadda read first"},
            {"\u0628\u064C\u0628", "\uFE90\uFE72\uFE91", "dammatan has no tatweel form"},
        },
        true, false, false);
}

TEST(ArabicFixer, NumbersReadLeftToRightAndTakeHinduDigitsInTheArabicFlow) {
    const char* reqam123 = "\u0631\u0642\u0645 123";  // reh qaf meem
    EXPECT_EQ(ArabicFixer::Fix(reqam123, false, false), "123 \uFEE2\uFED7\uFEAD");
    EXPECT_EQ(ArabicFixer::Fix(reqam123, false, true), "\u0661\u0662\u0663 \uFEE2\uFED7\uFEAD");
    EXPECT_EQ(ArabicFixer::Fix("\u0628\u0628 3.5%", false, false), "3.5% \uFE90\uFE91") << "a number's signs";
    EXPECT_EQ(ArabicFixer::Fix("\u0628\u0628 3.5%", false, true), "\u0663.\u0665% \uFE90\uFE91");
    EXPECT_EQ(ArabicFixer::Fix("AK47 \u0628\u0628", false, true), "\uFE90\uFE91 AK47")
        << "digits of a Latin word";
}

TEST(ArabicFixer, LatinRunsKeepTheirOrderInsideTheLine) {
    ExpectFixed(
        {
            {"\u0645\u0631\u062D\u0628\u0627 Skarnwell", "Skarnwell \uFE8E\uFE92\uFEA3\uFEAE\uFEE3",
             "word, name"},
            {"\u0628\u0628 hello world \u0628\u0628", "\uFE90\uFE91 hello world \uFE90\uFE91",
             "two Latin words"},
            {"Skarnwell 2 \u0628\u0628", "\uFE90\uFE91 Skarnwell 2", "a number after Latin text"},
            {"(\u0628\u0628)", "(\uFE90\uFE91)", "brackets face the other way"},
        },
        false, true, true);
}

TEST(ArabicFixer, EachLineIsShapedOnItsOwn) {
    EXPECT_EQ(ArabicFixer::Fix("\u0628\u0628\n\u0644\u0627"), "\uFE90\uFE91\n\uFEFB");
    EXPECT_EQ(ArabicFixer::Fix("\u0628\u0628\n"), "\uFE90\uFE91\n");
}

TEST(ArabicFixer, MixedTextShapesTheRunsBetweenLatinWords) {
    const std::vector<Case> cases = {
        {"\u0628\u0628 Skarnwell \u0644\u0627", " \uFE90\uFE91Skarnwell  \uFEFB", "runs around a name"},
        {"12 \u0628\u0628 Skarnwell", " \uFE90\uFE91 \u0661\u0662Skarnwell ", "a number is not a Latin word"},
        {"\u0628\u0628  Skarnwell", "  \uFE90\uFE91Skarnwell ", "an empty word between two blanks"},
    };
    for (const Case& c : cases) EXPECT_EQ(ArabicFixer::Fix(c.input, false), c.expected) << c.note;
    EXPECT_EQ(ArabicFixer::Fix("\u0628\u0628 Skarnwell \u0644\u0627", true), "\uFEFB Skarnwell \uFE90\uFE91");
}

// A widget that wraps at a fixed number of characters, after the last blank that fits.
class FixedWidthText : public morlen::TextLayoutTarget {
  public:
    explicit FixedWidthText(size_t width) : width_(width) {}
    void SetText(const std::string& text) override {
        text_ = text;
        texts.push_back(text);
    }
    void AlignUpperRight() override { upperRight = true; }
    std::vector<size_t> LayOutLineStarts() override {
        ++layouts;
        std::u32string chars = morlen::Utf8::Decode(text_);
        std::vector<size_t> starts{0};
        for (size_t start = 0; chars.size() - start > width_;) {
            size_t blank = chars.rfind(U' ', start + width_);
            start = blank == std::u32string::npos || blank < start ? start + width_ : blank + 1;
            starts.push_back(start);
        }
        return starts;
    }
    const std::string& text() const { return text_; }

    std::vector<std::string> texts;
    bool upperRight = false;
    int layouts = 0;

  private:
    size_t width_;
    std::string text_;
};

class FixText : public ::testing::Test {
  protected:
    void SetUp() override {
        SystemLanguages::Install([this] { return language; });
    }
    void TearDown() override { SystemLanguages::Install({}); }
    SystemLanguage language = SystemLanguage::Arabic;
};

TEST_F(FixText, OffArabicTheContentIsSetUnchanged) {
    language = SystemLanguage::English;
    FixedWidthText widget(3);
    morlen::ArabicFixer::FixText(widget, "Hello\n\u0628\u0628 world");
    EXPECT_EQ(widget.texts, std::vector<std::string>{"Hello\n\u0628\u0628 world"});
    EXPECT_FALSE(widget.upperRight);
    EXPECT_EQ(widget.layouts, 0);
}

TEST_F(FixText, AWrappedParagraphComesOutLastLaidOutLineFirst) {
    FixedWidthText widget(3);
    engine::LogCapture log;
    // beh beh, teh teh, seen seen: shaped as "seen-word teh-word beh-word", laid out in that order.
    morlen::ArabicFixer::FixText(widget, "\u0628\u0628 \u062A\u062A \u0633\u0633");
    EXPECT_EQ(widget.text(), "\uFE90\uFE91\n\uFE96\uFE97 \n\uFEB2\uFEB3 \n");
    EXPECT_TRUE(widget.upperRight);
    EXPECT_EQ(widget.texts,
              (std::vector<std::string>{"\uFEB2\uFEB3 \uFE96\uFE97 \uFE90\uFE91", "", widget.text()}));
    EXPECT_EQ(log.messages(engine::LogType::Log),
              (std::vector<std::string>{"\uFEB2\uFEB3 ", "\uFE96\uFE97 ", "\uFE90\uFE91"}));
}

TEST_F(FixText, ParagraphsFollowEachOtherEachReversedOnItsOwn) {
    FixedWidthText widget(3);
    morlen::ArabicFixer::FixText(widget, "\u0628\u0628 \u062A\u062A\n\u0644\u0627");
    EXPECT_EQ(widget.text(), "\uFE90\uFE91\n\uFE96\uFE97 \n\uFEFB\n");
    EXPECT_EQ(widget.layouts, 2);
}

TEST_F(FixText, AParagraphOfMoreThanThirtyLinesKeepsEveryLine) {
    // 36 different two-letter words, one per laid-out line.
    const char32_t letters[6][3] = {{0x0628, 0xFE91, 0xFE90}, {0x062A, 0xFE97, 0xFE96},
                                    {0x062B, 0xFE9B, 0xFE9A}, {0x0646, 0xFEE7, 0xFEE6},
                                    {0x064A, 0xFEF3, 0xFEF2}, {0x0633, 0xFEB3, 0xFEB2}};
    std::u32string paragraph, expected;
    for (int i = 0; i < 36; ++i) {
        const auto& first = letters[i / 6];
        const auto& second = letters[i % 6];
        if (i) paragraph += U' ';
        paragraph += {first[0], second[0]};
        expected += {second[2], first[1]};
        if (i) expected += U' ';
        expected += U'\n';
    }
    FixedWidthText widget(3);
    morlen::ArabicFixer::FixText(widget, morlen::Utf8::Encode(paragraph));
    EXPECT_EQ(widget.text(), morlen::Utf8::Encode(expected));
}

TEST_F(FixText, AUiTextWidgetIsLaidOutAndFixedInPlace) {
    auto* g = engine::GameObject::Create<engine::RectTransform>("Login");
    auto* text = g->AddComponent<engine::Text>();
    text->fontSize = 20;  // 10 pixels a character: three characters a line
    text->rectTransform()->setSizeDelta({30, 200});
    morlen::UiTextLayoutTarget target(*text);
    morlen::ArabicFixer::FixText(target, "\u0628\u0628 \u062A\u062A \u0633\u0633");
    EXPECT_EQ(text->text(), "\uFE90\uFE91\n\uFE96\uFE97 \n\uFEB2\uFEB3 \n");
    EXPECT_EQ(text->alignment, engine::TextAnchor::UpperRight);
}

TEST(ArabicFixerLines, LinesAreCutAtTheReportedStarts) {
    const std::vector<std::tuple<std::string, std::vector<size_t>, std::string>> cases = {
        {"ab\u0628cd", {0, 3}, "cd\nab\u0628\n"},  // starts count characters, not bytes
        {"ab\n", {0, 2}, "ab\n"},                  // a line of a lone line break is left out
        {"abcdef", {0, 4, 9}, "ef\nabcd\n"},       // a start past the end gives an empty line
        {"", {0}, ""},
    };
    for (const auto& [text, starts, expected] : cases)
        EXPECT_EQ(ArabicFixer::ReverseLines(text, starts), expected) << text;
}

}  // namespace
