// The replay screen's go-between: pressing a record's card plays it back as a watched match of the recorded
// loadout and field.
#pragma once

#include <string>
#include <vector>

#include "frame/mvc/Mediator.h"

class RecView;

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
