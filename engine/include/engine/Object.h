// The root of every engine object (scene objects, components, assets) and the reference that reads as
// empty once its object is destroyed.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// The platform's general exception: framework failures raise it with a formatted text.
class Exception : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace detail {
class World;
// Shared by an object and every reference to it; cleared when the object is destroyed.
struct Liveness {
    bool alive = true;
};
}  // namespace detail

class Object {
  public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: it gets its own id and liveness, and keeps only the name.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    bool IsAlive() const { return alive_; }

    // The type's name as the platform prints it ("Zt.Sound.SoundEngine" for Zt::Sound::SoundEngine).
    std::string GetTypeName() const;

    const std::shared_ptr<detail::Liveness>& liveness() const { return life_; }

  protected:
    friend class detail::World;
    // Marks the object destroyed: every reference to it reads as empty from now on.
    void MarkDestroyed() {
        alive_ = false;
        life_->alive = false;
    }

  private:
    int instanceId_;
    std::string name_;
    bool alive_ = true;  // the same as life_->alive, without the indirection
    std::shared_ptr<detail::Liveness> life_;
};

// A reference to an engine object that compares equal to null once the object is destroyed.
// Dereferencing an empty reference throws instead of touching freed memory.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->liveness() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.get()), life_(o.get() ? o.get()->liveness() : nullptr) {}

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    operator T*() const { return get(); }

    // True when the reference was set to an object, whether or not it still lives.
    bool WasSet() const { return ptr_ != nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    T* checked() const {
        T* p = get();
        if (!p) {
            throw Exception(
                ptr_ ? "MissingReferenceException: the object of type " + std::string(typeid(T).name()) +
                           " has been destroyed but you are still trying to access it."
                     : "NullReferenceException: Object reference not set to an instance of an object");
        }
        return p;
    }
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Liveness> life_;
};

// True when the pointer is null or points to a destroyed object.
inline bool IsEmpty(const Object* o) {
    return o == nullptr || !o->IsAlive();
}

// "Ns.Type" names of C++ types, as the platform prints them.
std::string DemangledTypeName(const std::type_info& info);
template <class T>
std::string TypeNameOf() {
    return DemangledTypeName(typeid(T));
}
// The name without its namespaces ("SoundEngine").
std::string ShortTypeName(const std::string& fullName);

}  // namespace engine
