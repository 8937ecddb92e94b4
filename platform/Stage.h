// The stage: owns the display tree, the clock, timers, queued notices, the
// pointer and the drag, and the audio. The desktop program and the tests
// drive the same calls: pointer down/move/up at stage coordinates, advance
// the clock, run frame ticks, render.
//
// Order of work inside one frame tick (Tick), always the same:
//   1. the clock moves to the tick's time; timers that are due run, earliest
//      first (ties in the order they were set); then sound-end notices; then
//      queued notices (load completions and the like) in posting order;
//   2. playheads: every playing clip on the stage moves one frame, in tree
//      order (parents before children, bottom child first); a clip made or
//      given a timeline since the last tick stays on frame 1 this time;
//   3. frame actions: every clip on the stage that reached a frame with
//      actions (and every new clip, for frame 1) runs them, in tree order;
//   4. the frame-tick event goes to every object on the stage that listens
//      for it, in tree order;
//   5. the front end renders if anything changed.
// Nothing in a tick runs re-entrantly: a notice posted during a tick runs at
// the next one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clip.h"

namespace platform {

enum class DragAnchor { KeepOffset, Centre };
using TimerId = std::uint64_t;

// The stage area to repaint, and its two parts: where something outside the
// dragged subtree changed (all of it when no drag runs) and where something
// inside it did.
struct StageDamage {
    Rect all;
    Rect outsideDrag;
    Rect insideDrag;
};

class Stage {
public:
    explicit Stage(double width = 1280, double height = 720, double frameRate = 24);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The most recently made stage that still exists (the program has one).
    static Stage* Current();
    // The stage whose root clip this is, or null.
    static Stage* StageOfRoot(const DisplayObject* root);

    Clip& Root() { return *root; }
    const Clip& Root() const { return *root; }
    double Width() const { return width; }
    double Height() const { return height; }
    void SetSize(double w, double h);
    double FrameRate() const { return frameRate; }
    void SetFrameRate(double fps);

    // --- Pointer input, in stage coordinates. ---
    void PointerDown(Point p);
    void PointerMove(Point p);
    void PointerUp(Point p);
    // The pointer left the window: leave notices for everything under it.
    void PointerOut();
    // Drops pointer presses that arrive in the next `ms` milliseconds of the
    // stage clock, and the releases that end them (each dropped press writes
    // a debug line naming `what` appeared); moves still arrive. A later
    // call replaces the running quiet time. So a double tap whose first tap
    // changed the screen does not tap the new screen too.
    void IgnorePressesFor(double ms, std::string what);
    bool IgnoresPresses() const { return now < quietUntil; }
    Point PointerPosition() const { return pointer; }
    bool PointerIsDown() const { return pointerDown; }
    // The object a press at the point would reach (the root clip when nothing else).
    DisplayObject& PointerTargetAt(Point p);
    // The innermost drawn object (shape, text, bitmap, stroke layer) under the
    // point, topmost first, ignoring pointer flags; hidden objects and the
    // excluded subtree are skipped. Null when nothing is drawn there.
    DisplayObject* TopmostDrawnAt(Point p, const DisplayObject* exclude = nullptr);

    // --- Dragging: at most one at a time; starting one ends the other. ---
    // Bounds are in the parent's coordinates; the registration point stays in
    // the rectangle (a negative size is taken as its absolute value).
    void StartDrag(DisplayObject& object, DragAnchor anchor = DragAnchor::KeepOffset,
                   std::optional<Rect> bounds = std::nullopt);
    void StopDrag();
    DisplayObject* Dragged() const { return dragged.Get(); }
    // The drop target of the running drag, or of the drag that ended last.
    DisplayObject* DropTarget() const { return dropTarget.Get(); }

    // --- Time, in milliseconds. ---
    double Now() const { return now; }
    // Moves the clock and runs every frame tick that falls due on the way.
    void Advance(double ms);
    // One frame tick at the next tick time.
    void Tick();
    double FrameInterval() const { return 1000.0 / frameRate; }
    // One-shot timers. With an owner, the timer is dropped when the owner is
    // destroyed or its movie unloads.
    TimerId SetTimeout(double ms, std::function<void()> action);
    TimerId SetTimeout(double ms, DisplayObject& owner, std::function<void()> action);
    void CancelTimer(TimerId id);
    int PendingTimers() const;
    // Runs at the next tick, in posting order. With a scope, it is dropped if
    // that movie unloads first.
    void Post(std::function<void()> notice, ScopePtr scope = nullptr);

    // --- Rest: letting the front end sleep while nothing would happen. ---
    // Whether the next tick could do anything besides running timers: a
    // queued notice, a playing sound (its end is a notice), a clip whose
    // playhead would move or whose frame actions are pending, a clip new
    // since the last tick, a listener of the frame tick, a running drag.
    bool NeedsFrames();
    // The stage time at which the earliest timer falls due, if any.
    std::optional<double> NextTimerDue() const;
    double NextTickTime() const { return nextTick; }
    // While nothing needs frames: passes the ticks that fall due up to
    // `until` (stage ms) without running them, as if each had run and found
    // nothing to do, stopping before the first tick at which a timer is due.
    // Returns how many were passed; none when frames are needed.
    long SkipRestingTicks(double until);

    Audio& GetAudio() { return *audio; }
    void SetAudioBackend(std::unique_ptr<AudioBackend> backend);

    // --- Requests of the program to its front end. ---
    void RequestFullScreen(bool on);
    bool FullScreenRequested() const { return fullScreen; }
    void RequestExit() { exitRequested = true; }
    bool ExitRequested() const { return exitRequested; }
    void SetFullScreenHandler(std::function<void(bool)> handler) { fullScreenHandler = std::move(handler); }

    // --- Damage, for the renderer. ---
    void NoteChanged(DisplayObject& object);
    // Marks a stage area for repainting without a changed object (a stroke
    // layer's new segment).
    void AddDamage(const Rect& stageRect) {
        damage = damage.United(stageRect);
        damageOutsideDrag = damageOutsideDrag.United(stageRect);
    }
    bool NeedsRedraw() const { return fullDamage || !damage.IsEmpty() || !changed.empty(); }
    // The stage area to repaint since the last call (in stage coordinates),
    // including where changed objects were and are; everything after
    // InvalidateAll. Empty when nothing changed.
    Rect TakeDamage();
    // The same, with the part that lies outside the dragged subtree, for a
    // renderer that keeps what is under the dragged piece.
    StageDamage TakeDamageParts();
    void InvalidateAll();
    long TickCount() const { return ticks; }
    // How many changed objects the stage remembers until the next render.
    // Bounded, so a run that never renders holds no more than a few hundred.
    std::size_t ChangedObjectsHeld() const { return changed.size(); }

private:
    struct Timer {
        TimerId id;
        double due;
        std::function<void()> action;
        bool owned;
        Ref<DisplayObject> owner;
        ScopePtr scope;
    };
    struct Notice {
        std::function<void()> action;
        ScopePtr scope;
    };
    Ref<DisplayObject> Route(const char* type, Point p);
    void RunDueTimers();
    void RunNotices();
    void UpdateHover(DisplayObject* target);
    void MoveDragged();
    void FoldChangedIntoDamage();
    void AddObjectDamage(const DisplayObject& object, const Rect& area);
    bool AnyClipNeedsFrames();
    void UpdateDropTarget();
    DisplayObject* FindTarget(DisplayObject& object, const Matrix& parentToStage, Point p);
    template <class Visit>
    void ForEachOnStage(Visit&& visit);
    template <class Visit>
    void ForEachClipOnStage(Visit&& visit);
    template <class Visit>
    void VisitOnStage(const std::vector<Ref<DisplayObject>>& nodes, Visit&& visit);
    // The clips on the stage in tree order, collected again only after the
    // tree's shape or an order of children changed: a tick of a screen
    // whose animations play walks the same clips every frame.
    std::shared_ptr<const std::vector<Ref<DisplayObject>>> ClipsOnStage();

    std::unique_ptr<Clip> root;
    std::shared_ptr<const std::vector<Ref<DisplayObject>>> clipOrder;
    std::uint64_t clipOrderTree = 0, clipOrderChildren = 0;
    double width, height, frameRate;
    Point pointer;
    bool pointerDown = false;
    Ref<DisplayObject> pressTarget;
    double quietUntil = -1;
    double quietFrom = 0;
    std::string quietReason;
    bool pressDropped = false;  // the press of the current touch was dropped
    std::vector<Ref<DisplayObject>> hoverChain;
    Ref<DisplayObject> dragged;
    Point dragOffset;
    std::optional<Rect> dragBounds;
    Ref<DisplayObject> dropTarget;
    double now = 0;
    double nextTick = 0;
    long ticks = 0;
    TimerId nextTimerId = 1;
    std::vector<Timer> timers;
    // Timers taken out as due in this tick and not yet run: cancelling one
    // of them (from an earlier timer of the same tick) drops it here.
    std::vector<TimerId> dueNotYetRun;
    std::vector<Notice> notices;
    std::unique_ptr<Audio> audio;
    bool fullScreen = false;
    bool exitRequested = false;
    std::function<void(bool)> fullScreenHandler;
    Rect damage;
    Rect damageOutsideDrag;
    Rect damageInsideDrag;
    bool fullDamage = true;
    std::vector<Ref<DisplayObject>> changed;
    Stage* previousCurrent = nullptr;
};

}  // namespace platform
