#include "Pinwheel/MenuBase.h"

#include <algorithm>

#include "Pinwheel/CustomEvent.h"
#include "Pinwheel/MsgEvent.h"
#include "platform/Debug.h"
#include "platform/Stage.h"

namespace Pinwheel {
namespace {
std::string MovieOf(const platform::DisplayObject& clip) {
    return clip.Scope() && !clip.Scope()->path.empty() ? clip.Scope()->path : std::string("(lesson menu)");
}

void StopAllSounds() {
    if (platform::Stage* stage = platform::Stage::Current()) stage->GetAudio().StopAll();
}

// Every holder in the subtree: activity loads in host, feedback loads in screens.
void CollectHolders(platform::DisplayObject& object, std::vector<platform::Ref<platform::MovieHolder>>& found) {
    if (auto* holder = dynamic_cast<platform::MovieHolder*>(&object)) found.emplace_back(holder);
    if (const auto* children = object.ChildList())
        for (const auto& child : *children) CollectHolders(*child, found);
}
}  // namespace

MenuBase::MenuBase() = default;

MenuBase::~MenuBase() {
    // The screens went with the menu movie; their movies must not run on.
    for (auto& kept : keptHolders)
        if (auto* holder = dynamic_cast<platform::MovieHolder*>(kept.get())) holder->Unload();
}

void MenuBase::InitGame(platform::Clip& menuContainer) {
    container = platform::Ref<platform::Clip>(&menuContainer);
    crtLes = Common::lbCaidan;
    platform::Clip* root = menuContainer.Parent();
    if (!root) {
        platform::Debug("lesson menu " + MovieOf(menuContainer) + ": \"container\" has no parent; the menu is not wired");
        return;
    }
    menuRoot = platform::Ref<platform::Clip>(root);
    const platform::Ref<MenuBase> self(this);

    btns.clear();
    for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
        const std::string name = "a" + std::to_string(i + 1);
        platform::Clip* entry = root->ClipByName(name);
        if (!entry) {
            platform::Debug("lesson menu " + MovieOf(*root) + ": no entry button \"" + name + "\"");
            continue;
        }
        entry->Extra().Set("path", paths[static_cast<std::size_t>(i)]);
        entry->Extra().Set("index", i);
        btns.emplace_back(entry);
        entry->AddListener(platform::EventType::Click, [self](platform::Event& event) {
            if (self && event.CurrentTarget()) self->OnEntryClick(*event.CurrentTarget());
        });
    }
    menuContainer.SetVisible(false);

    root->AddListener(CustomEvent::ReturnToIndexEvent, [self](platform::Event&) {
        if (self) self->OnReturn();
    });
    root->AddListener(CustomEvent::LoadSwf, [self](platform::Event& event) {
        if (self) self->OnActivityRequest(event);
    });
    if (platform::Clip* back = root->ClipByName("btnBack")) {
        back->AddListener(platform::EventType::Click, [self](platform::Event&) {
            if (self) self->SendUp(CustomEvent::ReturnToHome);
        });
    } else {
        platform::Debug("lesson menu " + MovieOf(*root) + ": no \"btnBack\"");
    }
    if (platform::Clip* mubiao = root->ClipByName("mubiao")) {
        mubiao->AddListener(platform::EventType::Click, [self](platform::Event&) {
            if (self) self->common.PlayMuBiao(true);
        });
    } else {
        platform::Debug("lesson menu " + MovieOf(*root) + ": no \"mubiao\"");
    }
    PlayIntro(true);
}

void MenuBase::OnEntryClick(platform::DisplayObject& entry) {
    const std::string* path = entry.Extra().Get<std::string>("path");
    if (!path) return;
    const int index = entry.Extra().GetOr<int>("index", -1);
    platform::Debug(common.mainDir + *path);
    OpenActivity(common.mainDir + *path);
    SendUp(index == 0 || index == 1 ? CustomEvent::ShowLogo : CustomEvent::HideLogo);
}

platform::Clip* MenuBase::Host() {
    platform::Clip* host = container ? container->ClipByName("host") : nullptr;
    if (!host) platform::Debug("lesson menu: no \"host\" inside \"container\"; no activity can be shown");
    return host;
}

void MenuBase::OpenActivity(const std::string& path) {
    platform::Clip* host = Host();
    if (!host) return;
    const platform::Ref<MenuBase> self(this);
    auto holderRef = std::make_shared<platform::Ref<platform::MovieHolder>>();
    platform::MovieHolder& holder =
        common.LoadSwf(path + Common::movieExtension, *host, [self, holderRef](platform::Clip& screen) {
            if (self) self->ShowActivity(screen, *holderRef);
        });
    *holderRef = platform::Ref<platform::MovieHolder>(&holder);
    Common::WhenLoadFails(holder, [self](platform::MovieHolder& failed) {
        platform::Debug("activity movie " + failed.Path() + " could not be loaded; the menu stays as it was");
        if (self) self->DropHolder(failed);
    });
}

void MenuBase::ShowActivity(platform::Clip& screen, const platform::Ref<platform::MovieHolder>& holder) {
    platform::Clip* host = Host();
    if (!host) return;
    container->SetVisible(true);
    // The screen leaves its holder first, since the holder goes with the
    // other children of host. It does not initialise again.
    platform::Owner<platform::DisplayObject> shown;
    if (platform::Clip* parent = screen.Parent()) shown = parent->RemoveChild(screen);
    if (!shown) {
        platform::Debug("lesson menu: the loaded screen could not be taken from its holder");
        return;
    }
    // The screen shown until now leaves host for good: its movie unloads so
    // that nothing it scheduled (timers, frame actions, sounds) runs on.
    if (platform::MovieHolder* previous = shownHolder.Get(); previous && previous != holder.Get()) previous->Unload();
    for (int i = host->NumChildren() - 1; i >= 0; --i) {
        if (i >= host->NumChildren()) continue;
        platform::Owner<platform::DisplayObject> child = host->RemoveChildAt(i);
        // Holders stay alive (a load may still be running); the previous
        // screen is destroyed here.
        if (dynamic_cast<platform::MovieHolder*>(child.get())) KeepHolder(std::move(child));
    }
    host->AddChild(std::move(shown));
    shownHolder = holder;
    Common::GuardTaps("screen " + MovieOf(screen));
    // Holders whose screens have been replaced go now; loads still running stay.
    std::erase_if(keptHolders, [&](const platform::Owner<platform::DisplayObject>& kept) {
        auto* h = dynamic_cast<platform::MovieHolder*>(kept.get());
        if (!h || h == shownHolder.Get() || !h->IsComplete()) return false;
        h->Unload();
        return true;
    });
}

void MenuBase::KeepHolder(platform::Owner<platform::DisplayObject> holder) { keptHolders.push_back(std::move(holder)); }

void MenuBase::DropHolder(const platform::MovieHolder& holder) {
    std::erase_if(keptHolders, [&](const platform::Owner<platform::DisplayObject>& kept) { return kept.get() == &holder; });
}

void MenuBase::OnReturn() {
    platform::Clip* host = Host();
    platform::MovieHolder* last = common.tmpLoader.Get();
    const bool lastIsOurs =
        last && ((host && host->IsAncestorOf(*last)) ||
                 std::any_of(keptHolders.begin(), keptHolders.end(), [&](const auto& kept) { return kept.get() == last; }));
    if (!last) {
        // The last completed load is gone since: a feedback movie that played
        // to its end takes its holder with it. The activity is the screen
        // shown, so that is what Return unloads.
        common.UnloadSwf(shownHolder);
    } else if (lastIsOurs) {
        common.UnloadSwf();
    } else {
        // Before the first activity load of this menu completes, tmpLoader
        // still names the menu's own holder; unloading it would kill the menu.
        platform::Debug("Return: the last completed load is not an activity of this menu; it stays loaded");
        common.PlayIntro(false);  // stops the current sound, as the unload would
    }
    // Return ends the activity: its own movie, feedback movies in it and
    // loads still running into host are unloaded too, so nothing of it
    // plays on or pops up behind the menu.
    std::vector<platform::Ref<platform::MovieHolder>> holders;
    if (host) CollectHolders(*host, holders);
    for (auto& kept : keptHolders)
        if (auto* h = dynamic_cast<platform::MovieHolder*>(kept.get())) holders.emplace_back(h);
    for (auto& ref : holders)
        if (platform::MovieHolder* h = ref.Get()) h->Unload();
    std::erase_if(keptHolders, [&](const auto& kept) { return kept.get() != shownHolder.Get(); });

    StopAllSounds();
    PlayDJ();
    if (container) container->SetVisible(false);
    Common::GuardTaps("lesson menu " + (menuRoot ? MovieOf(*menuRoot) : std::string("(gone)")));
    SendUp(CustomEvent::ShowLogo);
}

void MenuBase::OnActivityRequest(platform::Event& event) {
    const auto* data = dynamic_cast<const platform::DataEvent*>(&event);
    const auto* param = data ? std::any_cast<ActivityRequest>(&data->Param()) : nullptr;
    if (!param) {
        platform::Debug("lesson menu: a Prev/Next request without a url; ignored");
        return;
    }
    const std::string name = param->url;
    StopAllSounds();
    OpenActivity(common.mainDir + name);
    SendUp(CustomEvent::HideLogo);
    if (name.find("tanmi1") != std::string::npos) SendUp(CustomEvent::ShowLogo);
}

void MenuBase::SendUp(const char* eventName) {
    if (platform::Clip* root = menuRoot.Get()) root->Dispatch(eventName, platform::Bubbles::Yes);
}

}  // namespace Pinwheel
