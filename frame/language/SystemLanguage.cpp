#include "frame/language/SystemLanguage.h"

#include <utility>

namespace SystemLanguages {

namespace {
Reader& Installed() {
    static Reader reader;
    return reader;
}
}  // namespace

void Install(Reader reader) { Installed() = std::move(reader); }

SystemLanguage Current() { return Installed() ? Installed()() : SystemLanguage::English; }

}  // namespace SystemLanguages
