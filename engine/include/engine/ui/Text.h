// A UI text. Layout is a deterministic fixed-width stand-in: every character is half the font size wide,
// lines are the font size times the line spacing high, and wrapping breaks after the last space that fits.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// One laid-out line.
struct UILineInfo {
    int startCharIdx = 0;  // in characters (code points) of the text
    int startByte = 0;     // the same place as a byte offset into the UTF-8 text
    int charCount = 0;     // characters on the line, the break (space or newline) included
    float height = 0;
    float topY = 0;  // from the top of the rectangle, downwards positive
};

class Text : public Graphic {
  public:
    const std::string& text() const { return text_; }
    void setText(std::string t) {
        text_ = std::move(t);
        SetVerticesDirty();
    }
    int fontSize = 14;
    std::string font = "Arial";
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;

    // The width of one character and the height of one line in canvas units.
    float characterWidth() const { return fontSize * 0.5f; }
    float lineHeight() const { return fontSize * lineSpacing; }

    // Lays the text out in the current rectangle width.
    std::vector<UILineInfo> GetLines() const;
    int lineCount() const { return static_cast<int>(GetLines().size()); }
    float preferredWidth() const;
    float preferredHeight() const;

    // The same layout for any text and width; a width of 0 or less never wraps.
    static std::vector<UILineInfo> Layout(const std::string& text, float width, float charWidth,
                                          float lineHeight);

  private:
    std::string text_;
};

// A text in the 3D scene, not part of any canvas.
class TextMesh : public Component {
  public:
    std::string text;
    Color color = Color::white();
    int fontSize = 0;
    float characterSize = 1;
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::UpperLeft;
    enum class Alignment { Left, Center, Right } alignment = Alignment::Left;
};

}  // namespace engine
