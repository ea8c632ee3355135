// Component types by name, each with the properties a blueprint or scene file may set. A type lists its
// properties once, in its own .cpp:
//
//   ENGINE_COMPONENT_TYPES(AudioSource) {
//       engine::ComponentTypes::Define<engine::AudioSource>("AudioSource")
//           .Prop("volume", &engine::AudioSource::volume, &engine::AudioSource::setVolume)
//           .Field("label", &engine::AudioSource::label);
//   }
//
// The macro goes at global scope. It also defines `int skarnwell_types_<id>()`, which a library's list of
// its types calls so that the linker keeps every registration of a static library.
#pragma once

#include <charconv>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {

struct DataKey;

// A value of a file: a scalar, a list or a map (keys in file order), with the line it starts on.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };
    Kind kind = Kind::Null;
    std::string text;  // scalars
    bool quoted = false;
    std::vector<DataNode> items;  // lists
    std::vector<DataKey> keys;    // maps
    int line = 0;

    // Defined after DataKey, which a node's copies and destruction need complete.
    static DataNode Scalar(std::string t, bool quote = false);
    static DataNode List();
    static DataNode Map();
    bool IsNull() const { return kind == Kind::Null; }
    const DataNode* Find(std::string_view key) const;
    DataNode& Add(std::string key, DataNode value);
    bool operator==(const DataNode& o) const;
};

// One entry of a map node. A struct of its own, not a std::pair, because a pair needs the node complete.
struct DataKey {
    std::string first;
    DataNode second;

    DataKey(std::string key, DataNode value) : first(std::move(key)), second(std::move(value)) {}
    bool operator==(const DataKey& o) const { return first == o.first && second == o.second; }
};

inline DataNode DataNode::Scalar(std::string t, bool quote) {
    DataNode n;
    n.kind = Kind::Scalar;
    n.text = std::move(t);
    n.quoted = quote;
    return n;
}
inline DataNode DataNode::List() {
    DataNode n;
    n.kind = Kind::List;
    return n;
}
inline DataNode DataNode::Map() {
    DataNode n;
    n.kind = Kind::Map;
    return n;
}
inline const DataNode* DataNode::Find(std::string_view key) const {
    for (const auto& [k, v] : keys)
        if (k == key) return &v;
    return nullptr;
}
inline DataNode& DataNode::Add(std::string key, DataNode value) {
    keys.emplace_back(std::move(key), std::move(value));
    return keys.back().second;
}
inline bool DataNode::operator==(const DataNode& o) const {
    return kind == o.kind && text == o.text && items == o.items && keys == o.keys;
}

enum class ValueKind {
    Bool,
    Int,
    Float,
    String,
    Enum,
    Vector2,
    Vector3,
    Vector4,
    Color,
    Quaternion,
    Rect,
    Bounds,
    List,
    Reference,  // another object of the same file, or a component on it, by path
    Asset       // a resource by its path
};

// What a property reader needs from the file being loaded.
class LoadContext {
  public:
    virtual ~LoadContext() = default;
    // Reports a bad value at the node's line; always false, so readers can `return ctx.Fail(...)`.
    virtual bool Fail(const DataNode& at, const std::string& message) = 0;
    // The index of the object at a path of the file ("." is the blueprint's root), or -1.
    virtual int FindObject(const std::string& path) const = 0;
    // Whether the object at `index` has a component that is a `type` (registered types only).
    virtual bool ObjectHas(int index, std::type_index type) const = 0;
};

// The objects of one instance being built, in the order of the file.
class InstanceContext {
  public:
    std::vector<GameObject*> objects;
};

class WriteContext {
  public:
    virtual ~WriteContext() = default;
    // The path of an object of the tree being written; empty when it is outside the tree.
    virtual std::optional<std::string> PathOf(const GameObject* g) const = 0;
    virtual void Warn(const std::string& message) = 0;
};

using Applier = std::function<void(Component&, InstanceContext&)>;

struct PropertyInfo {
    std::string name;
    ValueKind kind = ValueKind::Int;
    ValueKind element = ValueKind::Int;        // lists: the kind of their items
    std::type_index valueType = typeid(void);  // enums, references and assets: the C++ type named
    bool deferred = false;  // references are bound once the whole tree exists, before Awake
    std::function<bool(const DataNode&, LoadContext&, Applier& out)> load;
    std::function<DataNode(const Component&, WriteContext&)> write;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::optional<std::type_index> base;
    std::function<Component*(GameObject&)> add;  // empty for abstract types and transforms
    bool isTransform = false;
    std::function<Component&(GameObject&)> useTransform;  // transforms: gives a fresh object this one
    std::vector<PropertyInfo> own;
    std::vector<std::string> hidden;  // inherited properties this type does not show

    // Filled from the chain of bases when the registry is first asked after a change.
    std::vector<const PropertyInfo*> properties;
    std::vector<std::type_index> lineage;
    bool IsA(std::type_index t) const {
        for (auto& l : lineage)
            if (l == t) return true;
        return false;
    }
    const PropertyInfo* Find(std::string_view prop) const {
        for (auto* p : properties)
            if (p->name == prop) return p;
        return nullptr;
    }
    int IndexOf(const PropertyInfo* p) const {
        for (std::size_t i = 0; i < properties.size(); ++i)
            if (properties[i] == p) return static_cast<int>(i);
        return -1;
    }
};

namespace blueprint_detail {
bool ReadBool(const DataNode& n, bool& out, LoadContext& c);
bool ReadInt(const DataNode& n, int& out, LoadContext& c);
bool ReadFloats(const DataNode& n, float* out, int count, LoadContext& c);
bool ReadString(const DataNode& n, std::string& out, LoadContext& c);
bool ReadEnum(const DataNode& n, std::type_index type, int& out, LoadContext& c);
DataNode WriteFloats(const float* v, int count);
DataNode WriteEnum(std::type_index type, int value);
bool ReadReference(const DataNode& n, std::type_index component, const char* what, int& index,
                   LoadContext& c);
DataNode WriteReference(const GameObject* target, WriteContext& c);
std::string AssetPathOf(const Object* asset);
}  // namespace blueprint_detail

// How a C++ value type reads from and writes to a file.
template <class T, class = void>
struct Codec;

template <>
struct Codec<bool> {
    using Stored = bool;
    static constexpr ValueKind kind = ValueKind::Bool;
    static constexpr bool deferred = false;
    static bool Read(const DataNode& n, Stored& s, LoadContext& c) {
        return blueprint_detail::ReadBool(n, s, c);
    }
    static bool Make(const Stored& s, InstanceContext&) { return s; }
    static DataNode Write(bool v, WriteContext&) { return DataNode::Scalar(v ? "true" : "false"); }
};

template <>
struct Codec<int> {
    using Stored = int;
    static constexpr ValueKind kind = ValueKind::Int;
    static constexpr bool deferred = false;
    static bool Read(const DataNode& n, Stored& s, LoadContext& c) {
        return blueprint_detail::ReadInt(n, s, c);
    }
    static int Make(const Stored& s, InstanceContext&) { return s; }
    static DataNode Write(int v, WriteContext&) { return DataNode::Scalar(std::to_string(v)); }
};

template <>
struct Codec<std::string> {
    using Stored = std::string;
    static constexpr ValueKind kind = ValueKind::String;
    static constexpr bool deferred = false;
    static bool Read(const DataNode& n, Stored& s, LoadContext& c) {
        return blueprint_detail::ReadString(n, s, c);
    }
    static std::string Make(const Stored& s, InstanceContext&) { return s; }
    static DataNode Write(const std::string& v, WriteContext&) { return DataNode::Scalar(v, true); }
};

// Values made of floats, written as one number or a flow list of numbers.
template <class T, int N, ValueKind K>
struct FloatsCodec {
    using Stored = T;
    static constexpr ValueKind kind = K;
    static constexpr bool deferred = false;
    static bool Read(const DataNode& n, Stored& s, LoadContext& c) {
        float v[N];
        if (!blueprint_detail::ReadFloats(n, v, N, c)) return false;
        s = FromFloats(v);
        return true;
    }
    static T Make(const Stored& s, InstanceContext&) { return s; }
    static DataNode Write(const T& value, WriteContext&) {
        float v[N];
        ToFloats(value, v);
        return blueprint_detail::WriteFloats(v, N);
    }
    static T FromFloats(const float* v);
    static void ToFloats(const T& t, float* v);
};

template <>
inline float FloatsCodec<float, 1, ValueKind::Float>::FromFloats(const float* v) {
    return v[0];
}
template <>
inline void FloatsCodec<float, 1, ValueKind::Float>::ToFloats(const float& t, float* v) {
    v[0] = t;
}
template <>
inline Vector2 FloatsCodec<Vector2, 2, ValueKind::Vector2>::FromFloats(const float* v) {
    return {v[0], v[1]};
}
template <>
inline void FloatsCodec<Vector2, 2, ValueKind::Vector2>::ToFloats(const Vector2& t, float* v) {
    v[0] = t.x, v[1] = t.y;
}
template <>
inline Vector3 FloatsCodec<Vector3, 3, ValueKind::Vector3>::FromFloats(const float* v) {
    return {v[0], v[1], v[2]};
}
template <>
inline void FloatsCodec<Vector3, 3, ValueKind::Vector3>::ToFloats(const Vector3& t, float* v) {
    v[0] = t.x, v[1] = t.y, v[2] = t.z;
}
template <>
inline Vector4 FloatsCodec<Vector4, 4, ValueKind::Vector4>::FromFloats(const float* v) {
    return {v[0], v[1], v[2], v[3]};
}
template <>
inline void FloatsCodec<Vector4, 4, ValueKind::Vector4>::ToFloats(const Vector4& t, float* v) {
    v[0] = t.x, v[1] = t.y, v[2] = t.z, v[3] = t.w;
}
template <>
inline Color FloatsCodec<Color, 4, ValueKind::Color>::FromFloats(const float* v) {
    return {v[0], v[1], v[2], v[3]};
}
template <>
inline void FloatsCodec<Color, 4, ValueKind::Color>::ToFloats(const Color& t, float* v) {
    v[0] = t.r, v[1] = t.g, v[2] = t.b, v[3] = t.a;
}
// Quaternions are written as x, y, z, w so that they come back exactly.
template <>
inline Quaternion FloatsCodec<Quaternion, 4, ValueKind::Quaternion>::FromFloats(const float* v) {
    return {v[0], v[1], v[2], v[3]};
}
template <>
inline void FloatsCodec<Quaternion, 4, ValueKind::Quaternion>::ToFloats(const Quaternion& t, float* v) {
    v[0] = t.x, v[1] = t.y, v[2] = t.z, v[3] = t.w;
}
template <>
inline Rect FloatsCodec<Rect, 4, ValueKind::Rect>::FromFloats(const float* v) {
    return {v[0], v[1], v[2], v[3]};
}
template <>
inline void FloatsCodec<Rect, 4, ValueKind::Rect>::ToFloats(const Rect& t, float* v) {
    v[0] = t.x, v[1] = t.y, v[2] = t.width, v[3] = t.height;
}
// Bounds: centre then extents.
template <>
inline Bounds FloatsCodec<Bounds, 6, ValueKind::Bounds>::FromFloats(const float* v) {
    Bounds b;
    b.center = {v[0], v[1], v[2]};
    b.extents = {v[3], v[4], v[5]};
    return b;
}
template <>
inline void FloatsCodec<Bounds, 6, ValueKind::Bounds>::ToFloats(const Bounds& t, float* v) {
    v[0] = t.center.x, v[1] = t.center.y, v[2] = t.center.z;
    v[3] = t.extents.x, v[4] = t.extents.y, v[5] = t.extents.z;
}

template <>
struct Codec<float> : FloatsCodec<float, 1, ValueKind::Float> {};
template <>
struct Codec<Vector2> : FloatsCodec<Vector2, 2, ValueKind::Vector2> {};
template <>
struct Codec<Vector3> : FloatsCodec<Vector3, 3, ValueKind::Vector3> {};
template <>
struct Codec<Vector4> : FloatsCodec<Vector4, 4, ValueKind::Vector4> {};
template <>
struct Codec<Color> : FloatsCodec<Color, 4, ValueKind::Color> {};
template <>
struct Codec<Quaternion> : FloatsCodec<Quaternion, 4, ValueKind::Quaternion> {};
template <>
struct Codec<Rect> : FloatsCodec<Rect, 4, ValueKind::Rect> {};
template <>
struct Codec<Bounds> : FloatsCodec<Bounds, 6, ValueKind::Bounds> {};

// Enums by the names given to ComponentTypes::DefineEnum.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using Stored = E;
    static constexpr ValueKind kind = ValueKind::Enum;
    static constexpr bool deferred = false;
    static bool Read(const DataNode& n, Stored& s, LoadContext& c) {
        int v = 0;
        if (!blueprint_detail::ReadEnum(n, typeid(E), v, c)) return false;
        s = static_cast<E>(v);
        return true;
    }
    static E Make(const Stored& s, InstanceContext&) { return s; }
    static DataNode Write(E v, WriteContext&) {
        return blueprint_detail::WriteEnum(typeid(E), static_cast<int>(v));
    }
};

template <class T>
inline constexpr bool kIsSceneObject = std::is_base_of_v<Component, T> || std::is_same_v<GameObject, T>;

// A pointer (raw or Ref) to an object of the file or a component on it; to anything else, an asset.
template <class T>
struct PointerCodec {
    static constexpr bool reference = kIsSceneObject<T>;
    struct Stored {
        int index = -1;    // references
        std::string path;  // assets
    };
    static constexpr ValueKind kind = reference ? ValueKind::Reference : ValueKind::Asset;
    static constexpr bool deferred = reference;
    static bool Read(const DataNode& n, Stored& s, LoadContext& c) {
        if (n.IsNull()) return true;
        if constexpr (reference) {
            std::type_index want = std::is_same_v<T, GameObject> ? std::type_index(typeid(void)) : typeid(T);
            return blueprint_detail::ReadReference(n, want, typeid(T).name(), s.index, c);
        } else {
            return blueprint_detail::ReadString(n, s.path, c);
        }
    }
    static T* Make(const Stored& s, InstanceContext& ctx) {
        if constexpr (reference) {
            if (s.index < 0) return nullptr;
            GameObject* g = ctx.objects[static_cast<std::size_t>(s.index)];
            if constexpr (std::is_same_v<T, GameObject>)
                return g;
            else
                return g->GetComponent<T>();
        } else {
            return s.path.empty() ? nullptr : Resources::Load<T>(s.path);
        }
    }
    static DataNode Write(const T* v, WriteContext& c) {
        if (!v) return DataNode();
        if constexpr (reference) {
            if constexpr (std::is_same_v<T, GameObject>)
                return blueprint_detail::WriteReference(v, c);
            else
                return blueprint_detail::WriteReference(&v->gameObject(), c);
        } else {
            std::string path = blueprint_detail::AssetPathOf(v);
            if (path.empty()) {
                c.Warn("the asset \"" + v->name() + "\" is not a registered resource; written as none");
                return DataNode();
            }
            return DataNode::Scalar(path, true);
        }
    }
};

template <class T>
struct Codec<T*> : PointerCodec<T> {};
template <class T>
struct Codec<Ref<T>> : PointerCodec<T> {
    static DataNode Write(const Ref<T>& v, WriteContext& c) { return PointerCodec<T>::Write(v.get(), c); }
};

template <class E>
struct Codec<std::vector<E>> {
    using Item = Codec<E>;
    using Stored = std::vector<typename Item::Stored>;
    static constexpr ValueKind kind = ValueKind::List;
    static constexpr bool deferred = Item::deferred;
    static bool Read(const DataNode& n, Stored& s, LoadContext& c) {
        if (n.IsNull()) return true;
        if (n.kind != DataNode::Kind::List) return c.Fail(n, "expected a list");
        for (const DataNode& i : n.items) {
            typename Item::Stored v{};
            if (!Item::Read(i, v, c)) return false;
            s.push_back(std::move(v));
        }
        return true;
    }
    static std::vector<E> Make(const Stored& s, InstanceContext& ctx) {
        std::vector<E> out;
        out.reserve(s.size());
        for (const auto& v : s) out.push_back(E(Item::Make(v, ctx)));
        return out;
    }
    static DataNode Write(const std::vector<E>& v, WriteContext& c) {
        DataNode n = DataNode::List();
        for (const auto& i : v) n.items.push_back(Item::Write(i, c));
        return n;
    }
};

template <class T>
class TypeBuilder;

class ComponentTypes {
  public:
    template <class T>
    static TypeBuilder<T> Define(std::string name);
    template <class E>
    static void DefineEnum(std::initializer_list<std::pair<const char*, E>> names) {
        std::vector<std::pair<std::string, int>> table;
        for (auto& [n, v] : names) table.emplace_back(n, static_cast<int>(v));
        AddEnum(typeid(E), std::move(table));
    }

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Of(std::type_index type);
    static const ComponentType* Of(const Component& c) { return Of(typeid(c)); }
    // Every registered type, in name order.
    static std::vector<const ComponentType*> All();
    // Null for an enum that has no names.
    static const std::vector<std::pair<std::string, int>>* EnumNames(std::type_index type);

    // For ENGINE_COMPONENT_TYPES: a definition runs when the registry is first asked.
    static bool AddDefiner(void (*define)());

  private:
    template <class T>
    friend class TypeBuilder;
    static ComponentType& NewType(std::string name, std::type_index type);
    static void AddEnum(std::type_index type, std::vector<std::pair<std::string, int>> names);
    static void Changed();
};

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(ComponentType& t) : t_(t) {}

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        t_.base = std::type_index(typeid(B));
        return *this;
    }
    // A type files name only as a base (of references or of other types); it cannot be added.
    TypeBuilder& Abstract() {
        t_.add = nullptr;
        return *this;
    }
    // An inherited property this type does not show (another property covers it).
    TypeBuilder& Hide(std::string name) {
        t_.hidden.push_back(std::move(name));
        return *this;
    }
    // A public data member.
    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        return Prop(
            std::move(name), [member](const T& t) -> const M& { return t.*member; },
            [member](T& t, M v) { t.*member = std::move(v); });
    }
    // A getter and a setter: member functions or callables taking the component.
    template <class G, class S>
    TypeBuilder& Prop(std::string name, G get, S set) {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        using C = Codec<V>;
        PropertyInfo p;
        p.name = std::move(name);
        p.kind = C::kind;
        p.deferred = C::deferred;
        if constexpr (C::kind == ValueKind::List) {
            p.element = C::Item::kind;
            p.valueType = ValueTypeOf<typename V::value_type>();
        } else {
            p.element = C::kind;
            p.valueType = ValueTypeOf<V>();
        }
        p.load = [set](const DataNode& n, LoadContext& ctx, Applier& out) {
            typename C::Stored s{};
            if (!C::Read(n, s, ctx)) return false;
            out = [set, s = std::move(s)](Component& c, InstanceContext& ic) {
                std::invoke(set, static_cast<T&>(c), C::Make(s, ic));
            };
            return true;
        };
        p.write = [get](const Component& c, WriteContext& ctx) {
            return C::Write(std::invoke(get, static_cast<const T&>(c)), ctx);
        };
        t_.own.push_back(std::move(p));
        ComponentTypes::Changed();
        return *this;
    }

  private:
    template <class V>
    struct Pointee {
        using type = V;
    };
    template <class P>
    struct Pointee<P*> {
        using type = std::remove_cv_t<P>;
    };
    template <class P>
    struct Pointee<Ref<P>> {
        using type = P;
    };
    template <class V>
    static std::type_index ValueTypeOf() {
        return typeid(typename Pointee<V>::type);
    }
    ComponentType& t_;
};

template <class T>
TypeBuilder<T> ComponentTypes::Define(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "component types derive from engine::Component");
    ComponentType& t = NewType(std::move(name), typeid(T));
    if constexpr (std::is_base_of_v<Transform, T>) {
        t.isTransform = true;
        t.useTransform = [](GameObject& g) -> Component& { return g.UseTransform<T>(); };
    } else if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T> &&
                         !std::is_same_v<T, Component>) {
        t.add = [](GameObject& g) -> Component* { return g.AddComponent<T>(); };
    }
    return TypeBuilder<T>(t);
}

}  // namespace engine

#define ENGINE_COMPONENT_TYPES(id)                                    \
    static void skarnwell_define_##id();                              \
    [[maybe_unused]] static const bool skarnwell_defined_##id =       \
        ::engine::ComponentTypes::AddDefiner(&skarnwell_define_##id); \
    int skarnwell_types_##id() {                                      \
        return skarnwell_defined_##id ? 1 : 0;                        \
    }                                                                 \
    static void skarnwell_define_##id()
