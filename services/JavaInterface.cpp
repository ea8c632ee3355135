/*
 * Sends a JavaDataBase request as JSON text through one static Java method and returns the reply,
 * or an empty string when there is none.
 */
#include "services/JavaInterface.h"

#include "engine/services/PlatformServices.h"
#include "services/JavaDataBase.h"

std::string JavaInterface::CallJavaMethed(const JavaDataBase& data) {
    auto reply = engine::PlatformServices::native().CallStatic(ClassName, Method, {data.ToJson().dump()});
    return reply.value_or(std::string());
}

std::string JavaInterface::GetUUID() {
    return CallJavaMethed(JavaDataBase(JavaClassName::GetUUID));
}
