// Hands the table load to the worker; back on the main thread it sends "cred" when every table loaded, and
// shows the failure screen when not. A job the busy worker refuses is offered again each frame until taken,
// so "cred" is never lost.
#pragma once

#include <functional>
#include <string>

#include "frame/mvc/SimpleCommand.h"

namespace Zt::Command {

class ReadCfgCommand : public ZtCore::SimpleCommand {
  public:
    static constexpr const char* CRED = "cred";
    static constexpr const char* FailureResource = "UnPack/RoomIsFullRoot";

    void Execute(const ZtCore::Notification& notification) override;
    // The same load without the notification: the start's retry after a load that failed.
    static void LoadTables();
};

}  // namespace Zt::Command
