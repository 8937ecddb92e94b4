// Helpers for the movie tests: a throw-away application folder, PNG files
// and small movies assembled in code.
#pragma once

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/movie/MovieData.h"
#include "platform/movie/MovieWriter.h"

namespace moviefixture {

namespace fs = std::filesystem;
using namespace platform::movie;
using platform::Point;
using platform::Rect;

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X's in place and so needs a buffer it may write to, which the
        // string provides.
        std::string pattern = (fs::temp_directory_path() / "pinwheel-movie-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        // The error code form of remove_all does not throw for a failed removal, which would end
        // the program from a destructor. An empty path means no folder was made, so there is
        // nothing to remove.
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    // A copy would remove the same folder a second time, and while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& relative) const { return path + "/" + relative; }

    // Writes a file (making its folders) and returns its full path.
    std::string Write(const std::string& relative, const std::string& text) const {
        // The path must not start with a slash: joining an absolute path to a folder drops the
        // folder.
        const fs::path full = fs::path(path) / relative;
        fs::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << text;
        return full.string();
    }
    std::string WriteMovie(const std::string& relative, const Movie& movie) const {
        return Write(relative, MovieWriter::Write(movie));
    }
    // A PNG filled with one colour (0xAARRGGBB, not premultiplied).
    std::string WritePng(const std::string& relative, int width, int height, std::uint32_t argb = 0xFF3366CC) const {
        const fs::path full = fs::path(path) / relative;
        fs::create_directories(full.parent_path());
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(surface);
        // Cairo takes channels from 0 to 1 and does the premultiplying itself. The default
        // 0xFF3366CC gives red 51 / 255 = 0.2, green 0.4, blue 0.8 and alpha 1.
        cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                              ((argb >> 24) & 0xFF) / 255.0);
        cairo_paint(cr);
        cairo_destroy(cr);
        // The surface has to live until the file is written; destroying the context before that is
        // fine, as it just drops its own reference.
        cairo_surface_write_to_png(surface, full.c_str());
        cairo_surface_destroy(surface);
        return full.string();
    }

private:
    std::string path;
};

// A rectangle with one key at the defaults. The colour is 0xRRGGBB without alpha, which is set to
// 1 apart from it.
inline Child ShapeChild(std::string name, Rect box, std::uint32_t color = 0x3366CC) {
    Child child;
    child.name = std::move(name);
    ShapeItem shape;
    shape.kind = ShapeItem::Kind::Rect;
    shape.rect = box;
    shape.fill = platform::FillStyle{color, 1};
    child.content = shape;
    child.keys.push_back(Keyframe{});
    return child;
}

// The symbol is named, not looked up, so it may be made later or be missing altogether.
inline Child InstanceChild(std::string name, std::string symbol, double x = 0, double y = 0) {
    Child child;
    child.name = std::move(name);
    child.content = InstanceItem{std::move(symbol)};
    Keyframe key;
    key.x = x;
    key.y = y;
    child.keys.push_back(key);
    return child;
}

// The layer is added even when there are no children, so callers may rely on layers[0].
inline Symbol MakeSymbol(std::string id, int frames, std::vector<Child> children, std::string className = "") {
    Symbol symbol;
    symbol.id = std::move(id);
    symbol.className = std::move(className);
    symbol.frames = frames;
    symbol.layers.push_back({"main", std::move(children)});
    return symbol;
}

// Frame rate and size keep the defaults of Movie; the root name is stored without a check that a
// symbol has it.
inline Movie MakeMovie(std::vector<Symbol> symbols, std::string root = "root") {
    Movie movie;
    movie.root = std::move(root);
    movie.symbols = std::move(symbols);
    return movie;
}

}  // namespace moviefixture
