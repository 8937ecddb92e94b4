// Draws the program's icon, the course's pinwheel on a rounded tile, into
// the freedesktop icon theme layout:
//   pinwheel-icons OUT_DIR
// writes OUT_DIR/hicolor/<N>x<N>/apps/pinwheel.png for the usual sizes and
// OUT_DIR/hicolor/scalable/apps/pinwheel.svg. The pictures come from the
// same drawing kit as the course, so the icon and the course's logo agree.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <cairo.h>
#include <nlohmann/json.hpp>

#include "art/Colours.h"
#include "art/Draw.h"
#include "art/MovieDraft.h"
#include "art/Pictures.h"
#include "platform/MovieHolder.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "platform/movie/MovieWriter.h"

namespace fs = std::filesystem;

namespace {

// A double, so that size / kSide in CutOutTile is a fraction: 16 / 512 gives 0.03125, where
// integers would give 0.
constexpr double kSide = 512;  // the icon's drawing space
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
// The tile runs from 16 to 496 on both axes. Its outline is 12 wide and centred on that edge, so
// the ink reaches from 10 to 502.
constexpr double kTileInset = 16, kTileRadius = 96;  // the tile, in the drawing space

// The tile is drawn before the pinwheel so that it lies underneath. A change to the stroke width
// of 12 needs the same change to the 6, half of it, in CutOutTile.
art::MovieDraft IconMovie() {
    art::MovieDraft movie;
    movie.Size(kSide, kSide);
    art::ClipDraft& root = movie.Root();
    root.Draw(art::Draw::RoundRect(kTileInset, kTileInset, kSide - 2 * kTileInset, kSide - 2 * kTileInset, kTileRadius).Fill(art::Colours::mist).Stroke(12, art::Colours::ink));
    art::Pictures::Pinwheel(root, kSide / 2, kSide * 0.40, kSide * 0.78, true);
    return movie;
}

// The stage picture has the page's background everywhere; an icon is
// transparent around its tile. Keeps only what lies inside the tile's outer
// edge (its outline included).
bool CutOutTile(const std::string& png, int size) {
    // The PNG is read whole here and overwritten under the same name at the end. Cairo hands back
    // an error surface, not null, when the read fails, so the steps between can run and the status
    // is tested once below.
    cairo_surface_t* picture = cairo_image_surface_create_from_png(png.c_str());
    cairo_surface_t* icon = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(icon);
    // The cut follows the outline's outer edge, 6 outside the tile's own. At size 256 the scale is
    // 0.5, so edge is 5, side is 246 and radius is 51.
    const double scale = size / kSide, edge = (kTileInset - 6) * scale, side = size - 2 * edge;
    const double radius = (kTileRadius + 6) * scale;
    cairo_new_sub_path(cr);
    // Each arc is joined to the end of the one before by a straight line, so four quarter turns,
    // clockwise from the top right corner, also give the tile's sides.
    cairo_arc(cr, edge + side - radius, edge + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, edge + side - radius, edge + side - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, edge + radius, edge + side - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, edge + radius, edge + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_clip(cr);
    // A new ARGB32 surface starts fully transparent and the paint stays inside the clip, so the
    // corners are left clear.
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The picture's status comes first: after a failed read the file is not overwritten with an
    // empty icon.
    const bool ok = cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS &&
                    cairo_surface_write_to_png(icon, png.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(icon);
    cairo_surface_destroy(picture);
    return ok;
}

// --- The scalable icon: the movie's shapes written as SVG elements. ---

std::string Colour(const nlohmann::json& paint, double& alpha) {
    // Returns the colour and sets alpha whatever the paint is. A plain string is opaque, an object
    // may carry its own alpha, and anything else, such as null, becomes "none".
    alpha = 1;
    if (paint.is_string()) return paint.get<std::string>();
    if (paint.is_object()) {
        alpha = paint.value("alpha", 1.0);
        return paint.value("color", "#000000");
    }
    return "none";
}

std::string Attributes(const nlohmann::json& shape) {
    std::ostringstream out;
    double alpha = 1;
    // The contains test has to come first, because [] on a const json object needs the key to be
    // there. Colour sets alpha before the next line reads it.
    out << " fill=\"" << (shape.contains("fill") ? Colour(shape["fill"], alpha) : std::string("none")) << "\"";
    if (alpha < 1) out << " fill-opacity=\"" << alpha << "\"";
    // Only a stroke given as an object is written; missing members fall back to black, width 1 and
    // full opacity.
    if (shape.contains("stroke") && shape["stroke"].is_object()) {
        const nlohmann::json& stroke = shape["stroke"];
        out << " stroke=\"" << stroke.value("color", "#000000") << "\" stroke-width=\"" << stroke.value("width", 1.0)
            << "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
        if (double a = stroke.value("alpha", 1.0); a < 1) out << " stroke-opacity=\"" << a << "\"";
    }
    return out.str();
}

// One shape as an SVG element, or "" for a kind this icon does not use.
std::string Element(const nlohmann::json& shape) {
    std::ostringstream out;
    // The array must hold at least four numbers, since the branches below read [0] to [3]
    // directly.
    auto box = [&](const char* key) { return shape[key].get<std::vector<double>>(); };
    if (shape.contains("rect")) {
        auto r = box("rect");
        out << "<rect x=\"" << r[0] << "\" y=\"" << r[1] << "\" width=\"" << r[2] << "\" height=\"" << r[3] << "\"";
    } else if (shape.contains("roundRect")) {
        auto r = box("roundRect");
        const double radius = shape.value("radius", 0.0);
        out << "<rect x=\"" << r[0] << "\" y=\"" << r[1] << "\" width=\"" << r[2] << "\" height=\"" << r[3]
            << "\" rx=\"" << radius << "\"";
    } else if (shape.contains("ellipse")) {
        auto e = box("ellipse");
        // The movie gives an ellipse by its bounding box, SVG by centre and radii: [100, 50, 40,
        // 20] becomes cx 120, cy 60, rx 20, ry 10.
        out << "<ellipse cx=\"" << e[0] + e[2] / 2 << "\" cy=\"" << e[1] + e[3] / 2 << "\" rx=\"" << e[2] / 2
            << "\" ry=\"" << e[3] / 2 << "\"";
    } else if (shape.contains("path")) {
        out << "<path d=\"" << shape["path"].get<std::string>() << "\"";
    } else if (shape.contains("polygon")) {
        out << "<polygon points=\"";
        for (const auto& p : shape["polygon"]) out << p[0].get<double>() << "," << p[1].get<double>() << " ";
        out << "\"";
    } else {
        return "";
    }
    out << Attributes(shape) << "/>\n";
    return out.str();
}

bool WriteSvg(const nlohmann::ordered_json& movie, const fs::path& path) {
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kSide << "\" height=\"" << kSide
        << "\" viewBox=\"0 0 " << kSide << " " << kSide << "\">\n";
    // Writing the symbol out and parsing it again turns ordered_json into the plain json type that
    // Element takes. Only the first symbol is read.
    const nlohmann::json root = nlohmann::json::parse(movie["symbols"][0].dump());
    // Layers and children are written in their stored order, and SVG paints later elements over
    // earlier ones, so the tile must stay ahead of the pinwheel. Children without a shape are
    // passed over.
    for (const auto& layer : root.value("layers", nlohmann::json::array()))
        for (const auto& child : layer.value("children", nlohmann::json::array()))
            if (child.contains("shape")) svg << Element(child["shape"]);
    svg << "</svg>\n";
    std::ofstream out(path);
    out << svg.str();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pinwheel-icons OUT_DIR\n");
        return 2;
    }
    const fs::path out = fs::path(argv[1]) / "hicolor";
    const art::MovieDraft draft = IconMovie();
    // One finished movie feeds both the PNGs and the SVG.
    const platform::movie::Movie movie = draft.Finish();

    // The renderer reads movies from an application folder: a scratch one.
    const fs::path scratch = fs::path(argv[1]) / "scratch";
    // With an error code the call does not throw. The code is not looked at, as a folder that
    // could not be made shows up when the write into it fails.
    std::error_code error;
    fs::create_directories(scratch, error);
    if (auto failed = platform::movie::MovieWriter::WriteFile(movie, (scratch / "icon.movie.json").string())) {
        std::fprintf(stderr, "pinwheel-icons: %s\n", failed->c_str());
        return 1;
    }
    platform::MovieHolder::SetApplicationFolder(scratch.string());
    bool ok = true;
    // Each size is rendered on a stage of its own, not scaled down from a larger PNG. A size that
    // fails is reported and the rest still run; the exit code is then 1.
    for (int size : kSizes) {
        platform::Stage stage(kSide, kSide, 24);
        auto& holder = stage.Root().Add(platform::Make<platform::MovieHolder>());
        holder.Load("icon.movie.json");
        stage.Tick();
        const fs::path folder = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        fs::create_directories(folder, error);
        const std::string png = (folder / "pinwheel.png").string();
        // The order matters: nothing is saved without content, and CutOutTile works on the file
        // that SaveStagePng has just written.
        if (!holder.Content() || !platform::SaveStagePng(stage, png.c_str(), size, size) || !CutOutTile(png, size)) {
            std::fprintf(stderr, "pinwheel-icons: cannot draw %s\n", png.c_str());
            ok = false;
        }
    }
    const fs::path scalable = out / "scalable" / "apps";
    fs::create_directories(scalable, error);
    if (!WriteSvg(platform::movie::MovieWriter::ToJson(movie), scalable / "pinwheel.svg")) {
        std::fprintf(stderr, "pinwheel-icons: cannot write %s\n", (scalable / "pinwheel.svg").c_str());
        ok = false;
    }
    // The scratch folder has to stay until here, because the loop loads the movie from it once for
    // every size.
    fs::remove_all(scratch, error);
    return ok ? 0 : 1;
}
