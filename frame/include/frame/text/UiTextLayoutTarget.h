// The right-to-left fixing's view of a UI text widget.
#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "frame/text/ArabicFixer.h"
#include "frame/text/TextLayoutTarget.h"

namespace morlen {

class UiTextLayoutTarget : public TextLayoutTarget {
  public:
    explicit UiTextLayoutTarget(engine::Text& text) : text_(text) {}

    void SetText(const std::string& text) override { text_.setText(text); }
    void AlignUpperRight() override { text_.alignment = engine::TextAnchor::UpperRight; }
    std::vector<size_t> LayOutLineStarts() override {
        std::vector<size_t> starts;
        for (const engine::UILineInfo& line : text_.GetLines())
            starts.push_back(static_cast<size_t>(line.startCharIdx));
        return starts;
    }

  private:
    engine::Text& text_;
};

// Sets a widget's text from the language tables: fixed right to left on an Arabic system.
inline void FixText(engine::Text& widget, const std::string& content) {
    UiTextLayoutTarget target(widget);
    ArabicFixer::FixText(target, content);
}

}  // namespace morlen
