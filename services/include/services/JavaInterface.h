// One static call into the game's own native class, carrying a JSON request and returning a text reply.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "services/JavaDataBase.h"

class JavaInterface {
  public:
    static constexpr const char* ClassName = "com.morlen.shotmere.JavaInterface";
    static constexpr const char* Method = "CallJavaMethed";
    // The native method's text, empty when it answers nothing.
    static std::string CallJavaMethed(const JavaDataBase& data);
    // The device identifier of the native side, possibly empty.
    static std::string GetUUID();
};
