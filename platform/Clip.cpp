/*
 * Keeps an ordered list of owned children and plays a timeline that adds, moves and removes some
 * of them. Tree changes go through InsertChild and DetachAt, which keep parent links, version
 * stamps and stage notices in step. A goto passes through ShowFrame, which syncs the children and
 * runs the frame's actions at once; AdvancePlayhead also syncs but leaves the actions for
 * RunPendingActions. Notices and actions run foreign code that may move or destroy objects, so
 * state is checked again after them. Changes to the playing, fresh and pending flags are followed
 * by NoteActivity, which feeds the shared counts.
 */
#include "platform/Clip.h"

#include <algorithm>

#include "platform/Debug.h"
#include "platform/Stage.h"

namespace platform {
namespace {
Clip::SoundStarter& Starter() {
    static Clip::SoundStarter starter;
    return starter;
}

// Sends the stage notice to every object of a subtree, parents first.
void NotifySubtree(DisplayObject& object, const char* type) {
    // The loop holds refs, not raw pointers, because a handler may destroy objects that come
    // later; those give null and are skipped.
    for (auto& ref : SubtreeInOrder(object))
        if (DisplayObject* node = ref.Get()) node->Dispatch(type);
}

double Lerp(double a, double b, double t) { return a + (b - a) * t; }
}  // namespace

// freshThisTick starts true, so a new clip is counted as advancing from the start.
Clip::Clip() { NoteActivity(); }

Clip::~Clip() {
    // The counted flags tell what this clip added to the shared counts, so exactly that is taken
    // back.
    if (countedAdvancing) --advancingClips;
    if (countedPending) --pendingClips;
    // Children go first, while this clip is still a whole Clip.
    while (!children.empty()) {
        Owner<DisplayObject> child = std::move(children.back());
        children.pop_back();
        child->parent = nullptr;
    }
}

DisplayObject* Clip::ChildAt(int index) const {
    if (index < 0 || index >= NumChildren()) return nullptr;
    return children[static_cast<std::size_t>(index)].get();
}

DisplayObject* Clip::ChildByName(std::string_view childName) const {
    for (const auto& child : children)
        if (child->Name() == childName) return child.get();
    return nullptr;
}

Clip* Clip::ClipByName(std::string_view childName) const { return Child<Clip>(childName); }

int Clip::ChildIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == &child) return static_cast<int>(i);
    return -1;
}

DisplayObject& Clip::AddChild(Owner<DisplayObject> child) { return AddChildAt(std::move(child), NumChildren()); }

DisplayObject& Clip::AddChildAt(Owner<DisplayObject> child, int index) {
    // The child must not be null: it is dereferenced before InsertChild gets to look at it.
    DisplayObject& ref = *child;
    InsertChild(std::move(child), index);
    return ref;
}

void Clip::Adopt(DisplayObject& child) { AdoptAt(child, NumChildren() + (child.parent == this ? -1 : 0)); }

// The index counts positions after the child has left its old place: with children A, B, C, moving
// A to index 2 gives B, C, A.
void Clip::AdoptAt(DisplayObject& child, int index) {
    if (&child == this || child.IsAncestorOf(*this)) {
        Debug("clip: cannot add a clip into itself or into one of its children");
        return;
    }
    DeletionGuard guard;
    Owner<DisplayObject> owned;
    if (Clip* oldParent = child.parent) {
        owned = oldParent->DetachAt(oldParent->ChildIndex(child));
    }
    // Also reached when a handler of the removal notice moved the child elsewhere, as DetachAt
    // then returns null.
    if (!owned) {
        Debug("clip: only an object that has a parent can be moved; add new objects with AddChild");
        return;
    }
    InsertChild(std::move(owned), index);
}

void Clip::InsertChild(Owner<DisplayObject> child, int index) {
    if (!child) return;
    DeletionGuard guard;
    if (child->parent) {
        // Ownership says it cannot have one; keep the tree consistent anyway.
        Debug("clip: an owned object still had a parent");
        return;
    }
    index = std::clamp(index, 0, NumChildren());
    DisplayObject& added = *child;
    added.parent = this;
    ++treeVersion;
    if (!added.Scope() && Scope()) added.SetScope(Scope());
    children.insert(children.begin() + index, std::move(child));
    NoteNewChildOrder();
    added.Changed();
    // The notice comes last, so handlers see the child linked, scoped and in its place. A handler
    // may also move it away, so nothing here touches it afterwards.
    if (GetStage()) NotifySubtree(added, EventType::AddedToStage);
}

Owner<DisplayObject> Clip::DetachAt(int index) {
    if (index < 0 || index >= NumChildren()) return nullptr;
    DisplayObject& leaving = *children[static_cast<std::size_t>(index)];
    // Reported while the child is still linked to its parent and in the list.
    leaving.Changed();
    if (GetStage()) {
        Ref<DisplayObject> ref(&leaving);
        NotifySubtree(leaving, EventType::RemovedFromStage);
        // Handlers ran with the child still in the list, so it may be gone, have another parent or
        // sit elsewhere. If it was at 3 and a handler removed child 0, it is now at 2, hence the
        // new lookup.
        if (!ref || leaving.parent != this) return nullptr;  // a handler moved it already
        index = ChildIndex(leaving);
    }
    Owner<DisplayObject> owned = std::move(children[static_cast<std::size_t>(index)]);
    children.erase(children.begin() + index);
    NoteNewChildOrder();
    owned->parent = nullptr;
    ++treeVersion;
    return owned;
}

Owner<DisplayObject> Clip::RemoveChild(DisplayObject& child) {
    const int index = ChildIndex(child);
    if (index < 0) {
        Debug("clip: removing an object that is not a child of " + (Name().empty() ? std::string("this clip") : Name()));
        return nullptr;
    }
    return DetachAt(index);
}

Owner<DisplayObject> Clip::RemoveChildAt(int index) { return DetachAt(index); }

void Clip::RemoveAllChildren() {
    DeletionGuard guard;
    // The count is read anew each round because removal handlers may change the list. When the
    // loop breaks off, the clip still has children.
    while (NumChildren() > 0) {
        const int before = NumChildren();
        DetachAt(NumChildren() - 1);
        if (NumChildren() >= before) break;  // a handler added one back; stop rather than loop
    }
}

void Clip::SetChildIndex(DisplayObject& child, int index) {
    const int from = ChildIndex(child);
    if (from < 0) {
        Debug("clip: SetChildIndex of an object that is not a child");
        return;
    }
    // The index is the child's final position: moving A to 2 in A, B, C, D gives B, C, A, D. The
    // parent stays the same, so only the order stamp changes and no stage notice is sent.
    index = std::clamp(index, 0, NumChildren() - 1);
    if (index == from) return;
    child.Changed();
    Owner<DisplayObject> owned = std::move(children[static_cast<std::size_t>(from)]);
    children.erase(children.begin() + from);
    children.insert(children.begin() + index, std::move(owned));
    NoteNewChildOrder();
}

// --- Timeline ---

std::string Clip::CurrentLabel() const {
    std::string label;
    if (!timeline) return label;
    // The last entry in list order that is not past the current frame wins, so the labels have to
    // be listed by rising frame. With labels at 1 and 10, frame 9 gives the first and frame 12 the
    // second.
    for (const auto& [name, frame] : timeline->labels)
        if (frame <= currentFrame) label = name;
    return label;
}

int Clip::FrameOfLabel(std::string_view label) const {
    if (!timeline) return 0;
    for (const auto& [name, frame] : timeline->labels)
        if (name == label) return frame;
    return 0;
}

void Clip::StopAt(int frame) {
    // Set before ShowFrame because the frame's own actions run in there, and a Play among them
    // must have the last word.
    playing = false;
    NoteActivity();
    ShowFrame(frame);
}

void Clip::StopAt(std::string_view label) {
    const int frame = FrameOfLabel(label);
    if (frame == 0) {
        Debug("clip " + Name() + ": no frame label \"" + std::string(label) + "\"");
        return;
    }
    StopAt(frame);
}

void Clip::PlayFrom(int frame) {
    // As in StopAt, the flag goes first, so a Stop declared on the target frame holds the clip
    // there.
    playing = true;
    NoteActivity();
    ShowFrame(frame);
}

void Clip::PlayFrom(std::string_view label) {
    const int frame = FrameOfLabel(label);
    if (frame == 0) {
        Debug("clip " + Name() + ": no frame label \"" + std::string(label) + "\"");
        return;
    }
    PlayFrom(frame);
}

void Clip::ShowFrame(int frame) {
    frame = std::clamp(frame, 1, TotalFrames());
    // A goto onto the frame a new clip shows changes nothing: the clip still
    // shows that frame for its first tick, and the frame's actions still run.
    if (frame == currentFrame) return;
    // The goto uses up the new clip's waiting tick: if it plays, the next tick already moves on
    // from this frame.
    freshThisTick = false;
    actionsPending = false;  // the actions of the new frame run now
    NoteActivity();
    currentFrame = frame;
    Changed();
    // Children are brought to the new frame first, so that its actions find them. An action may go
    // to another frame, so currentFrame can differ from `frame` on return.
    SyncTimelineChildren();
    RunActions(frame);
}

void Clip::AddFrameAction(int frame, std::function<void()> action) {
    if (!action) return;
    codeActions[frame].push_back(std::move(action));
    // Pending stands for the frame as a whole: the next RunPendingActions also runs its declared
    // scripts and the actions added earlier.
    if (frame == currentFrame) actionsPending = true;
    NoteActivity();
}

// Declared scripts stay. A run already under way walks its own copy and is not cut short by this.
void Clip::ClearFrameActions(int frame) { codeActions.erase(frame); }

void Clip::SetSoundStarter(SoundStarter starter) { Starter() = std::move(starter); }

void Clip::RunActions(int frame) {
    if (IsInert()) return;
    // Frame actions that go to frames whose actions go back would recurse
    // for ever; past this depth the chain is cut with a debug line.
    static int depth = 0;
    constexpr int kMostNestedActions = 64;
    if (depth >= kMostNestedActions) {
        Debug("clip " + Name() + ": frame actions go to each other in a loop; stopped at frame " +
              std::to_string(frame));
        playing = false;
        NoteActivity();
        return;
    }
    // A scope object lowers the depth on each of the early returns below.
    struct DepthScope {
        DepthScope() { ++depth; }
        ~DepthScope() { --depth; }
    } depthScope;
    DeletionGuard guard;
    Ref<Clip> self(this);
    if (timeline) {
        auto it = timeline->scripts.find(frame);
        if (it != timeline->scripts.end()) {
            const std::vector<FrameScript> scripts = it->second;  // a goto below may run others
            for (const FrameScript& script : scripts) {
                switch (script.kind) {
                    case FrameScript::Kind::Stop:
                        playing = false;
                        NoteActivity();
                        break;
                    case FrameScript::Kind::Play:
                        playing = true;
                        NoteActivity();
                        break;
                    case FrameScript::Kind::PlaySound:
                        if (Starter()) Starter()(*this, script.sound);
                        break;
                    // A goto ends this run: the remaining scripts and the code actions of the old
                    // frame are skipped.
                    case FrameScript::Kind::PlayFrom: PlayFrom(script.frame); return;
                    case FrameScript::Kind::StopAt: StopAt(script.frame); return;
                }
            }
        }
    }
    auto code = codeActions.find(frame);
    if (code == codeActions.end()) return;
    const auto actions = code->second;  // an action may add or clear actions
    for (const auto& action : actions) {
        // An earlier action may have destroyed the clip or sent it to another frame. `self` is
        // tested first, as currentFrame can't be read once the clip is gone.
        if (!self || currentFrame != frame) return;
        action();
    }
}

void Clip::SetTimeline(std::shared_ptr<const Timeline> newTimeline) {
    // Drop the children of a previous timeline.
    for (auto& live : timelineChildren) {
        // Objects that code has moved to another parent stay there; children that code added to
        // this clip are not touched either.
        if (DisplayObject* object = live.object.Get(); object && object->parent == this) RemoveChild(*object);
    }
    timelineChildren.clear();
    timeline = std::move(newTimeline);
    // Slot i of timelineChildren belongs to plan i of the timeline, so both lists need the same
    // length.
    if (timeline) timelineChildren.resize(timeline->children.size());
    currentFrame = 1;
    playing = TotalFrames() > 1;
    freshThisTick = true;
    actionsPending = true;
    NoteActivity();
    SyncTimelineChildren();
    Changed();
}

void Clip::AdvancePlayhead() {
    // A fresh clip spends its first tick here, which keeps frame 1 showing for that tick.
    if (freshThisTick) {
        freshThisTick = false;
        NoteActivity();
        return;
    }
    if (!playing || TotalFrames() <= 1 || IsInert()) return;
    // Wraps after the last frame: with 10 frames, 10 is followed by 1.
    currentFrame = currentFrame >= TotalFrames() ? 1 : currentFrame + 1;
    // The clip draws nothing itself: what the new frame changes, its
    // children report (added, removed, moved or faded), so a frame that
    // changes nothing costs no repaint.
    SyncTimelineChildren();
    actionsPending = true;
    NoteActivity();
}

void Clip::NoteActivity() {
    // Compares with what was last counted, so repeated calls change nothing: the first Stop of a
    // playing clip that is no longer fresh takes one off, a second takes none.
    const bool advancing = freshThisTick || (playing && TotalFrames() > 1);
    if (advancing != countedAdvancing) {
        advancingClips += advancing ? 1 : -1;
        countedAdvancing = advancing;
    }
    if (actionsPending != countedPending) {
        pendingClips += actionsPending ? 1 : -1;
        countedPending = actionsPending;
    }
}

void Clip::RunPendingActions() {
    if (!actionsPending) return;
    // Cleared before the run, so an action that adds another for the current frame can set it
    // again for a later tick.
    actionsPending = false;
    NoteActivity();
    RunActions(currentFrame);
}

int Clip::TimelineInsertIndex(int depth) const {
    // Places the new child just below the first one of greater depth, else just above the last one
    // of lower depth; negative depths are passed over. Among depths 1, -1, 5 a new 3 gets index 2;
    // among 1, -1 it gets index 1.
    int index = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int childDepth = children[i]->TimelineDepth();
        if (childDepth >= 0 && childDepth < depth) index = static_cast<int>(i) + 1;
        if (childDepth > depth) return static_cast<int>(i);
    }
    return index;
}

void Clip::SyncTimelineChildren() {
    if (!timeline) return;
    DeletionGuard guard;
    for (std::size_t i = 0; i < timeline->children.size() && i < timelineChildren.size(); ++i) {
        const TimelineChildPlan& plan = timeline->children[i];
        LiveTimelineChild& live = timelineChildren[i];
        // Both ends of the span belong to it.
        const bool inSpan = currentFrame >= plan.firstFrame && currentFrame <= plan.lastFrame;
        if (!inSpan) {
            if (live.active) {
                if (DisplayObject* object = live.object.Get(); object && object->parent == this) RemoveChild(*object);
                live = {};
            }
            continue;
        }
        if (!live.active) {
            // Set before anything is made, so a plan that yields no object is not tried again on
            // each frame. For the same reason a child that code removed comes back only after the
            // playhead has left the span and entered it again.
            live.active = true;
            if (!plan.create) continue;
            Owner<DisplayObject> made = plan.create();
            if (!made) continue;
            // The depth is set and the ref stored before the insert, because the insert may run
            // handlers.
            made->SetTimelineDepth(plan.depth);
            live.object = Ref<DisplayObject>(made.get());
            DisplayObject& object = *made;
            InsertChild(std::move(made), TimelineInsertIndex(plan.depth));
            (void)object;
        }
        DisplayObject* object = live.object.Get();
        // Once code has touched the object, the timeline no longer moves it, though it still
        // removes it at the end of the span.
        if (!object || object->parent != this || object->TouchedByCode() || plan.keys.empty()) continue;
        // The keyframe at or before the current frame, tweened towards the next.
        std::size_t k = 0;
        while (k + 1 < plan.keys.size() && plan.keys[k + 1].frame <= currentFrame) ++k;
        // A copy, since the tweened values are written into it. `visible` is not blended and holds
        // until the next keyframe.
        TimelineKeyframe key = plan.keys[k];
        if (key.tween && k + 1 < plan.keys.size() && plan.keys[k + 1].frame > key.frame) {
            const TimelineKeyframe& next = plan.keys[k + 1];
            // With keys at frames 1 and 11, frame 4 gives t = 0.3, so x going from 0 to 100 is 30.
            // Rotation is blended as a plain number: 350 to 10 passes through 180.
            const double t = double(currentFrame - key.frame) / double(next.frame - key.frame);
            key.x = Lerp(key.x, next.x, t);
            key.y = Lerp(key.y, next.y, t);
            key.scaleX = Lerp(key.scaleX, next.scaleX, t);
            key.scaleY = Lerp(key.scaleY, next.scaleY, t);
            key.rotation = Lerp(key.rotation, next.rotation, t);
            key.skew = Lerp(key.skew, next.skew, t);
            key.alpha = Lerp(key.alpha, next.alpha, t);
        }
        Transform t{key.x, key.y, key.scaleX, key.scaleY, key.rotation, key.skew};
        object->ApplyTimelineState(t, key.alpha, key.visible);
    }
}

}  // namespace platform
