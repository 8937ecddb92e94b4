/*
 * Holds the table that ties each setting's name to the functions that show and read it. The
 * settings file, the flags and the help all go through this table, so a new setting needs a member
 * and an entry here. The readers change their target only on success, and callers depend on that
 * to keep the earlier value after a bad one.
 */
#include "app/settings/ParentSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace app {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned char because tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Case is ignored, so "YES" and "On" both count. An unknown or empty word returns before out is
// touched.
bool ReadSwitch(std::string_view value, bool& out) {
    const std::string word = Lower(value);
    if (word == "yes" || word == "true" || word == "on" || word == "1") out = true;
    else if (word == "no" || word == "false" || word == "off" || word == "0") out = false;
    else return false;
    return true;
}

bool ReadVolume(std::string_view value, int& out) {
    int number = 0;
    const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Refuses rather than clamps: "101", "-1", "50%" and an empty value all fail, while "0" and
    // "100" pass.
    if (problem != std::errc() || end != value.data() + value.size() || number < 0 || number > 100) return false;
    out = number;
    return true;
}

// RRGGBB, with or without a leading '#'.
bool ReadColour(std::string_view value, std::uint32_t& out) {
    if (!value.empty() && value.front() == '#') value.remove_prefix(1);
    // Checked after the '#' is gone, so "#FF8000" passes and the short form "#FFF" does not.
    if (value.size() != 6) return false;
    std::uint32_t colour = 0;
    const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), colour, 16);
    if (problem != std::errc() || end != value.data() + value.size()) return false;
    out = colour;
    return true;
}

std::string ShowSwitch(bool on) { return on ? "yes" : "no"; }

std::string ShowColour(std::uint32_t colour) {
    // Six digits and the closing zero fit in eight bytes, because the mask drops anything above 24
    // bits. The value 255 shows as "0000FF".
    char text[8];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour & 0xFFFFFF));
    return text;
}

// The member is a template argument, not a capture: a lambda that captures nothing converts to the
// plain function pointers SettingField holds.
template <bool ParentSettings::*member>
SettingField Switch(const char* name, const char* meaning) {
    return {name, SettingField::Kind::Switch, meaning, [](const ParentSettings& s) { return ShowSwitch(s.*member); },
            [](ParentSettings& s, std::string_view v) { return ReadSwitch(v, s.*member); }};
}

}  // namespace

const std::vector<SettingField>& SettingFields() {
    // Built on the first call and kept until the program ends, so pointers to its entries stay
    // good.
    static const std::vector<SettingField> fields = {
        Switch<&ParentSettings::guided>("guided", "every activity screen narrates its intro unasked"),
        Switch<&ParentSettings::kiosk>("kiosk", "the exit button needs a 2 s press; Escape and F11 do nothing"),
        {"volume", SettingField::Kind::Volume, "sound volume",
         [](const ParentSettings& s) { return std::to_string(s.volume); },
         [](ParentSettings& s, std::string_view v) { return ReadVolume(v, s.volume); }},
        Switch<&ParentSettings::muted>("mute", "no sound at all"),
        Switch<&ParentSettings::letterboxFollowsPage>("letterbox-follows-page",
                                                      "the bands beside the stage take the lesson page's colour"),
        {"letterbox-colour", SettingField::Kind::Colour, "the bands' colour when they do not follow the page",
         [](const ParentSettings& s) { return ShowColour(s.letterboxColour); },
         [](ParentSettings& s, std::string_view v) { return ReadColour(v, s.letterboxColour); }},
    };
    return fields;
}

// Names match exactly, case included: "Volume" finds nothing and gives null.
const SettingField* FindSettingField(std::string_view name) {
    for (const SettingField& field : SettingFields())
        if (name == field.name) return &field;
    return nullptr;
}

// Worded to follow "must be" or "needs" in a message.
const char* ValueForm(SettingField::Kind kind) {
    switch (kind) {
    case SettingField::Kind::Switch: return "yes or no";
    case SettingField::Kind::Volume: return "a whole number from 0 to 100";
    case SettingField::Kind::Colour: return "a colour RRGGBB";
    }
    return "";
}

}  // namespace app
