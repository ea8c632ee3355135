// Clip, animator controller, texture and material files (see Blueprints.h for their form).
#include <set>

#include "detail/DataText.h"
#include "engine/Blueprints.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {

// These names are the spellings used in animator files. Name turns them into values when reading
// and NameOf turns values back into them when writing, so changing a string here changes what both
// directions accept and produce. A new enumerator needs its own row in the table.
const std::pair<const char*, AnimatorControllerParameterType> kParameterTypes[] = {
    {"Float", AnimatorControllerParameterType::Float},
    {"Int", AnimatorControllerParameterType::Int},
    {"Bool", AnimatorControllerParameterType::Bool},
    {"Trigger", AnimatorControllerParameterType::Trigger}};
const std::pair<const char*, AnimatorConditionMode> kConditionModes[] = {
    {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
    {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
    {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};

// Scans the table for the first row with this value. A value without a row comes out as "?", which
// Name would reject as unknown when the written file is read again.
template <class E, std::size_t N>
const char* NameOf(const std::pair<const char*, E> (&table)[N], E v) {
    for (auto& [n, e] : table)
        if (e == v) return n;
    return "?";
}

// Reads one file's document, reporting each fault with its line.
class AssetReader : public LoadContext {
  public:
    // The file name is used only as the prefix of error messages; the text itself is handed to
    // Body.
    explicit AssetReader(std::string file) : file_(std::move(file)) {}

    // Logs "file:line: message" and counts the fault, but does not stop the reading, so one pass
    // can report several faults. The constant false lets a reader end with "return Fail(...)". The
    // parsers look at errors() at the end and drop their result if it is above 0.
    bool Fail(const DataNode& at, const std::string& message) override {
        ++errors_;
        Debug::LogError(file_ + ":" + std::to_string(at.line) + ": " + message);
        return false;
    }
    // These files describe no scene objects, so both lookups answer that there is none.
    int FindObject(const std::string&) const override { return -1; }
    bool ObjectHas(int, std::type_index) const override { return false; }
    int errors() const { return errors_; }

    // The map under the document's one top key, or null (reported).
    const DataNode* Body(std::string_view text, const char* key) {
        int line = 0;
        std::string error;
        // The tree is parsed into the member doc_, not a local, because Body returns a pointer
        // into it and the parsers keep further node pointers for late error messages. Those
        // pointers hold as long as the reader lives and Body is not called again.
        if (!data_text::Parse(text, doc_, line, error)) {
            // A failed parse leaves no node to blame, so an empty one carries the parser's line
            // number into Fail.
            DataNode at;
            at.line = line;
            Fail(at, error);
            return nullptr;
        }
        // The order of the tests matters: front() may only be called once the size is known to be
        // 1. For the key "clip", a document with "clip" and "name" side by side fails, as does one
        // whose single key is "animator".
        if (doc_.kind != DataNode::Kind::Map || doc_.keys.size() != 1 || doc_.keys.front().first != key) {
            Fail(doc_, std::string("the file is a map with the one key \"") + key + "\"");
            return nullptr;
        }
        const DataNode& body = doc_.keys.front().second;
        if (body.kind != DataNode::Kind::Map) {
            Fail(body, std::string("\"") + key + "\" is a map");
            return nullptr;
        }
        return &body;
    }

    // Calls `read(key, value)` for each key; a key it does not take is reported.
    template <class F>
    void Keys(const DataNode& map, const char* what, F read) {
        // A node that is not a map is reported once and read is never called. Callers that go on
        // to use the item test its kind again, so that they don't add a second message about
        // missing fields.
        if (map.kind != DataNode::Kind::Map) {
            Fail(map, std::string(what) + " is a map");
            return;
        }
        // The result of read means "this key is known", not "its value is good". Bad values have
        // already reported themselves through Fail, which is why the callbacks end in ", true";
        // returning the reader's own result would add a false "unknown key" message.
        for (const auto& [k, v] : map.keys)
            if (!read(k, v)) Fail(v, "unknown key \"" + k + "\" of " + what);
    }
    // Calls `read(item)` for each item of a list (none for null).
    template <class F>
    void Items(const DataNode& list, const char* what, F read) {
        if (list.IsNull()) return;
        if (list.kind != DataNode::Kind::List) {
            Fail(list, std::string("\"") + what + "\" is a list");
            return;
        }
        // The items are passed by reference into doc_, so a callback may keep their addresses for
        // checks made later.
        for (const DataNode& i : list.items) read(i);
    }
    bool Float(const DataNode& n, float& out) { return blueprint_detail::ReadFloats(n, &out, 1, *this); }
    template <class E, std::size_t N>
    bool Name(const DataNode& n, const std::pair<const char*, E> (&table)[N], E& out) {
        // On success out receives the value of the matching row; on failure it keeps what it held.
        // The names passed on the way are gathered for the message: "Toggle" as a parameter type
        // gives "one of: Float, Int, Bool, Trigger". The comparison is exact, so "float" does not
        // match "Float".
        std::string s;
        if (!blueprint_detail::ReadString(n, s, *this)) return false;
        std::string known;
        for (auto& [name, v] : table) {
            if (s == name) {
                out = v;
                return true;
            }
            known += (known.empty() ? "" : ", ") + std::string(name);
        }
        return Fail(n, "unknown value \"" + s + "\" (one of: " + known + ")");
    }

  private:
    std::string file_;
    DataNode doc_;
    int errors_ = 0;
};

// This and the next two helpers build nodes for the writers. The Float member of AssetReader goes
// the other way and reads a node.
DataNode Float(float f) {
    return blueprint_detail::WriteFloats(&f, 1);
}
// Free text sets the second argument of Scalar; numbers, booleans and the names from the tables
// above are written without it.
DataNode Text(const std::string& s) {
    return DataNode::Scalar(s, true);
}
DataNode Bool(bool b) {
    return DataNode::Scalar(b ? "true" : "false");
}

}  // namespace

// Builds the clip while walking the keys in file order, but holds the events back: their times can
// only be checked against the length once the whole map is read, since "length" may stand after
// "events". Returns null if anything was reported.
std::shared_ptr<AnimationClip> Blueprints::ParseClip(std::string_view text, const std::string& file) {
    AssetReader r(file);
    const DataNode* body = r.Body(text, "clip");
    if (!body) return nullptr;
    auto clip = std::make_shared<AnimationClip>();
    std::vector<AnimationEvent> events;
    // Runs in step with events: entry i is the node that events[i] was read from, kept for the
    // line number in the late check.
    std::vector<const DataNode*> eventNodes;
    bool named = false;
    r.Keys(*body, "a clip", [&](const std::string& k, const DataNode& v) {
        if (k == "name") {
            std::string name;
            // named is set only after a successful read, so a name of the wrong kind also leads to
            // the "needs a name" message below.
            if (blueprint_detail::ReadString(v, name, r)) clip->setName(name), named = true;
        } else if (k == "length") {
            float f = 0;
            // A length of 0 is allowed, and an event at time 0 still fits in such a clip. The
            // frame rate below must be above 0.
            if (r.Float(v, f)) f < 0 ? (void)r.Fail(v, "a length is 0 or more") : clip->setLength(f);
        } else if (k == "frameRate") {
            float f = 0;
            if (r.Float(v, f)) f <= 0 ? (void)r.Fail(v, "a frame rate is above 0") : clip->setFrameRate(f);
        } else if (k == "wrapMode") {
            int w = 0;
            // ReadEnum finds the names through the type id and delivers a plain int, hence the
            // cast back to WrapMode.
            if (blueprint_detail::ReadEnum(v, typeid(WrapMode), w, r))
                clip->setWrapMode(static_cast<WrapMode>(w));
        } else if (k == "legacy") {
            bool b = true;
            if (blueprint_detail::ReadBool(v, b, r)) clip->setLegacy(b);
        } else if (k == "events") {
            r.Items(v, "events", [&](const DataNode& e) {
                AnimationEvent ev;
                bool hasFunction = false;
                r.Keys(e, "an event", [&](const std::string& ek, const DataNode& ev_) {
                    // The comma discards whether the value could be read and returns true, because
                    // the key itself is known.
                    if (ek == "time") return r.Float(ev_, ev.time), true;
                    if (ek == "function")
                        return hasFunction = blueprint_detail::ReadString(ev_, ev.functionName, r), true;
                    if (ek == "string") return blueprint_detail::ReadString(ev_, ev.stringParameter, r), true;
                    if (ek == "int") return blueprint_detail::ReadInt(ev_, ev.intParameter, r), true;
                    if (ek == "float") return r.Float(ev_, ev.floatParameter), true;
                    return false;
                });
                // An event that is not a map was already reported by Keys, so only real maps are
                // asked for their function. An empty function name counts as missing.
                if (e.kind == DataNode::Kind::Map && (!hasFunction || ev.functionName.empty()))
                    r.Fail(e, "an event needs a function");
                // Faulty events are added too. This keeps the two vectors the same length and lets
                // the time check cover them; the error count keeps them from reaching a returned
                // clip.
                events.push_back(std::move(ev));
                eventNodes.push_back(&e);
            });
        } else {
            return false;
        }
        return true;
    });
    // From here on the whole map has been read, so checks that depend on more than one key can
    // run.
    if (!named) r.Fail(*body, "a clip needs a name");
    // Both ends belong to the clip: with a length of 2, events at 0 and 2 pass and one at 2.5 is
    // reported. If the file gives no usable length, the length a new AnimationClip starts with is
    // the limit.
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i].time < 0 || events[i].time > clip->length())
            r.Fail(*eventNodes[i],
                   "the event \"" + events[i].functionName + "\" lies outside the clip's length");
    // The events are handed over only after this test, so a caller gets either a complete clip or
    // null.
    if (r.errors() > 0) return nullptr;
    clip->setEvents(std::move(events));
    return clip;
}

// Works in two passes. The first walks the keys and adds parameters and states to the controller
// at once, while transitions and speed parameters are set aside with their nodes. The second
// resolves the names they use, so the sections may come in any order in the file.
std::shared_ptr<RuntimeAnimatorController> Blueprints::ParseController(std::string_view text,
                                                                       const std::string& file) {
    AssetReader r(file);
    const DataNode* body = r.Body(text, "animator");
    if (!body) return nullptr;
    auto ctl = std::make_shared<RuntimeAnimatorController>();
    bool named = false;
    // Points into the reader's document, for the line of a late error; null means the file has no
    // "defaultState" key.
    const DataNode* defaultAt = nullptr;
    std::string defaultState;
    // Transitions and speed parameters are checked once every state and parameter is known.
    std::vector<std::pair<const DataNode*, AnimatorTransition>> transitions;
    // Pairs the node with the name read from it. Only names that could be read are stored, so a
    // bad value is not reported a second time as an unknown parameter.
    std::vector<std::pair<const DataNode*, std::string>> speedParameters;
    r.Keys(*body, "an animator", [&](const std::string& k, const DataNode& v) {
        if (k == "name") {
            std::string name;
            if (blueprint_detail::ReadString(v, name, r)) ctl->setName(name), named = true;
        } else if (k == "defaultState") {
            defaultAt = &v;
            blueprint_detail::ReadString(v, defaultState, r);
        } else if (k == "parameters") {
            r.Items(v, "parameters", [&](const DataNode& pn) {
                AnimatorControllerParameter p;
                // How the default is read depends on the type, and "type" may follow "default" in
                // the file. The node is therefore kept until the map is done: with default 3
                // followed by type Int, the 3 is read as an int.
                const DataNode* defaultValue = nullptr;
                r.Keys(pn, "a parameter", [&](const std::string& pk, const DataNode& pv) {
                    if (pk == "name") return blueprint_detail::ReadString(pv, p.name, r), true;
                    if (pk == "type") return r.Name(pv, kParameterTypes, p.type), true;
                    if (pk == "default") return defaultValue = &pv, true;
                    return false;
                });
                if (pn.kind != DataNode::Kind::Map) return;
                if (p.name.empty()) r.Fail(pn, "a parameter needs a name");
                // The check runs before AddParameter, so the new parameter is not compared with
                // itself.
                for (const auto& other : ctl->parameters())
                    if (other.name == p.name) r.Fail(pn, "the parameter \"" + p.name + "\" is named twice");
                if (defaultValue) switch (p.type) {
                        case AnimatorControllerParameterType::Float:
                            r.Float(*defaultValue, p.defaultFloat);
                            break;
                        case AnimatorControllerParameterType::Int:
                            blueprint_detail::ReadInt(*defaultValue, p.defaultInt, r);
                            break;
                        case AnimatorControllerParameterType::Bool:
                            blueprint_detail::ReadBool(*defaultValue, p.defaultBool, r);
                            break;
                        case AnimatorControllerParameterType::Trigger:
                            // A trigger carries no stored start value, and WriteController writes
                            // none for it.
                            r.Fail(*defaultValue, "a trigger has no default");
                            break;
                    }
                // A parameter with faults is still added, so that transitions naming it don't draw
                // further "unknown parameter" messages.
                ctl->AddParameter(std::move(p));
            });
        } else if (k == "states") {
            r.Items(v, "states", [&](const DataNode& sn) {
                AnimatorStateDesc s;
                r.Keys(sn, "a state", [&](const std::string& sk, const DataNode& sv) {
                    if (sk == "name") return blueprint_detail::ReadString(sv, s.name, r), true;
                    if (sk == "speed") return r.Float(sv, s.speed), true;
                    if (sk == "speedParameter") {
                        // Whether this is a float parameter is decided after the walk, as
                        // "parameters" may come later than "states".
                        if (blueprint_detail::ReadString(sv, s.speedParameter, r))
                            speedParameters.emplace_back(&sv, s.speedParameter);
                        return true;
                    }
                    if (sk == "tag") return blueprint_detail::ReadString(sv, s.tag, r), true;
                    if (sk == "clip") {
                        std::string path;
                        // A null clip is valid and gives a state without one. A value that is no
                        // string has reported itself, so the load is skipped in both cases.
                        if (sv.IsNull() || !blueprint_detail::ReadString(sv, path, r)) return true;
                        // Clips are looked up by resource path, not read from here. They have to
                        // be registered before the controller that uses them is parsed, or this
                        // reports a fault and the whole controller is refused.
                        s.clip = Resources::Load<AnimationClip>(path);
                        if (!s.clip) r.Fail(sv, "no clip is registered at \"" + path + "\"");
                        return true;
                    }
                    return false;
                });
                if (sn.kind != DataNode::Kind::Map) return;
                if (s.name.empty()) r.Fail(sn, "a state needs a name");
                // Must come before AddState, or the state would find itself and be reported as a
                // duplicate.
                if (ctl->FindState(s.name)) r.Fail(sn, "the state \"" + s.name + "\" is named twice");
                // AddState takes only name, clip and speed; the other two fields are set through
                // the returned reference straight away, before another state is added.
                AnimatorStateDesc& added = ctl->AddState(s.name, s.clip, s.speed);
                added.speedParameter = s.speedParameter;
                added.tag = s.tag;
            });
        } else if (k == "transitions") {
            r.Items(v, "transitions", [&](const DataNode& tn) {
                AnimatorTransition t;
                r.Keys(tn, "a transition", [&](const std::string& tk, const DataNode& tv) {
                    if (tk == "from") return blueprint_detail::ReadString(tv, t.from, r), true;
                    if (tk == "to") return blueprint_detail::ReadString(tv, t.to, r), true;
                    if (tk == "hasExitTime") return blueprint_detail::ReadBool(tv, t.hasExitTime, r), true;
                    if (tk == "exitTime") return r.Float(tv, t.exitTime), true;
                    if (tk == "duration") return r.Float(tv, t.duration), true;
                    if (tk == "hasFixedDuration")
                        return blueprint_detail::ReadBool(tv, t.hasFixedDuration, r), true;
                    if (tk == "canTransitionToSelf")
                        return blueprint_detail::ReadBool(tv, t.canTransitionToSelf, r), true;
                    if (tk == "conditions") {
                        r.Items(tv, "conditions", [&](const DataNode& cn) {
                            AnimatorCondition c;
                            r.Keys(cn, "a condition", [&](const std::string& ck, const DataNode& cv) {
                                if (ck == "mode") return r.Name(cv, kConditionModes, c.mode), true;
                                if (ck == "parameter")
                                    return blueprint_detail::ReadString(cv, c.parameter, r), true;
                                if (ck == "threshold") return r.Float(cv, c.threshold), true;
                                return false;
                            });
                            // A condition with faults is kept as well, which lets the second pass
                            // check its parameter and mode.
                            t.conditions.push_back(std::move(c));
                        });
                        return true;
                    }
                    return false;
                });
                // The node goes along with the transition, since the second pass reports unknown
                // states and parameters at the line of the transition. Anything but a map was
                // already reported and is left out.
                if (tn.kind == DataNode::Kind::Map) transitions.emplace_back(&tn, std::move(t));
            });
        } else {
            return false;
        }
        return true;
    });
    if (!named) r.Fail(*body, "an animator needs a name");
    // Returns the first parameter of that name, or null. The pointer refers to the controller's
    // own list, which no longer grows at this stage.
    auto parameter = [&](const std::string& name) -> const AnimatorControllerParameter* {
        for (const auto& p : ctl->parameters())
            if (p.name == name) return &p;
        return nullptr;
    };
    // An empty name means no speed parameter and passes. A name that belongs to an Int parameter
    // is refused just like an unknown one.
    for (auto& [at, name] : speedParameters) {
        const auto* p = parameter(name);
        if (!name.empty() && (!p || p->type != AnimatorControllerParameterType::Float))
            r.Fail(*at, "the speed parameter \"" + name + "\" is not a float parameter");
    }
    for (auto& [at, t] : transitions) {
        // A transition may leave out its source, and WriteController omits the key for an empty
        // one. The target is looked up without such an exception.
        if (!t.from.empty() && !ctl->FindState(t.from))
            r.Fail(*at, "a transition from the unknown state \"" + t.from + "\"");
        if (!ctl->FindState(t.to)) r.Fail(*at, "a transition to the unknown state \"" + t.to + "\"");
        for (const auto& c : t.conditions) {
            const auto* p = parameter(c.parameter);
            if (!p) {
                r.Fail(*at, "a condition on the unknown parameter \"" + c.parameter + "\"");
                // The mode check below reads the parameter's type, so it must be skipped when
                // there is no parameter.
                continue;
            }
            // The modes the animator evaluates for each type; any other would never hold.
            bool flag = p->type == AnimatorControllerParameterType::Bool ||
                        p->type == AnimatorControllerParameterType::Trigger;
            // Bool and Trigger take If and IfNot; Float and Int take Greater and Less; Equals and
            // NotEqual are for Int alone. So Equals on an Int passes, while Equals on a Float or
            // If on an Int is reported.
            bool ok =
                flag ? (c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot)
                     : (c.mode == AnimatorConditionMode::Greater || c.mode == AnimatorConditionMode::Less ||
                        (p->type == AnimatorControllerParameterType::Int &&
                         (c.mode == AnimatorConditionMode::Equals ||
                          c.mode == AnimatorConditionMode::NotEqual)));
            if (!ok)
                r.Fail(*at, std::string("the mode ") + NameOf(kConditionModes, c.mode) +
                                " does not apply to the " + NameOf(kParameterTypes, p->type) +
                                " parameter \"" + c.parameter + "\"");
        }
        // The new entry is then overwritten whole by the parsed transition, which brings its
        // conditions and timing along. The transitions keep the order they have in the file.
        AnimatorTransition& added = ctl->AddTransition(t.from, t.to);
        added = std::move(t);
    }
    if (defaultAt && !defaultState.empty()) {
        if (!ctl->FindState(defaultState))
            r.Fail(*defaultAt, "the default state \"" + defaultState + "\" is not a state");
        // Set even when the state is unknown; the error just reported makes the function return
        // null anyway. An empty or absent default leaves the controller's own setting alone.
        ctl->setDefaultState(defaultState);
    }
    if (r.errors() > 0) return nullptr;
    return ctl;
}

namespace {
// A named picture with its width and height (a texture's or a sprite's file); false for a bad file. The
// stand-in keeps no pixels: the size only has to be sane.
bool ReadPicture(std::string_view text, const std::string& file, const char* kind, const char* what,
                 std::string& name, int (&size)[2]) {
    // Shared by textures and sprites: kind is the top key of the document, what is the wording for
    // messages. On false, name and size may already be partly filled, so the callers discard them.
    AssetReader r(file);
    const DataNode* body = r.Body(text, kind);
    if (!body) return false;
    bool named = false;
    r.Keys(*body, what, [&](const std::string& k, const DataNode& v) {
        if (k == "name") return named = blueprint_detail::ReadString(v, name, r), true;
        // Turns the key into an index into size: "width" gives 0, "height" gives 1, and anything
        // else gives -1 and is reported as an unknown key.
        const int i = k == "width" ? 0 : k == "height" ? 1 : -1;
        if (i < 0) return false;
        // The range is tested only if the number could be read, so one bad value gives one
        // message. Both limits are allowed: 16384 passes, 16385 does not.
        if (blueprint_detail::ReadInt(v, size[i], r) && (size[i] < 1 || size[i] > 16384))
            r.Fail(v, std::string(what) + "'s side is 1 to 16384");
        return true;
    });
    if (!named) r.Fail(*body, std::string(what) + " needs a name");
    return r.errors() == 0;
}
}  // namespace

std::shared_ptr<Texture> Blueprints::ParseTexture(std::string_view text, const std::string& file) {
    std::string name;
    int size[2] = {0, 0};
    if (!ReadPicture(text, file, "texture", "a texture", name, size)) return nullptr;
    return std::make_shared<Texture>(name, size[0], size[1]);
}

std::shared_ptr<Sprite> Blueprints::ParseSprite(std::string_view text, const std::string& file) {
    std::string name;
    int size[2] = {0, 0};
    if (!ReadPicture(text, file, "sprite", "a sprite", name, size)) return nullptr;
    // A sprite takes its size as floats. Whole numbers up to 16384 fit a float exactly, so nothing
    // is lost.
    return std::make_shared<Sprite>(name, Vector2{static_cast<float>(size[0]), static_cast<float>(size[1])});
}

// Reads plain strings first and resolves them afterwards. The texture has to be registered before
// the material is parsed.
std::shared_ptr<Material> Blueprints::ParseMaterial(std::string_view text, const std::string& file) {
    AssetReader r(file);
    const DataNode* body = r.Body(text, "material");
    if (!body) return nullptr;
    std::string name, shader, texture;
    const DataNode* textureAt = nullptr;
    bool named = false;
    r.Keys(*body, "a material", [&](const std::string& k, const DataNode& v) {
        if (k == "name") return named = blueprint_detail::ReadString(v, name, r), true;
        if (k == "shader") return blueprint_detail::ReadString(v, shader, r), true;
        if (k == "mainTexture") return textureAt = &v, blueprint_detail::ReadString(v, texture, r), true;
        return false;
    });
    if (!named) r.Fail(*body, "a material needs a name");
    if (shader.empty()) r.Fail(*body, "a material needs a shader");
    Texture* main = nullptr;
    // The lookup runs only for a non-empty path, and main receives its result inside the
    // condition. No key or an empty path leaves main null without an error, which gives a material
    // without a main texture.
    if (textureAt && !texture.empty() && !(main = Resources::Load<Texture>(texture)))
        r.Fail(*textureAt, "the texture \"" + texture + "\" is not a registered texture");
    if (r.errors() > 0) return nullptr;
    // Comes after the error check, so a faulty material file does not register a shader.
    auto mat = std::make_shared<Material>(name, Shader::Register(shader));
    if (main) mat->setMainTexture(main);
    return mat;
}

// Parses and publishes in one step. If the text is faulty, the path is unregistered, so a clip
// registered there earlier is not found in place of the broken one.
AnimationClip* Blueprints::RegisterClip(const std::string& resourcePath, std::string_view text,
                                        const std::string& file) {
    auto clip = ParseClip(text, file);
    if (!clip) {
        Resources::Unregister(resourcePath);
        return nullptr;
    }
    // Taken before the move, which leaves clip empty. The returned pointer does not own the clip.
    AnimationClip* raw = clip.get();
    Resources::Register(resourcePath, std::move(clip));
    return raw;
}

// Treats failure as RegisterClip does: the path ends up unregistered and the result is null. The
// clips its states name must be registered first.
RuntimeAnimatorController* Blueprints::RegisterController(const std::string& resourcePath,
                                                          std::string_view text, const std::string& file) {
    auto ctl = ParseController(text, file);
    if (!ctl) {
        Resources::Unregister(resourcePath);
        return nullptr;
    }
    RuntimeAnimatorController* raw = ctl.get();
    Resources::Register(resourcePath, std::move(ctl));
    return raw;
}

// Writes the form ParseClip reads, so a key added on one side is needed on the other too.
std::string Blueprints::WriteClip(const AnimationClip& clip) {
    DataNode body = DataNode::Map();
    body.Add("name", Text(clip.name()));
    body.Add("length", Float(clip.length()));
    body.Add("frameRate", Float(clip.frameRate()));
    body.Add("wrapMode", blueprint_detail::WriteEnum(typeid(WrapMode), static_cast<int>(clip.wrapMode())));
    body.Add("legacy", Bool(clip.legacy()));
    if (!clip.events().empty()) {
        // Add returns a reference to the stored node, and the list is filled through it before
        // anything else happens to body.
        DataNode& events = body.Add("events", DataNode::List());
        for (const AnimationEvent& e : clip.events()) {
            DataNode n = DataNode::Map();
            n.Add("time", Float(e.time));
            n.Add("function", Text(e.functionName));
            // Empty or zero parameters are left out, which relies on a new AnimationEvent starting
            // with those same values when the file is read back.
            if (!e.stringParameter.empty()) n.Add("string", Text(e.stringParameter));
            if (e.intParameter != 0) n.Add("int", DataNode::Scalar(std::to_string(e.intParameter)));
            if (e.floatParameter != 0) n.Add("float", Float(e.floatParameter));
            events.items.push_back(std::move(n));
        }
    }
    DataNode doc = DataNode::Map();
    // Body insists on this single top key when the text is read.
    doc.Add("clip", std::move(body));
    return data_text::Write(doc);
}

std::string Blueprints::WriteController(const RuntimeAnimatorController& controller) {
    // Parameters, states and transitions come from source(), while the name and the clips come
    // from the controller passed in. What is written is thus one self-contained animator with the
    // resolved clips.
    const RuntimeAnimatorController& c = *controller.source();
    DataNode body = DataNode::Map();
    body.Add("name", Text(controller.name()));
    if (!c.defaultState().empty()) body.Add("defaultState", Text(c.defaultState()));
    // Each list is filled completely before the next Add on body, so the reference is needed no
    // longer than that.
    DataNode& params = body.Add("parameters", DataNode::List());
    for (const auto& p : c.parameters()) {
        DataNode n = DataNode::Map();
        n.Add("name", Text(p.name));
        n.Add("type", DataNode::Scalar(NameOf(kParameterTypes, p.type)));
        // Defaults of zero or false are omitted: an Int with default 3 gets the key, one with 0
        // does not. A trigger must get none, since ParseController reports a default on it as a
        // fault.
        switch (p.type) {
            case AnimatorControllerParameterType::Float:
                if (p.defaultFloat != 0) n.Add("default", Float(p.defaultFloat));
                break;
            case AnimatorControllerParameterType::Int:
                if (p.defaultInt != 0) n.Add("default", DataNode::Scalar(std::to_string(p.defaultInt)));
                break;
            case AnimatorControllerParameterType::Bool:
                if (p.defaultBool) n.Add("default", Bool(true));
                break;
            case AnimatorControllerParameterType::Trigger:
                break;
        }
        params.items.push_back(std::move(n));
    }
    DataNode& states = body.Add("states", DataNode::List());
    for (const auto& s : c.states()) {
        DataNode n = DataNode::Map();
        n.Add("name", Text(s.name));
        // The file can refer to a clip only by its resource path. A clip without one is written as
        // if the state had none, with a warning, and the rest of the controller is still written.
        AnimationClip* clip = controller.ResolveClip(s.clip);
        if (clip) {
            std::string path = Resources::PathOf(clip);
            if (path.empty())
                Debug::LogWarning("Animator writer: the clip \"" + clip->name() +
                                  "\" is not a registered resource; written as none");
            else
                n.Add("clip", Text(path));
        }
        // Speed 1 is left out, so AnimatorStateDesc has to start at 1 for the value to survive a
        // round trip.
        if (s.speed != 1.0f) n.Add("speed", Float(s.speed));
        if (!s.speedParameter.empty()) n.Add("speedParameter", Text(s.speedParameter));
        if (!s.tag.empty()) n.Add("tag", Text(s.tag));
        states.items.push_back(std::move(n));
    }
    DataNode& transitions = body.Add("transitions", DataNode::List());
    for (const auto& t : c.transitions()) {
        DataNode n = DataNode::Map();
        if (!t.from.empty()) n.Add("from", Text(t.from));
        n.Add("to", Text(t.to));
        if (!t.conditions.empty()) {
            DataNode& conds = n.Add("conditions", DataNode::List());
            for (const auto& k : t.conditions) {
                DataNode cn = DataNode::Map();
                cn.Add("mode", DataNode::Scalar(NameOf(kConditionModes, k.mode)));
                cn.Add("parameter", Text(k.parameter));
                // A zero threshold is left out; If and IfNot conditions usually have no use for
                // one.
                if (k.threshold != 0) cn.Add("threshold", Float(k.threshold));
                conds.items.push_back(std::move(cn));
            }
        }
        // These four are written whatever their value, so reading them back does not depend on the
        // defaults of AnimatorTransition.
        n.Add("hasExitTime", Bool(t.hasExitTime));
        n.Add("exitTime", Float(t.exitTime));
        n.Add("duration", Float(t.duration));
        n.Add("hasFixedDuration", Bool(t.hasFixedDuration));
        if (t.canTransitionToSelf) n.Add("canTransitionToSelf", Bool(true));
        transitions.items.push_back(std::move(n));
    }
    DataNode doc = DataNode::Map();
    doc.Add("animator", std::move(body));
    return data_text::Write(doc);
}

}  // namespace engine
