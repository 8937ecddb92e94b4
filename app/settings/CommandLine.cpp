/*
 * Turns the program's arguments into a CommandLine value, or into the text of the first problem
 * met. Parse walks the arguments and gives each to Take, which tries the plain switches, then seed
 * and app, and leaves other names to TakeSetting and the settings table. A setting's value is
 * checked during the parse but merely stored; ApplyOverrides puts it in force later, so the caller
 * can load the file first and let the flags win. The help draws its settings from the same table.
 */
#include "app/settings/CommandLine.h"

#include <charconv>

#include <sstream>

#include "app/AppPaths.h"
#include "app/Version.h"

namespace app {
namespace {

constexpr std::string_view kNegation = "no-";

// The leading space belongs to the result, because Usage joins it straight to the flag's name. A
// switch gets nothing: its bare name is enough.
std::string Placeholder(SettingField::Kind kind) {
    switch (kind) {
    case SettingField::Kind::Switch: return "";
    case SettingField::Kind::Volume: return " N";
    case SettingField::Kind::Colour: return " RRGGBB";
    }
    return "";
}

}  // namespace

std::string CommandLine::VersionLine() { return std::string("pinwheel ") + PINWHEEL_VERSION; }

std::string CommandLine::Usage() {
    std::ostringstream text;
    text << "usage: pinwheel [OPTION]...\n"
            "Opens the course full screen on the volume index.\n\n"
            "  --app DIR            the folder that holds "
         << kMainMovie << " and " << kVolumeFolder
         << "/\n"
            "                       (also "
         << kAppFolderVariable << "; by default beside the program,\n"
         << "                       else " << kInstalledFolder << " beside it)\n"
            "  --window             stay in a window instead of going full screen\n"
            "  --seed N             choose the cheer and fail movies from seed N (0 to\n"
            "                       4294967295), so that a run can be repeated\n"
            "  --check              print where the course and the settings are read from and\n"
            "                       the settings in force, then end (status 1 when the course\n"
            "                       is incomplete)\n"
            "  --save-settings      write the settings in force, flags included, to the\n"
            "                       settings file, then end\n"
            "  -h, --help           print this help and end\n"
            "  --version            print the version and end\n\n"
            "Settings (read from $XDG_CONFIG_HOME/pinwheel/settings.ini, by default\n"
            "~/.config/pinwheel/settings.ini; a flag overrides the file for one run):\n";
    // Taken from the table, so a setting added there appears in the help by itself. The volume
    // entry gives "--volume N", and guided gives "--guided, --no-guided".
    for (const SettingField& field : SettingFields()) {
        std::string flag = "  --" + std::string(field.name) + Placeholder(field.kind);
        if (field.kind == SettingField::Kind::Switch) flag += ", --no-" + std::string(field.name);
        text << flag << "\n      " << field.meaning << " (" << ValueForm(field.kind) << ")\n";
    }
    return text.str();
}

std::variant<CommandLine, std::string> CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine line;
    // Starts at 1 because argv[0] is the program itself.
    for (int i = 1; i < argc; ++i) {
        bool usedNext = false;
        std::string problem;
        // A null next tells Take that this is the last argument, so a missing value is reported
        // instead of read past the end.
        if (!line.Take(argv[i], i + 1 < argc ? argv[i + 1] : nullptr, usedNext, problem)) return problem;
        // "--seed 7" uses up two arguments, "--seed=7" one.
        if (usedNext) ++i;
    }
    return line;
}

bool CommandLine::Take(std::string_view argument, const char* next, bool& usedNext, std::string& problem) {
    // The pointers lead to this object's own members. A switch must match the whole argument, so
    // "--help=yes" passes through here and ends as an unknown option.
    const std::pair<std::string_view, bool*> switches[] = {
        {"-h", &help}, {"--help", &help}, {"--version", &version}, {"--window", &window},
        {"--check", &check}, {"--save-settings", &saveSettings}};
    for (const auto& [flag, on] : switches)
        if (argument == flag) {
            *on = true;
            return true;
        }
    // Refuses plain words, an empty argument, a lone "--" and single-dash forms other than -h.
    if (argument.substr(0, 2) != "--" || argument.size() == 2) {
        problem = "unexpected argument \"" + std::string(argument) + "\"";
        return false;
    }
    std::string_view name = argument.substr(2);
    std::string_view value;
    // The first '=' divides name from value, so "--app=a=b" names the folder "a=b".
    const std::size_t equals = name.find('=');
    const bool hasValue = equals != std::string_view::npos;
    if (hasValue) {
        value = name.substr(equals + 1);
        name = name.substr(0, equals);
    }
    if (name == "seed") {
        if (!hasValue) {
            if (!next) {
                problem = "--seed needs a number";
                return false;
            }
            value = next;
            usedNext = true;
        }
        std::uint32_t number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        // from_chars reports an empty value, a sign or a number above 4294967295 as an error. The
        // test of end catches what follows the digits, as in "12x".
        if (error != std::errc() || end != value.data() + value.size()) {
            problem = "--seed must be a number from 0 to 4294967295, not \"" + std::string(value) + "\"";
            return false;
        }
        seed = number;
        return true;
    }
    if (name == "app") {
        if (!hasValue) {
            if (!next) {
                problem = "--app needs a folder";
                return false;
            }
            value = next;
            usedNext = true;
        }
        appFolder = std::string(value);
        return true;
    }
    return TakeSetting(name, value, hasValue, next, usedNext, problem);
}

bool CommandLine::TakeSetting(std::string_view name, std::string_view value, bool hasValue, const char* next,
                              bool& usedNext, std::string& problem) {
    const SettingField* field = FindSettingField(name);
    // The whole name is looked up first, so a setting whose own name began with "no-" would win
    // over the negated form.
    const bool negated = !field && name.substr(0, kNegation.size()) == kNegation;
    if (negated) field = FindSettingField(name.substr(kNegation.size()));
    // Negation is for switches without a value: "--no-volume" and "--no-guided=yes" are both
    // unknown options.
    if (!field || (negated && (field->kind != SettingField::Kind::Switch || hasValue))) {
        problem = "unknown option --" + std::string(name);
        return false;
    }
    // Both short forms become words that the field's own reader understands. A bare switch leaves
    // the next argument alone, so an explicit value for it needs the '='.
    if (negated) value = "no";
    else if (!hasValue && field->kind == SettingField::Kind::Switch) value = "yes";
    else if (!hasValue) {
        if (!next) {
            problem = "--" + std::string(name) + " needs " + ValueForm(field->kind);
            return false;
        }
        value = next;
        usedNext = true;
    }
    // The value is tried on a throwaway copy, so a bad one ends the parse before any real settings
    // are touched.
    ParentSettings scratch;
    if (!field->set(scratch, value)) {
        problem = "--" + std::string(name) + " must be " + ValueForm(field->kind) + ", not \"" + std::string(value) + "\"";
        return false;
    }
    // The field pointer may be kept because the table is static and is not changed once built.
    overrides.emplace_back(field, std::string(value));
    return true;
}

void CommandLine::ApplyOverrides(ParentSettings& settings) const {
    // Applied in the order given, so "--volume 30 --volume 60" ends at 60. The result of set needs
    // no test here, since TakeSetting stored just the values that passed.
    for (const auto& [field, value] : overrides) field->set(settings, value);
}

}  // namespace app
