// Changes that span several save files, killed at every file write they make: a level's payout (the player's
// file and the pending amount in the preferences), a shop buy, a merge buy and the merge store (the coins in
// one file, the board in another) and the offline income's collection. The host is started again on what the
// kill left each time: every change is there whole or not at all.
//
// The suite kills at the first writes after each change began; SKARNWELL_KILL_TEST=full (scripts/soak) kills
// at every write until the run ends by itself, and at random moments besides.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "HostRuns.h"
#include "engine/Application.h"
#include "support/HostProcess.h"

#if defined(SKARNWELL_HOST_BINARY) && defined(SKARNWELL_TEST_BUILTIN_DIR) && defined(SKARNWELL_CONTENT_DIR)

namespace {
namespace fs = std::filesystem;

// What a run printed that the checks compare.
struct State {
    bool complete = false;   // the closing account was printed
    bool armedSeen = false;  // the change began (the kill was armed)
    double dollars = -1, diamonds = -1, coins = -1;
    double pendingDollars = -1, pendingDiamonds = -1;
    int guns = -1;                  // guns on the merge board
    bool owns42 = false;            // the shop's weapon
    double offlineIncome = -1;      // the offline panel's amount, as shown
    long long offlineSeconds = -1;  // the time away the merge board counted at its opening
};

double Field(const std::string& line, const std::string& name) {
    const std::regex re("(^|\\s)" + name + "=(-?[0-9.]+)");
    std::smatch m;
    return std::regex_search(line, m, re) ? std::stod(m[2]) : -1;
}

// The last values each kind of line showed; with `untilArmed`, only the lines before the change began.
State Read(const std::string& output, bool untilArmed) {
    State s;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find("] ");
        const std::string text = at == std::string::npos ? line : line.substr(at + 2);
        if (text.rfind("script: dev-kill-at-write ", 0) == 0) {
            s.armedSeen = true;
            if (untilArmed) break;
        }
        if (text.rfind("script: merge balances ", 0) == 0) {
            s.coins = Field(text, "coins");
            s.guns = static_cast<int>(Field(text, "guns"));
        } else if (text.rfind("balances ", 0) == 0 || text.rfind("script: balances ", 0) == 0) {
            s.dollars = Field(text, "dollars");
            s.diamonds = Field(text, "diamonds");
            s.coins = Field(text, "coins");
        } else if (text.rfind("pending payout ", 0) == 0) {
            s.pendingDollars = Field(text, "dollars");
            s.pendingDiamonds = Field(text, "diamonds");
        } else if (text.rfind("merge spaces: ", 0) == 0) {
            std::istringstream spaces(text.substr(14));
            s.guns = 0;
            for (std::string v; spaces >> v;) s.guns += v != "none" && v.front() != '-';
        } else if (text.rfind("weapons owned: ", 0) == 0) {
            s.complete = true;
            std::istringstream ids(text.substr(15));
            for (std::string id; ids >> id;) s.owns42 |= id == "42";
        } else if (text.rfind("panel: merge: offline ", 0) == 0 &&
                   text.find(" coins/s ") != std::string::npos) {
            s.offlineIncome = std::stod(text.substr(text.rfind("= ") + 2));
        } else if (text.rfind("log: ComputeOfflineTime  second=", 0) == 0) {
            s.offlineSeconds = std::stoll(text.substr(32));
        }
    }
    return s;
}

// Through the login and the new player's first battle, up to the merge board (the offline panel first when
// it shows).
const std::string kToMergeBoard =
    "until-interactable KpLoginPanel(Clone)/LoginBtn 5000\n"
    "press KpLoginPanel(Clone)/LoginBtn\n"
    "until-interactable PraBattleResultPanel(Clone)/FailButtons/BtnNext 3000\n"
    "press PraBattleResultPanel(Clone)/FailButtons/BtnNext\n"
    "until-interactable PopUpWindows/OfflinePanel(Clone)/BtnClose|"
    "ComposeGameController(Clone)/CompoundMainPanel(Clone)/BtnBuy 900\n"
    "wait 5\n";
const std::string kToMainScreen =
    "until-interactable KpLoginPanel(Clone)/LoginBtn 5000\n"
    "press KpLoginPanel(Clone)/LoginBtn\n"
    "until-interactable PraBattleResultPanel(Clone)/FailButtons/BtnNext 3000\n"
    "press PraBattleResultPanel(Clone)/FailButtons/BtnNext\n"
    "until-interactable GameRootNew(Clone)/BtnLevel 600\n";

constexpr int kNever = 1000000;  // a write count no run reaches

// A run that was not killed: what it showed when the change began, and what its next start found.
struct Whole {
    State armed, end;
};

struct Scenario {
    const char* name;
    bool afterMergeTutorial;  // starts on the player files the merge tutorial leaves
    std::vector<std::string> args;
    std::string before;  // up to the moment the change begins (the kill is armed there)
    std::string change;  // the change and the run's end
    std::string look;    // the start after the kill
    // Whole or not at all: `armed` is what the killed run showed when the change began, `whole` the end of
    // a run that was not killed, `now` what the start after the kill found. Empty when it holds.
    std::function<std::string(const State& armed, const Whole& whole, const State& now)> check;
    // The change is there (a run that is not killed must show it).
    std::function<bool(const State& armed, const State& now)> done;
};

// A change of the merge board that buys one gun with coins: the gun and its price together or neither.
std::string OneGunBought(const State& armed, const Whole& whole, const State& now) {
    const double price = whole.armed.coins - whole.end.coins;
    if (price <= 0) return "the run that was not killed paid nothing";
    if (now.guns == armed.guns && std::abs(now.coins - armed.coins) < price / 2) return {};
    if (now.guns == armed.guns + 1 && std::abs(now.coins - (armed.coins - price)) < price / 2) return {};
    return "guns " + std::to_string(armed.guns) + " -> " + std::to_string(now.guns) + ", coins " +
           std::to_string(armed.coins) + " -> " + std::to_string(now.coins) + " (price " +
           std::to_string(price) + ")";
}

std::vector<Scenario> Scenarios() {
    const std::string quit = "quit\n";
    return {
        {"payout",
         false,
         {},
         kToMainScreen +
             "dev-player dollars=500 diamonds=3 won-dollars=400 won-diamonds=2 level=1\nbalances\n",
         "payout 2\nseconds 2\n" + quit,
         kToMainScreen + quit,
         [](const State&, const Whole&, const State& now) -> std::string {
             // Paid and no longer pending, or still pending and not paid: never both, never neither.
             if (now.dollars + now.pendingDollars == 900 && now.diamonds + now.pendingDiamonds == 5 &&
                 (now.dollars == 500 || now.dollars == 900))
                 return {};
             return "dollars " + std::to_string(now.dollars) + " pending " +
                    std::to_string(now.pendingDollars) + ", diamonds " + std::to_string(now.diamonds) +
                    " pending " + std::to_string(now.pendingDiamonds);
         },
         [](const State&, const State& now) { return now.dollars == 900 && now.pendingDollars == 0; }},
        {"shop buy",
         false,
         {},
         kToMainScreen + "dev-player dollars=900 unlock=42\nopen UnPack/ShopPanel\nwait 5\n"
                         "press ShopPanel(Clone)/Panel/Tabs/Machinegun\nwait 5\n"
                         "press ShopPanel(Clone)/Panel/Types/Content/42\nwait 5\nbalances\n",
         "press ShopPanel(Clone)/Panel/Action\nwait 5\n" + quit,
         kToMainScreen + quit,
         [](const State&, const Whole&, const State& now) -> std::string {
             if (now.owns42 ? now.dollars == 100 : now.dollars == 900) return {};
             return std::string("weapon 42 ") + (now.owns42 ? "owned" : "not owned") + " with dollars " +
                    std::to_string(now.dollars);
         },
         [](const State&, const State& now) { return now.owns42; }},
        {"merge buy",
         true,
         {},
         kToMergeBoard + "press-if-shown PopUpWindows/OfflinePanel(Clone)/BtnClose\nwait 5\nmerge-balances\n",
         "press ComposeGameController(Clone)/CompoundMainPanel(Clone)/BtnBuy\nwait 3\n" + quit,
         kToMergeBoard + quit,
         OneGunBought,
         [](const State& armed, const State& now) { return now.guns == armed.guns + 1; }},
        {"merge store",
         true,
         {},
         kToMergeBoard +
             "press-if-shown PopUpWindows/OfflinePanel(Clone)/BtnClose\nwait 5\n"
             "press ComposeGameController(Clone)/CompoundMainPanel(Clone)/BtnShop\n"
             "until-interactable PopUpWindows/StorePanel(Clone)/WeaponPanel/Content/0/BuyButton 60\n"
             "seconds 0.5\nmerge-balances\n",
         "press PopUpWindows/StorePanel(Clone)/WeaponPanel/Content/0/BuyButton\nwait 3\n" + quit,
         kToMergeBoard + quit,
         OneGunBought,
         [](const State& armed, const State& now) { return now.guns == armed.guns + 1; }},
        {"offline collection",
         true,
         {"--clock-offset", "30m"},
         kToMergeBoard + "merge-balances\n",
         "press PopUpWindows/OfflinePanel(Clone)/BtnClose\nwait 5\n" + quit,
         kToMergeBoard + quit,
         [](const State& armed, const Whole&, const State& now) -> std::string {
             if (armed.offlineIncome <= 0) return "no offline income was shown";
             // Collected once: the coins and a new start of the time away. Not collected: neither, and the
             // next start counts the time away from before.
             const bool collected = now.coins > armed.coins + armed.offlineIncome / 2;
             if (collected && now.offlineSeconds >= 0 && now.offlineSeconds < 600) return {};
             if (!collected && now.coins >= armed.coins - 1 && now.offlineSeconds > 1500) return {};
             return std::string(collected ? "collected" : "not collected") + ": coins " +
                    std::to_string(armed.coins) + " -> " + std::to_string(now.coins) +
                    ", time away counted " + std::to_string(now.offlineSeconds) + " s";
         },
         [](const State& armed, const State& now) {
             return armed.offlineIncome > 0 && now.coins > armed.coins + armed.offlineIncome / 2;
         }},
    };
}

class CommitKill : public ::testing::Test {
  protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        GTEST_SKIP()
            << "hundreds of whole runs of the host: the default build's run covers the files' safety";
#endif
        const char* mode = std::getenv("SKARNWELL_KILL_TEST");
        full_ = mode && std::string(mode) == "full";
        root_ = fs::path(engine::Application::temporaryCachePath()) / "commit-kill";
        fs::create_directories(root_);
    }

    std::vector<std::string> Args(const Scenario& s, const fs::path& persistent,
                                  const fs::path& script) const {
        std::vector<std::string> a = {"--data",       SKARNWELL_TEST_BUILTIN_DIR,
                                      "--persistent", persistent.string(),
                                      "--script",     script.string(),
                                      "--frames",     "20000"};
        a.insert(a.end(), s.args.begin(), s.args.end());
        return a;
    }

    fs::path Write(const std::string& name, const std::string& text) const {
        fs::path p = root_ / name;
        std::ofstream(p) << text;
        return p;
    }

    // The player files the merge scenarios start from, made once.
    const fs::path& MergeStart() {
        if (mergeStart_.empty()) {
            mergeStart_ = root_ / "merge-start";
            fs::remove_all(mergeStart_);
            std::string out;
            const auto script = Write("merge-tutorial.txt", hosttest::ContentScript("merge-tutorial.txt"));
            Scenario none{"merge tutorial", false, {}, {}, {}, {}, {}, {}};
            EXPECT_EQ(testsupport::RunHost(SKARNWELL_HOST_BINARY, Args(none, mergeStart_, script),
                                           (root_ / "merge-start.txt").string(), out),
                      0)
                << out;
        }
        return mergeStart_;
    }

    fs::path Fresh(const Scenario& s, const std::string& tag) {
        fs::path p = root_ / tag;
        fs::remove_all(p);
        if (s.afterMergeTutorial) fs::copy(MergeStart(), p, fs::copy_options::recursive);
        return p;
    }

    // One kill and the start after it; the kill comes at the Nth write after the change began, or (with a
    // moment) after that many microseconds of the run; a run that writes fewer times ends by itself.
    struct Outcome {
        bool killed = false;
        State armed, now;
        std::string restartErrors, log;
    };
    Outcome KillOnce(const Scenario& s, const std::string& tag, int write, long long moment) {
        Outcome o;
        const fs::path persistent = Fresh(s, tag);
        const std::string arm = "dev-kill-at-write " + std::to_string(write) + "\n";
        const auto script = Write(tag + ".txt", s.before + arm + s.change);
        const auto look = Write(tag + "-look.txt", s.look);
        const std::string killedOut = (root_ / (tag + "-killed.txt")).string();
        std::string out;
        if (moment >= 0) {
            testsupport::HostProcess host(SKARNWELL_HOST_BINARY, Args(s, persistent, script), killedOut);
            std::this_thread::sleep_for(std::chrono::microseconds(moment));
            host.Kill();
            o.killed = true;
        } else {
            o.killed =
                testsupport::RunHost(SKARNWELL_HOST_BINARY, Args(s, persistent, script), killedOut, out) != 0;
        }
        std::ifstream in(killedOut);
        std::ostringstream text;
        text << in.rdbuf();
        o.armed = Read(text.str(), true);
        const int status = testsupport::RunHost(SKARNWELL_HOST_BINARY, Args(s, persistent, look),
                                                (root_ / (tag + "-look-out.txt")).string(), out);
        o.now = Read(out, false);
        const auto errors = hosttest::UnexpectedErrors(out);
        if (status != 0 || !o.now.complete)
            o.restartErrors = "the start after the kill did not end well:\n" + out;
        else if (!errors.empty())
            o.restartErrors = errors.front();
        o.log = out;
        fs::remove_all(persistent);
        return o;
    }

    bool full_ = false;
    fs::path root_, mergeStart_;
};

TEST_F(CommitKill, EveryChangeAcrossFilesIsWholeOrAbsentAfterAKillAtAnyOfItsWrites) {
    for (const Scenario& s : Scenarios()) {
        SCOPED_TRACE(s.name);
        std::string tag = s.name;
        for (char& c : tag)
            if (c == ' ') c = '-';
        // A run that is not killed: what the whole change leaves.
        const Outcome whole = KillOnce(s, tag + "-whole", kNever, -1);
        ASSERT_TRUE(whole.restartErrors.empty()) << whole.restartErrors;
        ASSERT_FALSE(whole.killed);
        ASSERT_TRUE(s.done(whole.armed, whole.now))
            << "guns " << whole.armed.guns << " -> " << whole.now.guns << ", coins " << whole.armed.coins
            << " -> " << whole.now.coins << ", dollars " << whole.armed.dollars << " -> " << whole.now.dollars
            << "\n"
            << whole.log;
        const Whole done{whole.armed, whole.now};
        ASSERT_EQ(s.check(whole.armed, done, whole.now), "");

        // Killed at each write from the change's beginning on, several runs at a time.
        const int batch = 12, most = full_ ? 120 : 12;
        bool ended = false;
        for (int first = 1; first <= most && !ended; first += batch) {
            std::vector<std::future<Outcome>> runs;
            for (int w = first; w < first + batch && w <= most; ++w)
                runs.push_back(std::async(std::launch::async, [&, w] {
                    return KillOnce(s, tag + "-w" + std::to_string(w), w, -1);
                }));
            ended = true;
            for (std::size_t i = 0; i < runs.size(); ++i) {
                Outcome o = runs[i].get();
                const int w = first + static_cast<int>(i);
                ended &= !o.killed;
                EXPECT_TRUE(o.restartErrors.empty()) << "kill at write " << w << ": " << o.restartErrors;
                const std::string why = s.check(o.armed, done, o.now);
                EXPECT_TRUE(why.empty()) << "kill at write " << w << ": " << why;
            }
        }
        if (full_) {
            EXPECT_TRUE(ended) << "the run still wrote after " << most << " writes";
        }

        if (!full_) continue;
        // And at random moments of the whole run (the change's beginning is known from the killed run's
        // output; a kill before it leaves nothing to compare).
        std::mt19937 random(20270101);
        std::uniform_int_distribution<long long> moment(500000, 4000000);
        for (int k = 0; k < 12; ++k) {
            Outcome o = KillOnce(s, tag + "-m" + std::to_string(k), kNever, moment(random));
            EXPECT_TRUE(o.restartErrors.empty()) << "kill " << k << ": " << o.restartErrors;
            if (!o.armed.armedSeen) continue;
            const std::string why = s.check(o.armed, done, o.now);
            EXPECT_TRUE(why.empty()) << "kill " << k << ": " << why;
        }
    }
}

}  // namespace

#endif
