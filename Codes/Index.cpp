/*
 * Waits for its own arrival on the stage, then sets the folders, wires the buttons and from there
 * on reacts to events. A lesson click becomes a lesson number, the number a folder and a loaded
 * menu movie, and the load callback hands that menu to a controller; a ReturnToHome event closes
 * it again. crtPage links the two kinds of button: a page click sets it and the next lesson click
 * reads it. The exit hold is a small state machine around exitHeldSince: a press fills it, and the
 * timer, the frame tick or the release empties it, whichever comes first.
 */
#include "Codes/Index.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Pinwheel/CustomEvent.h"
#include "Pinwheel/MenuBase.h"
#include "platform/Debug.h"
#include "platform/InstanceName.h"
#include "platform/Stage.h"
#include "platform/Text.h"

namespace Codes {
namespace {

// Read at each press and click of the exit button, not copied at start, so both handlers go by the
// same current value.
bool kioskMode = false;

// The ring: a faint track all round and the filled part over it, clockwise
// from the top, a little outside the button.
constexpr double kRingGap = 10;
constexpr double kRingWidth = 8;
constexpr std::uint32_t kRingTrackColour = 0xFFFFFF;
constexpr double kRingTrackAlpha = 0.45;
constexpr std::uint32_t kRingColour = 0xFF8A00;
// Straight pieces that make up a full circle of the ring.
constexpr int kRingPieces = 72;

}  // namespace

void Index::SetKiosk(bool on) { kioskMode = on; }
bool Index::Kiosk() { return kioskMode; }

Index::Index() : common(Pinwheel::Common::getInstance()) {
    // The main movie's root joins the stage as soon as it is built.
    addedListener = AddListener(platform::EventType::AddedToStage, [this](platform::Event& event) {
        // The same event with another clip as its target must not start the index, hence the test.
        if (event.Target() == this) Start();
    });
}

Index::~Index() = default;

std::string Index::MovieName() const {
    // With no scope, or an empty path in it, the debug lines still get a readable name.
    return Scope() && !Scope()->path.empty() ? Scope()->path : std::string("(main movie)");
}

// The debug line is just a report: the caller still gets null and has to test for it.
platform::Clip* Index::Need(platform::Clip& parent, const std::string& name) const {
    platform::Clip* child = parent.ClipByName(name);
    if (!child) platform::Debug("index " + MovieName() + ": no clip \"" + name + "\" in \"" + parent.Name() + "\"");
    return child;
}

// A null parent is accepted in silence, so that a result of Need, which has already reported the
// missing clip, can be passed straight in.
void Index::SetText(platform::Clip* parent, const std::string& text) const {
    if (!parent) return;
    auto* txt = parent->Child<platform::Text>("txt");
    if (!txt) {
        platform::Debug("index " + MovieName() + ": no text \"txt\" in \"" + parent->Name() + "\"");
        return;
    }
    txt->SetText(text);
}

void Index::Start() {
    // A second run would add every listener again, and one click would then act twice.
    if (started) return;
    started = true;
    RemoveListener(addedListener);
    if (platform::Stage* stage = GetStage()) stage->RequestFullScreen(true);
    lesDir = "Volume" + std::to_string(crtVolume) + "/lession";
    // Cuts the lesson word off again to get the volume's own folder: "Volume3/lession" gives
    // "Volume3/". The search cannot fail, because lesDir was built with that word just above.
    std::string content = lesDir;
    content.erase(content.find("lession"), std::string("lession").size());
    common.contentDir = content;
    if (platform::Clip* menu = Need(*this, "mcMenu")) menu->StopAt(crtVolume);
    SetUpControls();

    // The handlers hold this Ref and test it before each call, so they do nothing once it is
    // empty.
    const platform::Ref<Index> self(this);
    AddListener(Pinwheel::CustomEvent::ReturnToHome, [self](platform::Event&) {
        if (self) self->CloseLesson();
    });
    AddListener(Pinwheel::CustomEvent::ShowLogo, [self](platform::Event&) {
        if (self) self->SetLogoVisible(true);
    });
    AddListener(Pinwheel::CustomEvent::HideLogo, [self](platform::Event&) {
        if (self) self->SetLogoVisible(false);
    });
    if (platform::Clip* intro = Need(*this, "mcIntro")) intro->SetVisible(true);
    // The logo lies over the lesson menu and its activity but has no handler;
    // it must not swallow the clicks meant for what lies under it.
    if (platform::Clip* logo = Need(*this, "mcLogo")) Pinwheel::Common::SetMcEnable(logo, false);
    SetLogoVisible(false);
}

void Index::SetUpControls() {
    const platform::Ref<Index> self(this);
    // 24 lessons give 12 buttons, used again for both pages. OnLessonClick needs this value too,
    // as the offset of the second page.
    halfCount = totalLes / 2;

    btnLes.clear();
    for (int i = 0; i < halfCount; ++i) {
        platform::Clip* btn = Need(*this, platform::IndexedName("btn", i));
        // A missing button is stored as an empty Ref, so that the position in the list stays equal
        // to the number in the name.
        btnLes.emplace_back(btn);
        if (!btn) continue;
        // CurrentTarget is the button that carries the listener, even when the click hits
        // something inside it; OnLessonClick depends on that, as it reads the number from the
        // name.
        btn->AddListener(platform::EventType::Click, [self](platform::Event& event) {
            if (self && event.CurrentTarget()) self->OnLessonClick(*event.CurrentTarget());
        });
    }

    btnPages.clear();
    for (int i = 0; i < 2; ++i) {
        platform::Clip* page = Need(*this, platform::IndexedName("btnPage", i));
        btnPages.emplace_back(page);
        if (!page) continue;
        // Volume 3 labels its pages "3-1" and "3-2": the clip names count from 0, the labels from
        // 1.
        SetText(page, std::to_string(crtVolume) + "-" + std::to_string(i + 1));
        page->AddListener(platform::EventType::Click, [self](platform::Event& event) {
            if (self && event.CurrentTarget()) self->OnPageClick(*event.CurrentTarget());
        });
    }

    mcs.clear();
    // Missing clips keep their place here as well, since ResetPictureClips decides by position.
    for (int i = 0; i < 14; ++i) mcs.emplace_back(Need(*this, platform::IndexedName("mc", i)));
    ResetPictureClips();

    btnExit = platform::Ref<platform::Clip>(Need(*this, "btnExit"));
    if (platform::Clip* exit = btnExit.Get()) {
        exit->AddListener(platform::EventType::Click, [self](platform::Event&) {
            if (self) self->OnExitClick();
        });
        // Press and click are both wired whatever the mode; the handlers test Kiosk() themselves,
        // so one press leads to either a hold or a plain exit, not both.
        exit->AddListener(platform::EventType::Press, [self](platform::Event&) {
            if (self && Kiosk()) self->StartExitHold();
        });
    }
    if (platform::Clip* intro = Need(*this, "mcIntro")) {
        if (platform::Clip* close = Need(*intro, "btn")) {
            const platform::Ref<platform::Clip> panel(intro);
            close->AddListener(platform::EventType::Click, [panel](platform::Event&) {
                if (panel) panel->SetVisible(false);
            });
        }
        // A missing cloud leaves cloudText null, which SetText lets pass, so the rest of the panel
        // still works.
        platform::Clip* cloud = Need(*intro, "mcCloud");
        platform::Clip* cloudText = cloud ? Need(*cloud, "mc") : nullptr;
        SetText(cloudText, std::to_string(crtVolume));
    }
}

void Index::OnExitClick() {
    // In kiosk mode only the held press ends the program (FinishExitHold).
    if (Kiosk()) return;
    if (platform::Stage* stage = GetStage()) stage->RequestExit();
}

void Index::StartExitHold() {
    platform::Stage* stage = GetStage();
    // A further press during a hold changes nothing; it would otherwise restart the clock and
    // overwrite the ids of the running timer and listeners, which could then no longer be removed.
    if (!stage || exitHeldSince) return;
    exitHeldSince = stage->Now();
    const platform::Ref<Index> self(this);
    // The timer decides when the hold is complete; the frame tick draws the progress and watches
    // the pointer, so the length of the hold does not hang on the frame rate.
    exitTimer = stage->SetTimeout(exitHoldMs, *this, [self] {
        if (self) self->FinishExitHold();
    });
    // The release may land anywhere, or outside the index: the frame tick
    // notices a pointer that is up or has left the button.
    exitTickListener = AddListener(platform::EventType::FrameTick, [self](platform::Event&) {
        if (self) self->FollowExitHold();
    });
    exitReleaseListener = AddListener(platform::EventType::Release, [self](platform::Event&) {
        if (self) self->EndExitHold();
    });
    // Shows the empty track at once, without waiting for the first tick.
    DrawExitRing(0);
}

void Index::FollowExitHold() {
    platform::Stage* stage = GetStage();
    if (!exitHeldSince || !stage) return;
    if (!stage->PointerIsDown() || !PointerOnExit()) {
        EndExitHold();
        return;
    }
    // The share of the hold that has passed: 500 ms of 2000 gives 0.25, a quarter of the ring.
    DrawExitRing((stage->Now() - *exitHeldSince) / exitHoldMs);
}

void Index::FinishExitHold() {
    // The timer has fired, so its id is dropped first and StopFollowingExitHold has nothing to
    // cancel.
    exitTimer = 0;
    platform::Stage* stage = GetStage();
    if (!exitHeldSince || !stage) return;
    // Tested once more here, because the pointer may have lifted or moved since the last tick.
    if (!stage->PointerIsDown() || !PointerOnExit()) {
        EndExitHold();
        return;
    }
    // The ring stays full while the program ends.
    StopFollowingExitHold();
    DrawExitRing(1);
    platform::Debug("index: the exit button was held " + std::to_string(static_cast<int>(exitHoldMs)) +
                    " ms in kiosk mode; the program ends");
    stage->RequestExit();
}

void Index::EndExitHold() {
    // The tick and the release can both report the end of one hold; the second finds the field
    // empty, and the debug line is written once.
    if (!exitHeldSince) return;
    const double held = StopFollowingExitHold();
    if (platform::Clip* ring = exitRing.Get()) ring->SetVisible(false);
    platform::Debug("index: the exit button was let go after " + std::to_string(static_cast<int>(held)) +
                    " ms; in kiosk mode it ends the program after a " + std::to_string(static_cast<int>(exitHoldMs)) +
                    " ms press");
}

double Index::StopFollowingExitHold() {
    platform::Stage* stage = GetStage();
    // Worked out before the reset below, which would turn it into 0. Without a stage there is no
    // clock to read, and the result is 0 too.
    const double held = stage && exitHeldSince ? stage->Now() - *exitHeldSince : 0;
    exitHeldSince.reset();
    if (stage && exitTimer) stage->CancelTimer(exitTimer);
    exitTimer = 0;
    RemoveListener(exitTickListener);
    RemoveListener(exitReleaseListener);
    exitTickListener = exitReleaseListener = 0;
    return held;
}

bool Index::PointerOnExit() const {
    platform::Stage* stage = GetStage();
    const platform::Clip* exit = btnExit.Get();
    // Asks what the pointer hits on the whole stage, not whether it lies in the button's box, so a
    // clip that covers the button and takes the pointer ends the hold.
    return stage && exit && exit->IsAncestorOf(stage->PointerTargetAt(stage->PointerPosition()));
}

void Index::MakeExitRing() {
    auto ring = platform::Make<platform::Clip>();
    ring->SetName("exitRing");
    // Transparent to the pointer, so that a finger on the ring is still on
    // the button under it.
    Pinwheel::Common::SetMcEnable(ring.get(), false);
    auto arc = platform::Make<platform::Shape>();
    arc->SetName("arc");
    // Add takes over the ownership, so the Ref is made from the reference it returns; the local
    // pointer is empty after the move.
    exitArc = platform::Ref<platform::Shape>(&ring->Add(std::move(arc)));
    exitRing = platform::Ref<platform::Clip>(&Add(std::move(ring)));
}

void Index::DrawExitRing(double progress) {
    const platform::Clip* exit = btnExit.Get();
    if (!exit) return;
    if (!exitRing) MakeExitRing();
    platform::Clip* ring = exitRing.Get();
    platform::Shape* arc = exitArc.Get();
    if (!ring || !arc) return;
    // Repeated at every draw, so that the ring stays above clips that have come to the top since
    // the last one.
    BringToTop(*ring);
    ring->SetVisible(true);

    // Measured relative to the index, because the ring is its child and is drawn in the same
    // coordinates.
    const platform::Rect box = exit->Bounds(this);
    const double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
    // The longer side counts, so the circle also clears a button that is not square: 60 by 40
    // gives 30 + 10 = 40.
    const double radius = std::max(box.width, box.height) / 2 + kRingGap;
    const auto pointAt = [&](double turn) {
        // Turn 0 gives minus a quarter circle, the top; as y grows downwards, 0.25 is the
        // right-hand side and the ring runs clockwise.
        const double angle = turn * 2 * M_PI - M_PI / 2;
        return platform::Point{cx + radius * std::cos(angle), cy + radius * std::sin(angle)};
    };
    arc->Clear();
    arc->SetLineStyle(kRingWidth, kRingTrackColour, kRingTrackAlpha);
    arc->DrawCircle(cx, cy, radius);
    // A tick later than exitHoldMs gives more than 1, which would draw past the full circle.
    const double filled = std::clamp(progress, 0.0, 1.0);
    // Rounded up, so that the smallest progress shows: 0.01 gives one piece, 0.5 gives 36. The
    // points below divide the filled part itself, so the last one lies exactly at the progress and
    // the arc grows smoothly instead of in 5 degree steps.
    const int pieces = static_cast<int>(std::ceil(filled * kRingPieces));
    if (pieces == 0) return;
    arc->SetLineStyle(kRingWidth, kRingColour);
    const platform::Point start = pointAt(0);
    arc->MoveTo(start.x, start.y);
    for (int i = 1; i <= pieces; ++i) {
        const platform::Point p = pointAt(filled * i / pieces);
        arc->LineTo(p.x, p.y);
    }
}

void Index::ResetPictureClips() {
    // Clips 0 to 11 are shown, 12 and 13 hidden, whichever page is open.
    for (std::size_t i = 0; i < mcs.size(); ++i)
        if (platform::Clip* mc = mcs[i].Get()) mc->SetVisible(static_cast<int>(i) < 12);
}

void Index::OnLessonClick(const platform::DisplayObject& btn) {
    const auto number = platform::IndexFromName(btn.Name(), "btn");
    if (!number) {
        platform::Debug("index: lesson button \"" + btn.Name() + "\" has no number");
        return;
    }
    // Button 0 opens lesson 1 on the first page and 0 + 12 * 1 + 1 = 13 on the second; button 11
    // there opens 24, the last.
    const int lesson = *number + halfCount * crtPage + 1;
    if (lesson > totalLes || lesson < 1) return;
    OpenLesson(lesson);
}

void Index::OnPageClick(const platform::DisplayObject& btn) {
    const auto page = platform::IndexFromName(btn.Name(), "btnPage");
    if (!page || *page < 0 || *page > 1) {
        platform::Debug("index: page button \"" + btn.Name() + "\" has no page number 0 or 1");
        return;
    }
    crtPage = *page;
    // Page 0 goes to frame 3, page 1 to frame 33.
    if (platform::Clip* menu = ClipByName("mcMenu")) menu->StopAt(crtPage * 3 * 10 + 3);
    // Both pages point mainDir at the folder of lesson 1 before PlayDJ is called; OpenLesson
    // replaces it later.
    common.mainDir = lesDir + "1/";
    common.PlayDJ();
    ResetPictureClips();
}

void Index::OpenLesson(int lesson) {
    platform::Clip* container = Need(*this, "lesContainer");
    if (!container) return;
    const platform::Ref<Index> self(this);
    // Lesson 13 gives "Volume3/lession13/".
    const std::string folder = lesDir + std::to_string(lesson) + "/";
    platform::MovieHolder& holder =
        common.LoadSwf(folder + "caidan" + Pinwheel::Common::movieExtension, *container, [self](platform::Clip& menu) {
            if (self) self->OnMenuLoaded(menu);
        });
    // Keeps just the newest holder; CloseLesson finds earlier ones among the container's children.
    ldMenu = platform::Ref<platform::MovieHolder>(&holder);
    // Set before the load completes, so everything the menu does uses it.
    common.mainDir = folder;
}

void Index::OnMenuLoaded(platform::Clip& menu) {
    Pinwheel::Common::GuardTaps("lesson menu " + (menu.Scope() ? menu.Scope()->path : std::string()));
    platform::Clip* menuContainer = menu.ClipByName("container");
    if (!menuContainer) {
        platform::Debug("lesson menu " + (menu.Scope() ? menu.Scope()->path : std::string()) +
                        ": no clip \"container\"; the menu is not wired");
        return;
    }
    // The menu movie's root keeps its controller, so that it ends with it.
    std::shared_ptr<Pinwheel::MenuBase> controller(new Pinwheel::MenuBase(), platform::DeferredDelete{});
    menu.Extra().Set("menuBase", controller);
    controller->InitGame(*menuContainer);
    SetLogoVisible(true);
}

void Index::CloseLesson() {
    // Goes first, while the holder is still a child of the container that is emptied below.
    common.UnloadSwf(ldMenu);
    if (platform::Clip* container = ClipByName("lesContainer")) {
        // A second menu opened before the first was closed goes too; its
        // movie unloads first so that none of its sounds or timers run on.
        for (int i = 0; i < container->NumChildren(); ++i)
            if (auto* holder = dynamic_cast<platform::MovieHolder*>(container->ChildAt(i))) holder->Unload();
        Pinwheel::Common::ClearMcChildren(*container);
    }
    common.PlayDJ();
    SetLogoVisible(false);
    Pinwheel::Common::GuardTaps("the volume index");
}

void Index::SetLogoVisible(bool on) {
    if (platform::Clip* logo = ClipByName("mcLogo")) logo->SetVisible(on);
    else platform::Debug("index " + MovieName() + ": no clip \"mcLogo\"");
}

}  // namespace Codes
