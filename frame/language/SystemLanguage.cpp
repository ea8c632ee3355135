/*
 * Answers the current language through one replaceable reader kept in a function-local static, and
 * asks the engine's device setting when that reader is empty.
 */
#include "frame/language/SystemLanguage.h"

#include <utility>

#include "engine/Device.h"

namespace SystemLanguages {

namespace {
Reader& Installed() {
    static Reader reader;
    return reader;
}
}  // namespace

void Install(Reader reader) {
    Installed() = std::move(reader);
}

SystemLanguage Current() {
    return Installed() ? Installed()() : engine::Device::systemLanguage();
}

}  // namespace SystemLanguages
