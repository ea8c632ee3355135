// The merge mode's design tables, built from the pages of the "DataLibrarySheets" spreadsheet: each page is
// a map from row index to a map from column name to cell text. The tables are read-only resources under
// "Data/<table>" once registered.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace CompoundInterface {

using SheetRow = std::map<std::string, std::string>;
using SheetPage = std::map<int, SheetRow>;

// Reads the columns of one row; a missing column is logged with the page's message and leaves the field at
// its default, an unparsable number leaves 0.
class RowReader {
  public:
    RowReader(const SheetRow& row, std::string page, int index)
        : row_(row), page_(std::move(page)), index_(index) {}
    int Int(const std::string& column);
    float Float(const std::string& column);
    double Double(const std::string& column);
    // Percent cells ÷ 100, in single precision.
    float Percent(const std::string& column);
    std::string Text(const std::string& column);
    std::vector<int> Ints(const std::string& column, char separator);
    // The fixed message of a missing column.
    static std::string MissingMessage(const std::string& page, int index, const std::string& column);

  private:
    const std::string* Cell(const std::string& column);
    const SheetRow& row_;
    std::string page_;
    int index_;
};

struct Bow {
    int level = 0;
    std::string name, description;
    std::string icon;              // the blueprint "2DBlueprints/<cell>"
    std::string displayBlueprint;  // a blueprint path
    double revenuecycle = 0, profitPerSecond = 0, totalPercycle = 0;
    int mergeExp = 0;
    std::string planePrice;  // coin price as money text
    float planePriceCoefficient = 0;
    int diamondPrice = 0, diamondReward = 0, weaponId = 0;
    explicit Bow(const SheetRow& row, int index = 0);
    Bow() = default;
};
struct BuffCard {
    int id = 0;
    std::string name, description, costType, price;
    int card1 = 0;
    float discount = 0;  // percent, not scaled
    explicit BuffCard(const SheetRow& row, int index = 0);
    BuffCard() = default;
};
struct AchievementData {
    int id = 0;
    std::string efforDesc;
    int unlockLevel = 0, diamond = 0;
    std::string name;
    int getNum = 0, starNum = 0;
    explicit AchievementData(const SheetRow& row, int index = 0);
};
struct AirDropData {
    int level = 0, randomLevel1 = 0;
    float randomWeight = 0;
    int randomLevel2 = 0;
    AirDropData(const SheetRow& row, int index, const std::string& page);
    AirDropData() = default;
};
using FreeGiftData = AirDropData;
struct AirDropContentData {
    int playerlevel = 0;
    float randomweight = 0;
    int incomeTime = 0, cooldownTime = 0;
    explicit AirDropContentData(const SheetRow& row, int index = 0);
};
struct FreeLevelUpData {
    int minuslevel = 0;
    float levelupchance = 0;
    int pluslevel = 0;
    explicit FreeLevelUpData(const SheetRow& row, int index = 0);
    FreeLevelUpData() = default;
};
struct LuckyWheelData {
    int id = 0;
    std::string prize;
    int probability = 0;
    explicit LuckyWheelData(const SheetRow& row, int index = 0);
};
struct OfflineIncomeData {
    int id = 0;
    float minTime = 0, maxTime = 0, multiple = 0;
    explicit OfflineIncomeData(const SheetRow& row, int index = 0);
    OfflineIncomeData(int i, float mn, float mx, float mul)
        : id(i), minTime(mn), maxTime(mx), multiple(mul) {}
};
struct PlayerLevelInfo {
    int playerLevel = 0, levelUpEXP = 0, MaxSpace = 0;
    std::string levelUpReward;
    int rewardDiamond = 0;
    explicit PlayerLevelInfo(const SheetRow& row, int index = 0);
};
struct QuickBuyData {
    int level = 0;
    std::vector<int> diamondBuy, coinsBuy;
    int AdGift = 0;
    explicit QuickBuyData(const SheetRow& row, int index = 0);
    QuickBuyData() = default;
};
struct SignInData {
    int checkdays = 0, rewarddiamond = 0;
    explicit SignInData(const SheetRow& row, int index = 0);
};
struct SpeedTimeData {
    float minTime = 0, maxTime = 0;
    int diamondPrice = 0;
    float freeTime = 0, mulitiple = 0;
    explicit SpeedTimeData(const SheetRow& row, int index = 0);
};
struct TimeItemData {
    int id = 0;
    std::string item;
    int diamond = 0;
    explicit TimeItemData(const SheetRow& row, int index = 0);
};
struct DailyMissionData {
    int id = 0;
    std::string taskDesc;
    int unlockLevel = 0, award = 0, diamond = 0;
    explicit DailyMissionData(const SheetRow& row, int index = 0);
};
struct BattleRewardData {
    int level = 0;
    std::vector<int> battleRewardWeapons, weaponWeights, rewardCounts, countWeights;
    int diamonds = 0;
    explicit BattleRewardData(const SheetRow& row, int index = 0);
    BattleRewardData() = default;
};

// A table: its rows in sheet order, one per index 0 .. count - 1.
template <class Row>
std::vector<Row> ReadRows(const SheetPage& page) {
    std::vector<Row> rows;
    for (int i = 0; i < static_cast<int>(page.size()); ++i) {
        auto it = page.find(i);
        static const SheetRow empty;
        rows.emplace_back(it == page.end() ? empty : it->second, i);
    }
    return rows;
}

class BowsPool : public engine::Object {
  public:
    std::vector<Bow> allBows;
    BowsPool() = default;
    explicit BowsPool(const SheetPage& p) : allBows(ReadRows<Bow>(p)) {}
};
class BuffCardPool : public engine::Object {
  public:
    std::vector<BuffCard> allCards;
    BuffCardPool() = default;
    explicit BuffCardPool(const SheetPage& p);
};
class AchievementPool : public engine::Object {
  public:
    std::vector<AchievementData> achievementDatas;
    explicit AchievementPool(const SheetPage& p) : achievementDatas(ReadRows<AchievementData>(p)) {}
};
class AirDropPool : public engine::Object {
  public:
    std::vector<AirDropData> airDropDatas;
    AirDropPool() = default;
    explicit AirDropPool(const SheetPage& p);
};
class FreeGiftPool : public engine::Object {
  public:
    std::vector<FreeGiftData> freeGiftDatas;
    FreeGiftPool() = default;
    explicit FreeGiftPool(const SheetPage& p);
};
class AirDropContentPool : public engine::Object {
  public:
    std::vector<AirDropContentData> airDropContentDatas;
    explicit AirDropContentPool(const SheetPage& p) : airDropContentDatas(ReadRows<AirDropContentData>(p)) {}
};
class FreeLevelUpPool : public engine::Object {
  public:
    std::vector<FreeLevelUpData> freeLevelUpDatas;
    FreeLevelUpPool() = default;
    explicit FreeLevelUpPool(const SheetPage& p) : freeLevelUpDatas(ReadRows<FreeLevelUpData>(p)) {}
};
class LuckyWheelPool : public engine::Object {
  public:
    std::vector<LuckyWheelData> luckyWheelDatas;
    explicit LuckyWheelPool(const SheetPage& p) : luckyWheelDatas(ReadRows<LuckyWheelData>(p)) {}
};
class OfflineIncomePool : public engine::Object {
  public:
    std::vector<OfflineIncomeData> offlineIncomeDatas;
    OfflineIncomePool() = default;
    explicit OfflineIncomePool(const SheetPage& p) : offlineIncomeDatas(ReadRows<OfflineIncomeData>(p)) {}
};
class PlayerLevelData : public engine::Object {
  public:
    std::vector<PlayerLevelInfo> playerLevelDatas;
    explicit PlayerLevelData(const SheetPage& p) : playerLevelDatas(ReadRows<PlayerLevelInfo>(p)) {}
};
class QuickBuyPool : public engine::Object {
  public:
    std::vector<QuickBuyData> quickBuyPools;
    QuickBuyPool() = default;
    explicit QuickBuyPool(const SheetPage& p) : quickBuyPools(ReadRows<QuickBuyData>(p)) {}
};
class SignInPool : public engine::Object {
  public:
    std::vector<SignInData> signInDatas;
    explicit SignInPool(const SheetPage& p) : signInDatas(ReadRows<SignInData>(p)) {}
};
class SpeedTimePool : public engine::Object {
  public:
    std::vector<SpeedTimeData> speedTimeDatas;
    explicit SpeedTimePool(const SheetPage& p) : speedTimeDatas(ReadRows<SpeedTimeData>(p)) {}
};
class TimeItemPool : public engine::Object {
  public:
    std::vector<TimeItemData> timeItemDatas;
    explicit TimeItemPool(const SheetPage& p) : timeItemDatas(ReadRows<TimeItemData>(p)) {}
};
class DailyMissionPool : public engine::Object {
  public:
    std::vector<DailyMissionData> dailyMissionDatas;
    explicit DailyMissionPool(const SheetPage& p) : dailyMissionDatas(ReadRows<DailyMissionData>(p)) {}
};
class BattleRewardPool : public engine::Object {
  public:
    std::vector<BattleRewardData> battleRewardData;
    BattleRewardPool() = default;
    explicit BattleRewardPool(const SheetPage& p) : battleRewardData(ReadRows<BattleRewardData>(p)) {}
};

// The whole spreadsheet as JSON: an object of page name to a list of rows (objects of column to text).
// Registers every table under its resource path; raises engine::Exception on text that is not such a sheet.
void RegisterTables(const std::string& sheetsJson);
// Registers the tables from the shipped "<data>/merge/DataLibrarySheets.json" unless "Data/BowsPool" is
// registered already; false (and a log line) when the file is missing or bad.
bool EnsureTables();
// The page of the sheet text, for tests.
SheetPage PageOf(const std::string& sheetsJson, const std::string& page);

}  // namespace CompoundInterface
