// The choices a child's grown-up makes for the course program: read from
// the settings file, overridden for one run by flags of the same names,
// and handed to the course, the window and the sound. Each setting has one
// name, used as the file's key and as the flag (--NAME), and one way of
// writing its value, so the file and the command line cannot drift apart.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ParentSettings {
    // Every activity screen narrates its intro without being asked.
    bool guided = false;
    // The exit button needs a 2 s press and the keys that leave full
    // screen do nothing, so that a child stays inside the course.
    bool kiosk = false;
    // Sound volume, 0 (silent) to 100 (as recorded).
    int volume = 100;
    bool muted = false;
    // The bands around the stage take the colour of the lesson page; when
    // off they are letterboxColour.
    bool letterboxFollowsPage = true;
    std::uint32_t letterboxColour = 0x000000;

    friend bool operator==(const ParentSettings&, const ParentSettings&) = default;
};

// One setting: its name, what it means, how its value is read and written.
struct SettingField {
    enum class Kind { Switch, Volume, Colour };
    const char* name;
    Kind kind;
    const char* meaning;
    // The value as the file writes it ("yes"/"no", a number, RRGGBB).
    std::string (*show)(const ParentSettings&);
    // Reads a value into the settings; false (and no change) when it is not
    // a value of this kind.
    bool (*set)(ParentSettings&, std::string_view value);
};

// Every setting, in the order the file and the help list them.
const std::vector<SettingField>& SettingFields();
const SettingField* FindSettingField(std::string_view name);
// What a value of the kind looks like, for messages and the help.
const char* ValueForm(SettingField::Kind kind);

}  // namespace app
