// The level map: a card for each target level of the challenge table, laid out in pages of a grid that the
// arrow buttons turn; a card opens its level's entry card, or first a gift or rating prompt at the levels
// that have one. The charts panel only closes.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/LevelCards.h"
#include "screens/EnterViewPanel.h"
#include "screens/ScrollLists.h"

namespace economy {
class CurrencyAniCtrl;
}

namespace screens {

class ChallengeItem : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
  public:
    static inline const std::string GiftPanelPath = "UnPack/GiveGiftsPanel";
    // A gift of the first rating level is given once; this preference says it was.
    static inline const std::string GiftTakenKey = "AlreadyReceived";

    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> commonGroup, timeGroup, crownGroup;
    engine::Ref<engine::Text> commonText, timeText, crownText, openText;
    engine::Ref<engine::Image> commonBg, timeBg, medal, levelType, crownBadge, highlight;
    engine::Ref<engine::Sprite> btn_Pass, btn_curr, btn_later, btn_Pass_time, btn_curr_time, btn_later_time;
    engine::Ref<engine::Sprite> copper, silver, gold;
    engine::Ref<engine::Sprite> weapon_common, weapon_common_black, weapon_sprayer, weapon_sprayer_black,
        weapon_time, weapon_time_black;
    engine::Ref<engine::Sprite> riflt_crown, shotGun_crown;
    engine::Ref<engine::Animation> ani;

    int id = 0;
    EnterViewPanel::Record challengeCfg;
    EnterViewPanel::Action itemworker;

    void Start() override;
    void ConfigureCellData(const EnterViewPanel::Record& challengeData,
                           economy::CurrencyAniCtrl* currencyAni);
    void SetLevelType(const EnterViewPanel::Record& challengeData, int maxLevel);
    void OnClick();
    void OnLevelEnter();
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    // What the last fill chose: its status and look (the sprites by name, as a card with no sprites set
    // still shows them in the transcript).
    CardStatus status() const { return status_; }
    const CardLook& look() const { return look_; }

  private:
    engine::Sprite* SpriteNamed(const std::string& name) const;
    void Play(const std::string& clip);
    // The economy's gift panel, which leads on to this card's level; without it the card goes there at once.
    void OpenGift(bool weapon, int weaponId, bool pureFree);
    CardStatus status_ = CardStatus::Locked;
    CardLook look_;
    bool listening_ = false;
    engine::Connections listeners_;  // the button's listener, gone with the card
};

// One page of the level map: a list cell whose item is the page's run of records.
class ChallengePage : public ScrollableCell {
  public:
    using Records = std::vector<EnterViewPanel::Record>;
    // The card template: a blueprint, so each card's references are its own.
    static inline const std::string CardPath = "UnPack/ChallengeItem";
    int NUMBER_OF_COLUMNS = 1;
    int NUMBER_OF_ROWS = 1;
    float cellWidth = 300, cellHeight = 300;
    engine::Ref<engine::Transform> container;
    std::vector<engine::Ref<ChallengeItem>> items;

    void Awake() override;
    int PageSize() const { return std::max(1, NUMBER_OF_COLUMNS) * std::max(1, NUMBER_OF_ROWS); }
    void setCell(const std::vector<EnterViewPanel::Record>* list, const EnterViewPanel::Action& worker,
                 economy::CurrencyAniCtrl* currencyAni);
    // Fills the cards from the bound page (a `Records`), handing each the page's worker.
    void ConfigureCellData() override;
    // What the view hands the page for its cards.
    EnterViewPanel::Action itemworker;
    economy::CurrencyAniCtrl* pageCurrencyAni = nullptr;
};

class ChallengeView : public engine::Component {
  public:
    engine::Ref<engine::Button> BtnRight, BtnLeft;
    // The page the cards of the current page are shown on.
    engine::Ref<ChallengePage> scrollMgr;
    engine::Ref<engine::Text> pageText;
    engine::Ref<economy::CurrencyAniCtrl> currencyAni;
    engine::Ref<engine::Button> btnCharts;
    // Opens the replay screen of the matches recorded on this device.
    engine::Ref<engine::Button> btnRecords;
    // Fill the map from the challenge table when it first runs (the main screen's map); a list view that
    // pages other records leaves it off and calls showChallenge itself.
    bool fillFromTable = true;

    void Start() override;
    void showChallenge(std::vector<EnterViewPanel::Record> list, EnterViewPanel::Action worker);
    void goToNext() { ShowPage(currentPage_ + 1); }
    void goToPrev() { ShowPage(currentPage_ - 1); }
    int currentPage() const { return currentPage_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

  private:
    void ShowPage(int index);
    std::vector<std::any> pages_;
    EnterViewPanel::Action worker_;
    int currentPage_ = 0;
    engine::Connections listeners_;  // the arrows' listeners, gone with the view
};

// A challenge's settings as a scene can carry them beside a field; the game takes its challenges from the
// challenge table instead.
class ChallengeData : public engine::Component {
  public:
    Zt::Protobuf::Enum_ConstraintType constraintType = Zt::Protobuf::Enum_ConstraintType::Count;
    int ConstraintValue = 0, CopperScore = 0, SilverScore = 0, GoldScore = 0;
    engine::Vector3 DefaultPlayerPos;
};

// The challenge records sorted into the target levels and the practice (battle) ones, by real level id.
class ChallengeManager {
  public:
    static ChallengeManager& instance();
    std::map<int, EnterViewPanel::Record> commonChallengeData, practiceChallengeData;
    std::shared_ptr<const tarnix::data::GamePredata> levels;

    void InitChallengeData();
    int GetRealID(const Zt::Protobuf::ProChallengeData& challengeData) const;
    int GetGameType(int level) const;
};

// The strip of level nodes over the map: the level reached, the next one larger, the ones after it grey,
// the boss, gold and unlimited-firepower stages marked. Filled when it first runs.
class LevelProgressInfo : public engine::Component {
  public:
    // Node i: child 0 the node image with its number text as child 0, child 1 the stage icon.
    std::vector<engine::Ref<engine::Transform>> mTrans;
    engine::Ref<engine::Sprite> bossImg, goldImg, unlimitedFirepowerImg, bgCurSprite;

    void Start() override;
    void Fill();
};

// The key bar: the keys owned, and a key dropped by a hit target flying from the hit point onto the next
// free slot.
class LevelKeyInfo : public engine::Component {
  public:
    static inline const std::string KeyPath = "UnPack/Key";
    std::vector<engine::Ref<engine::Transform>> mList;
    engine::Ref<engine::Animation> mAni;
    engine::Ref<engine::Camera> mCamera;
    float width = 1080, height = 1920;
    int index = 0;
    // Where the bar sits, for the transcript: the level map's or the match's.
    std::string place = "level map";

    void Start() override;
    // The slots of the keys already owned are shown.
    void ShowOwned();
    void OnFallKey(engine::Vector3 hitPosition);

  private:
    void Fly(engine::Vector3 hitPosition);
};

class ChartsPanel : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/ChartsPanel";
    engine::Ref<engine::Button> btnClose;
    void Start() override;
    void Close();

  private:
    engine::Connections listeners_;  // the close button's listener
};

}  // namespace screens
