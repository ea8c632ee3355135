// The finders on a small tree written for each test: each catches its kind of unreached piece, and an entry
// of the table silences it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "Wiring.h"
#include "engine/Application.h"
#include "reach/Components.h"
#include "reach/Hooks.h"
#include "reach/Messages.h"
#include "reach/Panels.h"
#include "reach/Sources.h"
#include "reach/Table.h"

namespace {

namespace fs = std::filesystem;

// A tree of sources ("game", and the developer tools' "tools") and content files.
class ReachFixture : public ::testing::Test {
  protected:
    fs::path root = fs::path(engine::Application::temporaryCachePath()) / "tree";

    // Opening the stream truncates, so writing the same path again replaces the file. The
    // temporary stream closes at the end of the statement, and a scan that follows reads the
    // complete text.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
    // Files under tools are the developer sources, so what they alone use is expected as
    // "developer tool".
    std::vector<reach::SourceFile> Sources() const { return reach::ReadSources(root, {"game"}, {"tools"}); }

    // What each finding of the list says, by name: "later" or "lasting: <reason>", and its detail.
    static std::map<std::string, std::string> ByName(const std::vector<reach::Finding>& found) {
        // Lonely becomes "later (nothing places or adds it)" and Probe "lasting: developer tool
        // (only the developer tools place or add it)". Two findings of the same name would share
        // one slot, the later one winning.
        std::map<std::string, std::string> out;
        for (const auto& f : found)
            out[f.name] = (f.lasting ? "lasting: " + f.reason : std::string("later")) + " (" + f.detail + ")";
        return out;
    }
    // Expects each case: the name's finding starts with the expected text, or there is none ("").
    static void ExpectCases(const std::vector<reach::Finding>& found,
                            const std::vector<std::pair<std::string, std::string>>& cases) {
        const auto by = ByName(found);
        for (const auto& [name, expected] : cases) {
            auto it = by.find(name);
            if (expected.empty()) {
                // The message dereferences the iterator, which is valid because gtest evaluates
                // the streamed part just on failure, when a finding does exist.
                EXPECT_EQ(it, by.end()) << name << ": " << it->second;
            } else {
                // ASSERT returns from this helper before the next line can dereference end(). It
                // needs a function returning void, which ExpectCases is.
                ASSERT_NE(it, by.end()) << name << " not found";
                // Comparing as many characters as the case gives lets it stop at "later" or go on
                // into the detail.
                EXPECT_EQ(it->second.substr(0, expected.size()), expected) << name << ": " << it->second;
            }
        }
        // The counts must agree too, so a finding that no case lists fails the test even though
        // the loop above never looks it up.
        EXPECT_EQ(by.size(),
                  std::count_if(cases.begin(), cases.end(), [](const auto& c) { return !c.second.empty(); }))
            << reach::Describe("found", found);
    }

    std::vector<reach::Finding> ComponentFindings() {
        // The sources below are read as text and never compiled, so the types they name need not
        // exist. Two types share the short name Label, and just their qualifiers tell them apart.
        Write("game/Types.cpp", R"(
ENGINE_COMPONENT_TYPES(Fixture) {
    engine::ComponentTypes::Define<Door>("Door").Field("lamp", &Door::lamp);
    engine::ComponentTypes::Define<Shape>("Shape");
    engine::ComponentTypes::Define<Idle>("Idle");
    engine::ComponentTypes::Define<Lamp>("Lamp");
    engine::ComponentTypes::Define<ui::Label>("ui.Label");
    engine::ComponentTypes::Define<hud::Label>("hud.Label");
    engine::ComponentTypes::Define<Pool>("Pool");
    engine::ComponentTypes::Define<Asleep>("Asleep");
    engine::ComponentTypes::Define<Lonely>("Lonely");
    engine::ComponentTypes::Define<Base>("Base");
    engine::ComponentTypes::Define<Abstracted>("Abstracted").Abstract();
    engine::ComponentTypes::Define<Probe>("Probe");
    engine::ComponentTypes::Define<Gauge>("Gauge");
}
)");
        // Instance() adds T and Peek() does not. Pool and Asleep derive alike, so the difference
        // in their results comes from which accessor Use.cpp calls.
        Write("game/Live.h", R"(
template <class T>
class Live : public engine::Component {
  public:
    static T* Instance() {
        if (!made) made = engine::GameObject::Create()->AddComponent<T>();
        return made;
    }
    static T* Peek() { return made; }
};
class Pool : public Live<Pool> {};
class Asleep : public Live<Asleep> {};
)");
        // The qualified hud::Label must not count for ui.Label, and the commented-out call must
        // not count for Lonely.
        Write("game/Use.cpp", R"(
void Build(engine::GameObject& g) {
    g.AddComponent<Lamp>();
    g.AddComponent<hud::Label>();
    Pool::Instance();
    Asleep::Peek();
    // g.AddComponent<Lonely>();
}
)");
        Write("tools/Tool.cpp", "void Tool(engine::GameObject& g) { g.AddComponent<Probe>(); }\n");
        // Door stands in a block list with a field below it, Shape in a flow list without a value.
        // Both must parse to a map with a single key, the form Walk accepts as a component.
        Write("content/blueprints/UI/Door.yaml", R"(name: Door
rect: {}
components:
  - Door:
      lamp: Light
children:
  - name: Light
    components: [ Shape: ]
)");
        // Lonely is named here as the function of a clip event, which is not a placement.
        Write("content/blueprints/Clips/Blink.yaml",
              "clip: { name: Blink, length: 1, events: [ { time: 0, function: Lonely } ] }\n");
        Write("content/scenes/Main.yaml", "objects:\n  - name: Main\n    components:\n      - Idle:\n");
        // The name starts with "Dev", so Gauge gets a developer site, whereas Idle in Main gets an
        // ordinary one.
        Write("content/scenes/DevBench.yaml", "objects:\n  - name: Bench\n    components:\n      - Gauge:\n");

        const auto sources = Sources();
        const auto definitions = reach::ScanDefinitions(sources);
        reach::ComponentUse use;
        // Both scans append to the same ComponentUse, so neither wipes what the other found.
        reach::ScanPlacements(root / "content", use);
        reach::ScanAdds(sources, definitions, use);
        std::vector<reach::RegisteredType> registered;
        // This list plays the part of the registered types, with both flags false. Canvas has no
        // Define in Types.cpp, so it must be passed over although nothing here places it.
        for (const char* n : {"Door", "Shape", "Idle", "Lamp", "ui.Label", "hud.Label", "Pool", "Asleep",
                              "Lonely", "Probe", "Gauge", "Canvas"})
            registered.push_back({n});
        // The flags are abstract, then base. They come from this list, not from the .Abstract()
        // call in the source text.
        registered.push_back({"Base", false, true});
        registered.push_back({"Abstracted", true});
        return reach::ComponentFindings(registered, definitions, use);
    }

    std::vector<reach::Finding> MessageFindings() {
        // Both classes call their constant READY, so a sender or receiver must be resolved through
        // the class it names: Names::READY is "ready", never "other-ready".
        Write("game/Names.h", R"(
struct Names {
    static constexpr const char* READY = "ready";
};
struct Other {
    static constexpr const char* READY = "other-ready";
};
)");
        // The lambda in Fill forwards its first argument as the notification name, so
        // hooks.notify("loading", "mute") counts as sending "loading". The prefix + "X" has no
        // fixed name and is reported under its expression and file. The std::string around "HIT"
        // must not hide the literal.
        Write("game/Senders.cpp", R"(
void Send(Hooks& hooks, const std::string& prefix) {
    ZtCore::HostFacade::Instance().SendNotification(Names::READY);
    ZtCore::HostFacade::Instance().SendNotification("quit");
    engine::Messenger::Broadcast(std::string("HIT"), 3);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins);
    hooks.notify("loading", "mute");
    engine::SendMessageTo("Native", "OnCall", "x");
    engine::Messenger::Broadcast(prefix + "X");
    // ZtCore::HostFacade::Instance().SendNotification("ghost");
}
void Fill(Hooks& s) {
    s.notify = [](const std::string& name, const std::string& body) {
        ZtCore::HostFacade::Instance().SendNotification(name, body);
    };
}
)");
        // The receiving side takes several forms: a returned list that runs over two lines, direct
        // listeners, a local lambda that hands its event on to Listen, a watcher comparing
        // n.Name(), OnMessage comparing its method, and animation handlers. "loading" and
        // "loadmute" check that whole names are compared, since the sender passes "loading" and
        // "mute" as separate arguments.
        Write("game/Receivers.cpp", R"(
class Med : public ZtCore::Mediator {
    std::vector<std::string> ListNotificationInterests() const override {
        return {Names::READY, "loading",
                "loadmute", "free"};
    }
};
void Listen() {
    engine::Messenger::Listen("HIT", [](int) {});
    engine::Messenger::AddListener("UI_CLOSE", [] {});
    auto on = [&](ComEventTypeEnum e, void (Med::*fn)()) {
        listeners += ComEventCenter::Listen<>(e, EventCallBack<>([fn] {}));
    };
    on(ComEventTypeEnum::FreshCoins, &Med::Fresh);
    watcher = facade.AddWatcher([](const ZtCore::Notification& n) {
        if (n.Name() == "other") return;
    });
}
bool Native::OnMessage(const std::string& method, const std::string& argument) {
    if (method != "OnCall") return false;
    return true;
}
Blinker::Blinker() {
    AddEventHandler("Blink", [this] { Blink(); });
    AddEventHandler("Unused", [this] { Blink(); });
}
)");
        // "free" has a receiver in the game but just this sender, and "recs" has no receiver. Both
        // are expected as lasting, because the sending side is a developer tool.
        Write("tools/Dev.cpp", R"(
void Record() {
    ZtCore::HostFacade::Instance().SendNotification("free");
    ZtCore::HostFacade::Instance().SendNotification("recs");
}
)");
        // The clip's events are the sending side of the animation names. Blink has a handler, Wink
        // has none, and the handler Unused has no event. When ComponentFindings ran earlier in the
        // same test, this replaces its Blink.yaml.
        Write("content/blueprints/Clips/Blink.yaml",
              "clip: { name: Blink, length: 1, events: [ { time: 0, function: Blink }, { time: 1, function: "
              "Wink } ] "
              "}\n");
        return reach::MessageFindings(reach::ScanMessages(Sources(), root / "content"));
    }

    std::vector<reach::Finding> PanelFindings() {
        // A root with a Canvas component is one of the forms that ScanPanels is told to accept
        // below.
        const std::string canvas = "name: P\nrect: {}\ncomponents:\n  - Canvas:\n";
        Write("content/blueprints/UnPack/ShopPanel.yaml", canvas);
        Write("content/blueprints/UnPack/LostPanel.yaml", canvas);
        // Item lies in a UI folder but has no panel component, while Canvasy has the Canvas but
        // lies in another folder. Neither may be reported.
        Write("content/blueprints/UnPack/Item.yaml", "name: Item\nrect: {}\ncomponents:\n  - Image:\n");
        Write("content/blueprints/Other/Canvasy.yaml", canvas);
        Write("content/blueprints/UIBlueprintMerge/StorePanel.yaml",
              "name: StorePanel\ncomponents:\n  - StorePanel:\n");
        Write("content/blueprints/UIBlueprintMerge/WheelPanel.yaml",
              "name: WheelPanel\ncomponents:\n  - WheelPanel:\n");
        Write("content/blueprints/UIBlueprintMerge/LevelPanel.yaml",
              "name: LevelPanel\ncomponents:\n  - LevelPanel:\n");
        Write("content/blueprints/UnPack/Dungeon/NamedPanel.yaml", canvas);
        Write("content/blueprints/UnPack/DevPanel.yaml", canvas);
        Write("content/blueprints/UnPack/ScriptPanel.yaml", canvas);
        // The blueprint names its own path in a field. A panel that nothing else names is still
        // unreached.
        Write("content/blueprints/UnPack/SelfPanel.yaml",
              "name: SelfPanel\nrect: {}\ncomponents:\n  - Canvas:\n  - Opener:\n      path: "
              "UnPack/SelfPanel\n");
        // A path in a scene field counts as opening the panel. The write also replaces the
        // Main.yaml of ComponentFindings, which has finished its scan by then.
        Write("content/scenes/Main.yaml",
              "objects:\n  - name: Main\n    components:\n      - Opener:\n          path: "
              "UnPack/Dungeon/NamedPanel\n");
        // These panels are named through constants in Views.h and Views.cpp, and each covers a
        // different way of using, or not using, such a constant.
        for (const char* named :
             {"Gold", "Store", "Back", "Inline", "Alias", "Built", "File", "Free", "Tool"})
            Write("content/blueprints/UnPack/" + std::string(named) + "Panel.yaml", canvas);
        // Being opened by a play script does not count: ScriptPanel and GoldPanel are both still
        // expected as findings.
        Write("content/scripts/demo.txt", "open UnPack/ScriptPanel\nopen UnPack/GoldPanel\n");
        // Each class's path constant; the same name in each, so only the class tells them apart.
        Write("game/Views.h", R"(
namespace game {
class GoldView : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/GoldPanel";
    void Show(const Settings& s) { Load(s.Path); }
};
class StoreView {
  public:
    static constexpr const char* Path = "UnPack/StorePanel";
};
class BackView {
  public:
    static inline const std::string Path = "UnPack/BackPanel";
    void Show();
};
class InlineView {
    static inline const std::string Path = "UnPack/InlinePanel";
    void Show() { Load(Path); }
};
struct AliasView {
    static inline const std::string Path = "UnPack/AliasPanel";
};
class BuiltView {
    static inline const std::string Path{"UnPack/BuiltPanel"};
    std::string path_;
    BuiltView();
};
class ToolView {
  public:
    static inline const std::string Path = "UnPack/ToolPanel";
};
}  // namespace game
)");
        // Each use must lead to the right constant. Other::Show uses a bare Path outside the
        // classes that define one, and GoldView reads s.Path of a Settings object, so neither
        // reaches GoldPanel. BackView and BuiltView use theirs in members defined outside the
        // class, the latter before its body opens. kFree is defined here and not used.
        Write("game/Views.cpp", R"(
namespace {
const char* kFile = "UnPack/FilePanel";
const char* kFree = "UnPack/FreePanel";
}  // namespace
void game::BackView::Show() {
    Load(Path);
    Load(kFile);
}
game::BuiltView::BuiltView() : path_(Path) {}
void Other::Show() { Load(Path); }
void Store() {
    Load(game::StoreView::Path);
    using A = game::AliasView;
    Load(A::Path);
}
)");
        // PushPanel and OpenPanel open a panel by its enumerator, also through the local alias P.
        // GetUI just looks one up, so LevelPanel stays a finding.
        Write("game/Open.cpp", R"(
void Open(Manager& m) {
    Load("UnPack/ShopPanel");
    screens::PanelManager::Instance()->PushPanel(screens::ComPanelType::StorePanel, false);
    using P = screens::ComPanelType;
    m.OpenPanel(P::WheelPanel);
    m.GetUI(screens::ComPanelType::LevelPanel);
    // Load("UnPack/LostPanel");
}
)");
        // This kFree is local to its file and holds another path, so its use must not count for
        // the kFree in Views.cpp.
        Write("game/Named.cpp", R"(
namespace {
const char* kFree = "UnPack/Dungeon/NamedPanel";
}  // namespace
void Named() { Load(kFree); }
)");
        Write("tools/Dev.cpp", "void Dev() { Load(\"UnPack/DevPanel\"); Load(game::ToolView::Path); }\n");
        // The names are the root components that make a blueprint a panel: Canvas, or the panel's
        // own component for those under UIBlueprintMerge.
        const auto panels =
            reach::ScanPanels(root / "content", {"Canvas", "StorePanel", "WheelPanel", "LevelPanel"});
        return reach::PanelFindings(panels, Sources(), root / "content");
    }
};

}  // namespace

// Seven of the cases expect a finding, so the count check in ExpectCases allows exactly seven.
TEST_F(ReachFixture, ComponentTypesNothingPlacesOrAdds) {
    ExpectCases(ComponentFindings(), {
                                         {"Door", ""},           // placed at a blueprint's root
                                         {"Shape", ""},          // placed on a child, in a flow list
                                         {"Idle", ""},           // placed in a scene
                                         {"Lamp", ""},           // AddComponent
                                         {"hud.Label", ""},      // AddComponent of the qualified type
                                         {"ui.Label", "later"},  // the other type of the same short name
                                         {"Pool", ""},           // added by its singleton's accessor
                                         {"Asleep", "later"},    // only peeked at, never made
                                         {"Lonely", "later"},    // only in a comment and a clip's event
                                         {"Base", "lasting: a base"},
                                         {"Abstracted", "lasting: an abstract base"},
                                         {"Probe", "lasting: developer tool"},  // added by a developer tool
                                         {"Gauge", "lasting: developer tool"},  // placed in a developer scene
                                         {"Canvas", ""},                        // not the game's own
                                     });
}

// The prefix before the colon is the channel, so the same word sent on one channel and received on
// another would not pair up. Several cases go on into the detail, to tell "nothing receives it"
// from "nothing sends it".
TEST_F(ReachFixture, MessagesWithoutTheirOtherSide) {
    ExpectCases(MessageFindings(),
                {
                    {"facade:ready", ""},    // constants of the class named
                    {"facade:loading", ""},  // sent through a hook that forwards its name
                    {"facade:quit", "later (sent, nothing receives it"},
                    {"facade:loadmute", "later (received, nothing sends it"},
                    {"facade:other", "later (received, nothing sends it"},  // a watcher's name test
                    {"facade:free", "lasting: developer tool (only the developer tools send it"},
                    {"facade:recs", "lasting: developer tool (sent, nothing receives it"},
                    {"facade:ghost", ""},  // only in a comment
                    {"broadcast:HIT", ""},
                    {"broadcast:UI_CLOSE", "later (received, nothing sends it"},
                    {"broadcast:(prefix + \"X\") in game/Senders.cpp", "lasting: a name built at run time"},
                    {"event:FreshCoins", ""},  // received through a local lambda
                    {"native:OnCall", ""},
                    {"animation:Blink", ""},
                    {"animation:Wink", "later (sent, nothing receives it"},
                    {"animation:Unused", "later (received, nothing sends it"},
                });
}

// Eight cases expect a finding. The empty ones matter as much, since they show that a real use is
// recognised.
TEST_F(ReachFixture, PanelsNothingOpens) {
    ExpectCases(PanelFindings(), {
                                     {"UnPack/ShopPanel", ""},             // a literal of the code
                                     {"UIBlueprintMerge/StorePanel", ""},  // pushed by its panel type
                                     {"UIBlueprintMerge/WheelPanel", ""},  // through an alias of the type
                                     {"UnPack/Dungeon/NamedPanel", ""},    // named by a scene
                                     {"UnPack/LostPanel", "later"},        // only in a comment
                                     {"UIBlueprintMerge/LevelPanel", "later"},  // looked up, never pushed
                                     {"UnPack/ScriptPanel", "later"},  // only the play script opens it
                                     {"UnPack/SelfPanel", "later"},    // only it names itself
                                     {"UnPack/DevPanel", "lasting: developer tool"},
                                     {"UnPack/Item", ""},    // not a panel
                                     {"Other/Canvasy", ""},  // not a UI folder
                                     // Path constants open where they are used, not where defined.
                                     {"UnPack/GoldPanel", "later"},  // only defined; other Paths used
                                     {"UnPack/StorePanel", ""},      // used qualified by its class
                                     {"UnPack/AliasPanel", ""},      // through an alias of its class
                                     {"UnPack/BackPanel", ""},       // in its class's member function
                                     {"UnPack/InlinePanel", ""},     // in a member inside its class
                                     {"UnPack/BuiltPanel", ""},      // in its constructor's initializers
                                     {"UnPack/FilePanel", ""},       // a file's own constant, used there
                                     {"UnPack/FreePanel", "later"},  // unused; another file uses its own
                                     {"UnPack/ToolPanel", "lasting: developer tool"},  // used by a tool
                                 });
}

TEST_F(ReachFixture, EachKindIsSilencedByItsEntryAndAStaleEntryFails) {
    // The three builders write into the same tree, one after the other, and each scans before the
    // next one writes. Files of an earlier builder stay in place, so the later scans read them
    // too; a new fixture file must not give a name here that another builder expects to be unused.
    std::vector<reach::Finding> all = ComponentFindings();
    for (auto& f : MessageFindings()) all.push_back(f);
    for (auto& f : PanelFindings()) all.push_back(f);
    // Hook names are handed in directly, without a tree, to supply findings of kind 'd' next to
    // 'a' for components, 'b' for messages and 'c' for panels.
    for (auto& f : reach::HookFindings({"game.battle.playSound", "frame.persistRoot"})) all.push_back(f);

    // The printed entries read back as a table that silences every finding.
    std::vector<std::string> errors;
    std::vector<reach::Entry> table = reach::ParseTable(reach::FormatEntries(all), errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Equal sizes show that no entry was lost or refused on the way through the text.
    ASSERT_EQ(table.size(), all.size());
    for (char kind : {'a', 'b', 'c', 'd'}) {
        EXPECT_TRUE(reach::Check(kind, all, table).ok()) << kind;
        // Without entries of a kind the check above would prove little, and the loop further down
        // relies on finding one to erase.
        EXPECT_TRUE(std::any_of(table.begin(), table.end(), [&](const auto& e) { return e.kind == kind; }))
            << kind;
    }
    const auto lonely =
        std::find_if(table.begin(), table.end(), [](const auto& e) { return e.name == "Lonely"; });
    ASSERT_NE(lonely, table.end());
    // Lonely is not a lasting finding, so its entry must come back under the heading for pieces
    // still to be reached.
    EXPECT_TRUE(lonely->stillToReach);

    // Without an entry of each kind its finding is missing; an entry nothing needs is stale.
    for (char kind : {'a', 'b', 'c', 'd'}) {
        // Each kind works on its own copy, so the entry dropped for one is still there for the
        // next.
        std::vector<reach::Entry> less = table;
        auto first = std::find_if(less.begin(), less.end(), [&](const auto& e) { return e.kind == kind; });
        // The name is copied before the erase, which invalidates the iterator.
        const std::string dropped = first->name;
        less.erase(first);
        // No finding is called "Reached". With one entry dropped and this one added, the verdict
        // must hold exactly one missing and one stale name.
        less.push_back({kind, "Reached", "no longer needed", true, 0});
        const reach::Verdict v = reach::Check(kind, all, less);
        ASSERT_EQ(v.missing.size(), 1u) << kind;
        EXPECT_EQ(v.missing.front().name, dropped);
        ASSERT_EQ(v.stale.size(), 1u) << kind;
        EXPECT_EQ(v.stale.front().name, "Reached");
    }
}

TEST(ReachTable, BadLinesAndTwiceListedEntriesAreErrors) {
    std::vector<std::string> errors;
    const auto table = reach::ParseTable(
        "# a comment\n"
        "a PanelBase | a base\n"
        "\n"
        "## Still to be reached\n"
        "b facade:quit | nothing receives it yet\n"
        "e Unknown | a kind that is not one\n"
        "c UnPack/Lost\n"
        "a PanelBase | again\n",
        errors);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_FALSE(table[0].stillToReach);
    EXPECT_EQ(table[1].name, "facade:quit");
    EXPECT_TRUE(table[1].stillToReach);
    // Lines count from 1, with comments, blanks and headings included.
    EXPECT_EQ(table[1].line, 5);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("line 6"), std::string::npos);
    EXPECT_NE(errors[1].find("line 7"), std::string::npos);
    EXPECT_NE(errors[2].find("listed twice"), std::string::npos);
}

// One hook of the host's real services is emptied by hand, and Unfilled() must then name it. The
// finding has to show as missing until the table gets its entry.
TEST(ReachHooks, AHookTheHostLeavesEmptyIsFoundUntilItsEntry) {
    host::Services services = host::BuildServices(nullptr);
    services.frame.boot.contrastTestKey = nullptr;
    const auto found = reach::HookFindings(services.Unfilled());
    std::vector<reach::Entry> table;
    // Other hooks that the host leaves empty get their entries here, so the one emptied above is
    // the single missing name however many others there are.
    for (const auto& f : found)
        if (f.name != "frame.boot.contrastTestKey") table.push_back({'d', f.name, f.reason, true, 0});
    const reach::Verdict without = reach::Check('d', found, table);
    ASSERT_EQ(without.missing.size(), 1u);
    EXPECT_EQ(without.missing.front().name, "frame.boot.contrastTestKey");
    table.push_back({'d', "frame.boot.contrastTestKey", "nothing fills it yet", true, 0});
    EXPECT_TRUE(reach::Check('d', found, table).ok());
}
