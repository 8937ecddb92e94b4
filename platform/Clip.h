// A clip: a display object that holds children in order and has a timeline
// of frames numbered from 1. Screens, templates' pieces and movie roots are
// clips. Children are owned; removing one hands its ownership to the caller,
// and dropping it destroys it once the running handler (if any) returns.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DisplayObject.h"
#include "platform/Timeline.h"

namespace platform {

class Clip : public DisplayObject {
public:
    Clip();
    ~Clip() override;

    bool IsInteractive() const override { return true; }

    // Counts every change of parent anywhere, so a walk over the tree can
    // tell cheaply whether the tree changed while it visited.
    static std::uint64_t TreeVersion() { return treeVersion; }
    // Changes whenever this clip's list of children changes (an add, a
    // removal, a new order), to a number no other clip's list ever had.
    std::uint64_t ChildOrderStamp() const { return childOrderStamp; }
    // Counts every change of any clip's order of children (and every new clip).
    static std::uint64_t ChildOrderChanges() { return childOrderStamps; }

    // --- Children: index 0 is the bottom. ---
    int NumChildren() const { return static_cast<int>(children.size()); }
    DisplayObject* ChildAt(int index) const;
    // The first child with the name, or null.
    DisplayObject* ChildByName(std::string_view childName) const;
    Clip* ClipByName(std::string_view childName) const;
    template <class T>
    T* Child(std::string_view childName) const {
        return dynamic_cast<T*>(ChildByName(childName));
    }
    // -1 when the object is not a child of this clip.
    int ChildIndex(const DisplayObject& child) const;

    // Adds on top (or at index, clamped to 0..NumChildren) and returns the child.
    DisplayObject& AddChild(Owner<DisplayObject> child);
    DisplayObject& AddChildAt(Owner<DisplayObject> child, int index);
    template <class T>
    T& Add(Owner<T> child) {
        T* raw = child.get();
        AddChild(Owner<DisplayObject>(child.release()));
        return *raw;
    }
    // Moves an object that already lives in a tree (anywhere) into this clip.
    void Adopt(DisplayObject& child);
    void AdoptAt(DisplayObject& child, int index);
    // Hands the child's ownership to the caller; null when it is not a child.
    Owner<DisplayObject> RemoveChild(DisplayObject& child);
    Owner<DisplayObject> RemoveChildAt(int index);
    void RemoveAllChildren();
    // Moves a child to an index (clamped); other children keep their order.
    void SetChildIndex(DisplayObject& child, int index);
    void BringToTop(DisplayObject& child) { SetChildIndex(child, NumChildren() - 1); }
    const std::vector<Owner<DisplayObject>>* ChildList() const override { return &children; }

    // --- Timeline. ---
    int CurrentFrame() const { return currentFrame; }
    int TotalFrames() const { return timeline ? timeline->frameCount : 1; }
    // The label of the current frame or of the nearest labelled frame before it.
    std::string CurrentLabel() const;
    // 0 when the clip has no such label.
    int FrameOfLabel(std::string_view label) const;
    bool IsPlaying() const { return playing; }
    void Play() {
        playing = true;
        NoteActivity();
    }
    void Stop() {
        playing = false;
        NoteActivity();
    }
    // Frames outside 1..TotalFrames are clamped; an unknown label writes a
    // debug line and changes nothing.
    void StopAt(int frame);
    void StopAt(std::string_view label);
    void PlayFrom(int frame);
    void PlayFrom(std::string_view label);
    void NextFrame() { StopAt(currentFrame + 1); }
    void PrevFrame() { StopAt(currentFrame - 1); }

    // Runs each time the clip reaches the frame, by playing or by a goto, after
    // the frame's declared actions. Adding one for the frame the clip shows now
    // runs it at the next frame tick.
    void AddFrameAction(int frame, std::function<void()> action);
    void ClearFrameActions(int frame);

    // Installs a timeline (from a movie) and shows its frame 1. Frame 1's
    // actions run at the first frame tick that finds the clip on the stage;
    // the playhead moves from the tick after that.
    void SetTimeline(std::shared_ptr<const Timeline> newTimeline);
    const Timeline* GetTimeline() const { return timeline.get(); }

    // --- Called by the stage once per frame tick, in tree order. ---
    void AdvancePlayhead();
    bool HasPendingActions() const { return actionsPending; }
    void RunPendingActions();
    // How many clips, anywhere, on the stage or not, may have work for the
    // playhead walk (new since the last tick, or playing more than one
    // frame) and for the frame-action walk (actions pending). A walk that
    // would find none is skipped.
    static long ClipsThatMayAdvance() { return advancingClips; }
    static long ClipsWithPendingActions() { return pendingClips; }

    // A fresh instance of the symbol this clip was built from, in its initial
    // state (the movie builder sets the factory; clips made by code may too).
    // Null when the clip has no symbol.
    using Factory = std::function<Owner<Clip>()>;
    void SetSymbolFactory(std::shared_ptr<const Factory> factory) { symbolFactory = std::move(factory); }
    bool HasSymbol() const { return symbolFactory && *symbolFactory; }
    Owner<Clip> MakeFreshInstance() const { return HasSymbol() ? (*symbolFactory)() : nullptr; }

    // For the movie builder: plays the sound a frame declares.
    using SoundStarter = std::function<void(Clip&, const std::string& path)>;
    static void SetSoundStarter(SoundStarter starter);

private:
    void InsertChild(Owner<DisplayObject> child, int index);
    Owner<DisplayObject> DetachAt(int index);
    void ShowFrame(int frame);
    void RunActions(int frame);
    void SyncTimelineChildren();
    int TimelineInsertIndex(int depth) const;

    void NoteNewChildOrder() { childOrderStamp = ++childOrderStamps; }
    // Keeps the counts of clips with work for the tick up to date; called
    // after every change of the playing, new and pending flags.
    void NoteActivity();

    static inline std::uint64_t treeVersion = 0;
    static inline std::uint64_t childOrderStamps = 0;
    static inline long advancingClips = 0;
    static inline long pendingClips = 0;
    bool countedAdvancing = false;
    bool countedPending = false;
    std::uint64_t childOrderStamp = ++childOrderStamps;
    std::vector<Owner<DisplayObject>> children;
    std::shared_ptr<const Timeline> timeline;
    std::shared_ptr<const Factory> symbolFactory;
    int currentFrame = 1;
    bool playing = false;
    bool actionsPending = false;
    bool freshThisTick = true;  // constructed (or timeline set) since the last tick
    std::map<int, std::vector<std::function<void()>>> codeActions;
    struct LiveTimelineChild {
        Ref<DisplayObject> object;
        bool active = false;
    };
    std::vector<LiveTimelineChild> timelineChildren;
    friend class Stage;
};

}  // namespace platform
