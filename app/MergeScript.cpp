#include "MergeScript.h"

#include <fmt/format.h>

#include "PlayScript.h"
#include "data/SaveDataCom.h"

namespace host {

namespace {
std::string Balances() {
    SaveDataCom& s = SaveDataCom::Instance();
    const auto& drops = s.ParachuteRewards();
    return fmt::format(
        "merge balances coins={:.2f} diamonds={} max-gun={} income={} speed={} air-drop-guns={}",
        s.CoinsNum(), s.DiamondNum(), s.MaxGunLevel(), s.income(), s.speed(), drops ? drops->size() : 0);
}

// "name=value": diamonds, max-gun (the highest gun level reached), merges (today's merges).
std::string SetMerge(const std::vector<std::string>& args) {
    SaveDataCom& s = SaveDataCom::Instance();
    std::string done = "dev-merge";
    SaveDataCom::Batch batch;
    for (const std::string& a : args) {
        const auto eq = a.find('=');
        if (eq == std::string::npos) return "dev-merge: '" + a + "' is not name=value";
        const std::string name = a.substr(0, eq);
        int value = 0;
        try {
            value = std::stoi(a.substr(eq + 1));
        } catch (const std::exception&) {
            return "dev-merge: '" + a + "' has no whole number";
        }
        if (name == "diamonds") {
            s.SetDiamondNum(value);
        } else if (name == "max-gun") {
            if (value < 1 || value > 43)
                return "dev-merge: max-gun " + std::to_string(value) + " is not 1 to 43";
            s.SetMaxGunLevel(value);
        } else if (name == "merges") {
            s.SetMergeTimes(value);
        } else {
            return "dev-merge: unknown name '" + name + "'";
        }
        done += " " + a;
    }
    return done;
}
}  // namespace

void AddMergeVerbs() {
    PlayScript::AddVerb("dev-merge", 1, 8, SetMerge);
    PlayScript::AddVerb("merge-balances", 0, 0, [](const std::vector<std::string>&) { return Balances(); });
}

}  // namespace host
