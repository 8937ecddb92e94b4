// Ownership of display objects. A parent owns its children through Owner
// pointers. Destroying an object while an event or a frame action is being
// handled is postponed until the outermost handler returns, so a clip removed
// from the tree inside its own handler stays valid until that handler ends.
#pragma once

#include <memory>
#include <utility>

namespace platform {

class DisplayObject;

struct DeferredDelete {
    void operator()(DisplayObject* object) const;
};

template <class T>
using Owner = std::unique_ptr<T, DeferredDelete>;

template <class T, class... Args>
Owner<T> Make(Args&&... args) {
    return Owner<T>(new T(std::forward<Args>(args)...));
}

// Held while handlers run; objects dropped meanwhile are destroyed when the
// last guard ends. Dispatch, frame actions and every stage entry point hold one.
class DeletionGuard {
public:
    DeletionGuard();
    ~DeletionGuard();
    DeletionGuard(const DeletionGuard&) = delete;
    DeletionGuard& operator=(const DeletionGuard&) = delete;
    static bool Active();
};

}  // namespace platform
