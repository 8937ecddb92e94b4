#include "platform/Owner.h"

#include <vector>

#include "platform/DisplayObject.h"

namespace platform {
namespace {
int guardDepth = 0;
std::vector<DisplayObject*>& Graveyard() {
    static std::vector<DisplayObject*> graveyard;
    return graveyard;
}
}  // namespace

void DeferredDelete::operator()(DisplayObject* object) const {
    if (!object) return;
    if (guardDepth > 0) {
        Graveyard().push_back(object);
        return;
    }
    delete object;
}

DeletionGuard::DeletionGuard() { ++guardDepth; }

DeletionGuard::~DeletionGuard() {
    if (--guardDepth > 0) return;
    // Destroying one object may drop others; keep going until none is left.
    // The depth is raised meanwhile so destructors that drop objects queue them.
    ++guardDepth;
    while (!Graveyard().empty()) {
        std::vector<DisplayObject*> batch;
        batch.swap(Graveyard());
        for (DisplayObject* object : batch) delete object;
    }
    --guardDepth;
}

bool DeletionGuard::Active() { return guardDepth > 0; }

}  // namespace platform
