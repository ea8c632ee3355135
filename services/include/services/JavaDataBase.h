#pragma once

#include <nlohmann/json.hpp>
#include <string>

enum class JavaClassName { RedRecordLevelInfo = 0, GetUUID = 1, JavaSafeQuit = 2 };

// A request: its kind's name, and whatever fields a derived request adds.
class JavaDataBase {
  public:
    explicit JavaDataBase(JavaClassName kind);
    virtual ~JavaDataBase() = default;
    std::string className;
    virtual nlohmann::json ToJson() const { return {{"className", className}}; }
};
