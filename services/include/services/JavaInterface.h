// One static call into the game's own native class, carrying a JSON request and returning a text reply.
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

class JavaInterface {
  public:
    static constexpr const char* ClassName = "com.morlen.shotmere.JavaInterface";
    static constexpr const char* Method = "CallJavaMethed";
    // The native method's text, empty when it answers nothing.
    static std::string CallJavaMethed(const JavaDataBase& data);
    // The device identifier of the native side, possibly empty.
    static std::string GetUUID();
};
