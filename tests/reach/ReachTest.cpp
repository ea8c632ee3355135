// What the running game never reaches: component types nothing places or adds, messages sent without a
// receiver or received without a sender, panels nothing opens, hooks the host leaves empty. Each such piece
// is either listed with its reason in tests/reach/Allowed.txt or fails here; an entry whose piece is reached
// now fails too, so the table only shrinks. A failure prints the missing entries ready to paste into the
// table.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>

#include "Wiring.h"
#include "battle/BattleComponentTypes.h"
#include "devtools/DevToolsComponentTypes.h"
#include "devtools/GameVideoReceiver.h"
#include "economy/EconomyComponentTypes.h"
#include "engine/ComponentTypes.h"
#include "frame/FrameComponentTypes.h"
#include "match/MatchComponentTypes.h"
#include "merge/MergeComponentTypes.h"
#include "reach/Components.h"
#include "reach/Hooks.h"
#include "reach/Messages.h"
#include "reach/Panels.h"
#include "reach/Sources.h"
#include "reach/Table.h"
#include "screens/PanelBase.h"
#include "screens/PanelManager.h"
#include "screens/ScreenComponentTypes.h"
#include "shooting/ShootingComponentTypes.h"
#include "targets/TargetComponentTypes.h"

namespace {

namespace fs = std::filesystem;

// The build passes the source folder in as a macro. The two paths below derive from this one and
// must stay after it, as constants of one file are initialized from top to bottom.
const fs::path kRoot = SKARNWELL_SOURCE_DIR;
const fs::path kContent = kRoot / "content";
const fs::path kTable = kRoot / "tests/reach/Allowed.txt";

// The game's code: the game library's folders, the frame it runs on and the host; the developer tools apart.
struct Repository {
    // Files from the first list are marked as the game's, those from the second as the developer
    // tools'; the message and panel findings depend on that mark.
    std::vector<reach::SourceFile> sources =
        reach::ReadSources(kRoot,
                           {"frame", "game", "shooting", "targets", "screens", "match", "battle", "merge",
                            "economy", "services", "app"},
                           {"devtools"});
    // Must be declared before `table`: members are initialized in the order of their declaration,
    // and ParseTable writes into this list while `table` is being built.
    std::vector<std::string> tableErrors;
    std::vector<reach::Entry> table = reach::ParseTable(reach::ReadFile(kTable), tableErrors);
};

// Read once, on the first call, and shared unchanged by the tests below, so the sources and the
// table are not read again for each of them.
const Repository& Repo() {
    static const Repository repo;
    return repo;
}

// Compares the findings of one kind with the table. All missing entries go into a single failure,
// ready to copy, while each stale entry fails on its own with its line in the table. Neither stops
// the test, so one run shows both.
void ExpectListed(char kind, const std::vector<reach::Finding>& found) {
    const reach::Verdict v = reach::Check(kind, found, Repo().table);
    EXPECT_TRUE(v.missing.empty()) << "Not reached and not in " << kTable.string()
                                   << "; the entries to add (edit the reasons):\n"
                                   << reach::FormatEntries(v.missing);
    for (const auto& e : v.stale)
        ADD_FAILURE() << kTable.string() << ":" << e.line << ": " << e.kind << " " << e.name
                      << " is reached now (or gone); take the entry out";
}

}  // namespace

// ReadFile returns an empty text for a file it cannot open, so the first check also notices a
// table that is not there.
TEST(Reach, TheTableReads) {
    EXPECT_FALSE(Repo().table.empty());
    for (const auto& e : Repo().tableErrors) ADD_FAILURE() << kTable.string() << ": " << e;
}

TEST(Reach, EveryComponentTypeIsPlacedOrAdded) {
    // These calls stand ahead of All() because the list is taken once; a type registered later
    // would not be checked.
    Zt::Framework::LinkComponentTypes();
    shooting::LinkComponentTypes();
    targets::LinkComponentTypes();
    screens::LinkComponentTypes();
    match::LinkComponentTypes();
    battle::LinkComponentTypes();
    merge::LinkComponentTypes();
    economy::LinkComponentTypes();
    devtools::LinkComponentTypes();
    const auto all = engine::ComponentTypes::All();
    std::vector<reach::RegisteredType> registered;
    for (const auto* t : all) {
        // True when another registered type names this one as its direct base.
        const bool base =
            std::any_of(all.begin(), all.end(), [&](const auto* o) { return o->base == t->type; });
        registered.push_back({t->name, !t->add && !t->isTransform, base});
    }

    const auto definitions = reach::ScanDefinitions(Repo().sources);
    reach::ComponentUse use;
    reach::ScanPlacements(kContent, use);
    reach::ScanAdds(Repo().sources, definitions, use);
    const auto found = reach::ComponentFindings(registered, definitions, use);

    // The registry holds more than the game's types, so only those whose definition was found in
    // the sources count as the game's in the printed figures.
    std::set<std::string> ours;
    for (const auto& d : definitions) ours.insert(d.name);
    int game = 0;
    for (const auto& t : registered) game += ours.count(t.name) ? 1 : 0;
    std::cout << "(a) component types: " << registered.size() << " registered, " << game
              << " of them the game's, " << game - static_cast<int>(found.size()) << " placed or added\n"
              << reach::Describe("(a) neither placed nor added", found);
    // A floor against an empty result: a scan that found hardly any types would have little to
    // report and could pass unnoticed. The message and panel tests have one for the same reason.
    EXPECT_GT(game, 150);
    ExpectListed('a', found);
}

TEST(Reach, EveryMessageIsSentAndReceived) {
    const auto use = reach::ScanMessages(Repo().sources, kContent);
    const auto found = reach::MessageFindings(use);
    // Holds channel and name together, so a name used on two channels counts twice.
    std::set<std::string> names;
    for (const auto& s : use.sites) names.insert(s.channel + ":" + s.name);
    std::cout << "(b) messages: " << use.sites.size() << " sends and receives of " << names.size()
              << " names\n"
              << reach::Describe("(b) one-sided or unreadable", found);
    EXPECT_GT(names.size(), 50u);
    ExpectListed('b', found);
}

TEST(Reach, EveryPanelIsOpened) {
    // A root counts as a panel with a Canvas or with any registered type that IsA finds to be a
    // PanelBase.
    std::set<std::string> panelTypes = {"Canvas"};
    for (const auto* t : engine::ComponentTypes::All())
        if (t->IsA(typeid(screens::PanelBase))) panelTypes.insert(t->name);
    const auto panels = reach::ScanPanels(kContent, panelTypes);
    const auto found = reach::PanelFindings(panels, Repo().sources, kContent);
    std::cout << "(c) panel blueprints: " << panels.size() << "\n"
              << reach::Describe("(c) not opened", found);
    EXPECT_GT(panels.size(), 30u);
    ExpectListed('c', found);
}

TEST(Reach, EveryHookIsFilled) {
    // Runs the host's own wiring with a null argument and asks the result which hooks are still
    // empty. There is no floor here, since an empty list is a good outcome; ExpectListed still
    // runs on it, so that entries for hooks filled by now fail.
    const host::Services services = host::BuildServices(nullptr);
    const auto found = reach::HookFindings(services.Unfilled());
    std::cout << reach::Describe("(d) hooks left empty by the host", found);
    ExpectListed('d', found);
}
