#include "Codes/wrong.h"

#include "platform/Debug.h"

namespace {
// The movie's root clip: the topmost ancestor that came from the same movie.
platform::DisplayObject* MovieRootOf(platform::DisplayObject& clip) {
    platform::DisplayObject* node = &clip;
    while (node->Parent() && node->Parent()->Scope() == clip.Scope()) node = node->Parent();
    return node;
}
}  // namespace

wrong::wrong() {
    AddFrameAction(lastFrame, [self = platform::Ref<wrong>(this)] {
        if (self) self->Finish();
    });
}

void wrong::Finish() {
    Stop();
    platform::Clip* parent = Parent();
    if (!parent) return;
    if (parent != MovieRootOf(*this)) {
        platform::Debug("wrong: clip \"" + Name() + "\" is not a direct child of its movie's root clip; it stays, stopped");
        return;
    }
    // Destroyed once the frame action that runs this has returned.
    platform::Owner<platform::DisplayObject> removed = parent->RemoveChild(*this);
}
