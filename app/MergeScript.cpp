#include "MergeScript.h"

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "PlayScript.h"
#include "data/SaveDataCom.h"

namespace host {

namespace {
std::string Balances() {
    SaveDataCom& s = SaveDataCom::Instance();
    const auto& drops = s.ParachuteRewards();
    int guns = 0;
    for (int32_t space : s.SpaceUseList().value_or(std::vector<int32_t>{})) guns += space >= 0;
    return fmt::format(
        "merge balances coins={:.2f} diamonds={} max-gun={} income={} speed={} air-drop-guns={} guns={}",
        s.CoinsNum(), s.DiamondNum(), s.MaxGunLevel(), s.income(), s.speed(), drops ? drops->size() : 0,
        guns);
}

// "name=value": diamonds, max-gun (the highest gun level reached), merges (today's merges).
std::string SetMerge(const std::vector<std::string>& args) {
    // Every pair is checked before any is set, so a bad one leaves the board as it was.
    std::vector<std::pair<std::string, int>> pairs;
    for (const std::string& a : args) {
        const auto eq = a.find('=');
        if (eq == std::string::npos) return "dev-merge: '" + a + "' is not name=value";
        const std::string name = a.substr(0, eq);
        if (name != "diamonds" && name != "max-gun" && name != "merges")
            return "dev-merge: unknown name '" + name + "'";
        int value = 0;
        if (!WholeNumber(a.substr(eq + 1), value)) return BadWhole("dev-merge", a);
        if (name == "max-gun" && (value < 1 || value > 43))
            return "dev-merge: max-gun " + std::to_string(value) + " is not 1 to 43";
        if (value < 0) return "dev-merge: " + name + " " + std::to_string(value) + " is below none";
        pairs.emplace_back(name, value);
    }
    SaveDataCom& s = SaveDataCom::Instance();
    std::string done = "dev-merge";
    SaveDataCom::Batch batch;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto& [name, value] = pairs[i];
        if (name == "diamonds") {
            s.SetDiamondNum(value);
        } else if (name == "max-gun") {
            s.SetMaxGunLevel(value);
        } else {
            s.SetMergeTimes(value);
        }
        done += " " + args[i];
    }
    return done;
}
}  // namespace

void AddMergeVerbs() {
    PlayScript::AddVerb("dev-merge", 1, 8, SetMerge);
    PlayScript::AddVerb("merge-balances", 0, 0, [](const std::vector<std::string>&) { return Balances(); });
}

}  // namespace host
