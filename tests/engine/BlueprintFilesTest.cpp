// Blueprint and scene files as the game meets them: references bound before Awake, loads by path and
// by scene name, a folder of files, and bad files reported with their place and left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Records at Awake what its references point at.
struct Probe : Component {
    // The type of a reference decides what a path in a file must lead to: the same path gives a
    // Button here and the object itself in `other`, and a path to an object without a Button is an
    // error.
    Ref<Button> button;
    Ref<GameObject> other;
    std::vector<Ref<Image>> images;
    int count = 0;
    // Shared by all Probes of the whole test program, in the order they awake. Tests that compare
    // it clear it first, because other tests here also build Probes and leave their lines behind.
    static inline std::vector<std::string> awakes;
    void Awake() override {
        // The references are turned into text during Awake itself, so a reference bound any later
        // would show up as "none" even if it is set by the time the test looks.
        awakes.push_back(gameObject().name() + ": button " + (button ? button->gameObject().name() : "none") +
                         ", other " + (other ? other->name() : "none") + ", images " +
                         std::to_string(images.size()) + ", count " + std::to_string(count));
    }
};

// Makes the missing parent folders first, since opening a stream does not create them. The stream
// is a temporary, closed at the end of its statement, so the text is on disk when the function
// returns. An existing file is replaced.
void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// The good file shared by most of the tests. Probe sits on the root and names objects that come
// later in the text, so its references can be bound only after the whole tree is known; "." is
// Panel itself. Ok has an empty rect, which is enough to give it a RectTransform, while Footer has
// no rect key and keeps a plain transform.
const char* kPanel = R"(name: Panel
rect: { sizeDelta: [400, 300] }
components:
  - Probe:
      button: Footer/Ok        # further down the file
      other: .
      images: [Footer/Ok, Title]
      count: 3
children:
  - name: Title
    rect: { anchoredPosition3D: [0, 120, 0] }
    components:
      - Image: { color: [1, 0, 0, 1] }
  - name: Footer
    children:
      - name: Ok
        rect: {}
        components:
          - Image:
          - Button: { interactable: false }
)";

}  // namespace

// Makes Probe known to the file reader. The strings are the names a file must use, so renaming one
// here means changing the YAML texts of this file too; a key that is not registered is reported as
// an unknown property.
ENGINE_COMPONENT_TYPES(BlueprintTestProbe) {
    engine::ComponentTypes::Define<Probe>("Probe")
        .Base<engine::Component>()
        .Field("button", &Probe::button)
        .Field("other", &Probe::other)
        .Field("images", &Probe::images)
        .Field("count", &Probe::count);
}

TEST(BlueprintFiles, ReferencesAreBoundBeforeAwakeAndEachInstanceGetsItsOwn) {
    Probe::awakes.clear();
    ASSERT_NE(Blueprints::Register("Tests/Files/Panel", kPanel, "Panel.yaml"), nullptr);
    auto* bp = Resources::Load<Blueprint>("Tests/Files/Panel");
    ASSERT_NE(bp, nullptr);
    GameObject* first = Instantiate(bp);
    GameObject* second = Instantiate(bp, Vector3{5, 0, 0}, Quaternion());
    // Both lines are the same because they hold names only. They prove that the references were
    // bound in time, and the pointer checks below prove that each instance points into its own
    // tree.
    EXPECT_EQ(Probe::awakes,
              (std::vector<std::string>{"Panel(Clone): button Ok, other Panel(Clone), images 2, count 3",
                                        "Panel(Clone): button Ok, other Panel(Clone), images 2, count 3"}));
    auto* p1 = first->GetComponent<Probe>();
    auto* p2 = second->GetComponent<Probe>();
    ASSERT_TRUE(p1 && p2);
    EXPECT_EQ(p1->button.get(), first->transform().Find("Footer/Ok")->gameObject().GetComponent<Button>());
    EXPECT_EQ(p2->button.get(), second->transform().Find("Footer/Ok")->gameObject().GetComponent<Button>());
    // The list keeps the order of the file, [Footer/Ok, Title], so index 1 is the Image of Title.
    EXPECT_EQ(p1->images[1].get(), first->transform().Find("Title")->gameObject().GetComponent<Image>());
    EXPECT_FALSE(p1->button->interactable());
    EXPECT_EQ(first->transform().Find("Title")->gameObject().GetComponent<Image>()->color(),
              Color(1, 0, 0, 1));
    EXPECT_EQ(second->transform().position(), (Vector3{5, 0, 0}));
    // A plain transform unless the file asks for a rect one.
    EXPECT_EQ(dynamic_cast<RectTransform*>(&first->transform().Find("Footer")->gameObject().transform()),
              nullptr);
}

TEST(BlueprintFiles, LoadAsyncAndTheWriterServeFileBlueprints) {
    ASSERT_NE(Blueprints::Register("Tests/Files/Panel", kPanel, "Panel.yaml"), nullptr);
    auto request = Resources::LoadAsync("Tests/Files/Panel");
    // A single step is enough for the request to finish; isDone is asserted before the asset is
    // read.
    Application::Step(0.02f);
    ASSERT_TRUE(request->isDone());
    auto* bp = dynamic_cast<Blueprint*>(request->asset());
    ASSERT_NE(bp, nullptr);
    GameObject* g = Instantiate(bp);
    // The written form of an instance builds the same tree again.
    const std::string text = Blueprints::Write(*g);
    ASSERT_NE(Blueprints::Register("Tests/Files/Again", text, "Again.yaml"), nullptr) << text;
    GameObject* again = Instantiate(Resources::Load<Blueprint>("Tests/Files/Again"));
    // Instantiate adds "(Clone)" to the name it finds in the file. The text was written from an
    // instance that already had the suffix, so without this line the two texts would differ in the
    // root's name.
    again->setName(g->name());
    EXPECT_EQ(Blueprints::Write(*again), text);
    // Equal texts hold equal paths, not equal objects, so this checks that the rebuilt Probe
    // points at the Button of its own tree.
    EXPECT_EQ(again->GetComponent<Probe>()->button.get(),
              again->transform().Find("Footer/Ok")->gameObject().GetComponent<Button>());
}

TEST(BlueprintFiles, AnInactiveRootWaitsForActivationToAwake) {
    Probe::awakes.clear();
    // `[Probe: ]` is a list with one key that has no value: the component is added and keeps its
    // defaults.
    ASSERT_NE(Blueprints::Register("Tests/Files/Hidden",
                                   "name: Hidden\nactive: false\ncomponents: [Probe: ]\n", "Hidden.yaml"),
              nullptr);
    GameObject* g = Instantiate(Resources::Load<Blueprint>("Tests/Files/Hidden"));
    EXPECT_FALSE(g->activeSelf());
    // Building the tree does not run Awake on an inactive object; the activation below does, and
    // once.
    EXPECT_TRUE(Probe::awakes.empty());
    g->SetActive(true);
    EXPECT_EQ(Probe::awakes.size(), 1u);
}

TEST(BlueprintFiles, ASceneFileLoadsByNameWithItsRootsAndReferences) {
    Probe::awakes.clear();
    // Paths in a scene start with the name of a root object, so the Probe on Boot reaches into
    // Hud, a separate root listed after it. Both fields use the same path and get the object or
    // its Button according to their type.
    const char* scene = R"(objects:
  - name: Boot
    tag: Global
    components:
      - Probe: { other: Hud/Bar, button: Hud/Bar }
  - name: Hud
    layer: 5
    children:
      - name: Bar
        components: [Button: ]
)";
    ASSERT_TRUE(Blueprints::RegisterScene("FileScene", scene, "FileScene.yaml"));
    ASSERT_TRUE(SceneManager::IsRegistered("FileScene"));
    SceneManager::LoadScene("FileScene");
    // No step is needed in between: the scene is active and its objects are awake when LoadScene
    // returns.
    Scene s = SceneManager::GetActiveScene();
    EXPECT_EQ(s.name(), "FileScene");
    auto roots = s.GetRootGameObjects();
    // Bar is a child of Hud, so the scene has two roots, in the order of the file.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "Boot");
    EXPECT_EQ(roots[0]->tag(), "Global");
    EXPECT_EQ(roots[1]->layer(), 5);
    EXPECT_EQ(Probe::awakes, (std::vector<std::string>{"Boot: button Bar, other Bar, images 0, count 0"}));
    // Loading it again builds fresh objects from the same file.
    SceneManager::LoadScene("FileScene");
    // The list was not cleared between the loads, so the second entry comes from the new Probe.
    EXPECT_EQ(Probe::awakes.size(), 2u);
    EXPECT_NE(GameObject::Find("Hud/Bar"), nullptr);
}

// Each bad file: what it holds, the line and object named in the report, and a part of its message.
struct BadFile {
    // Also the source of the test's name, made by the function at the end of the suite below. Two
    // cases must therefore still differ once their spaces and signs have become underscores.
    const char* what;
    const char* text;
    // Counted from 1 within `text`, as an editor shows it.
    int line;
    // The path from the root, such as Panel/A. Left empty where the report is not checked for an
    // object.
    const char* object;
    const char* message;
};

class BadFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFiles, AreReportedWithFileLineAndObjectAndYieldNothing) {
    const BadFile& c = GetParam();
    LogCapture capture;
    // A good blueprint of the same run keeps loading.
    ASSERT_NE(Blueprints::Register("Tests/Files/Good", kPanel, "Good.yaml"), nullptr);
    // An earlier good version of the bad path goes away with the bad file.
    ASSERT_NE(Blueprints::Register("Tests/Files/Bad", "name: Bad\n", "old.yaml"), nullptr);
    // The first argument is the path the blueprint is loaded by, the last the file name that the
    // report must show. The null result alone is not enough: the load below shows that the earlier
    // version is not served in its place.
    EXPECT_EQ(Blueprints::Register("Tests/Files/Bad", c.text, "content/Bad.yaml"), nullptr);
    EXPECT_EQ(Resources::Load("Tests/Files/Bad"), nullptr);
    const auto errors = capture.messages(LogType::Error);
    ASSERT_FALSE(errors.empty()) << c.what;
    // Only the first report is compared, so a fault may lead to further messages without failing
    // the case.
    const std::string& e = errors.front();
    EXPECT_NE(e.find("content/Bad.yaml:" + std::to_string(c.line) + ":"), std::string::npos) << e;
    if (*c.object) {
        EXPECT_NE(e.find(std::string("(object \"") + c.object + "\")"), std::string::npos) << e;
    }
    EXPECT_NE(e.find(c.message), std::string::npos) << e;
    ASSERT_NE(Resources::Load<Blueprint>("Tests/Files/Good"), nullptr);
    EXPECT_NE(Instantiate(Resources::Load<Blueprint>("Tests/Files/Good")), nullptr);
    // A scene file with the same fault is not registered.
    std::string asScene = "objects:\n  - ";
    // Turns the blueprint into the first item of the scene's object list by indenting every line
    // after the first by four spaces: "name: Panel\nchildren:" becomes "  - name: Panel" with "
    // children:" below it. Without the indent the later keys would fall outside the item.
    for (char ch : std::string(c.text)) asScene += ch == '\n' ? std::string("\n    ") : std::string(1, ch);
    EXPECT_FALSE(Blueprints::RegisterScene("BadScene", asScene, "BadScene.yaml")) << asScene;
    EXPECT_FALSE(SceneManager::IsRegistered("BadScene"));
}

INSTANTIATE_TEST_SUITE_P(
    Blueprint, BadFiles,
    ::testing::Values(
        BadFile{"syntax", "name: Panel\nchildren:\n  - name: [unclosed\n", 4, "", "end of sequence"},
        BadFile{"unknown component type",
                "name: Panel\nchildren:\n  - name: A\n    components:\n      - Buton:\n", 5, "Panel/A",
                "unknown component type \"Buton\""},
        BadFile{
            "unknown property",
            "name: Panel\nchildren:\n  - name: A\n    components:\n      - Image: { colour: [1, 1, 1, 1] }\n",
            5, "Panel/A", "unknown property \"colour\" of Image"},
        BadFile{"wrong value type", "name: Panel\ncomponents:\n  - Image:\n      raycastTarget: maybe\n", 4,
                "Panel", "expected true or false"},
        BadFile{"wrong list length", "name: Panel\ntransform:\n  localScale: [1, 2]\n", 3, "Panel",
                "a list of 3 numbers"},
        BadFile{"unknown enum name", "name: Panel\ncomponents:\n  - Image: { type: Sliceed }\n", 3, "Panel",
                "unknown value \"Sliceed\""},
        BadFile{
            "reference to a missing path",
            "name: Panel\nchildren:\n  - name: A\n    components:\n      - Probe:\n          button: B/Ok\n",
            6, "Panel/A", "no object at the path \"B/Ok\""},
        BadFile{"reference to an object without the component",
                "name: Panel\ncomponents:\n  - Probe: { button: A }\nchildren:\n  - name: A\n", 3, "Panel",
                "has no Button"},
        BadFile{"a transform added as a component", "name: Panel\ncomponents:\n  - RectTransform:\n", 3,
                "Panel", "cannot be added"},
        BadFile{"unknown object key", "name: Panel\nchildren:\n  - name: A\n    parent: B\n", 4, "Panel/A",
                "unknown key \"parent\""},
        BadFile{"child without a name", "name: Panel\nchildren:\n  - tag: X\n", 3, "Panel/(unnamed)",
                "needs a name"},
        // Nine aliases of nine: a few hundred bytes that copy out to nearly four hundred million nodes.
        BadFile{"nested aliases",
                "name: Panel\n"
                "a: &a [x, x, x, x, x, x, x, x, x]\n"
                "b: &b [*a, *a, *a, *a, *a, *a, *a, *a, *a]\n"
                "c: &c [*b, *b, *b, *b, *b, *b, *b, *b, *b]\n"
                "d: &d [*c, *c, *c, *c, *c, *c, *c, *c, *c]\n"
                "e: &e [*d, *d, *d, *d, *d, *d, *d, *d, *d]\n"
                "f: &f [*e, *e, *e, *e, *e, *e, *e, *e, *e]\n"
                "g: &g [*f, *f, *f, *f, *f, *f, *f, *f, *f]\n"
                "h: &h [*g, *g, *g, *g, *g, *g, *g, *g, *g]\n"
                "i: &i [*h, *h, *h, *h, *h, *h, *h, *h, *h]\n",
                2, "", "more than 250000 nodes once its aliases are expanded"},
        BadFile{"an alias inside its own anchor",
                "name: Panel\nchildren: &loop\n  - name: A\n    children: *loop\n", 3, "",
                "deeper than 256 levels once its aliases are expanded"}),
    [](const ::testing::TestParamInfo<BadFile>& i) {
        // Test names may hold just letters, digits and underscores, so "nested aliases" becomes
        // nested_aliases. The cast is needed because isalnum is undefined for negative char
        // values.
        std::string n;
        for (char ch : std::string(i.param.what))
            n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

TEST(BlueprintFiles, AFolderRegistersEveryGoodFileAndCountsTheBadOnes) {
    namespace fs = std::filesystem;
    LogCapture capture;
    fs::path dir = fs::path(Application::temporaryCachePath()) / "layout";
    // The path below blueprints/, without the extension, is what the file is loaded by:
    // UnPack/Dungeon/Panel. A scene goes by its file name, Arena.
    WriteFile(dir / "blueprints/UnPack/Dungeon/Panel.yaml", kPanel);
    WriteFile(dir / "blueprints/UnPack/Broken.yaml", "name: Broken\ncomponents:\n  - Nothing:\n");
    // Neither loaded nor counted as failed: the report has one failure and the log one error, both
    // from Broken.yaml.
    WriteFile(dir / "blueprints/UnPack/notes.txt", "not a blueprint");
    WriteFile(dir / "scenes/Arena.yaml", "objects:\n  - name: ArenaRoot\n");
    auto report = Blueprints::LoadFolder(dir.string());
    EXPECT_EQ(report.blueprints, 1);
    EXPECT_EQ(report.scenes, 1);
    EXPECT_EQ(report.failed, 1);
    EXPECT_NE(Resources::Load<Blueprint>("UnPack/Dungeon/Panel"), nullptr);
    EXPECT_EQ(Resources::Load<Blueprint>("UnPack/Dungeon/Panel")->name(), "Panel");
    EXPECT_FALSE(Resources::Exists("UnPack/Broken"));
    EXPECT_FALSE(Resources::Exists("UnPack/notes"));
    const auto errors = capture.messages(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Broken.yaml:3: unknown component type \"Nothing\" (object \"Broken\")"),
              std::string::npos)
        << errors[0];
    SceneManager::LoadScene("Arena");
    EXPECT_NE(GameObject::Find("ArenaRoot"), nullptr);
}

TEST(BlueprintFiles, AFolderParsedOnFirstLoadReportsABadFileAtItsLoadOnce) {
    namespace fs = std::filesystem;
    LogCapture capture;
    fs::path dir = fs::path(Application::temporaryCachePath()) / "layout-lazy";
    WriteFile(dir / "blueprints/UnPack/Dungeon/Panel.yaml", kPanel);
    WriteFile(dir / "blueprints/UnPack/Broken.yaml", "name: Broken\ncomponents:\n  - Nothing:\n");
    auto report = Blueprints::LoadFolder(dir.string(), Blueprints::Parsing::OnFirstLoad);
    // The count covers files found, not files known to be good, so Broken.yaml is in it and
    // nothing has failed yet.
    EXPECT_EQ(report.blueprints, 2);
    EXPECT_EQ(report.failed, 0);
    EXPECT_EQ(capture.Count(LogType::Error), 0) << "nothing is parsed before a load";

    Blueprint* panel = Resources::Load<Blueprint>("UnPack/Dungeon/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "Panel");
    // Compares pointers: the second load must give the same Blueprint object, not an equal one
    // parsed again.
    EXPECT_EQ(Resources::Load<Blueprint>("UnPack/Dungeon/Panel"), panel) << "parsed once, then kept";
    EXPECT_NE(Instantiate(panel), nullptr);

    EXPECT_EQ(Resources::Load<Blueprint>("UnPack/Broken"), nullptr);
    // The second load fails as well but adds no report, which the count of one error below relies
    // on.
    EXPECT_EQ(Resources::Load<Blueprint>("UnPack/Broken"), nullptr);
    const auto errors = capture.messages(LogType::Error);
    ASSERT_EQ(errors.size(), 1u) << "a bad file is reported at its first load only";
    EXPECT_NE(errors[0].find("Broken.yaml:3: unknown component type \"Nothing\" (object \"Broken\")"),
              std::string::npos)
        << errors[0];
}

TEST(BlueprintFiles, AFileSharingValuesThroughAFewAliasesLoads) {
    // Guards the other side of the alias limits: one anchor on a whole map and one on a list
    // inside a flow map, each used once more. The checks look at A's size and B's colour, which
    // come from the aliases and not from the anchors.
    const char* text = R"(name: Panel
rect: &size { sizeDelta: [400, 300] }
children:
  - name: A
    rect: *size
    components:
      - Image: { color: &red [1, 0, 0, 1] }
  - name: B
    components:
      - Image: { color: *red }
)";
    LogCapture capture;
    Blueprint* bp = Blueprints::Register("Tests/Files/Aliased", text, "Aliased.yaml");
    ASSERT_NE(bp, nullptr);
    GameObject* g = Instantiate(bp);
    EXPECT_EQ(g->transform().Find("A")->gameObject().GetComponent<RectTransform>()->sizeDelta(),
              Vector2(400, 300));
    EXPECT_EQ(g->transform().Find("B")->gameObject().GetComponent<Image>()->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(capture.Count(LogType::Error), 0);
}

// A file past the size limit is refused before it is parsed, with one line, as a text and in a folder under
// either parsing; the rest of the folder loads.
TEST(BlueprintFiles, AnOversizedFileIsRefusedWithOneLineAndLoadsNothing) {
    namespace fs = std::filesystem;
    LogCapture capture;
    // Good files but for a comment that takes them past the limit.
    const std::string padding = "# " + std::string(std::size_t{4} << 20, 'x') + "\n";
    // 10 bytes of content, then "# ", 4194304 times x and a newline: 4194317 bytes, 13 over the
    // limit. The comment is valid YAML, so the size is the sole reason for the refusal.
    const std::string big = "name: Big\n" + padding;
    const std::string bigScene = "objects:\n  - name: BigRoot\n" + padding;
    EXPECT_EQ(Blueprints::Register("Tests/Files/Big", big, "Big.yaml"), nullptr);
    EXPECT_FALSE(Blueprints::RegisterScene("BigScene", bigScene, "BigScene.yaml"));
    auto errors = capture.messages(LogType::Error);
    // One line for each of the two calls; a parser message on top of the size message would break
    // this count.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Big.yaml:1: the file is " + std::to_string(big.size()) +
                             " bytes, more than the 4194304 a file may have"),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("BigScene.yaml:1: the file is"), std::string::npos) << errors[1];

    // Both ways of parsing must end with the same two errors in the same order. Parsed now, they
    // come from LoadFolder; parsed on first load, they come from the load of Big and then from the
    // load of the scene.
    for (auto parsing : {Blueprints::Parsing::Now, Blueprints::Parsing::OnFirstLoad}) {
        const bool now = parsing == Blueprints::Parsing::Now;
        SCOPED_TRACE(now ? "parsed now" : "parsed on first load");
        fs::path dir = fs::path(Application::temporaryCachePath()) / (now ? "big-now" : "big-lazy");
        WriteFile(dir / "blueprints/UnPack/Big.yaml", big);
        WriteFile(dir / "blueprints/UnPack/Dungeon/Panel.yaml", kPanel);
        WriteFile(dir / "scenes/BigArena.yaml", bigScene);
        // Drops the errors of the calls above and of the previous round, so that the count of two
        // belongs to this folder alone.
        capture.Clear();
        auto report = Blueprints::LoadFolder(dir.string(), parsing);
        EXPECT_EQ(report.failed, now ? 2 : 0);
        EXPECT_EQ(Resources::Load("UnPack/Big"), nullptr);
        EXPECT_EQ(Resources::Load("UnPack/Big"), nullptr);
        EXPECT_NE(Resources::Load<Blueprint>("UnPack/Dungeon/Panel"), nullptr);
        if (now) {
            EXPECT_FALSE(SceneManager::IsRegistered("BigArena"));
        } else {
            // The file is not looked at before this, so the scene has to be loaded to get its
            // error; no object of it may appear.
            SceneManager::LoadScene("BigArena");
            EXPECT_EQ(GameObject::Find("BigRoot"), nullptr);
        }
        errors = capture.messages(LogType::Error);
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_NE(errors[0].find((dir / "blueprints/UnPack/Big.yaml").string() + ":1: the file is " +
                                 std::to_string(big.size()) + " bytes"),
                  std::string::npos)
            << errors[0];
        EXPECT_NE(errors[1].find((dir / "scenes/BigArena.yaml").string() + ":1: the file is"),
                  std::string::npos)
            << errors[1];
    }
}
