// The level timer and its warning.
#include <gtest/gtest.h>

#include "match/GameCountDown.h"

namespace {

// Passes times and progress straight to OnCountDown and reads back the text, bar and fill, then
// counts the calls of onWarning.
TEST(GameCountDown, ShowsTimeFillAndWarnsOnce) {
    struct Row {
        float t, progress;
        const char* text;
        GameCountDown::Fill fill;
    };
    // Seconds are cut, not rounded, so 18.6 reads 00:18. The fill follows the progress and not the
    // time: 600 s at 0.66 is blue, 3 s at 0.32 is red.
    const Row rows[] = {{65, 0.9f, "01:05", GameCountDown::Fill::Blue},
                        {18.6f, 0.5f, "00:18", GameCountDown::Fill::Yellow},
                        {0, 0.0f, "00:00", GameCountDown::Fill::Red},
                        {600, 0.66f, "10:00", GameCountDown::Fill::Blue},
                        {3, 0.32f, "00:03", GameCountDown::Fill::Red}};
    for (const auto& row : rows) {
        GameCountDown c;
        c.OnCountDown(row.t, row.progress);
        EXPECT_EQ(c.text, row.text);
        EXPECT_EQ(c.fill, row.fill) << row.text;
        EXPECT_FLOAT_EQ(c.bar, row.progress);
    }
    GameCountDown c;
    int warnings = 0;
    c.onWarning = [&] { ++warnings; };
    // A first call with 0 must not use up the single warning, which is due at 5.0.
    c.OnCountDown(0, 0);  // no time left: no warning
    c.OnCountDown(5.1f, 0.2f);
    EXPECT_EQ(warnings, 0);
    c.OnCountDown(5.0f, 0.2f);
    c.OnCountDown(4.0f, 0.1f);
    EXPECT_EQ(warnings, 1);
}

}  // namespace
