// The window on a real X server with no window manager (a private Xvfb,
// when Xvfb is installed): full screen covers the screen without asking a
// window manager that is not there, and leaving it puts the window back.
#include <gtest/gtest.h>

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Stage.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/XWindowManager.h"

using namespace platform;

namespace {

// An Xvfb of our own on a free display, found with -displayfd; the video
// driver and DISPLAY point at it while the object lives.
class PrivateXServer {
public:
    PrivateXServer() {
        if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) return;
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(pipeEnds[0]);
            const int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, 1);
            dup2(devNull, 2);
            const std::string fd = std::to_string(pipeEnds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        std::string number;
        char c;
        while (pid > 0 && read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
        close(pipeEnds[0]);
        if (number.empty()) return;
        Keep("DISPLAY", keptDisplay);
        Keep("SDL_VIDEODRIVER", keptDriver);
        setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        running = true;
    }
    ~PrivateXServer() {
        if (running) {
            Restore("DISPLAY", keptDisplay);
            Restore("SDL_VIDEODRIVER", keptDriver);
        }
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    bool Running() const { return running; }
    // Ends the server at once, as a server that crashes or is killed.
    void KillNow() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }

private:
    static void Keep(const char* name, std::optional<std::string>& kept) {
        if (const char* value = std::getenv(name)) kept = value;
    }
    static void Restore(const char* name, const std::optional<std::string>& kept) {
        if (kept) {
            setenv(name, kept->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    pid_t pid = -1;
    bool running = false;
    std::optional<std::string> keptDisplay, keptDriver;
};

SDL_Rect Place(SDL_Window* window) {
    SDL_Rect place;
    SDL_GetWindowPosition(window, &place.x, &place.y);
    SDL_GetWindowSize(window, &place.w, &place.h);
    return place;
}

}  // namespace

TEST(XWindowManager, WithoutOneFullScreenCoversTheScreenByHandAndLeavingPutsTheWindowBack) {
    PrivateXServer server;
    if (!server.Running()) GTEST_SKIP() << "Xvfb is not installed";
    Stage stage;
    DesktopWindow window(stage);
    stage.RequestFullScreen(true);
    std::string error;
    ASSERT_TRUE(window.Open("test", &error)) << error;
    SDL_Window* sdlWindow = window.SdlWindow();
    ASSERT_NE(sdlWindow, nullptr);
    EXPECT_FALSE(XWindowManager::HandlesFullScreen(sdlWindow));
    for (int i = 0; i < 3; ++i) window.Step(0);

    EXPECT_TRUE(window.IsFullScreen());
    EXPECT_EQ(SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u)
        << "nothing was asked of a window manager that is not there";
    const SDL_Rect full = Place(sdlWindow);
    EXPECT_EQ(full.x, 0);
    EXPECT_EQ(full.y, 0);
    EXPECT_EQ(full.w, 800);
    EXPECT_EQ(full.h, 600);
    EXPECT_EQ(window.Geometry().pixelWidth, 800) << "the picture follows the window";
    // The size events of the switch arrive after the first picture, which
    // was already made at the new size: it is not painted again.
    for (int i = 0; i < 5; ++i) window.Step(10);
    EXPECT_EQ(window.Presenter().WholeRepaints(), 1);

    window.SetFullScreen(false);
    EXPECT_FALSE(window.IsFullScreen());
    const SDL_Rect windowed = Place(sdlWindow);
    EXPECT_LT(windowed.w, 800);
    EXPECT_LT(windowed.h, 600);
    window.SetFullScreen(true);
    EXPECT_TRUE(window.IsFullScreen());
    window.SetFullScreen(false);
    const SDL_Rect again = Place(sdlWindow);
    EXPECT_EQ(again.x, windowed.x);
    EXPECT_EQ(again.y, windowed.y);
    EXPECT_EQ(again.w, windowed.w);
    EXPECT_EQ(again.h, windowed.h);
}

// A server that is gone when the window closes: the program ends with 0, as
// the close would have ended it, and never waits for an answer for ever (a
// close that hangs is cut short by the alarm and fails the test). Which of
// the two connections notices first varies; a server lost during the close
// of the window's own connection ends it from NoteClosing.
TEST(XWindowManagerDeathTest, AServerGoneAsTheWindowClosesEndsTheProgramWithZero) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            alarm(20);
            PrivateXServer server;
            if (!server.Running()) std::_Exit(3);
            Stage stage;
            auto window = std::make_unique<DesktopWindow>(stage);
            std::string error;
            if (!window->Open("test", &error)) std::_Exit(4);
            for (int i = 0; i < 3; ++i) window->Step(0);
            server.KillNow();
            window.reset();
            std::_Exit(5);  // the close came back on a dead connection
        },
        ::testing::ExitedWithCode(0), "");
}

// A window manager announces itself on the root window; only one that lists
// full screen among what it supports is asked for it. The announcement is
// written here through the X library SDL loaded, as a manager would.
TEST(XWindowManager, AWindowManagerIsAskedOnlyWhenItSaysItHandlesFullScreen) {
    PrivateXServer server;
    if (!server.Running()) GTEST_SKIP() << "Xvfb is not installed";
    Stage stage;
    DesktopWindow window(stage);
    std::string error;
    ASSERT_TRUE(window.Open("test", &error)) << error;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window.SdlWindow(), &info));
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(x11, nullptr);
    auto internAtom = reinterpret_cast<decltype(&XInternAtom)>(dlsym(x11, "XInternAtom"));
    auto changeProperty = reinterpret_cast<decltype(&XChangeProperty)>(dlsym(x11, "XChangeProperty"));
    auto sync = reinterpret_cast<decltype(&XSync)>(dlsym(x11, "XSync"));
    ASSERT_TRUE(internAtom && changeProperty && sync);
    Display* display = info.info.x11.display;
    auto announce = [&](const char* property, Atom type, std::vector<unsigned long> items) {
        changeProperty(display, DefaultRootWindow(display), internAtom(display, property, False), type, 32,
                       PropModeReplace, reinterpret_cast<unsigned char*>(items.data()),
                       static_cast<int>(items.size()));
        sync(display, False);
    };
    EXPECT_FALSE(XWindowManager::HandlesFullScreen(window.SdlWindow())) << "a bare server";
    const Atom above = internAtom(display, "_NET_WM_STATE_ABOVE", False);
    const Atom fullScreen = internAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    announce("_NET_SUPPORTED", XA_ATOM, {above, fullScreen});
    EXPECT_FALSE(XWindowManager::HandlesFullScreen(window.SdlWindow())) << "a list, but no manager named";
    announce("_NET_SUPPORTING_WM_CHECK", XA_WINDOW, {info.info.x11.window});
    EXPECT_TRUE(XWindowManager::HandlesFullScreen(window.SdlWindow()));
    announce("_NET_SUPPORTED", XA_ATOM, {above});
    EXPECT_FALSE(XWindowManager::HandlesFullScreen(window.SdlWindow())) << "a manager without full screen";
}
