#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace fk {

/// Anything that a `Ref` can point at. While it lives it holds a slot of one shared table, stamped with an id that no
/// other object will ever have.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // From a pool, which keeps objects of a kind together.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    int GetInstanceID() const { return id; }
    /// How many objects have been destroyed so far, which tells a walk that nothing it has looked at has gone.
    static std::uint64_t DestroyedCount() { return destroyed; }

private:
    template <class T>
    friend class Ref;

    static std::vector<int> slots;
    static inline std::uint64_t destroyed = 0;

    std::uint32_t slot = 0;
    int id = 0;
};

/// A type's name as the source spells it, for messages.
std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

/// A weak reference: it reads as null once its target is gone. Going through a null one throws, which the engine logs.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class From>
    requires std::convertible_to<From*, T*> Ref(From* object) : pointer(object) {
        if (object) {
            slot = static_cast<const Object*>(object)->slot;
            id = object->GetInstanceID();
        }
    }

    template <std::derived_from<Object> From>
    requires std::convertible_to<From*, T*> Ref(From& object) : Ref(&object) {}

    template <class From>
    requires std::convertible_to<From*, T*> Ref(const Ref<From>& other) : Ref(other.Get()) {}

    T* Get() const { return pointer && Object::slots[slot] == id ? pointer : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* object = Get();
        if (!object)
            ThrowNullReference(typeid(T*));
        return *object;
    }

    /// The target as a `Derived`, or null when it is something else.
    template <class Derived>
    Derived* As() const {
        return dynamic_cast<Derived*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* pointer = nullptr;
    std::uint32_t slot = 0;
    int id = 0;
};

} // namespace fk
