// What the frame needs of the data core, which lives with the configuration tables: the frame does not
// link them, so the data core is reached through this face.
#pragma once

#include <functional>

namespace ZtCore {

class IDataCore {
  public:
    virtual ~IDataCore() = default;
    // Loads every configuration table on the calling thread.
    virtual void ReadLocalFile() = 0;
    // True once a full load finished without an error; safe to read from any thread.
    virtual bool DataReady() const = 0;
    // Asks the match proxy for an asynchronous save; `done` may never run.
    virtual void asyncSavePlayer(std::function<void()> done) = 0;
};

}  // namespace ZtCore
