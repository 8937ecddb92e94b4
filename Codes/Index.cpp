#include "Codes/Index.h"

#include <memory>

#include "Pinwheel/CustomEvent.h"
#include "Pinwheel/MenuBase.h"
#include "platform/Debug.h"
#include "platform/InstanceName.h"
#include "platform/Stage.h"
#include "platform/Text.h"

namespace Codes {

Index::Index() : common(Pinwheel::Common::getInstance()) {
    // The main movie's root joins the stage as soon as it is built.
    addedListener = AddListener(platform::EventType::AddedToStage, [this](platform::Event& event) {
        if (event.Target() == this) Start();
    });
}

Index::~Index() = default;

std::string Index::MovieName() const {
    return Scope() && !Scope()->path.empty() ? Scope()->path : std::string("(main movie)");
}

platform::Clip* Index::Need(platform::Clip& parent, const std::string& name) const {
    platform::Clip* child = parent.ClipByName(name);
    if (!child) platform::Debug("index " + MovieName() + ": no clip \"" + name + "\" in \"" + parent.Name() + "\"");
    return child;
}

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
    if (started) return;
    started = true;
    RemoveListener(addedListener);
    if (platform::Stage* stage = GetStage()) stage->RequestFullScreen(true);
    lesDir = "Volume" + std::to_string(crtVolume) + "/lession";
    std::string content = lesDir;
    content.erase(content.find("lession"), std::string("lession").size());
    common.contentDir = content;
    if (platform::Clip* menu = Need(*this, "mcMenu")) menu->StopAt(crtVolume);
    SetUpControls();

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
    halfCount = totalLes / 2;

    btnLes.clear();
    for (int i = 0; i < halfCount; ++i) {
        platform::Clip* btn = Need(*this, platform::IndexedName("btn", i));
        btnLes.emplace_back(btn);
        if (!btn) continue;
        btn->AddListener(platform::EventType::Click, [self](platform::Event& event) {
            if (self && event.CurrentTarget()) self->OnLessonClick(*event.CurrentTarget());
        });
    }

    btnPages.clear();
    for (int i = 0; i < 2; ++i) {
        platform::Clip* page = Need(*this, platform::IndexedName("btnPage", i));
        btnPages.emplace_back(page);
        if (!page) continue;
        SetText(page, std::to_string(crtVolume) + "-" + std::to_string(i + 1));
        page->AddListener(platform::EventType::Click, [self](platform::Event& event) {
            if (self && event.CurrentTarget()) self->OnPageClick(*event.CurrentTarget());
        });
    }

    mcs.clear();
    for (int i = 0; i < 14; ++i) mcs.emplace_back(Need(*this, platform::IndexedName("mc", i)));
    ResetPictureClips();

    if (platform::Clip* exit = Need(*this, "btnExit")) {
        exit->AddListener(platform::EventType::Click, [self](platform::Event&) {
            if (!self) return;
            if (platform::Stage* stage = self->GetStage()) stage->RequestExit();
        });
    }
    if (platform::Clip* intro = Need(*this, "mcIntro")) {
        if (platform::Clip* close = Need(*intro, "btn")) {
            const platform::Ref<platform::Clip> panel(intro);
            close->AddListener(platform::EventType::Click, [panel](platform::Event&) {
                if (panel) panel->SetVisible(false);
            });
        }
        platform::Clip* cloud = Need(*intro, "mcCloud");
        platform::Clip* cloudText = cloud ? Need(*cloud, "mc") : nullptr;
        SetText(cloudText, std::to_string(crtVolume));
    }
}

void Index::ResetPictureClips() {
    for (std::size_t i = 0; i < mcs.size(); ++i)
        if (platform::Clip* mc = mcs[i].Get()) mc->SetVisible(static_cast<int>(i) < 12);
}

void Index::OnLessonClick(const platform::DisplayObject& btn) {
    const auto number = platform::IndexFromName(btn.Name(), "btn");
    if (!number) {
        platform::Debug("index: lesson button \"" + btn.Name() + "\" has no number");
        return;
    }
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
    if (platform::Clip* menu = ClipByName("mcMenu")) menu->StopAt(crtPage * 3 * 10 + 3);
    common.mainDir = lesDir + "1/";
    common.PlayDJ();
    ResetPictureClips();
}

void Index::OpenLesson(int lesson) {
    platform::Clip* container = Need(*this, "lesContainer");
    if (!container) return;
    const platform::Ref<Index> self(this);
    const std::string folder = lesDir + std::to_string(lesson) + "/";
    platform::MovieHolder& holder =
        common.LoadSwf(folder + "caidan" + Pinwheel::Common::movieExtension, *container, [self](platform::Clip& menu) {
            if (self) self->OnMenuLoaded(menu);
        });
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
