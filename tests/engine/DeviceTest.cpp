/*
 * Tests how numbers are written and read under different separators, what Device and Screen
 * remember, and how messages reach components by name. The number cases are a parameter table in
 * which one formatted text serves as both expected output and parser input. Current culture,
 * system language and safe area are shared state, so the tests that change them set them again
 * before they finish.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/NumberCulture.h"
#include "engine/SendMessage.h"
#include "engine/services/ServiceLog.h"

namespace {
using namespace engine;

struct CultureCase {
    char decimal, group;
    double value;
    // f2 is the text with two decimals and no grouping; n0 has no decimals but does group
    // thousands.
    const char* f2;
    const char* n0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// It makes case output show the text instead of raw bytes.
void PrintTo(const CultureCase& c, std::ostream* os) {
    *os << c.f2;
}

class NumberCultures : public ::testing::TestWithParam<CultureCase> {};

TEST_P(NumberCultures, FormatAndReadBack) {
    const CultureCase& c = GetParam();
    NumberCulture culture{"x", c.decimal, c.group};
    EXPECT_EQ(culture.FormatFixed(c.value, 2), c.f2);
    EXPECT_EQ(culture.FormatNumber(c.value, 0), c.n0);
    double back = 0;
    ASSERT_TRUE(culture.TryParse(c.f2, back));
    // Two decimals can be off by at most half a unit of the last place, hence 0.005: 12345.678
    // comes back as 12345.68, which is 0.002 away.
    EXPECT_NEAR(back, c.value, 0.005);
}

// The last case rounds to zero and must lose its minus sign: -0.001 gives "0.00", not "-0.00".
INSTANTIATE_TEST_SUITE_P(Cultures, NumberCultures,
                         ::testing::Values(CultureCase{'.', ',', 3.5, "3.50", "4"},
                                           CultureCase{',', '.', 3.5, "3,50", "4"},
                                           CultureCase{'.', ',', 12345.678, "12345.68", "12,346"},
                                           CultureCase{',', '.', -1234567.0, "-1234567,00", "-1.234.567"},
                                           CultureCase{'.', ',', -0.001, "0.00", "0"}));

TEST(NumberCulture, ParsingRefusesTheOtherSeparatorAndJunk) {
    NumberCulture de{"de-DE", ',', '.'};
    double v = 0;
    EXPECT_TRUE(de.TryParse("1.234,5", v));
    EXPECT_DOUBLE_EQ(v, 1234.5);
    for (const char* bad : {"", "abc", "1,2,3", "1e", "nan", "inf", "12 34"})
        EXPECT_FALSE(de.TryParse(bad, v)) << bad;
    EXPECT_THROW(NumberCulture::Invariant().Parse("x"), Exception);
    NumberCulture::setCurrent(de);
    EXPECT_EQ(NumberCulture::current().FormatFixed(2, 2), "2,00");
    NumberCulture::setCurrent(NumberCulture{});
}

TEST(Device, RecordsWhatTheGameAsksAndKeepsSettings) {
    Device::setSystemLanguage(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(ToString(Device::systemLanguage()), "ChineseSimplified");
    EXPECT_EQ(SystemLanguageFromName("Arabic"), SystemLanguage::Arabic);
    EXPECT_EQ(SystemLanguageFromName("Klingon"), SystemLanguage::Unknown);
    Device::OpenURL("market://details?id=com.morlen.skarnwell");
    Device::Vibrate();
    EXPECT_EQ(Device::openedUrls().size(), 1u);
    EXPECT_EQ(Device::vibrationCount(), 1);
    EXPECT_TRUE(ServiceLog::Contains("device.OpenURL(market://details?id=com.morlen.skarnwell)"));
    // The reset empties the recorded URLs but leaves the language as it was, so the language has
    // to be set again by hand below.
    Application::Reset();
    EXPECT_TRUE(Device::openedUrls().empty());
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::ChineseSimplified);
    Device::setSystemLanguage(SystemLanguage::English);

    EXPECT_EQ(Screen::safeArea(),
              (Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}));
    Screen::setSafeArea({0, 80, 1080, 1760});
    EXPECT_EQ(Screen::safeArea().y, 80);
    Screen::ClearSafeArea();
}

class Receiver : public Component, public IMessageReceiver {
  public:
    std::string got;
    bool OnMessage(const std::string& method, const std::string& arg) override {
        // Returning false counts as not handled, which is what turns the "Nope" message into a
        // miss.
        if (method != "OnGameVideoFinished") return false;
        got = arg;
        return true;
    }
};

TEST(SendMessage, ByNameToReceiversOrALoggedMiss) {
    GameObject* g = GameObject::Create("Global");
    auto* r = g->AddComponent<Receiver>();
    EXPECT_TRUE(SendMessageTo("Global", "OnGameVideoFinished", "ok"));
    EXPECT_EQ(r->got, "ok");
    LogCapture cap;
    EXPECT_FALSE(SendMessage(g, "Nope"));
    EXPECT_TRUE(cap.Has(LogType::Error, "SendMessage Nope has no receiver!"));
    EXPECT_FALSE(SendMessage(g, "Nope", "", SendMessageOptions::DontRequireReceiver));
    // The count is still one, so the call with DontRequireReceiver failed without logging.
    EXPECT_EQ(cap.Count(LogType::Error), 1);
    // A disabled receiver is passed over, so the same message that worked above now returns false.
    r->setEnabled(false);
    EXPECT_FALSE(SendMessageTo("Global", "OnGameVideoFinished", "again"));
    EXPECT_FALSE(SendMessageTo("Missing", "OnGameVideoFinished"));
}

}  // namespace
