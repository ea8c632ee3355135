/*
 * Keeps a transcript of service calls and runs delayed callbacks on later frames. Record stores a
 * call with its frame and then tells the watchers; After queues a function that RunDue picks up in
 * the AfterUpdate phase. Whichever of Record or After comes first installs the frame system and
 * the reset hook. A reset empties both the transcript and the queue.
 */
#include "engine/services/ServiceLog.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Debug.h"

namespace engine {

namespace {
struct LogState {
    std::vector<ServiceCall> calls;
    Event<const ServiceCall&> watchers;
};
LogState& L() {
    static LogState s;
    return s;
}

struct Task {
    // The first frame on which the task may run; seq is its place in the order of scheduling.
    int dueFrame;
    long long seq;
    std::function<void()> fn;
};
struct SchedState {
    std::vector<Task> tasks;
    long long seq = 0;
};
SchedState& Sch() {
    static SchedState s;
    return s;
}

// Runs its body once; without the flag each call would add another system and another hook.
void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Application::AddSystem(
        FramePhase::AfterUpdate, [] { ServiceScheduler::RunDue(); }, -80);
    Application::AddResetHook([] {
        ServiceScheduler::Clear();
        ServiceLog::Clear();
    });
}
}  // namespace

// Service "a", method "b" and arguments "x" and "y" give "a.b(x, y)"; Contains compares against
// this whole text.
std::string ServiceCall::ToString() const {
    std::string s = service + "." + method + "(";
    for (std::size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + args[i];
    return s + ")";
}

void ServiceLog::Record(const std::string& service, const std::string& method,
                        std::vector<std::string> args) {
    Install();
    ServiceCall c{service, method, std::move(args), Time::frameCount()};
    L().calls.push_back(c);
    // Watchers get the local copy, because one that records a call itself may make the vector move
    // its elements.
    L().watchers.Invoke(c);
}

const std::vector<ServiceCall>& ServiceLog::calls() {
    return L().calls;
}

// An empty service name selects every call.
std::vector<std::string> ServiceLog::Lines(const std::string& service) {
    std::vector<std::string> out;
    for (auto& c : L().calls)
        if (service.empty() || c.service == service) out.push_back(c.ToString());
    return out;
}

bool ServiceLog::Contains(const std::string& line) {
    auto lines = Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void ServiceLog::Print(std::ostream& out) {
    for (auto& c : L().calls) out << "[" << c.frame << "] " << c.ToString() << "\n";
}

void ServiceLog::Clear() {
    // Watchers stay connected; only the calls go.
    L().calls.clear();
}
Connection ServiceLog::Watch(std::function<void(const ServiceCall&)> watcher) {
    return L().watchers.Add(std::move(watcher));
}

void ServiceScheduler::After(int frames, std::function<void()> fn) {
    Install();
    // The delay is at least one frame: After(0) on frame 10 is due on frame 11.
    Sch().tasks.push_back({Time::frameCount() + std::max(1, frames), ++Sch().seq, std::move(fn)});
}

std::size_t ServiceScheduler::pending() {
    return Sch().tasks.size();
}

void ServiceScheduler::RunDue() {
    int now = Time::frameCount();
    std::vector<Task> due;
    auto& tasks = Sch().tasks;
    for (auto it = tasks.begin(); it != tasks.end();) {
        if (it->dueFrame <= now) {
            // Due tasks leave the queue before any runs, so callbacks can schedule more without
            // disturbing this loop. A Clear from a callback doesn't stop the tasks already taken
            // out.
            due.push_back(std::move(*it));
            it = tasks.erase(it);
        } else {
            ++it;
        }
    }
    // Scheduling order wins over due frame: a task set on frame 10 for 13 runs before one set on
    // frame 12 for 13.
    std::sort(due.begin(), due.end(), [](const Task& a, const Task& b) { return a.seq < b.seq; });
    for (auto& t : due) {
        // A std::exception from one callback is logged, and the remaining ones still run.
        try {
            t.fn();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

void ServiceScheduler::Clear() {
    Sch().tasks.clear();
}

}  // namespace engine
