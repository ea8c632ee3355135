/*
 * Gives work one abstract Run, callable and deletable through a base pointer.
 */
#pragma once

namespace ZtCore {

class ITask {
  public:
    virtual ~ITask() = default;
    virtual void Run() = 0;
};

}  // namespace ZtCore
