// Every engine component type through the file format: each registered property is set to a value other
// than its default, the tree is written, read back and built again, and every property reads the same.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Blueprints.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace engine {
// Failures show the value as the file would.
void PrintTo(const DataNode& n, std::ostream* os) {
    // GoogleTest finds PrintTo through the namespace of its argument, which is why it is defined
    // in engine beside DataNode. Lists and maps call it again for their items, with a space after
    // each: a list of 1 and 2 prints as [1 2 ].
    switch (n.kind) {
        case DataNode::Kind::Null:
            *os << "~";
            break;
        case DataNode::Kind::Scalar:
            *os << n.text;
            break;
        case DataNode::Kind::List:
            *os << "[";
            for (const auto& i : n.items) PrintTo(i, os), *os << " ";
            *os << "]";
            break;
        case DataNode::Kind::Map:
            *os << "{";
            for (const auto& [k, v] : n.keys) *os << k << ": ", PrintTo(v, os), *os << " ";
            *os << "}";
            break;
    }
}
}  // namespace engine

namespace {

// A path context over the two objects of the fixture: the root (".") and its child "Target".
struct Paths : LoadContext, WriteContext {
    // The two objects that paths can name. They must be set before a property is loaded or
    // written, because PathOf compares against these pointers.
    GameObject* root = nullptr;
    GameObject* target = nullptr;
    // Faults from loading and warnings from writing end up in the same list, and the test expects
    // it to be empty for the tree it started from.
    std::vector<std::string> failures;
    // Returns false so that a loader can report a fault and hand the result straight on as its own
    // failure.
    bool Fail(const DataNode& at, const std::string& message) override {
        failures.push_back(std::to_string(at.line) + ": " + message);
        return false;
    }
    // The number is an index into InstanceContext::objects, which the test fills as {root,
    // target}; the two orders must stay the same or references would bind to the wrong object. -1
    // means that there is no such path.
    int FindObject(const std::string& path) const override {
        return path == "." ? 0 : path == "Target" ? 1 : -1;
    }
    // Agrees to any type without looking, because MakeTarget has already put the needed components
    // on the target.
    bool ObjectHas(int, std::type_index) const override { return true; }
    // The reverse of FindObject, by pointer. An object of another tree has no path, so a copy that
    // still refers to the original's objects does not read as "Target".
    std::optional<std::string> PathOf(const GameObject* g) const override {
        if (g == root) return std::string(".");
        if (g == target) return std::string("Target");
        return std::nullopt;
    }
    void Warn(const std::string& message) override { failures.push_back("warning: " + message); }
};

// Assets of each type a property may name, registered under a path of their own.
const std::map<std::type_index, std::function<std::shared_ptr<Object>()>>& AssetMakers() {
    // The functions run when an asset is first asked for, not when the table is built. A new asset
    // type used by a property needs an entry here; without one the property has no sample value
    // and the test stops on it. Object stands for properties that accept any asset and gets a
    // Material.
    static const std::map<std::type_index, std::function<std::shared_ptr<Object>()>> makers = {
        {typeid(Sprite),
         [] {
             return std::make_shared<Sprite>("sprite", Vector2{4, 4});
         }},
        {typeid(Material),
         [] { return std::make_shared<Material>("material", Shader::Register("Tests/RoundTrip")); }},
        {typeid(Object),
         [] { return std::make_shared<Material>("object", Shader::Register("Tests/RoundTrip")); }},
        {typeid(Mesh), [] { return std::make_shared<Mesh>("mesh"); }},
        {typeid(AudioClip), [] { return std::make_shared<AudioClip>("clip", 2.0f); }},
        {typeid(AnimationClip), [] { return std::make_shared<AnimationClip>("anim", 1.5f); }},
        {typeid(RuntimeAnimatorController),
         [] { return std::make_shared<RuntimeAnimatorController>("ctrl"); }},
        {typeid(RenderTexture), [] { return std::make_shared<RenderTexture>(64, 32); }},
    };
    return makers;
}

// `second`: another asset of the type, for lists whose items must differ.
std::string AssetPath(std::type_index type, bool second = false) {
    // The type's name keeps the paths of different types apart, and "/2" the second asset of one
    // type from the first.
    std::string path = std::string("Tests/RoundTrip/") + type.name() + (second ? "/2" : "");
    // The asset is registered on the first call and found again on later ones, so each path leads
    // to one asset for the whole run.
    if (!Resources::Exists(path)) {
        auto it = AssetMakers().find(type);
        // An empty path tells Other that it has no sample for this type.
        if (it == AssetMakers().end()) return {};
        auto asset = it->second();
        if (second) asset->setName(asset->name() + " 2");  // assets kept by name stay apart
        Resources::Register(path, std::move(asset));
    }
    return path;
}

DataNode Floats(std::vector<float> v) {
    // Uses the engine's own number writer, so a sample is spelled exactly as the property will
    // write it and the two nodes can be compared directly.
    return blueprint_detail::WriteFloats(v.data(), static_cast<int>(v.size()));
}

// A value of the property's kind that differs from `current`.
std::optional<DataNode> Other(ValueKind kind, std::type_index type, const DataNode& current) {
    // Gives a unless that is the current value, and then b. The two samples differ, so the result
    // differs from `current` either way: an Int that is 2 gets 1, any other gets 2.
    auto pick = [&](DataNode a, DataNode b) { return a == current ? b : a; };
    switch (kind) {
        case ValueKind::Bool:
            return DataNode::Scalar(current.text == "true" ? "false" : "true");
        case ValueKind::Int:
            return pick(DataNode::Scalar("2"), DataNode::Scalar("1"));
        case ValueKind::Float:
            // Quarters and halves have exact binary forms, so the samples come through text and
            // back without rounding.
            return pick(Floats({0.25f}), Floats({0.75f}));
        case ValueKind::String:
            // A colon followed by a space would read as a key in plain YAML, so this text comes
            // back whole only if the writer quotes it.
            return DataNode::Scalar("sample: text", true);
        case ValueKind::Enum: {
            const auto* names = ComponentTypes::EnumNames(type);
            if (!names) return std::nullopt;
            // Takes the first name that is not the current one. An enum without registered names,
            // or with no second name, has no sample.
            for (auto& [name, v] : *names)
                if (name != current.text) return DataNode::Scalar(name);
            return std::nullopt;
        }
        case ValueKind::Vector2:
            return pick(Floats({0.25f, 0.5f}), Floats({1, 2}));
        case ValueKind::Vector3:
            return pick(Floats({0.25f, 0.5f, 0.75f}), Floats({1, 2, 3}));
        case ValueKind::Vector4:
        case ValueKind::Color:
        case ValueKind::Rect:
            return pick(Floats({0.25f, 0.5f, 0.75f, 0.125f}), Floats({1, 0.5f, 0.25f, 1}));
        case ValueKind::Quaternion:
            // Both have length 1, so a setter that normalizes its rotation leaves them as they
            // are.
            return pick(Floats({0, 1, 0, 0}), Floats({1, 0, 0, 0}));
        case ValueKind::Bounds:
            return Floats({1, 2, 3, 0.5f, 0.5f, 0.5f});
        case ValueKind::Reference:
            // The same for every referenced type: Target carries a fitting component for each of
            // them, and the property's own type picks it.
            return DataNode::Scalar("Target", true);
        case ValueKind::Asset: {
            std::string path = AssetPath(type);
            if (path.empty()) return std::nullopt;
            // Happens when the property already holds the first asset, and for the second item of
            // a list, which is compared with the first.
            if (current == DataNode::Scalar(path, true)) path = AssetPath(type, true);
            return DataNode::Scalar(path, true);
        }
        case ValueKind::List:
            // Lists are built by OtherValue from their element kind; a list inside a list has no
            // sample.
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<DataNode> OtherValue(const PropertyInfo& p, const DataNode& current) {
    if (p.kind != ValueKind::List) return Other(p.kind, p.valueType, current);
    // Lists: two items of the element's kind.
    DataNode list = DataNode::List();
    DataNode none;
    for (int i = 0; i < 2; ++i) {
        // The first item is compared with an empty node and the second with the first, so a list
        // of Int becomes 2, 1 and a swapped order would show. Strings and references have a single
        // sample, so their two items are equal.
        auto item = Other(p.element, p.valueType, i == 0 ? none : list.items.front());
        if (!item) return std::nullopt;
        list.items.push_back(*item);
    }
    return list;
}

// Values that only hold together with other properties of the same type, set to the one that does.
const std::map<std::pair<std::string, std::string>, std::string>& Constrained() {
    // Looked up by type and property name before a sample is made, and used as it stands, without
    // a comparison with the current value. With whole numbers on, a value of 0.25 would be rounded
    // and read back as something else; with a maximum of 2, both Float samples, 0.25 and 0.75, fit
    // below it.
    static const std::map<std::pair<std::string, std::string>, std::string> table = {
        // A whole-number slider rounds its value and limits.
        {{"Slider", "wholeNumbers"}, "false"},
        // The value is kept between the limits.
        {{"Slider", "maxValue"}, "2"},
    };
    return table;
}

// The fixture's reference target: a child with one component of every type a property names.
GameObject* MakeTarget(GameObject& root, const ComponentType& type) {
    // The kind of transform is settled when the object is created, so all properties are searched
    // first for a reference to a RectTransform. The element type is tested, which takes in lists
    // of references as well.
    bool rect = false;
    for (const PropertyInfo* p : type.properties)
        rect = rect ||
               (p->element == ValueKind::Reference && p->valueType == std::type_index(typeid(RectTransform)));
    GameObject* target = rect ? GameObject::Create<RectTransform>("Target", &root.transform())
                              : GameObject::Create("Target", &root.transform());
    for (const PropertyInfo* p : type.properties) {
        // A reference to a GameObject, or to a transform as tested next, is met by the target
        // itself and needs no component.
        if (p->element != ValueKind::Reference || p->valueType == std::type_index(typeid(GameObject)))
            continue;
        if (p->valueType == std::type_index(typeid(Transform)) ||
            p->valueType == std::type_index(typeid(RectTransform)))
            continue;
        // A component of a derived type will do, and one may be there already from an earlier
        // property, so nothing is added twice for the same need.
        bool has = false;
        for (auto& c : target->components())
            if (auto* ct = ComponentTypes::Of(*c); ct && ct->IsA(p->valueType)) has = true;
        if (has) continue;
        // Takes the first type that can be added and is, or derives from, the wanted one. That
        // also serves a reference to a base type that cannot be added itself.
        for (const ComponentType* t : ComponentTypes::All())
            if (t->add && t->IsA(p->valueType)) {
                t->add(*target);
                break;
            }
    }
    return target;
}

Component* ComponentOf(GameObject& g, const ComponentType& type) {
    // The transform is reached through the object, not searched for. Other types must match
    // exactly rather than through IsA, so that a component of a derived type is not taken for its
    // base.
    if (type.isTransform) return &g.transform();
    for (auto& c : g.components())
        if (ComponentTypes::Of(*c) == &type) return c.get();
    return nullptr;
}

}  // namespace

TEST(BlueprintRoundTrip, EveryEngineComponentTypeIsRegistered) {
    const std::set<std::string> expected = {"Animation",
                                            "Animator",
                                            "AudioListener",
                                            "AudioSource",
                                            "BoxCollider",
                                            "Button",
                                            "Camera",
                                            "Canvas",
                                            "CanvasGroup",
                                            "CanvasScaler",
                                            "CapsuleCollider",
                                            "GraphicRaycaster",
                                            "Image",
                                            "Light",
                                            "LineRenderer",
                                            "MeshCollider",
                                            "MeshFilter",
                                            "MeshRenderer",
                                            "NavMeshAgent",
                                            "ParticleSystem",
                                            "ParticleSystemRenderer",
                                            "Projector",
                                            "RawImage",
                                            "Rigidbody",
                                            "ScrollRect",
                                            "Scrollbar",
                                            "Selectable",
                                            "SkinnedMeshRenderer",
                                            "Slider",
                                            "SphereCollider",
                                            "SpriteRenderer",
                                            "Text",
                                            "TextMesh",
                                            "Toggle",
                                            "ToggleGroup",
                                            "TrailRenderer"};
    // Holds whatever can be added, including types registered by tests. The check runs one way,
    // from the expected names to this set, so extra types do no harm, but a new engine type is
    // covered here only once its name is in the list.
    std::set<std::string> addable;
    for (const ComponentType* t : ComponentTypes::All())
        if (t->add) addable.insert(t->name);
    for (const std::string& name : expected) EXPECT_TRUE(addable.count(name)) << name << " is not registered";
    for (const char* t : {"Transform", "RectTransform"}) {
        const ComponentType* type = ComponentTypes::Find(t);
        ASSERT_NE(type, nullptr) << t;
        EXPECT_TRUE(type->isTransform);
    }
}

TEST(BlueprintRoundTrip, EveryPropertyOfEveryTypeComesBackFromTheFile) {
    int checkedProperties = 0;
    for (const ComponentType* type : ComponentTypes::All()) {
        // Passes over types that can neither be added to an object nor serve as its transform,
        // since there would be no instance to test.
        if (!type->add && !type->isTransform) continue;
        SCOPED_TRACE(type->name);
        GameObject* root = GameObject::Create("Root");
        // Has to come before the subject is taken, because it sets which transform the object has
        // and the next line keeps a pointer to it.
        if (type->isTransform) type->useTransform(*root);
        Component* subject = type->isTransform ? &root->transform() : type->add(*root);
        ASSERT_NE(subject, nullptr);
        Paths paths;
        paths.root = root;
        paths.target = MakeTarget(*root, *type);
        InstanceContext ic;
        // Same order as the numbers FindObject returns: 0 is the root, 1 the target.
        ic.objects = {root, paths.target};

        // Every property takes a value other than its default.
        std::map<std::string, DataNode> wanted;
        // Holds the setters of deferred properties until all the others have run, so that they
        // meet a component whose other values are already in place.
        std::vector<Applier> later;
        for (const PropertyInfo* p : type->properties) {
            // The written form of the default, which the sample must differ from.
            DataNode current = p->write(*subject, paths);
            std::optional<DataNode> value;
            if (auto c = Constrained().find({type->name, p->name}); c != Constrained().end())
                value = DataNode::Scalar(c->second);
            else
                value = OtherValue(*p, current);
            ASSERT_TRUE(value) << "no sample value for " << p->name;
            Applier apply;
            // Loading only checks the value and fills `apply`; the component changes when `apply`
            // is called with the objects to bind to.
            ASSERT_TRUE(p->load(*value, paths, apply)) << p->name;
            if (p->deferred)
                later.push_back(std::move(apply));
            else
                apply(*subject, ic);
            wanted[p->name] = *value;
        }
        for (auto& a : later) a(*subject, ic);
        // Compared once before a file is involved, so that a setter which changes or drops its
        // value is told apart from a fault in writing or reading.
        for (const PropertyInfo* p : type->properties)
            EXPECT_EQ(p->write(*subject, paths), wanted[p->name]) << p->name << " did not take its value";

        // Written, read back as a blueprint and built again, the tree writes the same and every property
        // has the value it was given.
        const std::string text = Blueprints::Write(*root);
        Blueprint* bp = Blueprints::Register("Tests/RoundTrip/" + type->name, text, type->name + ".yaml");
        ASSERT_NE(bp, nullptr) << text;
        GameObject* copy = Instantiate(bp);
        // The copy needs a context with its own objects. With the original's, a correctly bound
        // reference in the copy would have no path, and one still bound to the original would
        // pass.
        Paths copyPaths;
        copyPaths.root = copy;
        copyPaths.target =
            copy->transform().Find("Target") ? &copy->transform().Find("Target")->gameObject() : nullptr;
        Component* again = ComponentOf(*copy, *type);
        ASSERT_NE(again, nullptr) << text;
        for (const PropertyInfo* p : type->properties) {
            EXPECT_EQ(p->write(*again, copyPaths), wanted[p->name]) << p->name << " in\n" << text;
            // Counted so that the test cannot pass by checking nothing, as it would with an empty
            // type registry.
            ++checkedProperties;
        }
        // A canvas drives its transform once awake, so the stable form is the one of a built copy.
        copy->setName(root->name());
        const std::string copyText = Blueprints::Write(*copy);
        GameObject* second =
            Instantiate(Blueprints::Register("Tests/RoundTrip/Again", copyText, "again.yaml"));
        // Instantiate has added "(Clone)" to the name, which would otherwise be the one difference
        // between the texts.
        second->setName(root->name());
        EXPECT_EQ(Blueprints::Write(*second), copyText);
        Destroy(second);
        // front() on an empty list would be undefined, but the message is evaluated only when the
        // check fails, and then the list has an entry.
        EXPECT_TRUE(paths.failures.empty()) << paths.failures.front();
        Destroy(root);
        Destroy(copy);
    }
    EXPECT_GT(checkedProperties, 0);
}

TEST(BlueprintRoundTrip, ObjectsKeepNameTagLayerActiveAndOrder) {
    GameObject* root = GameObject::Create("Panel");
    root->UseTransform<RectTransform>();
    root->setTag("Player");
    root->setLayer(5);
    // Out of alphabetical order on purpose of the check below: children that came back sorted by
    // name would fail it.
    const char* names[] = {"b", "a", "c"};
    for (const char* n : names) GameObject::Create<RectTransform>(n, &root->transform());
    // A plain transform below a RectTransform, so the file must keep the kind for each object
    // instead of passing the parent's down.
    GameObject* hidden = GameObject::Create("hidden", &root->transform().Find("a")->gameObject().transform());
    hidden->SetActive(false);
    hidden->transform().setLocalPosition({1, 2, 3});
    hidden->transform().setLocalScale({2, 2, 2});

    const std::string text = Blueprints::Write(*root);
    Blueprint* bp = Blueprints::Register("Tests/RoundTrip/Panel", text, "Panel.yaml");
    ASSERT_NE(bp, nullptr) << text;
    GameObject* copy = Instantiate(bp);
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_NE(dynamic_cast<RectTransform*>(&copy->transform()), nullptr);
    ASSERT_EQ(copy->transform().childCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(copy->transform().GetChild(i)->gameObject().name(), names[i]);
    // The path lookup finds an inactive object too; a null here means that the object was lost in
    // the file.
    Transform* h = copy->transform().Find("a/hidden");
    ASSERT_NE(h, nullptr);
    // Reads the object's own flag. Its parents are active, so the false can come only from the
    // file.
    EXPECT_FALSE(h->gameObject().activeSelf());
    EXPECT_EQ(dynamic_cast<RectTransform*>(h), nullptr);
    EXPECT_EQ(h->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(h->localScale(), (Vector3{2, 2, 2}));
}
