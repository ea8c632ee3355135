/*
 * Loads the design tables from one JSON file of named pages and publishes them as resources under
 * "Data/..." keys. EnsureTables() is the way in: it reads the file once and hands the text to
 * RegisterTables(), which builds a pool from each page that PageOf() cuts out. Problems in the
 * sheet travel up as exceptions, and EnsureTables() turns them into a log line and a false result.
 */
#include "merge/DesignTables.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "merge/AchievementPool.h"
#include "merge/AirDropContentPool.h"
#include "merge/AirDropPool.h"
#include "merge/BattleRewardPool.h"
#include "merge/BowsPool.h"
#include "merge/BuffCardPool.h"
#include "merge/DailyMissionPool.h"
#include "merge/FreeGiftPool.h"
#include "merge/FreeLevelUpPool.h"
#include "merge/LuckyWheelPool.h"
#include "merge/OfflineIncomePool.h"
#include "merge/PlayerLevelData.h"
#include "merge/QuickBuyPool.h"
#include "merge/SignInPool.h"
#include "merge/SpeedTimePool.h"
#include "merge/TimeItemPool.h"

namespace CompoundInterface {

// Parses the whole text on every call and keeps just the asked-for page. A page that is absent
// yields an empty result, while text that is not JSON, a page that is not a list or a row that is
// not an object throws.
SheetPage PageOf(const std::string& sheetsJson, const std::string& page) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(sheetsJson);
    } catch (const std::exception& e) {
        throw engine::Exception(std::string("DataLibrarySheets is not JSON: ") + e.what());
    }
    if (!j.is_object()) throw engine::Exception("DataLibrarySheets: not an object of pages");
    SheetPage out;
    auto it = j.find(page);
    if (it == j.end()) return out;
    if (!it->is_array())
        throw engine::Exception("DataLibrarySheets: the page " + page + " is not a list of rows");
    int i = 0;
    for (const auto& row : *it) {
        if (!row.is_object())
            throw engine::Exception(
                fmt::format("DataLibrarySheets: row {0} of the page {1} is not a row", i, page));
        SheetRow r;
        // Cells are all kept as text. A JSON string loses its quotes, and other values keep their
        // JSON spelling, so 5 becomes "5" and true becomes "true".
        for (const auto& [k, v] : row.items()) r[k] = v.is_string() ? v.get<std::string>() : v.dump();
        // Rows are keyed by their position in the page, counted from 0, which is also the number
        // the error above reports.
        out[i++] = std::move(r);
    }
    return out;
}

void RegisterTables(const std::string& json) {
    auto page = [&](const char* name) { return PageOf(json, name); };
    // Every page is read before anything is registered, so a bad sheet changes nothing.
    auto bows = std::make_shared<BowsPool>(page("单位数据"));
    auto cards = std::make_shared<BuffCardPool>(page("增益卡商店"));
    auto achievements = std::make_shared<AchievementPool>(page("成就"));
    auto airDrops = std::make_shared<AirDropPool>(page("空投赠送"));
    auto airDropContent = std::make_shared<AirDropContentPool>(page("降落伞礼包内容"));
    auto freeGifts = std::make_shared<FreeGiftPool>(page("免费单位礼包"));
    auto freeLevelUps = std::make_shared<FreeLevelUpPool>(page("购买单位免费升级"));
    auto wheel = std::make_shared<LuckyWheelPool>(page("幸运转盘"));
    auto offline = std::make_shared<OfflineIncomePool>(page("离线收益"));
    auto players = std::make_shared<PlayerLevelData>(page("玩家等级"));
    auto quickBuy = std::make_shared<QuickBuyPool>(page("快捷买车"));
    auto signIn = std::make_shared<SignInPool>(page("登录签到"));
    auto speed = std::make_shared<SpeedTimePool>(page("加速时间"));
    auto timeItems = std::make_shared<TimeItemPool>(page("时间道具"));
    auto missions = std::make_shared<DailyMissionPool>(page("每日任务"));
    auto battle = std::make_shared<BattleRewardPool>(page("BattleRewardData"));
    // EnsureTables() looks for this very key to tell whether the tables are loaded, so the two
    // strings must stay equal.
    engine::Resources::Register("Data/BowsPool", bows);
    engine::Resources::Register("Data/BuffCardPool", cards);
    engine::Resources::Register("Data/AchievementPool", achievements);
    engine::Resources::Register("Data/AirDropPool", airDrops);
    engine::Resources::Register("Data/AirDropContentPool", airDropContent);
    engine::Resources::Register("Data/FreeGiftPool", freeGifts);
    engine::Resources::Register("Data/FreeLevelUpPool", freeLevelUps);
    engine::Resources::Register("Data/LuckyWheelPool", wheel);
    engine::Resources::Register("Data/OfflineIncomePool", offline);
    engine::Resources::Register("Data/PlayerLevelData", players);
    engine::Resources::Register("Data/QuickBuyPool", quickBuy);
    engine::Resources::Register("Data/SignInPool", signIn);
    engine::Resources::Register("Data/SpeedTimePool", speed);
    engine::Resources::Register("Data/TimeItemPool", timeItems);
    engine::Resources::Register("Data/DailyMissionPool", missions);
    // This key ends in "Data" like its sheet page, not in "Pool" like the class that it holds.
    engine::Resources::Register("Data/BattleRewardData", battle);
}

bool EnsureTables() {
    // A load that fails while the pools are being built has registered nothing, so the next call
    // gets past this test and reads the file again.
    if (engine::Resources::Exists("Data/BowsPool")) return true;
    const std::string path = engine::Application::dataPath() + "/merge/DataLibrarySheets.json";
    // Binary mode hands the bytes to the parser as they are, with no newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("DataLibrarySheets: can't read " + path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        RegisterTables(text.str());
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("DataLibrarySheets: ") + e.what());
        return false;
    }
    return true;
}

}  // namespace CompoundInterface
