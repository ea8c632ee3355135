// Text lookup by system language: the column each language reads, the error line for missing ids, no fallback
// for an empty column, and the two built-in tables of the rating and reward panels.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/Debug.h"
#include "engine/Device.h"
#include "frame/FrameHooks.h"
#include "frame/boot/Global.h"
#include "frame/language/LanguageRows.h"
#include "frame/language/MultipleLanguagesInfo.h"

namespace {

// A language table installed through the frame's hook, and a settable system language.
class LanguageLookup : public ::testing::Test {
  protected:
    // Both readers capture the fixture and look at its members on each call, so a test may change
    // language or rows after this has run.
    void SetUp() override {
        SystemLanguages::Install([this] { return language; });
        // The hook has three answers: no value for an id without a row, the empty text for a row
        // without that column, and the text otherwise. GetLanguage logs an error for the first and
        // stays silent for an empty text.
        FrameHooks::Get().languageRows = [this](int32_t id,
                                                std::string_view column) -> std::optional<std::string> {
            auto row = rows.find(id);
            if (row == rows.end()) return std::nullopt;
            // The map is keyed by std::string with the default comparison, so the view has to be
            // turned into a string to search it.
            auto text = row->second.find(std::string(column));
            return text == row->second.end() ? std::string() : text->second;
        };
    }
    // The installed functions hold a pointer to this fixture; left in place, they would reach into
    // a destroyed object in a later test.
    void TearDown() override {
        SystemLanguages::Install({});
        FrameHooks::Get().languageRows = {};
    }

    // Row 7 holds "<column>-7" in every column of the table.
    void FillRow7() {
        // The text names its own column, so a failed comparison shows which column was read. All
        // 27 columns are filled, including three that no language reads.
        for (const char* column :
             {"cnzh", "en", "ar", "pl", "de", "cntw", "ru", "kr", "jp", "fr", "fil", "fi",  "nl", "ro",
              "my",   "no", "br", "pt", "se", "sk",   "th", "tr", "es", "hu", "it",  "idn", "vi"})
            rows[7][column] = std::string(column) + "-7";
    }

    SystemLanguage language = SystemLanguage::English;
    std::map<int32_t, std::map<std::string, std::string>> rows;
};

TEST_F(LanguageLookup, EachSystemLanguageReadsItsColumnAndTheRestReadEnglish) {
    FillRow7();
    // The column codes are the table's own: Japanese reads jp, Korean kr, Swedish se and
    // Indonesian idn. The last five entries, English among them, read en.
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::Arabic, "ar-7"},
        {SystemLanguage::Chinese, "cnzh-7"},
        {SystemLanguage::ChineseSimplified, "cnzh-7"},
        {SystemLanguage::ChineseTraditional, "cntw-7"},
        {SystemLanguage::Dutch, "nl-7"},
        {SystemLanguage::Finnish, "fi-7"},
        {SystemLanguage::French, "fr-7"},
        {SystemLanguage::German, "de-7"},
        {SystemLanguage::Hungarian, "hu-7"},
        {SystemLanguage::Indonesian, "idn-7"},
        {SystemLanguage::Italian, "it-7"},
        {SystemLanguage::Japanese, "jp-7"},
        {SystemLanguage::Korean, "kr-7"},
        {SystemLanguage::Norwegian, "no-7"},
        {SystemLanguage::Polish, "pl-7"},
        {SystemLanguage::Portuguese, "pt-7"},
        {SystemLanguage::Romanian, "ro-7"},
        {SystemLanguage::Russian, "ru-7"},
        {SystemLanguage::Slovak, "sk-7"},
        {SystemLanguage::Spanish, "es-7"},
        {SystemLanguage::Swedish, "se-7"},
        {SystemLanguage::Thai, "th-7"},
        {SystemLanguage::Turkish, "tr-7"},
        {SystemLanguage::Vietnamese, "vi-7"},
        {SystemLanguage::English, "en-7"},
        {SystemLanguage::Greek, "en-7"},
        {SystemLanguage::Hebrew, "en-7"},
        {SystemLanguage::Ukrainian, "en-7"},
        {SystemLanguage::Unknown, "en-7"},
    };
    for (const auto& [lang, text] : cases) {
        language = lang;
        EXPECT_EQ(Global::GetLanguage(7), text) << static_cast<int>(lang);
    }
    // No language reads the columns fil, my or br.
    for (int l = 0; l <= static_cast<int>(SystemLanguage::Unknown); ++l) {
        // The loop takes Unknown as the highest value, so a language numbered above it would not
        // be checked.
        std::string_view column = LanguageRows::ColumnOf(static_cast<SystemLanguage>(l));
        EXPECT_TRUE(column != "fil" && column != "my" && column != "br") << l;
    }
}

TEST_F(LanguageLookup, TheLanguageIsReadOnEveryCall) {
    FillRow7();
    EXPECT_EQ(Global::GetLanguage(7), "en-7");
    // Same id, new language: a text remembered from the first call would still be en-7.
    language = SystemLanguage::Arabic;
    EXPECT_EQ(Global::GetLanguage(7), "ar-7");
}

TEST_F(LanguageLookup, AnEmptyColumnGivesTheEmptyTextWithoutFallingBackToEnglish) {
    // The English text is there to be found, so an empty result proves that it was not used as a
    // substitute.
    rows[3] = {{"en", "Later"}, {"ru", ""}};
    language = SystemLanguage::Russian;
    engine::LogCapture log;
    EXPECT_EQ(Global::GetLanguage(3), "");
    EXPECT_EQ(log.entries().size(), 0u);
}

TEST_F(LanguageLookup, AnIdOfZeroOrLessOrWithoutARowLogsAndGivesTheEmptyText) {
    FillRow7();
    // Row 7 is filled, so 8 fails for want of its own row and not because the table is empty.
    for (int32_t id : {0, -4, 8}) {
        // One capture per id, so the count of one below covers that id's lookup alone.
        engine::LogCapture log;
        EXPECT_EQ(Global::GetLanguage(id), "") << id;
        EXPECT_TRUE(
            log.Has(engine::LogType::Error, "GetLanguage id is not in language:" + std::to_string(id)));
        EXPECT_EQ(log.entries().size(), 1u);
    }
}

TEST_F(LanguageLookup, WithoutTheDataSideEveryIdIsMissing) {
    // With the hook empty, GetLanguage must not call it, as calling an empty std::function throws
    // std::bad_function_call; the id is reported as missing instead.
    FrameHooks::Get().languageRows = {};
    engine::LogCapture log;
    EXPECT_EQ(Global::GetLanguage(7), "");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "GetLanguage id is not in language:7"));
}

TEST(SystemLanguages, FollowTheDeviceSettingUnlessAReaderIsInstalled) {
    // The device setting outlives the test, so it is saved here and put back at the end.
    SystemLanguage before = engine::Device::systemLanguage();
    engine::Device::setSystemLanguage(SystemLanguage::Arabic);
    EXPECT_EQ(SystemLanguages::Current(), SystemLanguage::Arabic);
    SystemLanguages::Install([] { return SystemLanguage::German; });
    EXPECT_EQ(SystemLanguages::Current(), SystemLanguage::German);
    // An empty reader hands control back to the device setting.
    SystemLanguages::Install({});
    engine::Device::setSystemLanguage(before);
}

// The built-in tables.

const SystemLanguage kRowOrder[] = {
    SystemLanguage::English,
    SystemLanguage::German,
    SystemLanguage::Russian,
    SystemLanguage::French,
    SystemLanguage::Chinese,
    SystemLanguage::ChineseSimplified,
    SystemLanguage::ChineseTraditional,
    SystemLanguage::Korean,
    SystemLanguage::Dutch,
    SystemLanguage::Portuguese,
    SystemLanguage::Japanese,
    SystemLanguage::Spanish,
    SystemLanguage::Italian,
    SystemLanguage::Arabic,
    SystemLanguage::Vietnamese,
    SystemLanguage::Indonesian,
    SystemLanguage::Turkish,
    SystemLanguage::Thai,
    SystemLanguage::Finnish,
};

// Collects keys in iteration order, so the comparison with kRowOrder catches a moved, missing or
// repeated row.
template <class Row>
std::vector<SystemLanguage> KeysOf(const MultipleLanguagesInfo::Rows<Row>& rows) {
    std::vector<SystemLanguage> keys;
    for (const auto& [key, row] : rows) keys.push_back(key);
    return keys;
}

TEST(MultipleLanguagesInfo, BothTablesHoldTheNineteenLanguagesInOrder) {
    // Hungarian, Norwegian, Polish, Romanian, Slovak and Swedish have a text column but no row in
    // these tables.
    std::vector<SystemLanguage> order(std::begin(kRowOrder), std::end(kRowOrder));
    EXPECT_EQ(KeysOf(MultipleLanguagesInfo::languageDic()), order);
    EXPECT_EQ(KeysOf(MultipleLanguagesInfo::languageDicNewVersion()), order);
}

TEST(MultipleLanguagesInfo, TheEnglishRows) {
    // The names cross over: languageDic() holds LanguageInfoNewVersion rows, with thirteen texts
    // checked here, while languageDicNewVersion() holds LanguageInfo rows, with four.
    const LanguageInfoNewVersion* row =
        MultipleLanguagesInfo::Find(MultipleLanguagesInfo::languageDic(), SystemLanguage::English);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->giveHints, "Well done! Here's a gift for you, and wish you have a good time!");
    EXPECT_EQ(row->inviteLanguage, "If you like this game, please rate it. Thanks!");
    EXPECT_EQ(row->laterHints, "Later");
    EXPECT_EQ(row->toEvaluate, "Rate It");
    EXPECT_EQ(row->goStore, "Thank you for rating, please rate us.");
    EXPECT_EQ(row->rateOnStore, "Rate");
    EXPECT_EQ(row->acknowledgments,
              "Thank you for your rating and we will keep improving the quality of the game.");
    EXPECT_EQ(row->congratulation, "Congratulation");
    EXPECT_EQ(row->equip, "Equip");
    EXPECT_EQ(row->watchingVideo, "Watching Video");
    EXPECT_EQ(row->adsPreparing, "Ads preparing ...");
    EXPECT_EQ(row->watchVideoGetAdvancedWeapons, "Watch the video to get advanced weapons");
    EXPECT_EQ(row->watchingVideoRewards, "Watching Video Rewards");

    const LanguageInfo* prompt =
        MultipleLanguagesInfo::Find(MultipleLanguagesInfo::languageDicNewVersion(), SystemLanguage::English);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->giveHints, "Well done! Here's a gift for you, and wish you have a good time!");
    EXPECT_EQ(prompt->inviteLanguage, "Do you like this game?");
    // In this table the same fields label a like or dislike choice; in the other one laterHints is
    // "Later" and toEvaluate "Rate It".
    EXPECT_EQ(prompt->laterHints, "Dislike");
    EXPECT_EQ(prompt->toEvaluate, "Like");
}

TEST(MultipleLanguagesInfo, TheGermanRowKeepsTheEnglishRateItAndChineseMatchesSimplified) {
    const auto& dic = MultipleLanguagesInfo::languageDic();
    const LanguageInfoNewVersion* german = MultipleLanguagesInfo::Find(dic, SystemLanguage::German);
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->laterHints, "Später");
    EXPECT_EQ(german->rateOnStore, "Rate auf Shop");
    // Pins the English wording in the German row, so translating it means changing this line as
    // well.
    EXPECT_EQ(german->toEvaluate, "Rate It");

    const auto* chinese = MultipleLanguagesInfo::Find(dic, SystemLanguage::Chinese);
    const auto* simplified = MultipleLanguagesInfo::Find(dic, SystemLanguage::ChineseSimplified);
    const auto* traditional = MultipleLanguagesInfo::Find(dic, SystemLanguage::ChineseTraditional);
    ASSERT_TRUE(chinese && simplified && traditional);
    EXPECT_EQ(chinese->giveHints, simplified->giveHints);
    EXPECT_EQ(chinese->watchingVideoRewards, simplified->watchingVideoRewards);
    // Shows that the two matches above are not just one text shared by all three Chinese rows.
    EXPECT_NE(chinese->watchingVideoRewards, traditional->watchingVideoRewards);
    const auto& prompts = MultipleLanguagesInfo::languageDicNewVersion();
    EXPECT_EQ(MultipleLanguagesInfo::Find(prompts, SystemLanguage::Chinese)->inviteLanguage,
              MultipleLanguagesInfo::Find(prompts, SystemLanguage::ChineseSimplified)->inviteLanguage);
}

TEST(MultipleLanguagesInfo, EveryRowIsFilledAndTranslated) {
    const auto* english =
        MultipleLanguagesInfo::Find(MultipleLanguagesInfo::languageDic(), SystemLanguage::English);
    std::set<std::string> invites;
    for (const auto& [key, row] : MultipleLanguagesInfo::languageDic()) {
        // The fields are listed by hand as pointers, so a text added to the struct is not checked
        // until it is added here.
        for (const std::string* text :
             {&row.inviteLanguage, &row.toEvaluate, &row.laterHints, &row.giveHints, &row.rateOnStore,
              &row.goStore, &row.acknowledgments, &row.congratulation, &row.equip, &row.watchingVideo,
              &row.adsPreparing, &row.watchVideoGetAdvancedWeapons, &row.watchingVideoRewards})
            EXPECT_FALSE(text->empty()) << static_cast<int>(key);
        // The acknowledgments text serves as the sign of a translated row; toEvaluate would not
        // do, as German keeps the English text there.
        if (key != SystemLanguage::English) {
            EXPECT_NE(row.acknowledgments, english->acknowledgments);
        }
        invites.insert(row.inviteLanguage);
    }
    // 19 rows less one shared text; an invitation pasted from another language would lower the
    // count.
    EXPECT_EQ(invites.size(), 18u);  // Chinese and Simplified Chinese share theirs
    for (const auto& [key, row] : MultipleLanguagesInfo::languageDicNewVersion())
        for (const std::string* text :
             {&row.inviteLanguage, &row.toEvaluate, &row.laterHints, &row.giveHints})
            EXPECT_FALSE(text->empty()) << static_cast<int>(key);
}

TEST_F(LanguageLookup, APanelFindsTheRowOfTheCurrentLanguageOrNone) {
    language = SystemLanguage::Arabic;
    const auto* arabic = MultipleLanguagesInfo::Find(MultipleLanguagesInfo::languageDicNewVersion());
    ASSERT_NE(arabic, nullptr);
    // The same address, so the call without a language uses the current one and returns the
    // table's own row, not a copy.
    EXPECT_EQ(arabic, MultipleLanguagesInfo::Find(MultipleLanguagesInfo::languageDicNewVersion(),
                                                  SystemLanguage::Arabic));
    // No row for Hungarian: Find gives null instead of the English row, so a panel has to check
    // the result.
    language = SystemLanguage::Hungarian;
    EXPECT_EQ(MultipleLanguagesInfo::Find(MultipleLanguagesInfo::languageDic()), nullptr);
    EXPECT_EQ(MultipleLanguagesInfo::Find(MultipleLanguagesInfo::languageDicNewVersion()), nullptr);
}

}  // namespace
