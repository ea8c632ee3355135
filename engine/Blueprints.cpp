/*
 * Turns data text into trees of game objects and writes such trees back as text. Loader checks a
 * file in two passes and yields a BlueprintPlan, a list of objects with ready-made appliers; Build
 * replays that plan for each instance or scene load, so the text is parsed once per plan.
 * LoadFolder registers a folder's files as resources and scenes, either parsing them now or
 * leaving that to the first load. Writer goes the other way: it records object paths first, then
 * emits nodes with the keys and path form that Loader reads.
 */
#include "engine/Blueprints.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "detail/DataText.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/Sprite.h"

namespace engine {

// One object of a parsed file, in pre-order: parents come before their children.
struct ObjectPlan {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    // Index into the plan's objects, -1 for a root. Pre-order makes it smaller than the object's
    // own index.
    int parent = -1;
    const ComponentType* transform = nullptr;
    struct Part {
        const ComponentType* type = nullptr;
        std::vector<Applier> now;    // values, set as the part is made
        std::vector<Applier> later;  // references, bound once every object exists
    };
    Part transformPart;
    std::vector<Part> components;
};

// Once loaded, a plan is only read: Build is const and keeps its state in locals, so one plan can
// serve many instances. Loader hands a plan out only when it found no errors, which is why Build
// checks neither types nor indexes.
class BlueprintPlan {
  public:
    std::string file;
    bool scene = false;
    std::vector<ObjectPlan> objects;
    std::size_t componentCount = 0;

    // Builds the tree into `root` (a blueprint's instance root, made by the caller) or, with no root, the
    // scene's roots. The caller holds the build open: Awake runs after the references are bound.
    void Build(GameObject* root) const {
        // Maps plan indexes to this instance's objects. A slot stays null until its object is
        // made, which is why references wait for the second pass.
        InstanceContext ic;
        ic.objects.resize(objects.size());
        std::vector<Component*> made;  // every object's components, in order
        made.reserve(componentCount);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const ObjectPlan& o = objects[i];
            // Object 0 is the caller's root when there is one, so its name in the plan is not
            // applied; a scene passes no root and has each object created here.
            GameObject* g = (i == 0 && root) ? root : GameObject::Create(o.name);
            // Comes first, so that the parenting and the appliers below work on the kind of
            // transform the plan names.
            if (o.transform->useTransform) o.transform->useTransform(*g);
            if (o.parent >= 0)
                g->transform().SetParent(&ic.objects[static_cast<std::size_t>(o.parent)]->transform(), false);
            if (o.tag != g->tag()) g->setTag(o.tag);
            g->setLayer(o.layer);
            ic.objects[i] = g;
            for (const Applier& a : o.transformPart.now) a(g->transform(), ic);
            for (const auto& part : o.components) {
                Component* c = part.type->add(*g);
                for (const Applier& a : part.now) a(*c, ic);
                made.push_back(c);
            }
        }
        // The list of made components is flat, so this pass must visit objects and components in
        // the same order as the first. With objects holding 2 and 1 components, next is 0 and 1
        // for the first object and 2 for the second.
        std::size_t next = 0;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const ObjectPlan& o = objects[i];
            for (const Applier& a : o.transformPart.later) a(ic.objects[i]->transform(), ic);
            for (const auto& part : o.components) {
                Component* c = made[next++];
                for (const Applier& a : part.later) a(*c, ic);
            }
        }
        // Deactivation comes last, after values and references are set on the whole tree.
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (!objects[i].active) ic.objects[i]->SetActive(false);
    }
};

namespace {

// Reads one file into a plan: first the skeleton (objects, their paths and component types), then the
// properties, so that a reference may name an object further down.
class Loader : public LoadContext {
  public:
    // A Loader serves one file: errors, paths and nodes pile up in its members and are not reset.
    Loader(std::string file, bool scene) : file_(std::move(file)) {
        plan_ = std::make_shared<BlueprintPlan>();
        plan_->file = file_;
        plan_->scene = scene;
    }

    std::shared_ptr<BlueprintPlan> Load(std::string_view text) {
        // nodes_ keeps pointers into doc, so both passes must run before Load returns.
        DataNode doc;
        int errorLine = 0;
        std::string error;
        if (!data_text::Parse(text, doc, errorLine, error)) {
            Report(errorLine, "", error);
            return nullptr;
        }
        if (plan_->scene) {
            if (doc.kind != DataNode::Kind::Map) {
                Fail(doc, "a scene file is a map with \"objects\"");
                return nullptr;
            }
            for (const auto& [k, v] : doc.keys)
                if (k != "objects") Report(v.line, "", "unknown key \"" + k + "\"");
            if (const DataNode* list = doc.Find("objects")) {
                if (list->kind != DataNode::Kind::List && !list->IsNull())
                    Fail(*list, "\"objects\" is a list of objects");
                for (const DataNode& o : list->items) Skeleton(o, -1, "");
            }
        } else {
            Skeleton(doc, -1, ".");
        }
        // Runs only after a skeleton without errors, since Properties pairs components by position
        // and a rejected one would shift the pairs. This loop stops after the first object with an
        // error, while the skeleton pass goes on past its errors to report more of them at once.
        for (std::size_t i = 0; i < nodes_.size() && errors_ == 0; ++i) Properties(i);
        if (errors_ > 0) return nullptr;
        for (const auto& o : plan_->objects) plan_->componentCount += o.components.size();
        return plan_;
    }

    // Returns false so that a reader can report and give up in one return statement. The message
    // names current_, so each pass sets that before it reads an object.
    bool Fail(const DataNode& at, const std::string& message) override {
        Report(at.line, current_, message);
        return false;
    }
    // Gives an index into the plan's objects, or -1 when no object has that path.
    int FindObject(const std::string& path) const override {
        auto it = paths_.find(path);
        return it == paths_.end() ? -1 : it->second;
    }
    // Answers from the planned types, as no object exists while a file loads. The index must be
    // that of a found object; -1 has to be ruled out first.
    bool ObjectHas(int index, std::type_index type) const override {
        const ObjectPlan& o = plan_->objects[static_cast<std::size_t>(index)];
        if (o.transform && o.transform->IsA(type)) return true;
        for (const auto& c : o.components)
            if (c.type->IsA(type)) return true;
        return false;
    }

  private:
    void Report(int line, const std::string& object, const std::string& message) {
        ++errors_;
        std::string where = file_ + ":" + std::to_string(line);
        Debug::LogError(where + ": " + message + (object.empty() ? "" : " (object \"" + object + "\")"));
    }

    // Adds this object and then its children, with one entry each in the plan's objects, nodes_
    // and shown_, so one index fits all three. The early return for a node that is not a map also
    // pushes a shown path to keep them level.
    void Skeleton(const DataNode& n, int parent, const std::string& path) {
        std::size_t index = plan_->objects.size();
        plan_->objects.emplace_back();
        nodes_.push_back(&n);
        // Usable only until the recursion at the end, as adding children can move the vector's
        // elements.
        ObjectPlan& o = plan_->objects.back();
        o.parent = parent;
        const std::string parentShown = parent >= 0 ? shown_[static_cast<std::size_t>(parent)] : "";
        if (n.kind != DataNode::Kind::Map) {
            shown_.push_back(parentShown);
            current_ = parentShown;
            Fail(n, "an object is a map");
            return;
        }
        const DataNode* name = n.Find("name");
        if (name && name->kind == DataNode::Kind::Scalar) o.name = name->text;
        // An empty path or one ending in a slash is a prefix and takes the name; a blueprint
        // root's "." stands as it is. Below that root, Body has the path Body and its child Arm
        // has Body/Arm. In a scene the root's name leads: Player, then Player/Gun.
        std::string myPath = path;
        if (path.empty() || path.back() == '/') myPath = path + o.name;
        const std::string shownName =
            o.name.empty() ? (parent < 0 && !plan_->scene ? "." : "(unnamed)") : o.name;
        shown_.push_back(parentShown.empty() ? shownName : parentShown + "/" + shownName);
        current_ = shown_.back();
        if (name && name->kind != DataNode::Kind::Scalar) Fail(*name, "a name is a text");
        if (!name && (parent >= 0 || plan_->scene)) Fail(n, "an object needs a name");
        // emplace keeps the first entry, so when two objects share a path, references find the one
        // that comes first in the file.
        paths_.emplace(myPath, static_cast<int>(index));

        for (const auto& [k, v] : n.keys) {
            if (k == "name" || k == "children") continue;
            if (k == "tag") {
                if (!blueprint_detail::ReadString(v, o.tag, *this)) continue;
            } else if (k == "layer") {
                if (blueprint_detail::ReadInt(v, o.layer, *this) && (o.layer < 0 || o.layer > 31))
                    Fail(v, "a layer is 0 to 31");
            } else if (k == "active") {
                blueprint_detail::ReadBool(v, o.active, *this);
            } else if (k == "transform" || k == "rect") {
                // Both keys fill the same slot, so an object with transform and rect is reported.
                // A key with a null value still picks the kind of transform.
                if (o.transform) Fail(v, "an object has one transform");
                o.transform = ComponentTypes::Find(k == "rect" ? "RectTransform" : "Transform");
            } else if (k == "components") {
                if (v.kind != DataNode::Kind::List) {
                    if (!v.IsNull()) Fail(v, "\"components\" is a list");
                    continue;
                }
                for (const DataNode& c : v.items) {
                    // Exactly one key, the type name, is the rule that lets the code below and
                    // Properties take keys.front().
                    if (c.kind != DataNode::Kind::Map || c.keys.size() != 1) {
                        Fail(c, "a component is a map of its type name to its properties");
                        continue;
                    }
                    const std::string& typeName = c.keys.front().first;
                    const ComponentType* t = ComponentTypes::Find(typeName);
                    if (!t) {
                        Fail(c, "unknown component type \"" + typeName + "\"");
                        continue;
                    }
                    if (!t->add) {
                        Fail(c, "the component type \"" + typeName + "\" cannot be added" +
                                    (t->isTransform ? " (use \"transform\" or \"rect\")" : ""));
                        continue;
                    }
                    const DataNode& props = c.keys.front().second;
                    if (props.kind != DataNode::Kind::Map && !props.IsNull())
                        Fail(props, "the properties of " + typeName + " are a map");
                    o.components.push_back({t, {}, {}});
                }
            } else {
                Fail(v, "unknown key \"" + k + "\"");
            }
        }
        // Without either key the object falls back to Transform, so that Build has a transform
        // type to work with.
        if (!o.transform) o.transform = ComponentTypes::Find("Transform");
        o.transformPart.type = o.transform;

        const DataNode* children = n.Find("children");
        if (!children || children->IsNull()) return;
        if (children->kind != DataNode::Kind::List) {
            Fail(*children, "\"children\" is a list of objects");
            return;
        }
        const std::string prefix = myPath == "." ? "" : myPath + "/";
        for (const DataNode& c : children->items) Skeleton(c, static_cast<int>(index), prefix);
    }

    // Loads a map of properties into appliers, in the type's order of properties so that, say, anchors are
    // set before the anchored position.
    void LoadPart(const DataNode& map, ObjectPlan::Part& part) {
        struct Loaded {
            int order;
            bool later;
            Applier apply;
        };
        std::vector<Loaded> loaded;
        for (const auto& [k, v] : map.keys) {
            const PropertyInfo* p = part.type->Find(k);
            if (!p) {
                Fail(v, "unknown property \"" + k + "\" of " + part.type->name);
                continue;
            }
            Applier a;
            if (!p->load(v, *this, a)) continue;
            loaded.push_back({part.type->IndexOf(p), p->deferred, std::move(a)});
        }
        // The order of keys in the file does not matter: properties that rank 5 and 2 in the type
        // give appliers in the order 2, 5. Deferred ones then go to the later list, and the
        // ranking holds inside each list.
        std::stable_sort(loaded.begin(), loaded.end(), [](auto& a, auto& b) { return a.order < b.order; });
        for (auto& l : loaded) (l.later ? part.later : part.now).push_back(std::move(l.apply));
    }

    void Properties(std::size_t index) {
        const DataNode& n = *nodes_[index];
        if (n.kind != DataNode::Kind::Map) return;
        ObjectPlan& o = plan_->objects[index];
        current_ = shown_[index];
        // Skeleton has rejected objects with both keys, so at most one of the two is found here.
        for (const char* key : {"transform", "rect"})
            if (const DataNode* t = n.Find(key)) {
                if (t->kind == DataNode::Kind::Map)
                    LoadPart(*t, o.transformPart);
                else if (!t->IsNull())
                    Fail(*t, std::string("\"") + key + "\" is a map of properties");
            }
        const DataNode* comps = n.Find("components");
        if (!comps || comps->kind != DataNode::Kind::List) return;
        // Item k belongs to component k because an error-free Skeleton added one part per item, in
        // order.
        for (std::size_t k = 0; k < comps->items.size() && k < o.components.size(); ++k)
            LoadPart(comps->items[k].keys.front().second, o.components[k]);
    }

    std::string file_;
    std::shared_ptr<BlueprintPlan> plan_;
    std::vector<const DataNode*> nodes_;
    std::vector<std::string> shown_;  // object paths for messages, from the root's name
    // Paths as references write them; unlike shown_, they leave out a blueprint root's name.
    std::map<std::string, int> paths_;
    // The shown path of the object being read, for the messages of Fail.
    std::string current_;
    int errors_ = 0;
};

// ------------------------------------------------------------------ writing

class Writer : public WriteContext {
  public:
    // Has to cover the whole tree before Object runs, because a reference may point to an object
    // that is written later. Paths are formed as in Loader's Skeleton, so that what PathOf gives
    // can be found again on reading.
    void Index(const GameObject& g, const std::string& path) {
        paths_[&g] = path;
        const std::string prefix = path == "." ? "" : path + "/";
        for (Transform* c : g.transform().children()) Index(c->gameObject(), prefix + c->gameObject().name());
    }
    // No value means that the object lies outside the indexed trees and so has no path in this
    // text.
    std::optional<std::string> PathOf(const GameObject* g) const override {
        auto it = paths_.find(g);
        if (it == paths_.end()) return std::nullopt;
        return it->second;
    }
    void Warn(const std::string& message) override { Debug::LogWarning("Blueprint writer: " + message); }

    DataNode Object(const GameObject& g) {
        DataNode n = DataNode::Map();
        n.Add("name", DataNode::Scalar(g.name(), true));
        // Tag, layer and active are left out when they equal the defaults in ObjectPlan, which is
        // what Loader falls back to for an absent key.
        if (g.tag() != "Untagged") n.Add("tag", DataNode::Scalar(g.tag(), true));
        if (g.layer() != 0) n.Add("layer", DataNode::Scalar(std::to_string(g.layer())));
        if (!g.activeSelf()) n.Add("active", DataNode::Scalar("false"));
        const ComponentType* tt = ComponentTypes::Of(g.transform());
        if (tt) {
            DataNode props = Properties(g.transform(), *tt);
            n.Add(tt->name == "RectTransform" ? "rect" : "transform", std::move(props));
        }
        DataNode comps = DataNode::List();
        const auto& all = g.components();
        // Skips slot 0; the transform has been written above under its own key.
        for (std::size_t i = 1; i < all.size(); ++i) {
            const Component& c = *all[i];
            if (!c.IsAlive()) continue;
            const ComponentType* t = ComponentTypes::Of(c);
            // Loader rejects a component whose type is unknown or can't be added, so such an entry
            // is dropped with a warning to keep the text loadable.
            if (!t || !t->add) {
                Warn("the component " + c.GetTypeName() + " of \"" + g.name() + "\" has no registered type");
                continue;
            }
            DataNode entry = DataNode::Map();
            entry.Add(t->name, Properties(c, *t));
            comps.items.push_back(std::move(entry));
        }
        if (!comps.items.empty()) n.Add("components", std::move(comps));
        DataNode children = DataNode::List();
        for (Transform* c : g.transform().children())
            if (c->gameObject().IsAlive()) children.items.push_back(Object(c->gameObject()));
        if (!children.items.empty()) n.Add("children", std::move(children));
        return n;
    }

  private:
    // Writes each property listed for the type, whether or not it has its default value. The
    // writer goes along as context, so a property can ask for an object's path or warn.
    DataNode Properties(const Component& c, const ComponentType& t) {
        DataNode props = DataNode::Map();
        for (const PropertyInfo* p : t.properties) props.Add(p->name, p->write(c, *this));
        return props;
    }
    std::map<const GameObject*, std::string> paths_;
};

// Atomic, so it can be swapped while another thread reads files. ReadFile loads it once, so the
// pointer it tests is the one it calls.
std::atomic<void (*)(const std::string&)> readObserver{nullptr};

// Reads a whole file, or reports why it can't: unreadable, or too large to be read at all.
bool ReadFile(const std::filesystem::path& p, std::string& out) {
    if (auto observe = readObserver.load()) observe(p.string());
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(p, ec);
    // Checked before opening, so an oversized file is not pulled into memory. If the size can't be
    // found, the open below decides.
    if (!ec && size > data_text::kMaxFileBytes) {
        Debug::LogError(p.string() + ":1: " + data_text::TooLarge(size));
        return false;
    }
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        Debug::LogError(p.string() + ": can't be read");
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// 0 a blueprint, 1 a clip, 2 an animator controller, 3 a texture, 4 a material, 5 a sprite: told by a
// top-level key, without parsing.
int KindOf(std::string_view text) {
    // Each test looks at the start of a line, so an indented key does not count, and the first
    // match decides. For "name: x" followed by "clip: y", the first line ends at 7, the scan goes
    // on at 8 and returns 1.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end == std::string_view::npos ? text.size() - at : end - at);
        if (line.rfind("clip:", 0) == 0) return 1;
        if (line.rfind("animator:", 0) == 0) return 2;
        if (line.rfind("texture:", 0) == 0) return 3;
        if (line.rfind("material:", 0) == 0) return 4;
        if (line.rfind("sprite:", 0) == 0) return 5;
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return 0;
}

}  // namespace

std::shared_ptr<const BlueprintPlan> Blueprints::Parse(std::string_view text, const std::string& file) {
    // A null result means the errors have already been logged, so callers need not report them
    // again.
    return Loader(file, false).Load(text);
}

std::shared_ptr<const BlueprintPlan> Blueprints::ParseScene(std::string_view text, const std::string& file) {
    return Loader(file, true).Load(text);
}

std::shared_ptr<Blueprint> Blueprints::Make(std::string name, std::shared_ptr<const BlueprintPlan> plan) {
    if (!plan) return nullptr;
    // The lambda shares ownership of the plan, so the blueprint can still build instances after
    // the caller has let go of it.
    return std::make_shared<Blueprint>(std::move(name), [plan](GameObject& root) { plan->Build(&root); });
}

Blueprint* Blueprints::Register(const std::string& resourcePath, std::string_view text,
                                const std::string& file) {
    auto plan = Parse(text, file);
    if (!plan) {
        // Drops what was registered under the path before, so a failed reload does not go on
        // serving the old blueprint.
        Resources::Unregister(resourcePath);
        return nullptr;
    }
    // The name is the last path segment: enemies/boss gives boss, and a path without a slash is
    // used whole.
    auto slash = resourcePath.find_last_of('/');
    auto bp =
        Make(slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1), std::move(plan));
    Blueprint* raw = bp.get();
    Resources::Register(resourcePath, std::move(bp));
    return raw;
}

bool Blueprints::RegisterScene(const std::string& sceneName, std::string_view text, const std::string& file) {
    auto plan = ParseScene(text, file);
    // A failed parse returns before SceneManager is touched. After a good one the lambda keeps the
    // plan, so each load of the scene builds anew without parsing.
    if (!plan) return false;
    SceneManager::Register(sceneName, [plan](Scene) { plan->Build(nullptr); });
    return true;
}

Blueprints::FolderReport Blueprints::LoadFolder(const std::string& dir, Parsing parsing) {
    namespace fs = std::filesystem;
    FolderReport report;
    std::error_code ec;
    // A missing folder gives an empty list, so both subfolders are optional. Sorting makes the
    // registration order independent of the order in which the file system lists its entries.
    auto collect = [&](const fs::path& base) {
        std::vector<fs::path> files;
        if (!fs::is_directory(base, ec)) return files;
        for (auto it = fs::recursive_directory_iterator(base, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec) && it->path().extension() == ".yaml") files.push_back(it->path());
        std::sort(files.begin(), files.end());
        return files;
    };
    const fs::path blueprints = fs::path(dir) / "blueprints";
    struct File {
        std::string path, text, shown;
    };
    if (parsing == Parsing::OnFirstLoad) {
        // Only the paths now: each file is read and parsed at its first load, then kept; a bad one is
        // reported then and stays null after. A controller's clips load (and parse) when the controller does.
        struct Pending {
            std::string name, shown;
            bool bad = false;
            std::shared_ptr<const BlueprintPlan> plan;
        };
        for (const fs::path& f : collect(blueprints)) {
            auto pending = std::make_shared<Pending>();
            // For blueprints/enemies/boss.yaml this is enemies/boss, and the name below becomes
            // boss. generic_string puts a forward slash between the parts on each platform, which
            // the split relies on.
            std::string path = f.lexically_relative(blueprints).replace_extension().generic_string();
            auto slash = path.find_last_of('/');
            pending->name = slash == std::string::npos ? path : path.substr(slash + 1);
            pending->shown = f.string();
            Resources::RegisterFactory(path, [pending]() -> std::shared_ptr<Object> {
                if (pending->bad) return nullptr;
                std::shared_ptr<Object> made;
                // Only a blueprint leaves a plan behind, so a second call makes a new Blueprint
                // without touching the file; for the other kinds it reads and parses the file
                // again.
                if (pending->plan) {
                    made = Make(pending->name, pending->plan);
                } else if (std::string text; !ReadFile(pending->shown, text)) {
                    // reported by ReadFile
                } else if (int kind = KindOf(text); kind == 1) {
                    made = ParseClip(text, pending->shown);
                } else if (kind == 2) {
                    made = ParseController(text, pending->shown);
                } else if (kind == 3) {
                    made = ParseTexture(text, pending->shown);
                } else if (kind == 4) {
                    made = ParseMaterial(text, pending->shown);
                } else if (kind == 5) {
                    made = ParseSprite(text, pending->shown);
                } else if ((pending->plan = Parse(text, pending->shown))) {
                    made = Make(pending->name, pending->plan);
                }
                // Covers a failed read as well as a failed parse, and makes later calls return
                // null without another message.
                pending->bad = !made;
                return made;
            });
            // Counts a file of whatever kind, as its content has not been looked at; for the same
            // reason nothing is added to failed here.
            ++report.blueprints;
        }
    } else {
        // Clips and textures first, then the materials and controllers that name them, then the blueprints.
        std::vector<File> kinds[6];
        for (const fs::path& f : collect(blueprints)) {
            File file{f.lexically_relative(blueprints).replace_extension().generic_string(), {}, f.string()};
            if (!ReadFile(f, file.text)) {
                ++report.failed;
                continue;
            }
            kinds[KindOf(file.text)].push_back(std::move(file));
        }
        // The conditional picks one of two counters and ++ raises the chosen one, so a file counts
        // either as loaded or as failed.
        for (const File& f : kinds[1])
            ++(RegisterClip(f.path, f.text, f.shown) ? report.clips : report.failed);
        // Does for these kinds what Register does for blueprints: a failure also clears the path's
        // earlier entry.
        const auto asset = [&](const File& f, auto parse, int& count) {
            auto made = parse(f.text, f.shown);
            if (!made) {
                Resources::Unregister(f.path);
                ++report.failed;
                return;
            }
            Resources::Register(f.path, std::move(made));
            ++count;
        };
        for (const File& f : kinds[3]) asset(f, ParseTexture, report.textures);
        for (const File& f : kinds[5]) asset(f, ParseSprite, report.sprites);
        for (const File& f : kinds[4]) asset(f, ParseMaterial, report.materials);
        for (const File& f : kinds[2])
            ++(RegisterController(f.path, f.text, f.shown) ? report.controllers : report.failed);
        for (const File& f : kinds[0])
            ++(Register(f.path, f.text, f.shown) ? report.blueprints : report.failed);
    }
    const fs::path scenes = fs::path(dir) / "scenes";
    for (const fs::path& f : collect(scenes)) {
        if (parsing == Parsing::Now) {
            std::string text;
            // Scenes go by file stem alone: scenes/world/Town.yaml is registered as Town, so a
            // stem has to be unique across subfolders.
            ++(ReadFile(f, text) && RegisterScene(f.stem().string(), text, f.string()) ? report.scenes
                                                                                       : report.failed);
            continue;
        }
        // Read and parsed at its first load; a bad scene is reported then and loads empty.
        struct PendingScene {
            std::string shown;
            bool bad = false;
            std::shared_ptr<const BlueprintPlan> plan;
        };
        auto pending = std::make_shared<PendingScene>();
        pending->shown = f.string();
        SceneManager::Register(f.stem().string(), [pending](Scene) {
            // The plan is kept for later loads, and bad stops a failing file from being read and
            // reported again.
            if (!pending->plan && !pending->bad) {
                std::string text;
                if (ReadFile(pending->shown, text)) pending->plan = ParseScene(text, pending->shown);
                pending->bad = !pending->plan;
            }
            if (pending->plan) pending->plan->Build(nullptr);
        });
        // Counted on registration, before the file has been read.
        ++report.scenes;
    }
    return report;
}

// Null turns the observer off. It is called before the file's size is checked or the file opened,
// so it also hears of files that then fail.
void Blueprints::SetFileReadObserver(void (*observer)(const std::string& path)) {
    readObserver.store(observer);
}

std::string Blueprints::Write(const GameObject& root) {
    Writer w;
    w.Index(root, ".");
    return data_text::Write(w.Object(root));
}

std::string Blueprints::WriteScene(const std::vector<GameObject*>& roots) {
    Writer w;
    // The roots are indexed before the first is written, so a reference can cross from one root to
    // another in either direction.
    for (const GameObject* r : roots)
        if (r) w.Index(*r, r->name());
    DataNode doc = DataNode::Map();
    // This refers into doc, so no further key is added to doc while the list is filled.
    DataNode& list = doc.Add("objects", DataNode::List());
    for (const GameObject* r : roots)
        if (r) list.items.push_back(w.Object(*r));
    return data_text::Write(doc);
}

}  // namespace engine
