/*
 * Keeps the table of component types and enum names, and converts blueprint data nodes to and from
 * the values that components hold. Definers are only queued when registered; a lookup first calls
 * Ensure, which runs the queue and then, if anything was marked dirty, rebuilds the flattened
 * property list of each type from its bases. The Read functions return false through the load
 * context's Fail on bad input, and ReadEnum, WriteEnum and ReadReference go back to the type table
 * for names. All of this shares one Registry, reached through Reg().
 */
#include "engine/ComponentTypes.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/Component.h"

// The engine's own registrations, one per source file that defines types; calling them keeps them linked.
int skarnwell_types_Component();
int skarnwell_types_Transform();
int skarnwell_types_RectTransform();
int skarnwell_types_Canvas();
int skarnwell_types_CanvasGroup();
int skarnwell_types_GraphicRaycaster();
int skarnwell_types_Graphic();
int skarnwell_types_Image();
int skarnwell_types_Text();
int skarnwell_types_Widgets();
int skarnwell_types_Renderer();
int skarnwell_types_MeshRenderer();
int skarnwell_types_TrailRenderer();
int skarnwell_types_LineRenderer();
int skarnwell_types_SpriteRenderer();
int skarnwell_types_ParticleSystemRenderer();
int skarnwell_types_SkinnedMeshRenderer();
int skarnwell_types_MeshFilter();
int skarnwell_types_Projector();
int skarnwell_types_Light();
int skarnwell_types_Camera();
int skarnwell_types_AudioSource();
int skarnwell_types_Collider();
int skarnwell_types_BoxCollider();
int skarnwell_types_SphereCollider();
int skarnwell_types_CapsuleCollider();
int skarnwell_types_Rigidbody();
int skarnwell_types_NavMeshAgent();
int skarnwell_types_Animation();
int skarnwell_types_Animator();
int skarnwell_types_ParticleSystem();

namespace engine {

namespace {
// The deque owns the types. Adding at its end leaves existing elements where they are, so the raw
// pointers in byName and byType stay valid as more types arrive; a vector would break them on
// growth.
struct Registry {
    std::deque<ComponentType> types;
    // The transparent comparator lets Find look up a string_view without building a std::string.
    std::map<std::string, ComponentType*, std::less<>> byName;
    std::map<std::type_index, ComponentType*> byType;
    std::map<std::type_index, std::vector<std::pair<std::string, int>>> enums;
    // Definers waiting for the next Ensure.
    std::vector<void (*)()> pending;
    // Set when a type is created or altered, and cleared by Ensure when it starts the rebuild of
    // properties and lineage.
    bool dirty = false;
};
// A function-local static is built on first use, so a registration made while another source
// file's statics are being initialised finds it ready.
Registry& Reg() {
    static Registry r;
    return r;
}

// A new registration function needs both a declaration above and an entry in this array. The sum
// has no meaning of its own; it gives the static in Ensure a value to hold, so the calls happen
// once.
int LinkEngineTypes() {
    int (*const anchors[])() = {
        &skarnwell_types_Component,
        &skarnwell_types_Transform,
        &skarnwell_types_RectTransform,
        &skarnwell_types_Canvas,
        &skarnwell_types_CanvasGroup,
        &skarnwell_types_GraphicRaycaster,
        &skarnwell_types_Graphic,
        &skarnwell_types_Image,
        &skarnwell_types_Text,
        &skarnwell_types_Widgets,
        &skarnwell_types_Renderer,
        &skarnwell_types_MeshRenderer,
        &skarnwell_types_TrailRenderer,
        &skarnwell_types_LineRenderer,
        &skarnwell_types_SpriteRenderer,
        &skarnwell_types_ParticleSystemRenderer,
        &skarnwell_types_SkinnedMeshRenderer,
        &skarnwell_types_MeshFilter,
        &skarnwell_types_Projector,
        &skarnwell_types_Light,
        &skarnwell_types_Camera,
        &skarnwell_types_AudioSource,
        &skarnwell_types_Collider,
        &skarnwell_types_BoxCollider,
        &skarnwell_types_SphereCollider,
        &skarnwell_types_CapsuleCollider,
        &skarnwell_types_Rigidbody,
        &skarnwell_types_NavMeshAgent,
        &skarnwell_types_Animation,
        &skarnwell_types_Animator,
        &skarnwell_types_ParticleSystem,
    };
    int n = 0;
    for (auto* anchor : anchors) n += anchor();
    return n;
}

// Rebuilds one type's property list and lineage, its base first. Example: the base offers a and b,
// and the type hides a and owns b and c. The inherited list starts as [b], the own b then replaces
// it in place, and c is appended, giving [b, c] with both pointing at the type's own entries.
void ResolveOne(ComponentType& t, std::map<ComponentType*, bool>& done) {
    if (done[&t]) return;
    // Marked before the recursion, so a base shared by several types is resolved once and a
    // circular chain of bases ends instead of recursing forever.
    done[&t] = true;
    t.properties.clear();
    // Lineage runs from the type itself to its most distant base, nearest first.
    t.lineage = {t.type};
    if (t.base) {
        // A base that is not registered contributes nothing: the type is then resolved from its
        // own properties alone.
        auto it = Reg().byType.find(*t.base);
        if (it != Reg().byType.end()) {
            ResolveOne(*it->second, done);
            for (auto* p : it->second->properties)
                if (std::find(t.hidden.begin(), t.hidden.end(), p->name) == t.hidden.end())
                    t.properties.push_back(p);
            t.lineage.insert(t.lineage.end(), it->second->lineage.begin(), it->second->lineage.end());
        }
    }
    // The list stores the addresses of the elements in own, not copies, so a change to own must be
    // followed by Changed() to have these pointers rebuilt.
    for (auto& p : t.own) {
        auto same = std::find_if(t.properties.begin(), t.properties.end(),
                                 [&](const PropertyInfo* q) { return q->name == p.name; });
        if (same != t.properties.end())
            *same = &p;  // an override keeps the base's place
        else
            t.properties.push_back(&p);
    }
}

// Brings the registry up to date before a lookup: link the engine's types, run queued definers,
// then resolve. The order matters, since definers create the types that the last step resolves.
void Ensure() {
    static const int linked = LinkEngineTypes();
    (void)linked;
    Registry& r = Reg();
    // The batch is moved out before it runs, so a definer that queues another one does not disturb
    // the loop over it. The outer loop then picks up the newcomer.
    while (!r.pending.empty()) {
        auto run = std::move(r.pending);
        // A moved-from vector has an unspecified state; clearing it makes it surely empty.
        r.pending.clear();
        for (auto* f : run) f();
    }
    // One changed type causes a rebuild of all, because derived types hold properties taken from
    // their bases.
    if (!r.dirty) return;
    r.dirty = false;
    std::map<ComponentType*, bool> done;
    for (auto& t : r.types) ResolveOne(t, done);
}
}  // namespace

// Runs nothing yet. The constant result lets a call serve as the initialiser of a variable.
bool ComponentTypes::AddDefiner(void (*define)()) {
    Reg().pending.push_back(define);
    return true;
}

// Returns the entry for the caller to fill in. A name that is already known keeps its address, so
// pointers handed out earlier by Find or Of now show the new definition.
ComponentType& ComponentTypes::NewType(std::string name, std::type_index type) {
    Registry& r = Reg();
    r.dirty = true;
    if (auto it = r.byName.find(name); it != r.byName.end()) {
        // A second definition replaces the first.
        ComponentType& t = *it->second;
        // Must come before the reset below, which wipes t.type. Otherwise the old type index would
        // still lead to this entry when the new definition uses a different type.
        r.byType.erase(t.type);
        t = ComponentType{};
        t.name = std::move(name);
        t.type = type;
        r.byType[type] = &t;
        return t;
    }
    ComponentType& t = r.types.emplace_back();
    // Copied rather than moved, because the name is still needed as the map key two steps later.
    t.name = name;
    t.type = type;
    r.byName[std::move(name)] = &t;
    r.byType[type] = &t;
    return t;
}

// A second call for the same type replaces its list. Order matters where two names share a value:
// WriteEnum writes the first.
void ComponentTypes::AddEnum(std::type_index type, std::vector<std::pair<std::string, int>> names) {
    Reg().enums[type] = std::move(names);
}

// For code that edits a type after NewType returned it. The rebuild itself waits for the next
// lookup.
void ComponentTypes::Changed() {
    Reg().dirty = true;
}

// Gives null for an unknown name. The pointer stays valid afterwards, since types are never
// removed from the registry.
const ComponentType* ComponentTypes::Find(std::string_view name) {
    Ensure();
    auto it = Reg().byName.find(name);
    return it == Reg().byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentTypes::Of(std::type_index type) {
    Ensure();
    auto it = Reg().byType.find(type);
    return it == Reg().byType.end() ? nullptr : it->second;
}

// Sorted by name, because the map is walked in key order.
std::vector<const ComponentType*> ComponentTypes::All() {
    Ensure();
    std::vector<const ComponentType*> out;
    for (auto& [name, t] : Reg().byName) out.push_back(t);
    return out;
}

// Null means no names were registered for the type, which ReadEnum and WriteEnum both handle by
// falling back to numbers.
const std::vector<std::pair<std::string, int>>* ComponentTypes::EnumNames(std::type_index type) {
    Ensure();
    auto it = Reg().enums.find(type);
    return it == Reg().enums.end() ? nullptr : &it->second;
}

namespace blueprint_detail {

namespace {
// Shared guard for the readers: a list or other non-scalar node is reported here, so they can use
// n.text afterwards.
bool Scalar(const DataNode& n, LoadContext& c, const char* what) {
    if (n.kind == DataNode::Kind::Scalar) return true;
    return c.Fail(n, std::string("expected ") + what);
}
std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}
}  // namespace

// Only these four spellings count; "TRUE" or "1" is an error. On failure out keeps its former
// value.
bool ReadBool(const DataNode& n, bool& out, LoadContext& c) {
    if (!Scalar(n, c, "true or false")) return false;
    if (n.text == "true" || n.text == "True") {
        out = true;
        return true;
    }
    if (n.text == "false" || n.text == "False") {
        out = false;
        return true;
    }
    return c.Fail(n, "expected true or false, not " + Quoted(n.text));
}

// from_chars skips no blanks and accepts no plus sign, so " 5" and "+5" are both errors, as is an
// empty text.
bool ReadInt(const DataNode& n, int& out, LoadContext& c) {
    if (!Scalar(n, c, "an integer")) return false;
    const char* b = n.text.data();
    const char* e = b + n.text.size();
    auto [p, ec] = std::from_chars(b, e, out);
    // The check on p rejects leftovers: "12px" parses as 12 but stops at "p". In that case out
    // already holds 12, so callers must go by the result and not by out. A number too large for
    // int is caught through ec.
    if (ec != std::errc() || p != e) return c.Fail(n, "expected an integer, not " + Quoted(n.text));
    return true;
}

// A count of 1 expects a plain scalar; any other count expects a list of exactly that length. A
// bad item stops the read after the earlier items have been stored, so out may be partly filled on
// failure.
bool ReadFloats(const DataNode& n, float* out, int count, LoadContext& c) {
    auto one = [&](const DataNode& v, float& f) {
        if (!Scalar(v, c, "a number")) return false;
        const char* b = v.text.data();
        const char* e = b + v.text.size();
        auto [p, ec] = std::from_chars(b, e, f);
        // from_chars accepts "inf" and "nan", so those are turned away here.
        if (ec != std::errc() || p != e || !std::isfinite(f))
            return c.Fail(v, "expected a number, not " + Quoted(v.text));
        return true;
    };
    if (count == 1) return one(n, out[0]);
    if (n.kind != DataNode::Kind::List || static_cast<int>(n.items.size()) != count)
        return c.Fail(n, "expected a list of " + std::to_string(count) + " numbers");
    for (int i = 0; i < count; ++i)
        if (!one(n.items[static_cast<std::size_t>(i)], out[i])) return false;
    return true;
}

bool ReadString(const DataNode& n, std::string& out, LoadContext& c) {
    if (!Scalar(n, c, "a text")) return false;
    out = n.text;
    return true;
}

// Tries the registered names first and then a plain integer. The integer is not compared with the
// named values, which is what lets combined flags through.
bool ReadEnum(const DataNode& n, std::type_index type, int& out, LoadContext& c) {
    if (!Scalar(n, c, "a name")) return false;
    const auto* names = ComponentTypes::EnumNames(type);
    if (names)
        for (auto& [name, v] : *names)
            if (name == n.text) {
                out = v;
                return true;
            }
    // Flag sets without a name of their own are written as numbers.
    const char* b = n.text.data();
    const char* e = b + n.text.size();
    if (auto [p, ec] = std::from_chars(b, e, out); ec == std::errc() && p == e) return true;
    // Collects the valid names for the message; the list stays empty when the type has none
    // registered.
    std::string known;
    if (names)
        for (auto& [name, v] : *names) known += (known.empty() ? "" : ", ") + name;
    return c.Fail(n, "unknown value " + Quoted(n.text) + " (one of: " + known + ")");
}

// Mirrors ReadFloats: one value becomes a scalar, more become a list.
DataNode WriteFloats(const float* v, int count) {
    auto one = [](float f) {
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // float, such as 0.1 for 0.1f. That always fits in 32 characters.
        char buf[32];
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, f);
        (void)ec;
        return DataNode::Scalar(std::string(buf, p));
    };
    if (count == 1) return one(v[0]);
    DataNode n = DataNode::List();
    for (int i = 0; i < count; ++i) n.items.push_back(one(v[i]));
    return n;
}

// A value without a name, for instance two flags combined to 3, is written as "3", which ReadEnum
// takes back as a number.
DataNode WriteEnum(std::type_index type, int value) {
    if (const auto* names = ComponentTypes::EnumNames(type))
        for (auto& [name, v] : *names)
            if (v == value) return DataNode::Scalar(name);
    return DataNode::Scalar(std::to_string(value));
}

// Resolves a path to an object index and then checks that the object has the wanted component.
// Passing typeid(void) as the component accepts any object. The index is already set when the
// component check fails, so only a true result makes it usable.
bool ReadReference(const DataNode& n, std::type_index component, const char* what, int& index,
                   LoadContext& c) {
    if (!Scalar(n, c, "the path of an object")) return false;
    index = c.FindObject(n.text);
    if (index < 0) return c.Fail(n, "no object at the path " + Quoted(n.text));
    if (component == std::type_index(typeid(void)) || c.ObjectHas(index, component)) return true;
    // The registered type name is preferred for the message; what is used only when the type is
    // unknown to the registry.
    const ComponentType* t = ComponentTypes::Of(component);
    return c.Fail(n, "the object at " + Quoted(n.text) + " has no " + (t ? t->name : std::string(what)));
}

// A target for which the context has no path does not stop the write: it leaves a warning and an
// empty node.
DataNode WriteReference(const GameObject* target, WriteContext& c) {
    auto path = c.PathOf(target);
    if (!path) {
        c.Warn("a reference to \"" + target->name() + "\", outside the tree, is written as none");
        return DataNode();
    }
    return DataNode::Scalar(*path, true);
}

std::string AssetPathOf(const Object* asset) {
    return Resources::PathOf(asset);
}

}  // namespace blueprint_detail

}  // namespace engine
