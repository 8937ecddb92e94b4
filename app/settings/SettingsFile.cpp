/*
 * Finds, reads and writes the settings file. ReadInto passes the lines one by one to ReadLine,
 * gathers their problems instead of stopping, and hands the settings back once the whole file has
 * been read. Write makes the full text from the settings table and swaps it in through a temporary
 * file. Both use the table's own show and set functions, so what is written can be read again.
 */
#include "app/settings/SettingsFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <pwd.h>
#include <unistd.h>

namespace app {
namespace {

namespace fs = std::filesystem;

// For the reader's eye: ReadLine skips bracketed lines, so a file without it gives the same
// settings.
constexpr const char* kHeading = "[pinwheel]";

// The carriage return counts as blank because the file is opened in binary, where lines ended in
// the Windows way keep theirs. The result is a view into the caller's text.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// A piece of the file as a message shows it: short, and with no bytes that
// could upset a terminal.
std::string Quoted(std::string_view text) {
    constexpr std::size_t longest = 40;
    std::string shown;
    for (char c : text.substr(0, longest)) shown += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (text.size() > longest) shown += "...";
    return "\"" + shown + "\"";
}

// Call it straight after the failure, before another call can change errno.
std::string SystemError() { return std::strerror(errno); }

// Writes all of `text` to the descriptor, going on after short writes.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        // A signal came before anything was written, so the same piece is tried again.
        if (wrote < 0 && errno == EINTR) continue;
        // Zero counts as failure too, or the loop might never end.
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace

std::optional<fs::path> SettingsFile::DefaultPath(std::string* problem) {
    const fs::path inside = fs::path("pinwheel") / "settings.ini";
    // A relative folder is passed over, since its meaning would change with the working directory.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config && fs::path(config).is_absolute())
        return fs::path(config) / inside;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // With HOME unset or empty, the user database is asked for the home folder.
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (home && *home) return fs::path(home) / ".config" / inside;
    if (problem) *problem = "no settings file: neither XDG_CONFIG_HOME nor a home folder is known";
    return std::nullopt;
}

// Lines count from 1, so 0 stands for the file as a whole.
std::string SettingsFile::Where(int line) const {
    return "settings file " + path.string() + (line > 0 ? ": line " + std::to_string(line) : std::string());
}

SettingsFile::ReadResult SettingsFile::ReadInto(ParentSettings& settings) const {
    ReadResult result;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // No file is not a problem: found stays false and the list stays empty, which lets the program
    // write a first file.
    if (!fs::exists(status)) return result;
    // Set before the checks below, so a folder, an oversized file or an unreadable one still
    // counts as found and is not replaced by the first-run defaults.
    result.found = true;
    if (!fs::is_regular_file(status)) {
        result.problems.push_back(Where(0) + ": not a file; using the defaults");
        return result;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    // A file of exactly 65536 bytes is still read. If the size cannot be told, opening the file
    // decides.
    if (!ec && size > maxBytes) {
        result.problems.push_back(Where(0) + ": " + std::to_string(size) + " bytes is too large for a settings file; using the defaults");
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.problems.push_back(Where(0) + ": cannot be read (" + SystemError() + "); using the defaults");
        return result;
    }
    // Read over a copy, so that a file that turns out to be unreadable half
    // way leaves the defaults whole.
    ParentSettings read = settings;
    std::string line;
    std::size_t unlisted = 0;
    // Blank lines and comments are counted too, so the numbers agree with a text editor's.
    for (int number = 1; std::getline(in, line); ++number) {
        std::optional<std::string> problem = ReadLine(line, number, read);
        if (!problem) continue;
        // Eleven bad lines give eight messages and one closing line that counts the other three.
        if (result.problems.size() < maxProblems) result.problems.push_back(std::move(*problem));
        else ++unlisted;
    }
    // The loop ends in the same way at the end of the file and on a read error; bad() tells them
    // apart.
    if (in.bad()) {
        result.problems.push_back(Where(0) + ": reading stopped (" + SystemError() + "); using the defaults");
        return result;
    }
    if (unlisted > 0)
        result.problems.push_back(Where(0) + ": and " + std::to_string(unlisted) + " more lines that cannot be read");
    // The one place where the caller's settings change; the earlier returns leave them as they
    // were.
    settings = read;
    return result;
}

// Works directly on the settings given, so when a name occurs twice the later valid line wins.
std::optional<std::string> SettingsFile::ReadLine(std::string_view line, int number, ParentSettings& settings) const {
    line = Trim(line);
    if (line.empty() || line.front() == '#' || line.front() == ';') return std::nullopt;
    // Headings group nothing here: every setting is the program's own.
    if (line.front() == '[' && line.back() == ']') return std::nullopt;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return Where(number) + ": " + Quoted(line) + " is not a setting (name = value); ignored";
    }
    const std::string_view name = Trim(line.substr(0, equals));
    const std::string_view value = Trim(line.substr(equals + 1));
    const SettingField* field = FindSettingField(name);
    if (!field) {
        return Where(number) + ": no setting is called " + Quoted(name) + "; ignored";
    }
    if (field->set(settings, value)) return std::nullopt;
    // A failed set changes nothing, so show gives the value that stays. After "volume = 40", a
    // line "volume = 150" reports that 40 is kept.
    return Where(number) + ": " + field->name + " must be " + ValueForm(field->kind) + ", not " + Quoted(value) +
           "; keeping " + field->show(settings);
}

// Made from the settings alone, so comments and unknown names in an older file are not carried
// over by a rewrite.
std::string SettingsFile::Text(const ParentSettings& settings) {
    std::ostringstream text;
    text << "# Pinwheel's settings for this user. A flag of the same name overrides\n"
            "# one for a single run: pinwheel --help lists them.\n"
         << kHeading << '\n';
    for (const SettingField& field : SettingFields())
        text << "\n# " << field.meaning << " (" << ValueForm(field.kind) << ")\n" << field.name << " = " << field.show(settings) << '\n';
    return text.str();
}

bool SettingsFile::Write(const ParentSettings& settings, std::string* error) const {
    const auto fail = [&](const std::string& why) {
        if (error) *error = "cannot write the settings file " + path.string() + ": " + why;
        return false;
    };
    std::error_code ec;
    // A bare file name has an empty parent, which stands for the current folder.
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    fs::create_directories(folder, ec);
    if (ec) return fail("cannot make the folder " + folder.string() + " (" + ec.message() + ")");

    // The temporary file lies in the same folder, so the rename stays on one
    // file system and replaces the old file in one step.
    std::string temporary = (folder / (path.filename().string() + ".XXXXXX")).string();
    // mkstemp fills in the X's in place, so from here on the string holds the real name that
    // rename and unlink need.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return fail(SystemError());
    // mkstemp makes the file for its owner alone; a settings file is
    // readable as the one it replaces was, or as files usually are.
    struct stat old {};
    ::fchmod(fd, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    // The data is flushed before the rename; otherwise a crash could leave the new name on a file
    // whose contents never reached the disk.
    const bool written = WriteAll(fd, Text(settings)) && ::fsync(fd) == 0;
    // Kept now because close may change errno.
    const std::string writeError = written ? std::string() : SystemError();
    // The descriptor is closed whether or not the write worked, but an earlier write error is the
    // one reported.
    if (::close(fd) != 0 && written) {
        ::unlink(temporary.c_str());
        return fail(SystemError());
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return fail(writeError);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // Read before unlink, which may set errno itself.
        const std::string why = SystemError();
        ::unlink(temporary.c_str());
        return fail(why);
    }
    return true;
}

}  // namespace app
