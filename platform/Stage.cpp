#include "platform/Stage.h"

#include <algorithm>
#include <cmath>

#include "platform/Debug.h"
#include "platform/LocalMatrix.h"

namespace platform {
namespace {
std::vector<Stage*>& Stages() {
    static std::vector<Stage*> stages;
    return stages;
}

bool IsOnStage(const DisplayObject& object, const Stage& stage) { return object.GetStage() == &stage; }

// Extra margin around an object's bounds: anti-aliasing and glow.
double PaintMargin(const DisplayObject& object) {
    double margin = 2;
    for (const DisplayObject* node = &object; node; node = node->Parent())
        for (const GlowFilter& glow : node->Filters()) {
            const double blur = std::max(glow.blurX, glow.blurY);
            margin += (std::isfinite(blur) ? std::clamp(blur, 0.0, 255.0) : 0.0) * 1.5 + 2;
        }
    return margin;
}
}  // namespace

Stage::Stage(double width, double height, double frameRate)
    : root(std::make_unique<Clip>()), width(width), height(height), frameRate(frameRate > 0 ? frameRate : 24),
      audio(std::make_unique<Audio>(std::make_unique<RecordingAudio>())) {
    root->SetName("root");
    nextTick = FrameInterval();
    Stages().push_back(this);
    // A clip sent to a sound frame while it is off the stage (made, or
    // taken out, by code) still plays the sound, on the program's stage.
    Clip::SetSoundStarter([](Clip& clip, const std::string& path) {
        Stage* stage = clip.GetStage();
        if (!stage) stage = Stage::Current();
        if (stage)
            stage->GetAudio().Play(path, clip.Scope());
        else
            Debug("clip " + clip.Name() + ": the sound " + path + " of its frame is not played: there is no stage");
    });
}

Stage::~Stage() {
    {
        DeletionGuard guard;
        root.reset();
    }
    std::erase(Stages(), this);
}

Stage* Stage::Current() { return Stages().empty() ? nullptr : Stages().back(); }

Stage* Stage::StageOfRoot(const DisplayObject* rootObject) {
    for (Stage* stage : Stages())
        if (stage->root.get() == rootObject) return stage;
    return nullptr;
}

void Stage::SetSize(double w, double h) {
    width = w;
    height = h;
    InvalidateAll();
}

void Stage::SetFrameRate(double fps) {
    if (!(fps > 0) || !std::isfinite(fps)) return;
    frameRate = fps;
    nextTick = now + FrameInterval();
}

void Stage::SetAudioBackend(std::unique_ptr<AudioBackend> backend) {
    audio = std::make_unique<Audio>(std::move(backend));
}

void Stage::RequestFullScreen(bool on) {
    fullScreen = on;
    if (fullScreenHandler) fullScreenHandler(on);
}

// --- Pointer routing ---

DisplayObject* Stage::FindTarget(DisplayObject& object, const Matrix& toStage, Point p) {
    auto inverse = toStage.Inverted();
    if (!inverse) return nullptr;
    // What is clipped away cannot be pressed: the search goes on below.
    if (!object.ClipAdmits(p, toStage)) return nullptr;
    const Point local = inverse->Apply(p);
    const auto* children = object.ChildList();
    if (!children) return object.IsInteractive() && object.PointerEnabled() && object.HitsContent(local) ? &object : nullptr;
    if (!object.ChildrenPointerEnabled()) {
        // The clip takes the hits on its children itself.
        if (!object.PointerEnabled()) return nullptr;
        return object.HitTestShape(p) && object.IsShown() ? &object : nullptr;
    }
    for (auto it = children->rbegin(); it != children->rend(); ++it) {
        DisplayObject& child = **it;
        if (!child.Visible()) continue;
        const Matrix childToStage = toStage * LocalMatrix(child);
        if (child.IsInteractive()) {
            if (DisplayObject* target = FindTarget(child, childToStage, p)) return target;
            continue;
        }
        // A drawing: its hits belong to the clip that holds it.
        if (object.PointerEnabled()) {
            auto childInverse = childToStage.Inverted();
            if (childInverse && child.HitsContent(childInverse->Apply(p))) return &object;
        }
    }
    if (object.PointerEnabled() && object.HitsContent(local)) return &object;
    return nullptr;
}

DisplayObject& Stage::PointerTargetAt(Point p) {
    DisplayObject* target = FindTarget(*root, LocalMatrix(*root), p);
    return target ? *target : *root;
}

namespace {
DisplayObject* TopmostDrawn(DisplayObject& object, const Matrix& toStage, Point p, const DisplayObject* exclude) {
    if (&object == exclude || !object.Visible()) return nullptr;
    if (!object.ClipAdmits(p, toStage)) return nullptr;
    if (const auto* children = object.ChildList()) {
        for (auto it = children->rbegin(); it != children->rend(); ++it) {
            if (DisplayObject* hit = TopmostDrawn(**it, toStage * LocalMatrix(**it), p, exclude)) return hit;
        }
    }
    auto inverse = toStage.Inverted();
    if (inverse && object.HitsContent(inverse->Apply(p))) return &object;
    return nullptr;
}
}  // namespace

DisplayObject* Stage::TopmostDrawnAt(Point p, const DisplayObject* exclude) {
    return TopmostDrawn(*root, LocalMatrix(*root), p, exclude);
}

void Stage::UpdateHover(DisplayObject* target) {
    std::vector<Ref<DisplayObject>> chain;
    for (DisplayObject* node = target; node; node = node->Parent()) chain.emplace_back(node);
    auto contains = [](const std::vector<Ref<DisplayObject>>& list, DisplayObject* object) {
        return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == object; });
    };
    std::vector<Ref<DisplayObject>> left, entered;
    for (auto& ref : hoverChain)
        if (ref && !contains(chain, ref.Get())) left.push_back(ref);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (!contains(hoverChain, it->Get())) entered.push_back(*it);
    hoverChain = chain;
    for (auto& ref : left)
        if (DisplayObject* object = ref.Get()) {
            PointerEvent event(EventType::Leave, pointer, Bubbles::No);
            object->Dispatch(event);
        }
    for (auto& ref : entered)
        if (DisplayObject* object = ref.Get()) {
            PointerEvent event(EventType::Enter, pointer, Bubbles::No);
            object->Dispatch(event);
        }
}

// Sends one pointer notice to whatever lies under the pointer now; the drag
// moves first, so handlers see the dragged clip where the pointer is.
Ref<DisplayObject> Stage::Route(const char* type, Point p) {
    pointer = p;
    MoveDragged();
    Ref<DisplayObject> target(&PointerTargetAt(p));
    UpdateHover(target.Get());
    if (DisplayObject* t = target.Get()) {
        PointerEvent event(type, p, Bubbles::Yes);
        t->Dispatch(event);
    }
    return target;
}

void Stage::IgnorePressesFor(double ms, std::string what) {
    quietFrom = now;
    quietUntil = std::isfinite(ms) && ms > 0 ? now + ms : -1;
    quietReason = std::move(what);
}

void Stage::PointerDown(Point p) {
    DeletionGuard guard;
    pointerDown = true;
    if (IgnoresPresses()) {
        pressDropped = true;
        pressTarget = {};
        Debug("tap dropped: " + quietReason + " appeared " + std::to_string(static_cast<long>(now - quietFrom)) +
              " ms ago");
        Route(EventType::Move, p);
        return;
    }
    pressDropped = false;
    pressTarget = Route(EventType::Press, p);
}

void Stage::PointerMove(Point p) {
    DeletionGuard guard;
    Route(EventType::Move, p);
}

void Stage::PointerUp(Point p) {
    DeletionGuard guard;
    pointerDown = false;
    if (pressDropped) {
        // The touch whose press was dropped ends without a release or click.
        pressDropped = false;
        Route(EventType::Move, p);
        return;
    }
    Ref<DisplayObject> target = Route(EventType::Release, p);
    DisplayObject* pressed = pressTarget.Get();
    pressTarget = {};
    if (DisplayObject* t = target.Get(); t && t == pressed) {
        PointerEvent event(EventType::Click, p, Bubbles::Yes);
        t->Dispatch(event);
    }
}

void Stage::PointerOut() {
    DeletionGuard guard;
    UpdateHover(nullptr);
}

// --- Dragging ---

void Stage::StartDrag(DisplayObject& object, DragAnchor anchor, std::optional<Rect> bounds) {
    DeletionGuard guard;
    StopDrag();
    dragged = Ref<DisplayObject>(&object);
    const Point local = object.Parent() ? object.Parent()->StageToLocal(pointer) : pointer;
    dragOffset = anchor == DragAnchor::Centre ? Point{} : Point{object.X() - local.x, object.Y() - local.y};
    if (bounds) {
        Rect r = *bounds;
        if (r.width < 0) r.x += r.width, r.width = -r.width;
        if (r.height < 0) r.y += r.height, r.height = -r.height;
        dragBounds = r;
    } else {
        dragBounds.reset();
    }
    MoveDragged();
}

void Stage::MoveDragged() {
    DisplayObject* object = dragged.Get();
    if (!object) return;
    const Point local = object->Parent() ? object->Parent()->StageToLocal(pointer) : pointer;
    Point target{local.x + dragOffset.x, local.y + dragOffset.y};
    if (dragBounds) {
        target.x = std::clamp(target.x, dragBounds->Left(), dragBounds->Right());
        target.y = std::clamp(target.y, dragBounds->Top(), dragBounds->Bottom());
    }
    if (target.x != object->X() || target.y != object->Y()) object->SetPosition(target);
    UpdateDropTarget();
}

void Stage::UpdateDropTarget() {
    DisplayObject* object = dragged.Get();
    if (!object) return;
    dropTarget = Ref<DisplayObject>(TopmostDrawnAt(pointer, object));
}

void Stage::StopDrag() {
    if (!dragged) return;
    UpdateDropTarget();
    dragged = {};
    dragBounds.reset();
}

// --- Time ---

TimerId Stage::SetTimeout(double ms, std::function<void()> action) {
    const TimerId id = nextTimerId++;
    timers.push_back({id, now + std::max(0.0, ms), std::move(action), false, {}, nullptr});
    return id;
}

TimerId Stage::SetTimeout(double ms, DisplayObject& owner, std::function<void()> action) {
    const TimerId id = nextTimerId++;
    timers.push_back({id, now + std::max(0.0, ms), std::move(action), true, Ref<DisplayObject>(&owner), owner.Scope()});
    return id;
}

void Stage::CancelTimer(TimerId id) {
    std::erase_if(timers, [id](const Timer& t) { return t.id == id; });
    std::erase(dueNotYetRun, id);
}

int Stage::PendingTimers() const {
    int count = 0;
    for (const Timer& t : timers)
        if (!(t.owned && !t.owner) && !(t.scope && t.scope->unloaded)) ++count;
    return count;
}

void Stage::Post(std::function<void()> notice, ScopePtr scope) {
    notices.push_back({std::move(notice), std::move(scope)});
}

void Stage::RunDueTimers() {
    // Only timers that were due when the tick began; a 0 ms timer set by one
    // of them waits for the next tick.
    std::vector<Timer> due;
    for (auto it = timers.begin(); it != timers.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = timers.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
    for (const Timer& timer : due) dueNotYetRun.push_back(timer.id);
    for (Timer& timer : due) {
        const auto waiting = std::find(dueNotYetRun.begin(), dueNotYetRun.end(), timer.id);
        if (waiting == dueNotYetRun.end()) continue;  // cancelled by a timer before it
        dueNotYetRun.erase(waiting);
        if (timer.owned && (!timer.owner || timer.owner->IsInert())) continue;
        if (timer.scope && timer.scope->unloaded) continue;
        if (timer.action) timer.action();
    }
}

void Stage::RunNotices() {
    std::vector<Notice> batch;
    batch.swap(notices);
    for (Notice& notice : batch) {
        if (notice.scope && notice.scope->unloaded) continue;
        if (notice.action) notice.action();
    }
}

template <class Visit>
void Stage::ForEachOnStage(Visit&& visit) {
    VisitOnStage(SubtreeInOrder(*root), visit);
}

std::shared_ptr<const std::vector<Ref<DisplayObject>>> Stage::ClipsOnStage() {
    if (!clipOrder || clipOrderTree != Clip::TreeVersion() || clipOrderChildren != Clip::ChildOrderChanges()) {
        clipOrder = std::make_shared<const std::vector<Ref<DisplayObject>>>(SubtreeInOrder(*root, Nodes::Containers));
        clipOrderTree = Clip::TreeVersion();
        clipOrderChildren = Clip::ChildOrderChanges();
    }
    return clipOrder;
}

template <class Visit>
void Stage::ForEachClipOnStage(Visit&& visit) {
    // Held while visiting: a visit that changes the tree makes a new list.
    const auto clips = ClipsOnStage();
    VisitOnStage(*clips, [&](DisplayObject& node) {
        if (auto* clip = dynamic_cast<Clip*>(&node)) visit(*clip);
    });
}

template <class Visit>
void Stage::VisitOnStage(const std::vector<Ref<DisplayObject>>& nodes, Visit&& visit) {
    // Collected first: visiting may change the tree. Everything collected was
    // on the stage; only after a change is each node asked again.
    const std::uint64_t version = Clip::TreeVersion();
    for (const auto& ref : nodes) {
        DisplayObject* node = ref.Get();
        if (!node) continue;
        if (Clip::TreeVersion() != version && !IsOnStage(*node, *this)) continue;
        visit(*node);
    }
}

void Stage::Tick() {
    DeletionGuard guard;
    now = std::max(now, nextTick);
    nextTick = now + FrameInterval();
    ++ticks;
    // 1. timers, sound ends, queued notices
    RunDueTimers();
    audio->Poll();
    RunNotices();
    // A walk that no clip or listener anywhere has work for is skipped: it
    // would visit every object and change nothing.
    // 2. playheads
    if (Clip::ClipsThatMayAdvance() > 0) ForEachClipOnStage([](Clip& clip) { clip.AdvancePlayhead(); });
    // 3. frame actions
    if (Clip::ClipsWithPendingActions() > 0)
        ForEachClipOnStage([](Clip& clip) {
            if (clip.HasPendingActions()) clip.RunPendingActions();
        });
    // 4. the frame-tick event
    if (DisplayObject::FrameTickListeners() > 0)
        ForEachOnStage([](DisplayObject& node) {
            if (node.HasListener(EventType::FrameTick)) node.Dispatch(EventType::FrameTick);
        });
}

void Stage::Advance(double ms) {
    if (!(ms > 0) || !std::isfinite(ms)) return;
    const double target = now + ms;
    while (nextTick <= target + 1e-9) Tick();
    now = std::max(now, target);
}

// --- Rest ---

bool Stage::AnyClipNeedsFrames() {
    // Nothing anywhere has work for a tick: no need to look on the stage.
    if (Clip::ClipsThatMayAdvance() == 0 && Clip::ClipsWithPendingActions() == 0 &&
        DisplayObject::FrameTickListeners() == 0)
        return false;
    // Asked every turn of the loop, also while frames run: the kept list of
    // clips is walked, up to the first that needs frames. A frame-tick
    // listener may sit on any object, so only then is every object asked.
    const auto clips = ClipsOnStage();
    for (const auto& ref : *clips) {
        const auto* clip = dynamic_cast<const Clip*>(ref.Get());
        if (!clip) continue;
        if (clip->freshThisTick || clip->HasPendingActions()) return true;
        if (clip->IsPlaying() && clip->TotalFrames() > 1 && !clip->IsInert()) return true;
    }
    if (DisplayObject::FrameTickListeners() == 0) return false;
    bool needed = false;
    ForEachOnStage([&](DisplayObject& node) {
        if (!needed && node.HasListener(EventType::FrameTick)) needed = true;
    });
    return needed;
}

bool Stage::NeedsFrames() {
    if (!notices.empty() || dragged || audio->PlayingCount() > 0) return true;
    return AnyClipNeedsFrames();
}

std::optional<double> Stage::NextTimerDue() const {
    std::optional<double> earliest;
    for (const Timer& timer : timers)
        if (!earliest || timer.due < *earliest) earliest = timer.due;
    return earliest;
}

long Stage::SkipRestingTicks(double until) {
    if (!std::isfinite(until) || nextTick > until + 1e-9 || NeedsFrames()) return 0;
    const std::optional<double> timerDue = NextTimerDue();
    long skipped = 0;
    // A tick at time t runs the timers due at or before t: that tick is not skipped.
    while (nextTick <= until + 1e-9 && !(timerDue && *timerDue <= nextTick)) {
        now = std::max(now, nextTick);
        nextTick = now + FrameInterval();
        ++ticks;
        ++skipped;
    }
    return skipped;
}

// --- Damage ---

namespace {
// A run without a window never renders; past this many, the changed objects
// are folded into the damage rectangle instead of being kept.
constexpr std::size_t kMostChangedKept = 512;
}  // namespace

void Stage::NoteChanged(DisplayObject& object) {
    // Everything is repainted anyway: nothing to remember.
    if (fullDamage) return;
    if (object.paintedLastFrame) AddObjectDamage(object, object.lastPaintedBounds);
    if (object.damageQueued) return;
    if (changed.size() >= kMostChangedKept) FoldChangedIntoDamage();
    object.damageQueued = true;
    changed.emplace_back(&object);
}

void Stage::InvalidateAll() {
    fullDamage = true;
    for (auto& ref : changed)
        if (DisplayObject* object = ref.Get()) object->damageQueued = false;
    changed.clear();
}

// Where the changed objects are now goes into the damage; an object that
// changes again afterwards is listed anew, so its final place is painted too.
void Stage::FoldChangedIntoDamage() {
    for (auto& ref : changed) {
        DisplayObject* object = ref.Get();
        if (object) object->damageQueued = false;
        if (!object || !IsOnStage(*object, *this) || !object->IsShown()) continue;
        AddObjectDamage(*object, object->Bounds(nullptr).Inflated(PaintMargin(*object)));
    }
    changed.clear();
}

void Stage::AddObjectDamage(const DisplayObject& object, const Rect& area) {
    damage = damage.United(area);
    const DisplayObject* piece = dragged.Get();
    Rect& part = piece && piece->IsAncestorOf(object) ? damageInsideDrag : damageOutsideDrag;
    part = part.United(area);
}

Rect Stage::TakeDamage() { return TakeDamageParts().all; }

StageDamage Stage::TakeDamageParts() {
    FoldChangedIntoDamage();
    const Rect stageRect{0, 0, width, height};
    auto onStage = [&](Rect area) -> Rect {
        if (!area.IsEmpty()) area = area.Inflated(1);
        if (fullDamage) area = stageRect;
        if (area.IsEmpty()) return {};
        return Rect::FromEdges(std::max(area.Left(), stageRect.Left()), std::max(area.Top(), stageRect.Top()),
                               std::min(area.Right(), stageRect.Right()), std::min(area.Bottom(), stageRect.Bottom()));
    };
    StageDamage result{onStage(damage), onStage(damageOutsideDrag), onStage(damageInsideDrag)};
    damage = {};
    damageOutsideDrag = {};
    damageInsideDrag = {};
    fullDamage = false;
    return result;
}

}  // namespace platform
