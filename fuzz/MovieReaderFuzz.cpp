// Feeds arbitrary bytes to the movie reader. Whatever the one-pass reader
// takes, the document reader must read the same (or refuse it with the
// same check). A movie that reads must write and read back equal, build
// without crashing (or fail with an error), and play a few frames on a stage.
#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/ClassRegistry.h"
#include "platform/Debug.h"
#include "platform/Stage.h"
#include "platform/movie/DirectMovieReader.h"
#include "platform/movie/MovieBuilder.h"
#include "platform/movie/MovieReader.h"
#include "platform/movie/MovieValidator.h"
#include "platform/movie/MovieWriter.h"

using namespace platform;
using namespace platform::movie;

namespace {
std::string appFolder;

// An application folder with one small picture, "pics/a.png", that seeds use.
void MakeAppFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pinwheel-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    appFolder = pattern;
    std::filesystem::create_directories(appFolder + "/pics");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_surface_write_to_png(surface, (appFolder + "/pics/a.png").c_str());
    cairo_surface_destroy(surface);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetDebugReceiver([](std::string_view) {});
    MakeAppFolder();
    ClassRegistry::Instance().Register<Clip>("fuzz::Clip");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto direct = DirectMovieReader::Read(text)) {
        auto document = MovieReader::ParseThroughDocument(text, "fuzz.movie.json");
        auto refused = MovieValidator::Check(*direct, "fuzz.movie.json");
        if (refused ? (document || !(document.Error() == *refused))
                    : (!document || !(*document == *direct) || MovieWriter::Write(*document) != MovieWriter::Write(*direct)))
            std::abort();  // the two readers disagree
    }
    auto movie = MovieReader::Parse(text, "fuzz.movie.json");
    if (!movie) {
        if (movie.Error().Describe().empty()) std::abort();
        return 0;
    }
    const std::string written = MovieWriter::Write(*movie);
    auto again = MovieReader::Parse(written, "fuzz.movie.json");
    if (!again || !(*again == *movie)) std::abort();  // the round trip must hold

    Stage stage;
    auto scope = std::make_shared<MovieScope>(MovieScope{"fuzz.movie.json", false});
    MovieBuilder builder(PathResolver(appFolder), "fuzz.movie.json", scope);
    auto root = builder.Build(*movie);
    if (!root) return 0;
    Clip& clip = stage.Root().Add(root.Take());
    for (int i = 0; i < 4; ++i) stage.Tick();
    clip.PlayFrom(clip.TotalFrames());
    stage.Tick();
    scope->unloaded = true;
    stage.GetAudio().StopUnloaded();
    return 0;
}
