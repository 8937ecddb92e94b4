#include "Pinwheel/Base.h"

#include <algorithm>
#include <cctype>

#include "Pinwheel/Settings.h"
#include "platform/Debug.h"
#include "platform/Stage.h"

namespace Pinwheel {
namespace {
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool IsNumberAfter(const std::string& label, const std::string& prefix) {
    if (label.size() <= prefix.size() || label.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(label.begin() + static_cast<long>(prefix.size()), label.end(),
                       [](unsigned char c) { return std::isdigit(c); });
}
}  // namespace

Base::Base() : Base(ScreenInfo{}) {}

Base::Base(ScreenInfo info) : common(Common::getInstance()), info(std::move(info)) {
    // A clip made by code is never on the stage yet; init waits for the
    // first time it joins, and runs once even when the lesson menu later
    // moves the screen from its holder into host.
    addedListener = AddListener(platform::EventType::AddedToStage, [this](platform::Event& event) {
        if (event.Target() == this) InitOnce();
    });
}

Base::~Base() = default;

void Base::InitOnce() {
    if (initialised) return;
    initialised = true;
    RemoveListener(addedListener);
    init();
}

void Base::init() {
    crtLes = info.label;
    InitEvents();
    const bool playsTitle = info.title == TitleSound::Play;
    std::shared_ptr<platform::SoundChannel> title;  // the title sound this screen started
    auto startTitle = [&] {
        PlayTitle(playsTitle);
        if (playsTitle) title = common.channel;
    };
    if (info.order == SetupOrder::GameFirst) {
        InitGame();
        startTitle();
    } else {
        startTitle();
        InitGame();
    }
    if (Settings::Current().guided) GuideIntro(title);
}

void Base::GuideIntro(const std::shared_ptr<platform::SoundChannel>& title) {
    if (title && title->IsPlaying()) {
        const platform::Ref<Base> self(this);
        // Only a title that plays out leads on to the intro: one stopped by
        // another sound or by leaving the screen ends the guide here.
        title->OnComplete([self] {
            if (Base* screen = self.Get(); screen && !screen->IsInert()) screen->StartIntro(screen->ClipByName("btnIntro"));
        });
        return;
    }
    // The screen's own start (a game sound of InitGame) is not cut short.
    if (common.channel && common.channel->IsPlaying() && common.channel != title) {
        platform::Debug("screen " + MovieName() + ": guided intro skipped; " + common.channel->Path() +
                        " plays at start");
        return;
    }
    StartIntro(ClipByName("btnIntro"));
}

void Base::InitEvents() {
    platform::Ref<Base> self(this);
    for (const std::string& name : info.buttons) {
        platform::Clip* btn = ClipByName(name);
        if (name == "btnRestart") {
            AddBtnEvent(btn, [self] {
                if (Base* screen = self.Get()) screen->Restart();
            });
        } else if (name == "btnCheck") {
            AddBtnEvent(btn, [self] {
                if (Base* screen = self.Get()) screen->Check();
            });
        } else if (name == "btnPrev") {
            AddBtnEvent(btn, nullptr, info.prev);
        } else if (name == "btnNext") {
            AddBtnEvent(btn, nullptr, info.next);
        } else {
            AddBtnEvent(btn);
        }
        if (!btn) platform::Debug("screen " + MovieName() + ": no standard button \"" + name + "\"");
    }
}

std::string Base::MovieName() const {
    if (Scope() && !Scope()->path.empty()) return Scope()->path;
    return crtLes.empty() ? std::string("(unnamed screen)") : crtLes;
}

std::string Base::TitleLabel(const std::string& label) {
    if (IsNumberAfter(label, Common::lbTanMi)) return Common::lbTanMi;
    if (IsNumberAfter(label, Common::lbGame)) return Common::lbGame;
    return label;
}

void Base::PlayIntro(bool play, const std::string& label) { common.PlayIntro(play, label.empty() ? crtLes : label); }

void Base::PlayTitle(bool play, const std::string& label) {
    common.PlayTitle(play, label.empty() ? TitleLabel(crtLes) : label);
}

void Base::PlayDJ() { common.PlayDJ(); }

void Base::BackToMenu() { common.Back(*this); }

void Base::ShowCheer(bool cheer) { common.ShowCheer(cheer, *this, ChildByName("btnCheck")); }

void Base::StartIntro(platform::Clip* btn) {
    PlayIntro(true, crtLes);
    if (!btn) return;
    const std::shared_ptr<platform::SoundChannel>& intro = common.channel;
    if (!intro || !intro->IsPlaying()) {
        // Nothing plays: the button must not say that something does.
        platform::Debug("screen " + MovieName() + ": the intro of " + crtLes + " does not play; btnIntro stays on frame 1");
        btn->StopAt(1);
        return;
    }
    btn->StopAt(2);
    // An intro that ends by itself puts the button back to rest, so that the
    // next tap plays it again instead of stopping a silence.
    const platform::Ref<platform::Clip> button(btn);
    intro->OnComplete([button] {
        if (platform::Clip* b = button.Get(); b && !b->IsInert() && b->CurrentFrame() == 2) b->StopAt(1);
    });
}

void Base::OnIntroClick(platform::Clip& btn) {
    if (btn.CurrentFrame() == 1) {
        StartIntro(&btn);
    } else {
        PlayIntro(false, crtLes);
        btn.StopAt(1);
    }
}

void Base::AddBtnEvent(platform::Clip* btn, std::function<void()> fun, const std::string& url) {
    if (!btn) return;  // the caller names the missing button
    platform::Ref<Base> self(this);
    platform::Ref<platform::Clip> button(btn);
    platform::Listener onClick;
    const std::string& name = btn->Name();
    if (name == "btnIntro") {
        btn->StopAt(1);  // the intro button rests on frame 1 until clicked
        onClick = [self, button](platform::Event&) {
            if (self && button) self->OnIntroClick(*button);
        };
    } else if (name == "btnReturn") {
        onClick = [self](platform::Event&) {
            if (self) self->BackToMenu();
        };
    } else if (name == "btnRestart") {
        onClick = [self, fun](platform::Event&) {
            if (!self) return;
            self->PlayDJ();
            if (fun) fun();
        };
    } else if (name == "btnCheck") {
        onClick = [fun](platform::Event&) {
            if (fun) fun();
        };
    } else if (name == "btnPrev" || name == "btnNext") {
        onClick = [self, url](platform::Event&) {
            if (url.empty()) {
                platform::Debug("url is empty");
                return;
            }
            if (self) self->common.LoadGameOrTanmi(Lower(url), *self);
        };
    } else {
        platform::Debug("screen " + MovieName() + ": \"" + name + "\" is not a standard button; no handler added");
        return;
    }
    btn->AddListener(platform::EventType::Click, std::move(onClick));
}

}  // namespace Pinwheel
