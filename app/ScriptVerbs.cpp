#include "ScriptVerbs.h"

#include "BattleScript.h"
#include "EconomyScript.h"
#include "MatchScript.h"
#include "MergeScript.h"

namespace host {

void AddScriptVerbs() {
    AddEconomyVerbs();
    AddMergeVerbs();
    AddMatchVerbs();
    AddBattleVerbs();
}

}  // namespace host
