/*
 * Searches source text, its comments already blanked, for calls and tests that name a message, and
 * turns the result into findings. ScanMessages lets a Scanner fill one MessageUse: a call whose
 * name can be read becomes a site, one whose name is a parameter of the function around it becomes
 * a Forwarder, and the rest go to the unresolved list. Callers of the forwarders are scanned last,
 * since a caller can stand in an earlier file than the forwarder it calls. The clip files' events
 * join the same sites. MessageFindings then groups the sites by channel and name and reports those
 * with one side absent.
 */
#include "reach/Messages.h"

#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "detail/DataText.h"

namespace reach {

namespace fs = std::filesystem;

namespace {

// A call whose argument at `arg` names a message.
struct CallRule {
    const char* channel;
    const char* word;  // where the pattern starts
    std::regex call;   // ends at the call's '('
    std::size_t arg;
    // True for a send, false for a receive; MessageFindings picks its counter by it.
    bool send;
    bool enumerator;  // the name is a ComEventTypeEnum value
};

// Forwarders keep pointers to these elements, so the list is a static that does not change once
// built. Each pattern ends with the call's open parenthesis, which lets the scans take m.end - 1
// as its offset. The native and animation sends carry the name as their second argument, hence
// their index 1.
const std::vector<CallRule>& Rules() {
    static const std::vector<CallRule> rules = {
        {"facade", "SendNotification", std::regex(R"(\bSendNotification\s*\()"), 0, true, false},
        {"facade", "RegisterCommand", std::regex(R"(\bRegisterCommand\s*\()"), 0, false, false},
        {"broadcast", "Messenger", std::regex(R"(\bMessenger::Broadcast\s*\()"), 0, true, false},
        {"broadcast", "Messenger", std::regex(R"(\bMessenger::(?:AddListener|Listen)\s*\()"), 0, false,
         false},
        {"event", "ComEventCenter", std::regex(R"(\bComEventCenter::Broadcast\s*(?:<[^()]*?>)?\s*\()"), 0,
         true, true},
        {"event", "ComEventCenter",
         std::regex(R"(\bComEventCenter::(?:AddListener|Listen)\s*(?:<[^()]*?>)?\s*\()"), 0, false, true},
        {"native", "SendMessage", std::regex(R"(\bSendMessage(?:To)?\s*\()"), 1, true, false},
        {"animation", "AnimationEvent", std::regex(R"(\bAnimationEvent\s*\()"), 1, true, false},
        {"animation", "AddEventHandler", std::regex(R"(\bAddEventHandler\s*\()"), 0, false, false},
    };
    return rules;
}

// A function or lambda that hands its parameter at `index` on as a message name.
struct Forwarder {
    // Points into Rules(). Enclosing leaves it null, and ScanCalls sets it before the forwarder is
    // stored.
    const CallRule* rule;
    std::string name;
    // Counted from zero among the parameters, so it also picks the argument at each caller.
    std::size_t index;
    // The kind decides which calls count: a Member needs `.` or `->` before its name, a Local is
    // looked for in its own file only, and a Function is any call of that name in any source.
    enum Kind { Member, Local, Function } kind;
    std::string file;  // where a local lambda lives
};

class Scanner {
  public:
    // The scanner holds references to the sources and to the result, so both must outlive it. The
    // constants of all sources are indexed here, before the first scan, so a name resolves
    // whichever file defines it.
    Scanner(const std::vector<SourceFile>& sources, MessageUse& use)
        : sources_(sources), constants_(sources), use_(use) {}

    void Run() {
        for (const auto& f : sources_) {
            for (const auto& rule : Rules()) ScanCalls(f, rule);
            ScanInterests(f);
            ScanNameTests(f);
            ScanMethodTests(f);
        }
        // Callers of the forwarders; a forwarder's own callers are not followed further.
        for (const auto& fw : forwarders_) ScanForwarderCalls(fw);
    }

  private:
    std::optional<std::string> Resolve(const std::string& arg, bool enumerator, const SourceFile& f) const {
        // An event is known by its enumerator, not by a text: `engine::ComEventTypeEnum::Open`
        // gives "Open". Anything else, such as a variable, gives no name and is left for the
        // forwarder search.
        if (enumerator) {
            static const std::regex value(R"(^(?:\w+::)*ComEventTypeEnum::(\w+)$)");
            std::smatch m;
            if (std::regex_match(arg, m, value)) return m[1].str();
            return std::nullopt;
        }
        return constants_.Resolve(arg, f);
    }

    void Add(const CallRule& rule, const std::optional<std::string>& name, const std::string& expr,
             const SourceFile& f, std::size_t at) {
        // Without a name the site keeps the expression itself, which is what the report shows for
        // a name built at run time.
        MessageSite s{rule.channel, name.value_or(expr), rule.send, {f.path, f.LineOf(at), f.developer}};
        (name ? use_.sites : use_.unresolved).push_back(std::move(s));
    }

    void ScanCalls(const SourceFile& f, const CallRule& rule) {
        for (const auto& m : Matches(f.text, rule.word, rule.call)) {
            const std::size_t open = m.end - 1;
            auto args = CallArguments(f.text, open);
            // Too few arguments means an empty or unbalanced list, or another overload. An
            // argument that reads like `const std::string& name` belongs to the declaration of the
            // function itself, which sends nothing.
            if (args.size() <= rule.arg || IsDeclaration(args[rule.arg])) continue;
            const std::string& arg = args[rule.arg];
            auto name = Resolve(arg, rule.enumerator, f);
            static const std::regex identifier(R"(\w+)");
            // Only a bare identifier can be a parameter handed on. If a function around the call
            // declares it, the call itself yields no site; its callers will. Otherwise the
            // expression falls through to Add and ends up unresolved.
            if (!name && std::regex_match(arg, identifier))
                if (auto fw = Enclosing(f, open, arg)) {
                    fw->rule = &rule;
                    forwarders_.push_back(*fw);
                    continue;
                }
            Add(rule, name, arg, f, open);
        }
    }

    // The callable whose body opens at `brace`: a lambda assigned to a name (`x.name = [..](params)`,
    // `auto name = [..](params)`) or a function (`name(params) const`). False for any other block.
    static bool Header(const std::string& text, std::size_t brace, Forwarder& fw, std::string& params) {
        // Strips what may stand between the parameter list and the brace, one piece a turn, from
        // the end backwards. For `f(int a) const {` it removes a space, then `const`, then a
        // space, and stops at the ')'. Each turn looks at no more than the last 80 characters.
        static const std::regex trailer(
            R"((?:\s+|\bmutable|\bconst|\bnoexcept|\boverride|\bfinal|->\s*[\w:<>*&]+)$)");
        std::size_t end = brace;
        for (std::smatch m; end > 0;) {
            const std::size_t from = end > 80 ? end - 80 : 0;
            const std::string tail = text.substr(from, end - from);
            if (!std::regex_search(tail, m, trailer) || m.length(0) == 0) break;
            end -= static_cast<std::size_t>(m.length(0));
        }
        // Without a ')' here the block is no callable with a parameter list: a class, a namespace,
        // an `else` or a lambda that leaves its list out.
        if (end == 0 || text[end - 1] != ')') return false;
        std::size_t close = end - 1, openParen = close;
        // Walks back to the '(' that pairs with the last ')', so parentheses inside the
        // parameters, as in `std::function<void(int)> f`, stay within them. Reaching the start of
        // the text means there is no pair.
        for (int depth = 0;; --openParen) {
            if (text[openParen] == ')') ++depth;
            if (text[openParen] == '(' && --depth == 0) break;
            if (openParen == 0) return false;
        }
        params = text.substr(openParen + 1, close - openParen - 1);
        std::size_t before = openParen;
        while (before > 0 && std::isspace(static_cast<unsigned char>(text[before - 1]))) --before;
        const std::size_t from = before > 200 ? before - 200 : 0;
        const std::string head = text.substr(from, before - from);
        static const std::regex lambda(R"((\.|->|\bauto\s+)?\s*(\w+)\s*=\s*\[[^\]]*\]$)");
        static const std::regex function(R"((\w+)$)");
        std::smatch m;
        // The lambda form is tried first, as its text ends with the capture list's ']'. `auto
        // notify = [this]` gives a Local named notify; `hooks.notify = [this]` gives a Member, and
        // so does a plain `notify = [this]`.
        if (std::regex_search(head, m, lambda)) {
            fw.name = m[2].str();
            fw.kind = m[1].matched && m[1].str().rfind("auto", 0) == 0 ? Forwarder::Local : Forwarder::Member;
            return true;
        }
        if (std::regex_search(head, m, function)) {
            fw.name = m[1].str();
            fw.kind = Forwarder::Function;
            return true;
        }
        return false;
    }

    // The function or lambda around `pos` that has a parameter named `param`.
    std::optional<Forwarder> Enclosing(const SourceFile& f, std::size_t pos, const std::string& param) const {
        // A stack of the braces still open at `pos`: each '}' drops the latest one, so what
        // remains are the blocks around the call, outermost first. Quoted text is skipped, since a
        // brace in a literal would upset the pairing.
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < pos; ++i) {
            char c = f.text[i];
            if (c == '"' || c == '\'') {
                for (++i; i < pos && f.text[i] != c; ++i)
                    if (f.text[i] == '\\') ++i;
            } else if (c == '{') {
                open.push_back(i);
            } else if (c == '}' && !open.empty()) {
                open.pop_back();
            }
        }
        static const std::set<std::string> keywords = {"if", "for", "while", "switch", "catch", "return"};
        // From the innermost block outwards, so the nearest callable that declares the parameter
        // wins. A lambda without such a parameter is passed over, which finds the outer function
        // whose parameter it captures. Blocks such as `if (...) {` look like a function named "if"
        // to Header and are dropped by the keyword set.
        for (auto b = open.rbegin(); b != open.rend(); ++b) {
            Forwarder fw{nullptr, "", 0, Forwarder::Function, f.path};
            std::string params;
            if (!Header(f.text, *b, fw, params) || keywords.count(fw.name)) continue;
            std::size_t index = 0;
            for (const auto& p : CallArguments("(" + params + ")", 0)) {
                // The parameter's name is the last word before an optional default: `int n = 3`
                // gives n.
                static const std::regex last(R"((\w+)\s*(?:=.*)?$)");
                std::smatch n;
                if (std::regex_search(p, n, last) && n[1].str() == param) {
                    fw.index = index;
                    return fw;
                }
                ++index;
            }
        }
        return std::nullopt;
    }

    void ScanForwarderCalls(const Forwarder& fw) {
        // The name was matched as \w+, so it holds no character with a special meaning in a
        // pattern.
        const std::regex call(fw.name + "\\s*\\(");
        for (const auto& f : sources_) {
            if (fw.kind == Forwarder::Local && f.path != fw.file) continue;
            for (const auto& m : Matches(f.text, fw.name, call)) {
                if (fw.kind == Forwarder::Member) {
                    // Only `x.name(` and `x->name(` call a hook member.
                    std::size_t before = m.begin;
                    while (before > 0 && std::isspace(static_cast<unsigned char>(f.text[before - 1])))
                        --before;
                    // The `before > 1` test comes ahead of `before - 2`, which would wrap around
                    // at the start of the text.
                    const bool member =
                        before > 0 && (f.text[before - 1] == '.' ||
                                       (before > 1 && f.text.compare(before - 2, 2, "->") == 0));
                    if (!member) continue;
                }
                const std::size_t open = m.end - 1;
                auto args = CallArguments(f.text, open);
                if (args.size() <= fw.index || IsDeclaration(args[fw.index])) continue;
                // An argument that again cannot be read, such as a parameter of the caller, goes
                // to the unresolved list.
                Add(*fw.rule, Resolve(args[fw.index], fw.rule->enumerator, f), args[fw.index], f, open);
            }
        }
    }

    // The names each mediator lists as its interests.
    void ScanInterests(const SourceFile& f) {
        static const std::regex interests(
            R"(\bListNotificationInterests\s*\(\s*\)\s*(?:const\s*)?(?:override\s*)?\{)");
        // Only the channel and the direction of this rule are read, by Add; the pattern is a
        // filler that is never run.
        static const CallRule receive{"facade", "", std::regex("$^"), 0, false, false};
        for (const auto& m : Matches(f.text, "ListNotificationInterests", interests)) {
            const std::size_t open = m.end - 1;
            const std::size_t close = MatchingBrace(f.text, open);
            if (close == std::string::npos) continue;
            // The first `return` and the first brace after it must both lie inside this body.
            // Without the comparisons with `close` a body that returns no braced list would pick
            // up one from a later function.
            const std::size_t ret = f.text.find("return", open);
            if (ret == std::string::npos || ret > close) continue;
            const std::size_t list = f.text.find('{', ret);
            if (list == std::string::npos || list > close) continue;
            // CallArguments treats '{' as an opening bracket too, so it splits the braced list.
            // All names of one list are reported at the line of its brace.
            for (const auto& a : CallArguments(f.text, list)) Add(receive, Resolve(a, false, f), a, f, list);
        }
    }

    // Watchers and handlers that test a notification's name.
    void ScanNameTests(const SourceFile& f) {
        // The group keeps the quotes of a literal, because Resolve tells a literal from a
        // constant's name by them.
        static const std::regex test(R"re(\bName\s*\(\s*\)\s*[!=]=\s*("(?:[^"\\]|\\.)*"|[\w:]+))re");
        static const CallRule receive{"facade", "", std::regex("$^"), 0, false, false};
        for (const auto& m : Matches(f.text, "Name", test))
            Add(receive, Resolve(m.groups[1], false, f), m.groups[1], f, m.begin);
    }

    // The method names an OnMessage answers.
    void ScanMethodTests(const SourceFile& f) {
        static const std::regex handler(
            R"(\bOnMessage\s*\(\s*const\s+std::string\s*&\s*(\w+)[^()]*\)\s*(?:override\s*)?\{)");
        static const CallRule receive{"native", "", std::regex("$^"), 0, false, false};
        for (const auto& m : Matches(f.text, "OnMessage", handler)) {
            const std::size_t open = m.end - 1;
            const std::size_t close = MatchingBrace(f.text, open);
            if (close == std::string::npos) continue;
            const std::string body = f.text.substr(open, close - open);
            // The pattern is built anew for each handler around the name of its own first
            // parameter. Matches are offsets in `body`, which starts at `open`, so a test at 40 in
            // a body opening at 500 is reported for offset 540 of the file.
            const std::regex test(m.groups[1] + R"re(\s*[!=]=\s*("(?:[^"\\]|\\.)*"|[\w:]+))re");
            for (const auto& t : Matches(body, m.groups[1], test))
                Add(receive, Resolve(t.groups[1], false, f), t.groups[1], f, open + t.begin);
        }
    }

    const std::vector<SourceFile>& sources_;
    Constants constants_;
    MessageUse& use_;
    std::vector<Forwarder> forwarders_;
};

}  // namespace

MessageUse ScanMessages(const std::vector<SourceFile>& sources, const fs::path& contentDir) {
    MessageUse use;
    Scanner(sources, use).Run();
    // The clip files' events call their functions by name.
    for (const auto& [rel, full] : ListFiles(contentDir / "blueprints", {".yaml"})) {
        engine::DataNode doc;
        int errorLine = 0;
        std::string error;
        // A clip file that does not parse adds no sites and does not stop the scan.
        if (!engine::data_text::Parse(ReadFile(full), doc, errorLine, error)) continue;
        const auto* clip = doc.Find("clip");
        const auto* events = clip ? clip->Find("events") : nullptr;
        if (!events) continue;
        for (const auto& e : events->items)
            if (const auto* fn = e.Find("function"))
                use.sites.push_back({"animation", fn->text, true, {"blueprints/" + rel, fn->line, false}});
    }
    return use;
}

std::vector<Finding> MessageFindings(const MessageUse& use) {
    struct Count {
        int send = 0, receive = 0, developerSend = 0, developerReceive = 0;
        std::string first;
    };
    std::map<std::string, Count> byName;
    for (const auto& s : use.sites) {
        // The same name on two channels makes two entries, as the channel is part of the key.
        Count& c = byName[s.channel + ":" + s.name];
        (s.send ? (s.at.developer ? c.developerSend : c.send)
                : (s.at.developer ? c.developerReceive : c.receive))++;
        if (c.first.empty()) c.first = s.at.file + ":" + std::to_string(s.at.line);
    }
    std::vector<Finding> out;
    for (const auto& [name, c] : byName) {
        // Either side may come from the developer tools here, so a name they alone send and the
        // game receives counts as sent and heard, and falls to the branches below.
        const bool sent = c.send + c.developerSend > 0, heard = c.receive + c.developerReceive > 0;
        const bool developerOnly = c.send + c.receive == 0;
        Finding f{'b', name, "", "", false};
        if (!sent || !heard) {
            f.detail = std::string(sent ? "sent, nothing receives it" : "received, nothing sends it") + "; " +
                       c.first;
            f.reason = sent ? "nothing receives it yet" : "nothing sends it yet";
        } else if (c.send == 0 && c.receive > 0) {
            f.detail = "only the developer tools send it; " + c.first;
        } else if (c.receive == 0 && c.send > 0) {
            f.detail = "only the developer tools receive it; " + c.first;
        } else {
            continue;
        }
        // In a finding that got this far, sent equals heard only when both are true and one side
        // is the developer tools' alone. With send 2, receive 0 and developerReceive 1 the finding
        // is lasting with the reason "developer tool". With send 2 and no receiver at all it keeps
        // "nothing receives it yet".
        if (developerOnly || sent == heard) {
            f.reason = "developer tool";
            f.lasting = true;
        }
        out.push_back(std::move(f));
    }
    std::set<std::string> unread;
    for (const auto& u : use.unresolved) {
        // One finding for each expression, channel and file; the first site gives the direction
        // and the line.
        if (!unread.insert(u.channel + ":(" + u.name + ") in " + u.at.file).second) continue;
        out.push_back({'b', u.channel + ":(" + u.name + ") in " + u.at.file,
                       std::string(u.send ? "sent" : "received") + " under a name built at run time; " +
                           u.at.file + ":" + std::to_string(u.at.line),
                       "a name built at run time: the scan cannot read it", true});
    }
    return out;
}

}  // namespace reach
