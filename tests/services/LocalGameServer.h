// A cpp-httplib server on 127.0.0.1 standing in for the game server, the geo services and the event server:
// each path answers as the test scripts it, and every request is recorded.
#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"

namespace svctest {

struct Seen {
    std::string method, path, query, body, contentType, userAgent;
    std::multimap<std::string, std::string> params;  // query or form fields, decoded
};

struct Reply {
    int status = 200;
    std::string body;
    int delayMs = 0;
};

class LocalGameServer {
  public:
    LocalGameServer() {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            Seen s;
            s.method = req.method;
            s.path = req.path;
            s.body = req.body;
            s.contentType = req.get_header_value("Content-Type");
            s.userAgent = req.get_header_value("User-Agent");
            for (auto& [k, v] : req.params) s.params.emplace(k, v);
            auto q = req.target.find('?');
            if (q != std::string::npos) s.query = req.target.substr(q + 1);
            Reply r;
            {
                std::lock_guard<std::mutex> lock(m_);
                seen_.push_back(s);
                auto it = scripts_.find(req.path);
                if (it != scripts_.end() && !it->second.empty()) {
                    r = it->second.front();
                    if (it->second.size() > 1) it->second.erase(it->second.begin());
                } else {
                    r = {404, "no route"};
                }
            }
            if (r.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(r.delayMs));
            res.status = r.status;
            res.set_content(r.body, "text/plain");
        };
        for (const char* p : {R"(/.*)"}) {
            svr_.Get(p, handler);
            svr_.Post(p, handler);
            svr_.Put(p, handler);
        }
        svr_.set_keep_alive_max_count(1);
        port_ = svr_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { svr_.listen_after_bind(); });
        while (!svr_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalGameServer() {
        svr_.stop();
        thread_.join();
    }

    // The replies of one path, in turn; the last one repeats.
    void Script(const std::string& path, std::vector<Reply> replies) {
        std::lock_guard<std::mutex> lock(m_);
        scripts_[path] = std::move(replies);
    }
    std::vector<Seen> seen() const {
        std::lock_guard<std::mutex> lock(m_);
        return seen_;
    }
    std::vector<Seen> seen(const std::string& path) const {
        std::vector<Seen> out;
        for (auto& s : seen())
            if (s.path == path) out.push_back(s);
        return out;
    }
    std::string Base(const std::string& prefix = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + prefix;
    }

  private:
    httplib::Server svr_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex m_;
    std::map<std::string, std::vector<Reply>> scripts_;
    std::vector<Seen> seen_;
};

// Steps frames with a little real time between them until `done` holds or `seconds` pass.
inline bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        engine::Application::Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Steps frames for a stretch of real time (to see that nothing more arrives).
inline void StepFor(double seconds) {
    StepUntil([] { return false; }, seconds);
}

}  // namespace svctest
