// Non-owning references to display objects that cannot dangle. Every display
// object owns a life token; a Ref shares the token and reads null once the
// object is destroyed. Templates and timers hold Refs, never raw pointers that
// outlive a handler call.
#pragma once

#include <memory>

namespace platform {

class DisplayObject;

struct LifeToken {
    DisplayObject* object = nullptr;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object);  // NOLINT: implicit on purpose, a Ref is a safe T*
    Ref(T& object) : Ref(&object) {}

    // Null when the object has been destroyed (or the Ref was never set).
    T* Get() const {
        if (!token || !token->object) return nullptr;
        return static_cast<T*>(token->object);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    std::shared_ptr<LifeToken> token;
};

}  // namespace platform
