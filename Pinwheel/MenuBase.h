// The controller of one lesson menu. The volume index makes one for every
// lesson menu it loads and hands it the menu movie's `container`; it wires
// the four entries, the back and Mubiao buttons, narrates the menu's intro,
// loads activities into container.host and answers Return, Prev and Next.
// It is never shown; the menu movie's root clip keeps it (as the attached
// value "menuBase"), so it ends with that movie.
#pragma once

#include <string>
#include <vector>

#include "Pinwheel/Base.h"
#include "platform/MovieHolder.h"

namespace Pinwheel {

class MenuBase : public Base {
public:
    MenuBase();
    ~MenuBase() override;

    using Base::InitGame;
    // Called once, right after the menu movie has loaded.
    void InitGame(platform::Clip& menuContainer);

    platform::Ref<platform::Clip> container;
    const std::vector<std::string> paths = {"qingjing", "tanmi1", "game1", "baobao"};
    std::vector<platform::Ref<platform::Clip>> btns;

private:
    void OnEntryClick(platform::DisplayObject& entry);
    // Starts loading lesson folder + activity name into host.
    void OpenActivity(const std::string& path);
    void ShowActivity(platform::Clip& screen, const platform::Ref<platform::MovieHolder>& holder);
    void KeepHolder(platform::Owner<platform::DisplayObject> holder);
    void DropHolder(const platform::MovieHolder& holder);
    void OnReturn();
    void OnActivityRequest(platform::Event& event);
    void SendUp(const char* eventName);
    platform::Clip* Host();

    platform::Ref<platform::Clip> menuRoot;
    // The holder whose screen is shown in host now.
    platform::Ref<platform::MovieHolder> shownHolder;
    // Holders taken out of host: the shown screen's (Return unloads it
    // through tmpLoader) and loads still running. Kept alive here so that
    // a load still running completes and tmpLoader never reads a holder
    // that is gone while its screen is shown.
    std::vector<platform::Owner<platform::DisplayObject>> keptHolders;
};

}  // namespace Pinwheel
