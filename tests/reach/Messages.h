// Named messages: who sends and who receives each name on each channel of the game.
//
// Channels: "facade" (the notifications: SendNotification; the mediators' interest lists, the commands and
// the watchers' name tests), "broadcast" (engine::Messenger: Broadcast; AddListener and Listen), "event" (the
// typed events of ComEventCenter, named by their enumerator), "native" (SendMessage / SendMessageTo; the
// method names an OnMessage tests) and "animation" (the events of the clip files and of code;
// AddEventHandler).
//
// A name is a string literal, a string constant of the sources, or an enumerator. A function or lambda that
// hands its parameter on as the name (a hook such as `notify = [](const std::string& name, ...) {
// SendNotification(name, ...); }`) forwards: its callers' arguments are the names. A name that is none of
// these is built at run time and cannot be scanned; it is reported as "(expression) in file".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "reach/Sources.h"
#include "reach/Table.h"

namespace reach {

struct MessageSite {
    std::string channel;
    std::string name;
    bool send = false;
    Site at;
};

struct MessageUse {
    std::vector<MessageSite> sites;
    std::vector<MessageSite> unresolved;  // name: the expression
};

// The sources' sends and receives, and the animation events of the clip files under contentDir/blueprints.
MessageUse ScanMessages(const std::vector<SourceFile>& sources, const std::filesystem::path& contentDir);

// Each channel:name that is sent and never received or received and never sent (counting the developer tools'
// sites only as the developer tools' own), and each name that could not be read.
std::vector<Finding> MessageFindings(const MessageUse& use);

}  // namespace reach
