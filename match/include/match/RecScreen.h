// The replay screen: the match records of the persistent "Rec" folder as level cards; pressing one plays it
// back as a watched match of the recorded loadout and field.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "frame/mvc/Mediator.h"
#include "match/WatchMatch.h"

// On the "Rec" scene's root: makes the screen from "UnPack/RecRoot" (whose plug registers RecMediator) and
// sends "wready".
class Rec : public engine::Component {
  public:
    static inline const std::string RootPath = "UnPack/RecRoot";
    void Start() override;
};

// The list of records, one card ("UnPack/RecCard") per file, oldest first; a damaged record's card carries
// the damaged mark and does not play.
class RecView : public engine::Component {
  public:
    static inline const std::string CardPath = "UnPack/RecCard";
    engine::Ref<engine::Transform> cards;
    // Back to the main screen.
    engine::Ref<engine::Button> btnBack;

    void Start() override;

    // What a card press does with its record; the screen's mediator sets it unless it is already set.
    std::function<void(const Zt::Record::RecSimpleInfo&)> worker;

    // Lists the folder's records again.
    void Refresh();
    // One card per record.
    void Show(std::vector<Zt::Record::RecSimpleInfo> records);
    // Loads the record of card `index` for the replay ("reco"); false (with a log line) when it is refused.
    bool Play(std::size_t index);

    const std::vector<Zt::Record::RecSimpleInfo>& records() const { return records_; }

  private:
    std::vector<Zt::Record::RecSimpleInfo> records_;
    engine::Connections listeners_;       // the cards', made again with the list
    engine::Connections listeners_back_;  // the back button's, for the screen's life
};

// The replay screen's go-between: "wready" lists the folder, "reca" shows the list, "reco" starts the loaded
// record as a watched match, "recs" (a record file name in the record folder) loads that record.
class RecMediator : public ZtCore::Mediator {
  public:
    static constexpr const char* NAME = "RecMediator";
    using Mediator::Mediator;
    std::vector<std::string> ListNotificationInterests() const override {
        return {"wready", "reca", "reco", "recs"};
    }
    void HandleNotification(const ZtCore::Notification& n) override;
    // "recs": a bare file name of the record folder, a match record (".so") or a screen-record file. False,
    // with a log line, when it is refused.
    static bool PlayNamed(const std::string& name);
    int curVersion = -1;

  private:
    RecView* view() const;
    // A record's match is loading or playing; the screen goes with it when it ends.
    bool replaying_ = false;
};

// The record folder of this player.
std::string RecordFolder();
