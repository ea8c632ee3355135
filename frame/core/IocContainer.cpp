/*
 * Keeps a temporary list of the registered component types and finds those under a namespace
 * prefix or with a given type in their lineage. initialize takes the list and deInitialize drops
 * it; without a list the scans return nothing. Results are copies, so they outlive the list.
 */
#include "frame/core/IocContainer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/ComponentTypes.h"

namespace ZtCore {

namespace {
// An empty optional means that no list is kept, which differs from a list without types.
std::optional<std::vector<ExportedType>>& Kept() {
    static std::optional<std::vector<ExportedType>> kept;
    return kept;
}

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangled name comes from malloc, so free must release it; on failure the mangled name
    // is used as it is.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}
}  // namespace

std::string iocContainer::NamespaceOf(std::type_index type) {
    const std::string full = Demangle(type.name());
    // The last "::" outside template brackets ends the namespace (or the enclosing class).
    int depth = 0;
    std::size_t cut = std::string::npos;
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        // In "Zt::Util::Foo" the cut ends at 8, the colon before "Foo", and the result is
        // "Zt.Util". In "A::B<C::D>" the colons inside the brackets don't count, which gives "A".
        if (depth == 0 && full[i] == ':' && full[i + 1] == ':') cut = i++;
    }
    if (cut == std::string::npos) return {};
    std::string ns;
    for (std::size_t i = 0; i < cut; ++i) {
        if (full[i] == ':' && i + 1 < cut && full[i + 1] == ':') {
            ns += '.';
            ++i;
        } else {
            ns += full[i];
        }
    }
    return ns;
}

void iocContainer::initialize() {
    std::vector<ExportedType> types;
    for (const engine::ComponentType* t : engine::ComponentTypes::All())
        types.push_back({t->name, NamespaceOf(t->type), t->type, t->lineage});
    Kept() = std::move(types);
}

void iocContainer::deInitialize() {
    Kept().reset();
}

bool iocContainer::IsKept() {
    return Kept().has_value();
}

std::vector<ExportedType> iocContainer::ScanForAnnotatedClasses(std::string_view prefix) {
    std::vector<ExportedType> out;
    if (!Kept()) return out;
    // The prefix is compared as plain text, so "Zt.U" matches "Zt.Util" too; types without a
    // namespace are left out.
    for (const ExportedType& t : *Kept())
        if (!t.nameSpace.empty() && std::string_view(t.nameSpace).starts_with(prefix)) out.push_back(t);
    return out;
}

std::vector<ExportedType> iocContainer::ScanForImplementClasses(std::type_index iface) {
    std::vector<ExportedType> out;
    if (!Kept()) return out;
    for (const ExportedType& t : *Kept()) {
        if (t.type == iface) continue;
        for (const std::type_index& l : t.lineage)
            if (l == iface) {
                out.push_back(t);
                // One match is enough; going on could list the type twice.
                break;
            }
    }
    return out;
}

}  // namespace ZtCore
