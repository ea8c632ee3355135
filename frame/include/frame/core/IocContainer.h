// The type container: while it is kept, the list of the game's exported types, which start-up steps scan by
// namespace or by the interface a type implements. The exported types are the engine's registered component
// types (every library lists its types there), each with the namespace of its C++ name written with dots.
#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace ZtCore {

struct ExportedType {
    std::string name;       // the registered name
    std::string nameSpace;  // "Zt.Entity" for Zt::Entity::MediatorPlug; empty at global scope
    std::type_index type = typeid(void);
    std::vector<std::type_index> lineage;  // the type and its registered bases
};

class iocContainer {
  public:
    // Keeps the registered types as they are now; a second call takes them again.
    static void initialize();
    static void deInitialize();
    static bool IsKept();

    // The kept types whose namespace is not empty and starts with the prefix, in name order.
    static std::vector<ExportedType> ScanForAnnotatedClasses(std::string_view prefix);
    // The kept types other than the interface itself that derive from it.
    static std::vector<ExportedType> ScanForImplementClasses(std::type_index iface);

    // The namespace of a C++ type's name with "::" written as "."; template arguments do not count.
    static std::string NamespaceOf(std::type_index type);
};

}  // namespace ZtCore
