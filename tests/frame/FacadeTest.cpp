/*
 * Sends notifications through a Facade and checks who hears them and in which order: watchers
 * first, then the command, then the mediators that listed the name. Commands, mediators and
 * watchers append lines to the shared g_log, and a test compares the whole list, so a missing,
 * extra or misplaced call fails. The Facade tests clear the log at the start, and again after
 * registering where those lines would get in the way. The last test covers the keyed
 * BasicObjcetManager on its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/entity/BasicObjcetManager.h"
#include "frame/mvc/Facade.h"
#include "frame/mvc/MacroCommand.h"
#include "frame/mvc/SimpleCommand.h"

using namespace ZtCore;

namespace {
std::vector<std::string> g_log;

struct LoggingCommand : SimpleCommand {
    void Execute(const Notification& n) override {
        // Null when the notification carries no int, and the number is then left out. The blank
        // before the type stays, so a bare "n" logs as "command n " with a trailing space.
        const int* v = n.BodyAs<int>();
        g_log.push_back("command " + n.Name() + (v ? " " + std::to_string(*v) : "") + " " + n.Type());
    }
};
struct First : SimpleCommand {
    void Execute(const Notification&) override { g_log.push_back("first"); }
};
struct Second : SimpleCommand {
    void Execute(const Notification&) override { g_log.push_back("second"); }
};
struct Both : MacroCommand {
    void InitializeMacroCommand() override {
        // Takes factories rather than command objects; the sub commands run in the order they are
        // added.
        AddSubCommand(MakeCommandFactory<First>());
        AddSubCommand(MakeCommandFactory<Second>());
    }
};

struct Listener : Mediator {
    std::vector<std::string> interests;
    Facade* facade = nullptr;
    // When set, each notification removes the mediator of this name, so facade has to be set as
    // well.
    std::string removeOnNotify;
    Listener(std::string name, std::vector<std::string> i)
        : Mediator(std::move(name), nullptr), interests(std::move(i)) {}
    std::vector<std::string> ListNotificationInterests() const override { return interests; }
    void HandleNotification(const Notification& n) override {
        g_log.push_back(MediatorName() + " got " + n.Name());
        if (!removeOnNotify.empty()) facade->RemoveMediator(removeOnNotify);
    }
    void OnRegister() override { g_log.push_back(MediatorName() + " registered"); }
    void OnRemove() override { g_log.push_back(MediatorName() + " removed"); }
};
}  // namespace

TEST(NotificationFrame, CommandRunsFirstThenInterestedMediatorsInOrder) {
    g_log.clear();
    Facade f;
    f.RegisterCommand("go", MakeCommandFactory<LoggingCommand>());
    auto a = std::make_shared<Listener>("A", std::vector<std::string>{"go", "stop"});
    auto b = std::make_shared<Listener>("B", std::vector<std::string>{"stop"});
    auto c = std::make_shared<Listener>("C", std::vector<std::string>{"go"});
    f.RegisterMediator(a);
    f.RegisterMediator(b);
    f.RegisterMediator(c);
    f.RegisterMediator(std::make_shared<Listener>("A", std::vector<std::string>{"go"}));  // the first A stays
    // Drops the "registered" lines, so that the log holds just what the notification causes.
    g_log.clear();
    f.SendNotification("go", 7, "kind");
    EXPECT_EQ(g_log, (std::vector<std::string>{"command go 7 kind", "A got go", "C got go"}));
    g_log.clear();
    // Nobody is registered for this name; sending it is allowed and does nothing.
    f.SendNotification("nobody");
    EXPECT_TRUE(g_log.empty());
}

TEST(NotificationFrame, MacroCommandRunsSubCommandsInOrderEachTime) {
    g_log.clear();
    Facade f;
    f.RegisterCommand("startup", MakeCommandFactory<Both>());
    f.SendNotification("startup");
    // The second run guards the sub command list: added twice to a kept command it would give six
    // entries in all, and used up by the first run just two.
    f.SendNotification("startup");
    EXPECT_EQ(g_log, (std::vector<std::string>{"first", "second", "first", "second"}));
}

TEST(NotificationFrame, RemovingAMediatorDuringANotification) {
    g_log.clear();
    Facade f;
    auto a = std::make_shared<Listener>("A", std::vector<std::string>{"n"});
    auto b = std::make_shared<Listener>("B", std::vector<std::string>{"n"});
    a->facade = &f;
    a->removeOnNotify = "B";
    f.RegisterMediator(a);
    f.RegisterMediator(b);
    g_log.clear();
    f.SendNotification("n");  // B was listed when the notification started
    f.SendNotification("n");
    // A removes B while the first notification is under way, and B still hears it after its own
    // removal. The second one reaches A alone, whose attempt to remove B again logs nothing.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A got n", "B removed", "B got n", "A got n"}));
    EXPECT_FALSE(f.HasMediator("B"));
    EXPECT_EQ(f.RemoveMediator("B"), nullptr);
}

TEST(NotificationFrame, WatchersHearFirstAndGoWithTheirConnection) {
    g_log.clear();
    // Held by pointer so that the facade can end before a connection to it does.
    auto f = std::make_unique<Facade>();
    f->RegisterCommand("n", MakeCommandFactory<LoggingCommand>());
    // Declared ahead of the first watcher, which captures it by reference; it is filled before
    // anything is sent.
    engine::Connection second;
    engine::Connection first = f->AddWatcher([&](const Notification& n) {
        g_log.push_back("watcher " + n.Name());
        second.disconnect();  // during the notification: the second does not hear this one
    });
    second = f->AddWatcher([&](const Notification&) { g_log.push_back("second watcher"); });
    f->SendNotification("n");
    EXPECT_EQ(g_log, (std::vector<std::string>{"watcher n", "command n "}));

    first.disconnect();
    g_log.clear();
    f->SendNotification("n");
    EXPECT_EQ(g_log, (std::vector<std::string>{"command n "}));

    engine::Connection outlives = f->AddWatcher([](const Notification&) {});
    f.reset();
    // Destroying the facade ends its connections, and the handle can still be asked afterwards.
    EXPECT_FALSE(outlives.connected());
}

TEST(BasicObjcetManagerTest, SignInReplacesAndSignOutReports) {
    Zt::Entity::BasicObjcetManager<std::string, int> m;
    EXPECT_TRUE(m.signIn("a", 1));
    // The result tells whether the key was new, not whether the value was stored: 2 replaces 1
    // although the call returns false.
    EXPECT_FALSE(m.signIn("a", 2));
    EXPECT_EQ(*m.find("a"), 2);
    EXPECT_TRUE(m.signOut("a"));
    EXPECT_FALSE(m.signOut("a"));
}
