// The frame's text lookup reads the design data's language table once the data side has installed its reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/DataService.h"
#include "data/LanguageTable.h"
#include "engine/Debug.h"
#include "frame/FrameHooks.h"
#include "frame/boot/Global.h"
#include "frame/language/LanguageRows.h"

namespace {

// Each test starts from a data file holding one row, an installed reader and a language source it
// controls. The hooks are global, so TearDown puts empty ones back for the next test.
class LanguageTable : public ::testing::Test {
  protected:
    void SetUp() override {
        tarnix::data::GamePredata root;
        // The map key and the row's own id are both 20000. Four text columns are filled, and no
        // Russian text is set, which the last case relies on.
        auto& row = (*root.mutable_languagedatas())[20000];
        row.set_id(20000);
        row.set_en("Login");
        row.set_ar("دخول");  // dal, khah, waw, lam
        row.set_cnzh("登录");
        row.set_idn("Masuk");
        std::string path = tarnix::DataService::predataFolderPath() + "GamePredata.bin";
        // The folder has to exist before the stream opens, since an ofstream creates a file but
        // not its parents.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << root.SerializeAsString();
        FrameHooks::Get().languageRows = tarnix::LanguageRowsReader();
        // The lambda reads the member at each call, so a test switches language by plain
        // assignment. It holds a pointer to this fixture and must not outlive it.
        SystemLanguages::Install([this] { return language; });
    }
    void TearDown() override {
        // The installed lambda points into this object, so it is replaced before the fixture is
        // destroyed.
        SystemLanguages::Install({});
        FrameHooks::Get().languageRows = {};
    }
    SystemLanguage language = SystemLanguage::English;
};

TEST_F(LanguageTable, TheColumnOfTheSystemLanguageComesFromTheDesignData) {
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::English, "Login"}, {SystemLanguage::Arabic, "دخول"},
        {SystemLanguage::Chinese, "登录"},  {SystemLanguage::Indonesian, "Masuk"},
        {SystemLanguage::Greek, "Login"},   {SystemLanguage::Russian, ""},
    };
    // Greek comes back as the English text, while Russian comes back empty: an empty column is not
    // replaced by English.
    for (const auto& [lang, text] : cases) {
        language = lang;
        EXPECT_EQ(Global::GetLanguage(20000), text) << static_cast<int>(lang);
    }
}

TEST_F(LanguageTable, AnIdWithoutARowIsLogged) {
    // The capture has to exist before the lookup to see its error. The caller itself gets an empty
    // string.
    engine::LogCapture log;
    EXPECT_EQ(Global::GetLanguage(20001), "");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "GetLanguage id is not in language:20001"));
}

}  // namespace
