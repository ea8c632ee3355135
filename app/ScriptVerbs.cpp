#include "ScriptVerbs.h"

#include <signal.h>

#include <atomic>
#include <iostream>
#include <string>
#include <vector>

#include "BattleScript.h"
#include "EconomyScript.h"
#include "MatchScript.h"
#include "MergeScript.h"
#include "PlayScript.h"
#include "engine/DurableFile.h"

namespace host {

namespace {
std::atomic<int> writesBeforeKill{0};

// Right after the file write that was counted down to: the rename is on disk, nothing after it is.
void KillAfterWrite(const std::string&) {
    if (writesBeforeKill.fetch_sub(1) == 1) ::raise(SIGKILL);
}

// For the kill tests: the host dies as a kill would at its Nth durable file write from here.
std::string KillAtWrite(const std::vector<std::string>& a) {
    int n = 0;
    if (!WholeNumber(a[0], n)) return BadWhole("dev-kill-at-write", a[0]);
    if (n < 1) return "dev-kill-at-write: " + a[0] + " is not a write to come; skipped";
    std::cout.flush();  // what the run printed so far survives the kill
    writesBeforeKill = n;
    engine::SetDurableWriteObserver(&KillAfterWrite);
    return "dev-kill-at-write " + a[0] + ": the host stops as if killed at its file write number " + a[0] +
           " from here";
}
}  // namespace

void AddScriptVerbs() {
    AddEconomyVerbs();
    AddMergeVerbs();
    AddMatchVerbs();
    AddBattleVerbs();
    PlayScript::AddVerb("dev-kill-at-write", 1, 1, KillAtWrite);
}

}  // namespace host
