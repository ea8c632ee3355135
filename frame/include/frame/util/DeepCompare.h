// Property-by-property comparison of two objects. A type takes part by listing its public properties:
//   static auto DeepCompareProperties() {
//       return std::make_tuple(DeepCompare::Property("Name", &T::name), DeepCompare::Property("Size",
//       &T::size));
//   }
// (a data member or a const member function each).
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>

class DeepCompare {
  public:
    template <class Getter>
    struct PropertyOf {
        std::string_view name;
        Getter get;
    };
    template <class Getter>
    static constexpr PropertyOf<Getter> Property(std::string_view name, Getter get) {
        return {name, get};
    }

    template <class T>
    static constexpr bool HasProperties = requires {
        T::DeepCompareProperties();
    };

    // Same object: true; either missing or of another run-time type: false; else every property but
    // `ignoreProperty` equal. Every property is read, even after a difference.
    template <class T>
    static bool Compare(const T* a, const T* b, std::string_view ignoreProperty = {}) {
        static_assert(HasProperties<T>, "the type lists no properties to compare");
        if (a == b) return true;
        if (!a || !b || !SameRuntimeType(*a, *b)) return false;
        bool equal = true;
        std::apply(
            [&](const auto&... p) {
                ((equal = (p.name == ignoreProperty || std::invoke(p.get, *a) == std::invoke(p.get, *b)) &&
                          equal),
                 ...);
            },
            T::DeepCompareProperties());
        return equal;
    }

    // As Compare, one level deeper: property values that list properties themselves (held or pointed to) are
    // compared with Compare; numbers, texts and other plain values by equality. A plain type compares by
    // equality.
    template <class T>
    static bool CompareEx(const T* a, const T* b) {
        if (a == b) return true;
        if (!a || !b) return false;
        if constexpr (!HasProperties<T>) {
            return *a == *b;
        } else {
            if (!SameRuntimeType(*a, *b)) return false;
            bool equal = true;
            std::apply(
                [&](const auto&... p) {
                    ((equal = ValuesEqual(std::invoke(p.get, *a), std::invoke(p.get, *b)) && equal), ...);
                },
                T::DeepCompareProperties());
            return equal;
        }
    }

  private:
    template <class T>
    static bool SameRuntimeType(const T& a, const T& b) {
        if constexpr (std::is_polymorphic_v<T>)
            return typeid(a) == typeid(b);
        else
            return true;
    }

    template <class P>
    struct Pointee {
        using type = void;
    };
    template <class P>
    struct Pointee<P*> {
        using type = std::remove_cv_t<P>;
    };
    template <class P>
    struct Pointee<std::shared_ptr<P>> {
        using type = std::remove_cv_t<P>;
    };
    template <class P>
    struct Pointee<std::unique_ptr<P>> {
        using type = std::remove_cv_t<P>;
    };

    template <class V>
    static bool ValuesEqual(const V& a, const V& b) {
        using Plain = std::remove_cvref_t<V>;
        using Target = typename Pointee<Plain>::type;
        if constexpr (HasProperties<Plain>)
            return Compare(&a, &b);
        else if constexpr (!std::is_void_v<Target> && HasProperties<Target>)
            return Compare(static_cast<const Target*>(std::to_address(a)),
                           static_cast<const Target*>(std::to_address(b)));
        else
            return a == b;
    }
};
