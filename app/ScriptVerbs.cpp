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
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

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
// What a text widget shows, its line breaks written as "\n".
std::string TextOf(const std::vector<std::string>& a) {
    engine::GameObject* g = engine::GameObject::Find(a[0]);
    auto* text = g ? g->GetComponent<engine::Text>() : nullptr;
    if (!text) return "text " + a[0] + ": no text there";
    std::string shown;
    for (char c : text->text()) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "text " + a[0] + ": \"" + shown + "\"";
}
}  // namespace

void AddScriptVerbs() {
    AddEconomyVerbs();
    AddMergeVerbs();
    AddMatchVerbs();
    AddBattleVerbs();
    PlayScript::AddVerb("dev-kill-at-write", 1, 1, KillAtWrite);
    PlayScript::AddVerb("text", 1, 1, TextOf);
}

}  // namespace host
