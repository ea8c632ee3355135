#include "services/JavaInterface.h"

#include "engine/services/PlatformServices.h"

JavaDataBase::JavaDataBase(JavaClassName kind) {
    switch (kind) {
        case JavaClassName::RedRecordLevelInfo:
            className = "RedRecordLevelInfo";
            break;
        case JavaClassName::GetUUID:
            className = "GetUUID";
            break;
        case JavaClassName::JavaSafeQuit:
            className = "JavaSafeQuit";
            break;
    }
}

std::string JavaInterface::CallJavaMethed(const JavaDataBase& data) {
    auto reply = engine::PlatformServices::native().CallStatic(ClassName, Method, {data.ToJson().dump()});
    return reply.value_or(std::string());
}

std::string JavaInterface::GetUUID() {
    return CallJavaMethed(JavaDataBase(JavaClassName::GetUUID));
}
