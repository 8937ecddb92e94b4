#include "platform/movie/PathResolver.h"

#include <filesystem>
#include <vector>

#include "platform/movie/MovieLimits.h"

namespace platform::movie {
namespace fs = std::filesystem;

namespace {
// Lexical normalisation: "." and empty parts vanish, ".." removes the part
// before it. False when ".." would climb above the start.
bool Normalise(const std::string& joined, std::string& out) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= joined.size()) {
        std::size_t end = joined.find('/', start);
        if (end == std::string::npos) end = joined.size();
        std::string part = joined.substr(start, end - start);
        if (part == "..") {
            if (parts.empty()) return false;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
        start = end + 1;
    }
    out.clear();
    for (const std::string& part : parts) {
        if (!out.empty()) out += '/';
        out += part;
    }
    return true;
}

// Whether `inner` is `outer` or lies below it, comparing whole parts.
bool IsInside(const fs::path& inner, const fs::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // a trailing separator
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}
}  // namespace

PathResolver::PathResolver(std::string folder) : applicationFolder(std::move(folder)) {}

std::string PathResolver::FolderOf(const std::string& relativeFile) {
    const std::size_t slash = relativeFile.rfind('/');
    return slash == std::string::npos ? std::string() : relativeFile.substr(0, slash + 1);
}

Result<ResolvedPath, std::string> PathResolver::Resolve(const std::string& folder, const std::string& path) const {
    if (path.empty()) return std::string("the path is empty");
    if (path.size() > MovieLimits::pathBytes) return std::string("the path is longer than 1024 characters");
    if (path.find('\0') != std::string::npos) return std::string("the path contains a NUL character");
    if (path.find('\\') != std::string::npos) return "\"" + path + "\" uses \\; folders are separated by /";
    if (path.front() == '/' || (path.size() > 1 && path[1] == ':'))
        return "\"" + path + "\" is absolute; paths are relative to the movie's folder";
    ResolvedPath resolved;
    const std::string joined = folder.empty() || folder.back() == '/' ? folder + path : folder + "/" + path;
    if (!Normalise(joined, resolved.relative) || resolved.relative.empty())
        return "\"" + path + "\" leaves the application folder";
    resolved.full = applicationFolder.empty() ? resolved.relative : (fs::path(applicationFolder) / resolved.relative).string();
    if (LeadsOutside(resolved.full)) return "\"" + path + "\" leads outside the application folder through a link";
    return resolved;
}

// Follows links in the part of the path that exists. A folder that cannot be
// examined is left to the open that follows, which then fails on its own.
bool PathResolver::LeadsOutside(const std::string& full) const {
    std::error_code error;
    if (!canonicalFolder) {
        // Absolute first: a relative path none of whose parts exists stays relative.
        fs::path base =
            fs::weakly_canonical(fs::absolute(applicationFolder.empty() ? fs::path(".") : fs::path(applicationFolder), error), error);
        if (error) return false;
        canonicalFolder = std::move(base);
    }
    const fs::path& base = *canonicalFolder;
    const fs::path target = fs::weakly_canonical(fs::absolute(fs::path(full), error), error);
    if (error) return false;
    return !IsInside(target, base);
}

}  // namespace platform::movie
