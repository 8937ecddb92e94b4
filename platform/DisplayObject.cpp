/*
 * Places, measures, clips and hit-tests the nodes of a display tree, and routes events through
 * them. A node's matrix is built from its Transform, and walking the parent links composes it into
 * the stage coordinates that bounds, clipping and hit tests share. Edits of what is drawn go
 * through Changed, which stamps the node and its ancestors and tells the stage, if there is one.
 * Dispatch fixes the path of ancestors first, then each node runs a snapshot of its listeners, so
 * handlers may edit listeners and tree.
 */
#include "platform/DisplayObject.h"

#include <cmath>

#include "platform/Clip.h"
#include "platform/Debug.h"
#include "platform/Stage.h"

namespace platform {
namespace {
constexpr double kPi = 3.14159265358979323846;

// Sine and cosine that are exact at multiples of 90 degrees, so that a clip
// turned by 90 has a matrix of exact zeros and ones.
void SinCosDegrees(double degrees, double& s, double& c) {
    // Most objects are not turned: no division or remainder for them.
    if (degrees == 0) {
        s = 0;
        c = 1;
        return;
    }
    const double quarter = degrees / 90.0;
    if (quarter == std::floor(quarter)) {
        // The inner remainder can be negative, so 4 is added before the second. For -90 degrees
        // the quarter is -1, which becomes 3: sine -1, cosine 0.
        const int q = static_cast<int>(std::fmod(std::fmod(quarter, 4.0) + 4.0, 4.0));
        static constexpr double sines[4] = {0, 1, 0, -1};
        static constexpr double cosines[4] = {1, 0, -1, 0};
        s = sines[q];
        c = cosines[q];
        return;
    }
    s = std::sin(degrees * kPi / 180.0);
    c = std::cos(degrees * kPi / 180.0);
}

// Angles from atan2 carry tiny errors: 89.9999999999 becomes 90 here, so that SinCosDegrees can
// take its exact branch, while 89.9 is returned as it is.
double SnapDegrees(double degrees) {
    const double whole = std::round(degrees);
    return std::abs(degrees - whole) < 1e-9 ? whole : degrees;
}

ListenerId nextListenerId = 1;
}  // namespace

double NormaliseDegrees(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    // Both 180 and -180 are kept as they are. 270 becomes -90, -190 becomes 170, and 720 leaves 0.
    if (degrees > 180 || degrees < -180) {
        degrees = std::fmod(degrees, 360.0);
        if (degrees > 180) degrees -= 360;
        if (degrees < -180) degrees += 360;
    }
    return degrees;
}

Matrix Transform::ToMatrix() const {
    double sy, cy, sx, cx;
    SinCosDegrees(rotation, sy, cy);
    // The y axis turns by rotation plus skew. Rotation 90 with no skew and scales of 1 maps local
    // (1, 0) to (0, 1).
    SinCosDegrees(rotation + skew, sx, cx);
    return {scaleX * cy, scaleX * sy, -scaleY * sx, scaleY * cx, x, y};
}

Transform Transform::FromMatrix(const Matrix& m) {
    Transform t;
    t.x = m.tx;
    t.y = m.ty;
    t.scaleX = std::sqrt(m.a * m.a + m.b * m.b);
    t.scaleY = std::sqrt(m.c * m.c + m.d * m.d);
    // An axis scaled to 0 has no direction left: the x axis then counts as unturned, and the y
    // axis takes the x axis's turn so that the skew comes out 0.
    const double rotation = t.scaleX > 0 ? std::atan2(m.b, m.a) * 180.0 / kPi : 0;
    const double yAxis = t.scaleY > 0 ? std::atan2(-m.c, m.d) * 180.0 / kPi : rotation;
    t.rotation = NormaliseDegrees(SnapDegrees(rotation));
    t.skew = NormaliseDegrees(SnapDegrees(yAxis - rotation));
    // A mirrored matrix: keep the turn and put the mirror into scale y.
    if (std::abs(std::abs(t.skew) - 180) < 1e-9) {
        // Mirroring left to right (a = -1, d = 1) gives rotation 180 and skew -180. This becomes
        // rotation 180, skew 0 and scale y -1, which builds the same matrix.
        t.skew = 0;
        t.scaleY = -t.scaleY;
    }
    // The square roots can miss by a rounding error: 0.9999999999999999 becomes 1, while 1/3 lies
    // more than 1e-12 from its nine-decimal rounding and stays.
    auto snapScale = [](double v) {
        const double r = std::round(v * 1e9) / 1e9;
        return std::abs(v - r) < 1e-12 ? r : v;
    };
    t.scaleX = snapScale(t.scaleX);
    t.scaleY = snapScale(t.scaleY);
    return t;
}

namespace {
// One counter for all objects, raised by each creation and each Changed, so two separate changes
// never share a stamp.
std::uint64_t changeStamps = 0;
}  // namespace

DisplayObject::DisplayObject() : life(std::make_shared<LifeToken>()), subtreeStamp(++changeStamps) {
    life->object = this;
}

DisplayObject::~DisplayObject() {
    // A Ref holds the token and not the object, so clearing it here is what lets a Ref outlive the
    // object and read as empty.
    life->object = nullptr;
    for (const auto& entry : listeners) NoteListenerGone(*entry);
}

namespace {
// Counts the entries still in some object's list: AddListener raises it, and removal or the
// object's destruction lowers it once per entry.
long frameTickListeners = 0;
bool IsFrameTick(const std::string& type) { return type == EventType::FrameTick; }
}  // namespace

long DisplayObject::FrameTickListeners() { return frameTickListeners; }

void DisplayObject::NoteListenerGone(const ListenerEntry& entry) {
    if (IsFrameTick(entry.type)) --frameTickListeners;
}

Stage* DisplayObject::GetStage() const {
    const DisplayObject* node = this;
    while (node->parent) node = node->parent;
    return Stage::StageOfRoot(node);
}

DisplayObject& DisplayObject::Root() {
    DisplayObject* node = this;
    while (node->parent) node = node->parent;
    return *node;
}

bool DisplayObject::IsAncestorOf(const DisplayObject& other) const {
    for (const DisplayObject* node = &other; node; node = node->parent)
        if (node == this) return true;
    return false;
}

void DisplayObject::Changed() {
    const std::uint64_t stamp = ++changeStamps;
    for (DisplayObject* node = this; node; node = node->parent) node->subtreeStamp = stamp;
    if (Stage* stage = GetStage()) stage->NoteChanged(*this);
}

void DisplayObject::SetX(double v) {
    // Touched even when the value stays the same: writing the current x is still code taking over
    // from the timeline.
    Touch();
    if (transform.x == v) return;
    // Called before the write, so the stage's NoteChanged still finds the old x on the object. The
    // setters below keep this order.
    Changed();
    transform.x = v;
}

void DisplayObject::SetY(double v) {
    Touch();
    if (transform.y == v) return;
    Changed();
    transform.y = v;
}

void DisplayObject::SetPosition(Point p) {
    SetX(p.x);
    SetY(p.y);
}

void DisplayObject::SetRotation(double degrees) {
    Touch();
    Changed();
    transform.rotation = NormaliseDegrees(degrees);
}

void DisplayObject::SetScaleX(double v) {
    Touch();
    Changed();
    transform.scaleX = v;
}

void DisplayObject::SetScaleY(double v) {
    Touch();
    Changed();
    transform.scaleY = v;
}

void DisplayObject::SetMatrix(const Matrix& m) { SetTransform(Transform::FromMatrix(m)); }

void DisplayObject::SetTransform(const Transform& t) {
    Touch();
    Changed();
    transform = t;
    transform.rotation = NormaliseDegrees(t.rotation);
}

void DisplayObject::SetAlpha(double v) {
    Touch();
    Changed();
    // A NaN or infinite alpha counts as fully opaque; clamp alone would let a NaN through.
    alpha = std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 1.0;
}

void DisplayObject::SetVisible(bool v) {
    Touch();
    if (visible == v) return;
    Changed();
    visible = v;
}

bool DisplayObject::IsShown() const {
    for (const DisplayObject* node = this; node; node = node->parent)
        if (!node->visible) return false;
    return true;
}

void DisplayObject::SetColorTransform(const ColorTransform& ct) {
    Touch();
    Changed();
    colorTransform = ct;
}

void DisplayObject::SetTint(std::uint32_t rgb) {
    ColorTransform ct = colorTransform;
    ct.SetColor(rgb & 0xFFFFFF);
    SetColorTransform(ct);
}

void DisplayObject::SetFilters(std::vector<GlowFilter> list) {
    Changed();
    filters = std::move(list);
}

void DisplayObject::ApplyTimelineState(const Transform& t, double alphaValue, bool visibleValue) {
    // A frame that changes nothing returns early, so it neither takes a new stamp nor notifies the
    // stage.
    if (transform == t && alpha == alphaValue && visible == visibleValue) return;
    Changed();
    transform = t;
    transform.rotation = NormaliseDegrees(t.rotation);
    alpha = alphaValue;
    visible = visibleValue;
}

Matrix DisplayObject::LocalToStageMatrix() const {
    Matrix m = GetMatrix();
    // Parents multiply from the left, so they act last. A child at x 10 under a root at x 100 with
    // scale 2 has its origin at 100 + 2 * 10 = 120.
    for (const DisplayObject* node = parent; node; node = node->parent) m = node->GetMatrix() * m;
    return m;
}

Point DisplayObject::LocalToStage(Point local) const { return LocalToStageMatrix().Apply(local); }

Point DisplayObject::StageToLocal(Point stagePoint) const {
    auto inverse = LocalToStageMatrix().Inverted();
    return inverse ? inverse->Apply(stagePoint) : Point{};
}

namespace {
// Bounds of object's subtree in the space that `toSpace` maps into.
enum class OwnClip { Apply, Ignore };

// Joins the node's own drawing with its children's bounds, then cuts by the node's clipping, so
// clipped content cannot widen the result. OwnClip::Ignore holds for the top node only: children
// are measured with the default, Apply.
Rect SubtreeBounds(const DisplayObject& object, const Matrix& toSpace, OwnClip ownClip = OwnClip::Apply) {
    Rect bounds = toSpace.ApplyBounds(object.ContentBounds());
    if (const auto* children = object.ChildList()) {
        for (const auto& child : *children) {
            bounds = bounds.United(SubtreeBounds(*child, toSpace * child->GetMatrix()));
        }
    }
    if (ownClip == OwnClip::Apply)
        for (const Quad& area : object.ClipAreas(toSpace)) bounds = bounds.Intersected(area.Bounds());
    return bounds;
}

// Set while a window's own rectangle is measured: a window that holds the
// object it clips (or windows that clip each other) must not measure
// itself through that object again.
thread_local int measuringWindows = 0;

struct WindowMeasure {
    WindowMeasure() { ++measuringWindows; }
    ~WindowMeasure() { --measuringWindows; }
};

// The window's rectangle in its own coordinates: its clip rectangle, or
// else the bounds of what it draws. None while another window is measured.
std::optional<Rect> WindowRect(const DisplayObject& window) {
    if (window.ClipRect()) return window.ClipRect();
    // When a window holds the object it clips, measuring the window reaches that object, whose
    // ClipAreas asks for the window's rectangle again. Returning none leaves out that inner cut
    // and ends the recursion.
    if (measuringWindows > 0) return std::nullopt;
    WindowMeasure measuring;
    return window.Bounds(&window);
}
}  // namespace

void DisplayObject::SetClipRect(std::optional<Rect> rect) {
    if (rect && !(std::isfinite(rect->x) && std::isfinite(rect->y) && std::isfinite(rect->width) &&
                  std::isfinite(rect->height))) {
        Debug("clip rectangle of \"" + name + "\" is not a number; left unclipped");
        rect.reset();
    }
    if (clipRect == rect) return;
    Changed();
    clipRect = rect;
}

void DisplayObject::ClipToWindow(DisplayObject* window) {
    if (window == this) {
        Debug("\"" + name + "\" cannot be its own clipping window; use its clip rectangle");
        window = nullptr;
    }
    Changed();
    // Holds no ownership: once the window is destroyed, or when null is passed, Get yields null
    // and the window no longer clips.
    clipWindow = Ref<DisplayObject>(window);
}

std::vector<Quad> DisplayObject::ClipAreas(const Matrix& toSpace) const {
    std::vector<Quad> areas;
    if (clipRect) areas.push_back(toSpace.ApplyQuad(*clipRect));
    if (const DisplayObject* window = clipWindow.Get()) {
        const std::optional<Rect> rect = WindowRect(*window);
        const auto fromStage = LocalToStageMatrix().Inverted();
        // Read from the right: window to stage, stage to this object, then toSpace. If this
        // object's matrix has no inverse, the window's area is left out.
        if (rect && fromStage) areas.push_back((toSpace * *fromStage * window->LocalToStageMatrix()).ApplyQuad(*rect));
    }
    return areas;
}

bool DisplayObject::ClipAdmits(Point stagePoint, const Matrix& toStage) const {
    if (clipRect) {
        // The point is brought into the rectangle's own coordinates, so a turned clip is tested
        // exactly and not by its upright box. A matrix without an inverse admits nothing.
        const auto inverse = toStage.Inverted();
        if (!inverse || !clipRect->Contains(inverse->Apply(stagePoint))) return false;
    }
    if (const DisplayObject* window = clipWindow.Get()) {
        const std::optional<Rect> rect = WindowRect(*window);
        if (rect && !rect->Contains(window->StageToLocal(stagePoint))) return false;
    }
    return true;
}

Matrix DisplayObject::MatrixTo(const DisplayObject* space) const {
    if (space == this) return Matrix{};
    // The matrix from this object's coordinates to space's.
    Matrix toSpace = GetMatrix();
    const DisplayObject* node = parent;
    // Stops before space's own matrix, since the result is in space's coordinates; with null it
    // runs through the root's matrix too.
    for (; node && node != space; node = node->parent) toSpace = node->GetMatrix() * toSpace;
    if (space && node != space) {
        // space is not an ancestor: go through the root.
        auto inverse = space->LocalToStageMatrix().Inverted();
        toSpace = inverse ? *inverse * LocalToStageMatrix() : Matrix{};
    }
    return toSpace;
}

Rect DisplayObject::Bounds(const DisplayObject* space) const { return SubtreeBounds(*this, MatrixTo(space)); }

Rect DisplayObject::UnclippedBounds(const DisplayObject* space) const {
    return SubtreeBounds(*this, MatrixTo(space), OwnClip::Ignore);
}

// Without a parent, the parent's coordinates are those the object's own
// matrix maps into, so a scaled or turned copy not yet added measures the
// same as after it is added.
double DisplayObject::Width() const { return Bounds(parent).width; }

double DisplayObject::Height() const { return Bounds(parent).height; }

Point DisplayObject::PointerLocal() const {
    Stage* stage = GetStage();
    if (!stage) stage = Stage::Current();
    return StageToLocal(stage ? stage->PointerPosition() : Point{});
}

namespace {
// Whether the clipping of every ancestor lets the point through: what an
// ancestor clips away is hit by nothing inside it.
bool AncestorsAdmit(const DisplayObject& object, Point stagePoint) {
    // Starts at the parent, because both hit tests have already applied the object's own clipping.
    for (const DisplayObject* node = object.Parent(); node; node = node->Parent())
        if (node->IsClipped() && !node->ClipAdmits(stagePoint, node->LocalToStageMatrix())) return false;
    return true;
}
}  // namespace

bool DisplayObject::HitTestBox(Point stagePoint) const {
    return Bounds(nullptr).Contains(stagePoint) && AncestorsAdmit(*this, stagePoint);
}

namespace {
bool SubtreeHits(const DisplayObject& object, const Matrix& toStage, Point stagePoint, bool isTop) {
    // Only the object asked about may be hidden; hidden children are passed over with all they
    // hold.
    if (!isTop && !object.Visible()) return false;
    if (!object.ClipAdmits(stagePoint, toStage)) return false;
    auto inverse = toStage.Inverted();
    if (!inverse) return false;
    if (object.HitsContent(inverse->Apply(stagePoint))) return true;
    if (const auto* children = object.ChildList()) {
        for (auto it = children->rbegin(); it != children->rend(); ++it) {
            if (SubtreeHits(**it, toStage * (*it)->GetMatrix(), stagePoint, false)) return true;
        }
    }
    return false;
}
}  // namespace

bool DisplayObject::HitTestShape(Point stagePoint) const {
    return SubtreeHits(*this, LocalToStageMatrix(), stagePoint, true) && AncestorsAdmit(*this, stagePoint);
}

ListenerId DisplayObject::AddListener(const std::string& type, Listener listener, Once once) {
    auto entry = std::make_shared<ListenerEntry>();
    entry->id = nextListenerId++;
    entry->type = type;
    entry->listener = std::move(listener);
    entry->once = once == Once::Yes;
    if (IsFrameTick(entry->type)) ++frameTickListeners;
    listeners.push_back(entry);
    return entry->id;
}

void DisplayObject::RemoveListener(ListenerId id) {
    for (auto it = listeners.begin(); it != listeners.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->removed = true;  // a dispatch holding a snapshot skips it
            NoteListenerGone(**it);
            listeners.erase(it);
            return;
        }
    }
}

void DisplayObject::RemoveListeners(const std::string& type) {
    // Marked before erasing, so a dispatch under way skips them in its snapshot even though the
    // list has let them go.
    for (auto& entry : listeners)
        if (entry->type == type) {
            entry->removed = true;
            NoteListenerGone(*entry);
        }
    std::erase_if(listeners, [&](const auto& entry) { return entry->type == type; });
}

bool DisplayObject::HasListener(const std::string& type) const {
    for (const auto& entry : listeners)
        if (entry->type == type) return true;
    return false;
}

void DisplayObject::DeliverHere(Event& event) {
    if (IsInert()) return;
    bool any = false;
    for (const auto& entry : listeners)
        if (entry->type == event.Type()) any = true;
    if (!any) return;
    // Snapshot: listeners added now wait for the next event, removed ones are skipped.
    std::vector<std::shared_ptr<ListenerEntry>> snapshot;
    for (const auto& entry : listeners)
        if (entry->type == event.Type()) snapshot.push_back(entry);
    Ref<DisplayObject> self(this);
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        // Removed before the call, so an event of the same type sent by the handler cannot run it
        // again. The snapshot keeps the entry and its function alive meanwhile.
        if (entry->once) RemoveListener(entry->id);
        event.currentTarget = this;
        entry->listener(event);
        if (!self) return;  // cannot happen while guarded, kept for safety
    }
}

void DisplayObject::Dispatch(Event& event) {
    DeletionGuard guard;  // nothing on the path is destroyed while handlers run
    event.target = this;
    // Collected before the first handler runs, so moving a node during the dispatch does not
    // change which nodes hear the event.
    std::vector<Ref<DisplayObject>> path;
    for (DisplayObject* node = this; node; node = node->parent) {
        path.emplace_back(node);
        if (!event.DoesBubble()) break;
    }
    for (auto& ref : path) {
        DisplayObject* node = ref.Get();
        if (!node) continue;
        node->DeliverHere(event);
        // Checked between nodes only: a handler that stops the event does not hold back the other
        // listeners on its own node.
        if (event.IsStopped()) break;
    }
    event.currentTarget = nullptr;
}

void DisplayObject::Dispatch(const std::string& type, Bubbles bubbles) {
    Event event(type, bubbles);
    Dispatch(event);
}

std::vector<Ref<DisplayObject>> SubtreeInOrder(DisplayObject& top, Nodes nodes) {
    std::vector<Ref<DisplayObject>> order;
    std::vector<DisplayObject*> pending{&top};
    while (!pending.empty()) {
        DisplayObject* node = pending.back();
        pending.pop_back();
        const auto* children = node->ChildList();
        if (children || nodes == Nodes::All) order.emplace_back(node);
        // Pushed in reverse so that the bottom child is popped first. If top holds A and B, and A
        // holds C, the order is top, A, C, B.
        if (children)
            for (auto it = children->rbegin(); it != children->rend(); ++it) pending.push_back(it->get());
    }
    return order;
}

}  // namespace platform
