// The typed event hub: callbacks registered per event type, all of one shape per type, called in order of
// adding by a broadcast of that type on the calling thread.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Connection.h"
#include "engine/Object.h"
#include "frame/ComEventTypeEnum.h"
#include "frame/EventCallBack.h"

class ComEventCenter {
  public:
    template <class... A>
    static void AddListener(ComEventTypeEnum eventType, const EventCallBack<A...>& callBack) {
        auto& table = Table();
        auto it = table.find(eventType);
        if (it != table.end() && it->second && it->second->type() != typeid(EventCallBack<A...>))
            throw engine::Exception(
                Format("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}",
                       eventType, it->second->typeName(), TypeName<A...>()));
        auto next = std::make_shared<Delegate<A...>>();
        if (it != table.end() && it->second)
            next->calls = static_cast<const Delegate<A...>&>(*it->second).calls;
        next->calls.push_back(callBack);
        table[eventType] = std::move(next);
    }

    template <class... A>
    static void RemoveListener(ComEventTypeEnum eventType, const EventCallBack<A...>& callBack) {
        auto& table = Table();
        auto it = table.find(eventType);
        if (it == table.end()) throw engine::Exception(Format("移除监听错误：没有事件码{0}", eventType));
        if (!it->second) throw engine::Exception(Format("移除监听错误：事件{0}没有对应的委托", eventType));
        if (it->second->type() != typeid(EventCallBack<A...>))
            throw engine::Exception(Format(
                "移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
                eventType, it->second->typeName(), TypeName<A...>()));
        Erase(it, callBack);
    }

    // As AddListener, and the callback is taken off again when the connection goes. As with RemoveListener,
    // a callback taken off during a broadcast still hears that one.
    template <class... A>
    static engine::Connection Listen(ComEventTypeEnum eventType, EventCallBack<A...> callBack) {
        AddListener(eventType, callBack);
        return engine::Connection(std::make_shared<Link<A...>>(eventType, std::move(callBack)));
    }

    // Listeners added or removed by a callback take effect from the next broadcast.
    template <class... A>
    static void Broadcast(ComEventTypeEnum eventType, A... args) {
        auto& table = Table();
        auto it = table.find(eventType);
        if (it == table.end()) return;
        if (!it->second || it->second->type() != typeid(EventCallBack<A...>))
            throw engine::Exception(Format("广播事件错误：事件{0}对应委托具有不同的类型", eventType));
        std::shared_ptr<const Delegate<A...>> current =
            std::static_pointer_cast<const Delegate<A...>>(it->second);
        for (const auto& call : current->calls) call(args...);
    }

    // True when the type has an entry in the table.
    static bool HasEntry(ComEventTypeEnum eventType) { return Table().count(eventType) > 0; }

  private:
    struct DelegateBase {
        virtual ~DelegateBase() = default;
        virtual std::type_index type() const = 0;
        virtual std::string typeName() const = 0;
    };
    template <class... A>
    struct Delegate : DelegateBase {
        std::vector<EventCallBack<A...>> calls;
        std::type_index type() const override { return typeid(EventCallBack<A...>); }
        std::string typeName() const override { return TypeName<A...>(); }
    };

    template <class... A>
    static std::string TypeName() {
        return engine::TypeNameOf<EventCallBack<A...>>();
    }
    static std::string Format(const std::string& text, ComEventTypeEnum eventType,
                              const std::string& present = {}, const std::string& offered = {});

    // A null entry is a type with no callback.
    using EventTable = std::map<ComEventTypeEnum, std::shared_ptr<const DelegateBase>>;
    static EventTable& Table();
    // Renewed when the table is cleared, so connections made before take nothing off the new table.
    static std::weak_ptr<void> TableLife();

    // Takes the last copy of the callback off the entry.
    template <class... A>
    static void Erase(EventTable::iterator it, const EventCallBack<A...>& callBack) {
        auto next = std::make_shared<Delegate<A...>>(static_cast<const Delegate<A...>&>(*it->second));
        for (auto r = next->calls.rbegin(); r != next->calls.rend(); ++r) {
            if (*r == callBack) {
                next->calls.erase(std::next(r).base());
                break;
            }
        }
        if (next->calls.empty())
            Table().erase(it);
        else
            it->second = std::move(next);
    }
    template <class... A>
    static const Delegate<A...>* EntryOf(ComEventTypeEnum eventType) {
        auto it = Table().find(eventType);
        if (it == Table().end() || !it->second || it->second->type() != typeid(EventCallBack<A...>))
            return nullptr;
        return static_cast<const Delegate<A...>*>(it->second.get());
    }

    template <class... A>
    struct Link : engine::ConnectionLink {
        Link(ComEventTypeEnum t, EventCallBack<A...> c)
            : type(t), callBack(std::move(c)), table(TableLife()) {}
        ComEventTypeEnum type;
        EventCallBack<A...> callBack;
        std::weak_ptr<void> table;

      protected:
        void OnDisconnect() override {
            if (table.expired() || !EntryOf<A...>(type)) return;
            Erase(Table().find(type), callBack);
        }
        bool SourceAlive() const override {
            if (table.expired()) return false;
            const Delegate<A...>* d = EntryOf<A...>(type);
            return d && std::find(d->calls.begin(), d->calls.end(), callBack) != d->calls.end();
        }
    };
};
