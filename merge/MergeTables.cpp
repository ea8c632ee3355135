/*
 * Turns the text of a JSON sheet file into typed tables and registers them as engine resources.
 * PageOf extracts one page as rows of text cells keyed by position, the row constructors pull
 * named columns through RowReader, and the pools gather those rows. A missing column or unreadable
 * number becomes zero or empty text, with a log line for the missing column. Broken JSON or a page
 * of the wrong shape throws instead. EnsureTables is the entry point and does nothing more once
 * the tables are registered.
 */
#include "merge/MergeTables.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"

namespace CompoundInterface {

namespace {
// The whole text has to be a number of type T, otherwise the result is zero: "12" gives 12, but
// "12a", " 12", "3.5" read as int and a value too large for T give 0. The locale has no effect.
template <class T>
T Parse(const std::string& text) {
    T v{};
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return T{};
    return v;
}
}  // namespace

// The arguments are page, row index and column, in that order. The number printed after Level is
// the index the row was built with, not a value from the row.
std::string RowReader::MissingMessage(const std::string& page, int index, const std::string& column) {
    return fmt::format("该条目不存在，请检查DataLibrarySheets表中的“{0}”页，Level:{1},条目:{2}", page, index,
                       column);
}

// Logs and returns null for an absent column, so the typed readers can tell it from a cell that is
// present but empty. The pointer leads into row_, and the readers here use it at once.
const std::string* RowReader::Cell(const std::string& column) {
    auto it = row_.find(column);
    if (it == row_.end()) {
        engine::Debug::LogError(MissingMessage(page_, index_, column));
        return nullptr;
    }
    return &it->second;
}
int RowReader::Int(const std::string& c) {
    const std::string* s = Cell(c);
    return s ? Parse<int>(*s) : 0;
}
float RowReader::Float(const std::string& c) {
    const std::string* s = Cell(c);
    return s ? Parse<float>(*s) : 0.0f;
}
double RowReader::Double(const std::string& c) {
    const std::string* s = Cell(c);
    return s ? Parse<double>(*s) : 0.0;
}
// Sheet percentages become fractions: a cell of "25" gives 0.25.
float RowReader::Percent(const std::string& c) {
    return Float(c) * 0.01f;
}
std::string RowReader::Text(const std::string& c) {
    const std::string* s = Cell(c);
    return s ? *s : std::string();
}
// "3/5/8" with '/' gives {3, 5, 8}, and a part that is not a whole number keeps its place as 0. An
// absent column gives an empty list, while an empty cell gives {0}. A trailing separator adds
// nothing: "5/" gives {5}.
std::vector<int> RowReader::Ints(const std::string& c, char sep) {
    const std::string* s = Cell(c);
    std::vector<int> out;
    if (!s) return out;
    std::stringstream in(*s);
    std::string part;
    while (std::getline(in, part, sep)) out.push_back(Parse<int>(part));
    // getline yields no part from empty text, so the single 0 is added by hand.
    if (s->empty()) out.push_back(0);
    return out;
}

// Column names are plain strings, so renaming one in the sheet does not break the build; the field
// falls to zero or empty text with a log line. gun_price stays text and is not checked as a number
// here.
Bow::Bow(const SheetRow& row, int index) {
    RowReader r(row, "单位数据", index);
    level = r.Int("gun_level");
    name = r.Text("name");
    description = r.Text("description");
    icon = r.Text("icon");
    displayBlueprint = r.Text("display_blueprint");
    revenuecycle = r.Double("revenue_cycle");
    profitPerSecond = r.Double("profit_per_sec");
    totalPercycle = r.Double("cycle_revenue");
    mergeExp = r.Int("merge_exp");
    planePrice = r.Text("gun_price");
    planePriceCoefficient = r.Float("plane_price_coefficient");
    diamondPrice = r.Int("diamond_price");
    diamondReward = r.Int("AD_reward_diamond");
    weaponId = r.Int("weaponId");
}

BuffCard::BuffCard(const SheetRow& row, int index) {
    RowReader r(row, "增益卡商店", index);
    id = r.Int("id");
    name = r.Text("name");
    description = r.Text("effect");
    price = r.Text("coin_price");
    card1 = r.Int("card1");
    discount = r.Float("discount");
}

// Row i lands at position i of allCards. A gap in the page's keys is filled with an empty row,
// which logs its missing columns and yields a card of zeros, so later rows keep their positions.
BuffCardPool::BuffCardPool(const SheetPage& p) {
    for (int i = 0; i < static_cast<int>(p.size()); ++i) {
        auto it = p.find(i);
        allCards.emplace_back(it == p.end() ? SheetRow{} : it->second, i);
    }
}

AchievementData::AchievementData(const SheetRow& row, int index) {
    RowReader r(row, "成就", index);
    id = r.Int("id");
    efforDesc = r.Text("effort_desc");
    unlockLevel = r.Int("accept_gun_level");
    diamond = r.Int("diamond");
    name = r.Text("effort_name");
    getNum = r.Int("getNum");
    starNum = r.Int("starNum");
}

// The page name is a parameter because two pages share this row layout, and it goes into the
// message about a missing column. The weight is a fraction: "30" becomes 0.3.
AirDropData::AirDropData(const SheetRow& row, int index, const std::string& page) {
    RowReader r(row, page, index);
    level = r.Int("gun_level");
    randomLevel1 = r.Int("random_level_01");
    randomWeight = r.Percent("random_weight_01");
    randomLevel2 = r.Int("random_level_02");
}

namespace {
std::vector<AirDropData> GiftRows(const SheetPage& p, const std::string& page) {
    std::vector<AirDropData> rows;
    for (int i = 0; i < static_cast<int>(p.size()); ++i) {
        auto it = p.find(i);
        rows.emplace_back(it == p.end() ? SheetRow{} : it->second, i, page);
    }
    return rows;
}
}  // namespace
AirDropPool::AirDropPool(const SheetPage& p) : airDropDatas(GiftRows(p, "空投赠送")) {}
FreeGiftPool::FreeGiftPool(const SheetPage& p) : freeGiftDatas(GiftRows(p, "免费单位礼包")) {}

AirDropContentData::AirDropContentData(const SheetRow& row, int index) {
    RowReader r(row, "降落伞礼包内容", index);
    playerlevel = r.Int("bonusplane_maxlevel");
    randomweight = r.Percent("random_weight_02");
    incomeTime = r.Int("incomeTime");
    cooldownTime = r.Int("cooldownTime");
}

FreeLevelUpData::FreeLevelUpData(const SheetRow& row, int index) {
    RowReader r(row, "购买单位免费升级", index);
    minuslevel = r.Int("minus_level");
    levelupchance = r.Percent("freelevelup_chance");
    pluslevel = r.Int("plus_level");
}

LuckyWheelData::LuckyWheelData(const SheetRow& row, int index) {
    RowReader r(row, "幸运转盘", index);
    id = r.Int("id");
    prize = r.Text("prize");
    probability = r.Int("probability");
}

OfflineIncomeData::OfflineIncomeData(const SheetRow& row, int index) {
    RowReader r(row, "离线收益", index);
    id = r.Int("id");
    minTime = r.Float("min_time");
    maxTime = r.Float("max_time");
    multiple = r.Float("revenue_multiple");
}

PlayerLevelInfo::PlayerLevelInfo(const SheetRow& row, int index) {
    RowReader r(row, "玩家等级", index);
    playerLevel = r.Int("user_level");
    levelUpEXP = r.Int("level_up_exp");
    MaxSpace = r.Int("max_space");
    levelUpReward = r.Text("level_up_reward");
    rewardDiamond = r.Int("reward_diamond");
}

// Both buy columns hold lists split by '/'. A plain "40" still gives a list of one.
QuickBuyData::QuickBuyData(const SheetRow& row, int index) {
    RowReader r(row, "快捷买车", index);
    level = r.Int("gun_level");
    diamondBuy = r.Ints("diamond_buy", '/');
    coinsBuy = r.Ints("coin_buy", '/');
    AdGift = r.Int("AD_gift");
}

SignInData::SignInData(const SheetRow& row, int index) {
    RowReader r(row, "登录签到", index);
    checkdays = r.Int("check_in_days");
    rewarddiamond = r.Int("reward_diamond");
}

SpeedTimeData::SpeedTimeData(const SheetRow& row, int index) {
    RowReader r(row, "加速时间", index);
    minTime = r.Float("speed_up_min_time");
    maxTime = r.Float("speed_up_max_time");
    diamondPrice = r.Int("diamond_price");
    freeTime = r.Float("free_time");
    mulitiple = r.Float("multiple");
}

TimeItemData::TimeItemData(const SheetRow& row, int index) {
    RowReader r(row, "时间道具", index);
    id = r.Int("id");
    item = r.Text("item");
    diamond = r.Int("diamond_price");
}

DailyMissionData::DailyMissionData(const SheetRow& row, int index) {
    RowReader r(row, "每日任务", index);
    id = r.Int("id");
    taskDesc = r.Text("task_desc");
    unlockLevel = r.Int("accept_user_level");
    award = r.Int("award");
    diamond = r.Int("diamond");
}

BattleRewardData::BattleRewardData(const SheetRow& row, int index) {
    RowReader r(row, "空投赠送", index);
    level = r.Int("MaxGunLevel");
    battleRewardWeapons = r.Ints("BattleRewardWeapons", '|');
    weaponWeights = r.Ints("WeaponWeights", '|');
    rewardCounts = r.Ints("RewardCounts", '|');
    countWeights = r.Ints("CountWeights", '|');
    diamonds = r.Int("Diamonds");
}

// Returns the rows keyed 0, 1, 2 and so on. An absent page gives an empty result, while a page
// that is not a list, or a row that is not an object, throws. The whole text is parsed anew on
// each call.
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
        // Strings are taken without quotes, because dump() would add them and Parse would then
        // refuse the number. Other values keep their JSON spelling: 5 becomes "5", null becomes
        // "null", and 5.0 becomes "5.0", which Int reads as 0.
        for (const auto& [k, v] : row.items()) r[k] = v.is_string() ? v.get<std::string>() : v.dump();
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
    // EnsureTables takes this key as the sign that the tables are loaded, so the two names must
    // stay the same.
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
    engine::Resources::Register("Data/BattleRewardData", battle);
}

// True means the tables are registered, now or from an earlier call. A failure to read or parse
// registers nothing, so the next call tries again.
bool EnsureTables() {
    if (engine::Resources::Exists("Data/BowsPool")) return true;
    const std::string path = engine::Application::dataPath() + "/merge/DataLibrarySheets.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("DataLibrarySheets: can't read " + path);
        return false;
    }
    std::ostringstream text;
    // An empty file leaves an empty string, which the JSON parser refuses, so no table is
    // registered.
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
