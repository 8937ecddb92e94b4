// The node of the display tree: transform, alpha, visibility, pointer flags,
// colour transform, filters, attached values and event listeners. Clips
// (containers with a timeline), shapes, stroke layers, texts and bitmaps
// derive from it. Everything above the platform works through this class.
#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Effects.h"
#include "platform/Event.h"
#include "platform/Geometry.h"
#include "platform/MovieScope.h"
#include "platform/Owner.h"
#include "platform/Ref.h"
#include "platform/Values.h"

namespace platform {

class Clip;
class Stage;

// The parts from which an object's matrix is built. Rotation and skew are in
// degrees, clockwise positive. Kept as parts (not only as a matrix) so that
// whole-degree rotations read back exactly.
struct Transform {
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    double skew = 0;  // extra turn of the y axis against the x axis
    Matrix ToMatrix() const;
    // Decomposes a matrix; angles within 1e-9 degrees of a whole number are
    // snapped to it so that copies of whole-degree turns stay exact.
    static Transform FromMatrix(const Matrix& m);
    friend bool operator==(const Transform&, const Transform&) = default;
};

// Keeps any angle in -180..180 by adding or subtracting 360.
double NormaliseDegrees(double degrees);

enum class Once { No, Yes };
using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

class DisplayObject {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // Identity and place in the tree.
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    Clip* Parent() const { return parent; }
    // The stage when the object is in the stage's tree, else null.
    Stage* GetStage() const;
    // The topmost ancestor (the object itself when it has no parent).
    DisplayObject& Root();
    bool IsAncestorOf(const DisplayObject& other) const;  // true for itself too
    Ref<DisplayObject> Self() { return Ref<DisplayObject>(this); }

    // Transform, in the parent's coordinates.
    double X() const { return transform.x; }
    double Y() const { return transform.y; }
    void SetX(double v);
    void SetY(double v);
    void SetPosition(Point p);
    double Rotation() const { return transform.rotation; }
    void SetRotation(double degrees);
    double ScaleX() const { return transform.scaleX; }
    double ScaleY() const { return transform.scaleY; }
    void SetScaleX(double v);
    void SetScaleY(double v);
    void SetScale(double v) { SetScaleX(v), SetScaleY(v); }
    Matrix GetMatrix() const { return transform.ToMatrix(); }
    void SetMatrix(const Matrix& m);
    const Transform& GetTransform() const { return transform; }
    void SetTransform(const Transform& t);

    double Alpha() const { return alpha; }
    void SetAlpha(double v);
    bool Visible() const { return visible; }
    void SetVisible(bool v);
    // Visible itself and every ancestor visible.
    bool IsShown() const;

    // Pointer flags: whether the object itself takes pointer notices, and
    // whether its children do (a clip whose children flag is off takes the
    // notices for hits on its children itself).
    bool PointerEnabled() const { return pointerEnabled; }
    void SetPointerEnabled(bool on) { pointerEnabled = on; }
    bool ChildrenPointerEnabled() const { return childrenPointerEnabled; }
    void SetChildrenPointerEnabled(bool on) { childrenPointerEnabled = on; }
    // Clips and texts can be pointer targets; shapes and bitmaps cannot (their
    // hits go to the clip that holds them).
    virtual bool IsInteractive() const { return false; }

    const ColorTransform& GetColorTransform() const { return colorTransform; }
    void SetColorTransform(const ColorTransform& ct);
    // Solid tint: every drawn pixel takes the colour and keeps its alpha.
    void SetTint(std::uint32_t rgb);
    const std::vector<GlowFilter>& Filters() const { return filters; }
    void SetFilters(std::vector<GlowFilter> list);

    // Clipping to a rectangle: the object and everything below it are drawn,
    // measured and hit only inside it. SetClipRect takes the rectangle in
    // the object's own coordinates (none: unclipped). ClipToWindow takes it
    // from another object, the window, wherever that lies and moves: the
    // window's own clip rectangle, or else the bounds of what it draws (a
    // tray's panel scrolls under a window that stays put). Both may hold.
    void SetClipRect(std::optional<Rect> rect);
    const std::optional<Rect>& ClipRect() const { return clipRect; }
    void ClipToWindow(DisplayObject* window);
    DisplayObject* ClipWindow() const { return clipWindow.Get(); }
    bool IsClipped() const { return clipRect.has_value() || clipWindow; }
    // The clipping rectangles, as the quadrilaterals they make in the space
    // that `toSpace` maps the object's coordinates into.
    std::vector<Quad> ClipAreas(const Matrix& toSpace) const;
    // Whether a stage point lies inside every clipping rectangle (always,
    // when unclipped); `toStage` is the object's matrix to the stage.
    bool ClipAdmits(Point stagePoint, const Matrix& toStage) const;

    Values& Extra() { return values; }
    const Values& Extra() const { return values; }

    // Coordinates.
    Matrix LocalToStageMatrix() const;  // to the root of the tree the object is in
    Point LocalToStage(Point local) const;
    Point StageToLocal(Point stagePoint) const;
    // Bounds of what the object and its children draw, in the coordinates of
    // `space`, which must be the object itself or an ancestor; null means the
    // root of the tree (the stage when on stage).
    Rect Bounds(const DisplayObject* space = nullptr) const;
    // The same without the object's own clipping: all that it holds,
    // shown or clipped away (a scrolling panel's whole height).
    Rect UnclippedBounds(const DisplayObject* space = nullptr) const;
    // Bounding width and height in the parent's coordinates.
    double Width() const;
    double Height() const;
    // The pointer position in this object's coordinates (stage pointer when on stage).
    Point PointerLocal() const;

    // Hit tests of a point in root (stage) coordinates. Box: inside the
    // object's bounding rectangle on the stage. Shape: on its drawn fills,
    // strokes, text boxes or opaque bitmap pixels, children included.
    // Visibility is not consulted, as a hit test asks about the drawing.
    bool HitTestBox(Point stagePoint) const;
    bool HitTestShape(Point stagePoint) const;

    // Events.
    ListenerId AddListener(const std::string& type, Listener listener, Once once = Once::No);
    // Safe during dispatch, also for the listener that is running.
    void RemoveListener(ListenerId id);
    void RemoveListeners(const std::string& type);
    bool HasListener(const std::string& type) const;
    // How many frame-tick listeners all objects together hold: the stage
    // skips the frame-tick walk when there are none.
    static long FrameTickListeners();
    // Sends the event from this object: listeners here, then up the ancestors
    // when it bubbles.
    void Dispatch(Event& event);
    void Dispatch(const std::string& type, Bubbles bubbles = Bubbles::No);

    // The movie the object came from; objects made by code take their first
    // parent's scope. Listeners of an unloaded movie's objects never run.
    const ScopePtr& Scope() const { return scope; }
    void SetScope(ScopePtr s) { scope = std::move(s); }
    bool IsInert() const { return scope && scope->unloaded; }

    // --- For the platform's own machinery (renderer, timeline, stage). ---

    // Bounds of the object's own drawing, without children, in its own coordinates.
    virtual Rect ContentBounds() const { return {}; }
    // Whether the object's own drawing covers the local point.
    virtual bool HitsContent(Point local) const { return false; }
    // A rectangle of its own coordinates inside which the object's own
    // drawing leaves every pixel fully opaque, whatever lies under it; empty
    // unless that is certain. The renderer skips what lies wholly under it.
    virtual Rect OpaqueContent() const { return {}; }
    // Draws the object's own content in its local coordinates.
    virtual void PaintContent(cairo_t* cr) const {}
    // Clips override; every other object has no children.
    virtual const std::vector<Owner<DisplayObject>>* ChildList() const { return nullptr; }

    // Set when code changed the transform, colour or visibility, so that the
    // timeline stops driving those properties.
    bool TouchedByCode() const { return touchedByCode; }
    // Timeline writes that leave TouchedByCode alone.
    void ApplyTimelineState(const Transform& t, double alphaValue, bool visibleValue);
    int TimelineDepth() const { return timelineDepth; }
    void SetTimelineDepth(int depth) { timelineDepth = depth; }

    // Damage tracking: the renderer remembers where the object was last drawn.
    Rect lastPaintedBounds;
    bool paintedLastFrame = false;
    bool damageQueued = false;  // already in the stage's list of changed objects
    // Call after any change to what the object looks like.
    void Changed();
    // Takes a new number, one no object had before, whenever the object or
    // anything below it changes (Changed, and so every edit of the tree):
    // the renderer keeps the measure of a subtree whose number it has seen.
    std::uint64_t SubtreeStamp() const { return subtreeStamp; }
    // Where the renderer listed the object in its last measure (a hint that
    // the renderer checks before it uses it).
    std::size_t measuredAt = 0;

protected:
    void Touch() { touchedByCode = true; }

private:
    friend class Clip;
    void DeliverHere(Event& event);
    struct ListenerEntry;
    static void NoteListenerGone(const ListenerEntry& entry);
    // From this object's coordinates to space's (null: the root's).
    Matrix MatrixTo(const DisplayObject* space) const;

    struct ListenerEntry {
        ListenerId id;
        std::string type;
        Listener listener;
        bool once;
        bool removed = false;
    };

    std::shared_ptr<LifeToken> life;
    std::uint64_t subtreeStamp;
    std::string name;
    Clip* parent = nullptr;
    Transform transform;
    double alpha = 1;
    bool visible = true;
    bool pointerEnabled = true;
    bool childrenPointerEnabled = true;
    bool touchedByCode = false;
    int timelineDepth = -1;
    ColorTransform colorTransform;
    std::vector<GlowFilter> filters;
    std::optional<Rect> clipRect;
    Ref<DisplayObject> clipWindow;
    Values values;
    std::vector<std::shared_ptr<ListenerEntry>> listeners;
    ScopePtr scope;

    template <class T>
    friend class Ref;
};

// The object and everything below it in tree order (parents first, bottom
// child first), as references, so a visit may change the tree safely.
// With Nodes::Containers, only the objects that hold children (the clips:
// only they have playheads and frame actions, and most objects are drawings).
enum class Nodes { All, Containers };
std::vector<Ref<DisplayObject>> SubtreeInOrder(DisplayObject& top, Nodes nodes = Nodes::All);

template <class T>
Ref<T>::Ref(T* object) {
    if (object) token = static_cast<const DisplayObject*>(object)->life;
}

}  // namespace platform
