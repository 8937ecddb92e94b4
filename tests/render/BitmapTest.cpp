/*
 * Builds a small PNG with cairo, loads it back through BitmapData::LoadPng and checks what the
 * loaded pixels, hit answers and drawn picture say. The fixture makes a folder and the PNG in it
 * before a test and deletes the folder after it, so tests may leave broken files there. The same 4
 * x 4 picture runs through all of them: expected values follow from its red left half and its
 * single faint pixel.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "platform/Bitmap.h"

using namespace platform;
using fixture::Picture;

namespace {
// A 4 x 4 picture: the left half opaque red, the right half transparent
// except one faint pixel at (3, 3).
std::string WriteFixturePng(const std::filesystem::path& folder) {
    Picture png(4, 4);
    cairo_t* cr = cairo_create(png.Surface());
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 0, 2, 4);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0, 0, 1, 0.1);
    cairo_rectangle(cr, 3, 3, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    const std::string path = (folder / "half.png").string();
    cairo_surface_write_to_png(png.Surface(), path.c_str());
    return path;
}

class BitmapFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture's address is part of the name, so two fixtures alive at once in a process
        // never share a folder.
        folder = std::filesystem::temp_directory_path() /
                 ("pinwheel-bitmap-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder);
        png = WriteFixturePng(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
    std::string png;
};
}  // namespace

TEST_F(BitmapFiles, LoadingReportsMissingAndBrokenFilesByName) {
    std::string error;
    auto data = BitmapData::LoadPng(png, &error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->Width(), 4);
    EXPECT_EQ(data->Height(), 4);
    EXPECT_EQ(data->AlphaAt(0, 0), 255);
    EXPECT_EQ(data->AlphaAt(2, 0), 0);
    // 4 is the first column or row past the picture. For 1 << 30, a pixel offset worked out in 32
    // bits overflows: 2^30 rows of 4 pixels make 2^32.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 4}, {1 << 30, 1 << 30}}) EXPECT_EQ(data->AlphaAt(x, y), 0);

    const std::string notPng = (folder / "notes.png").string();
    std::ofstream(notPng) << "this is not a picture";
    const std::string truncated = (folder / "cut.png").string();
    {
        std::ifstream in(png, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    for (const std::string& bad : {(folder / "missing.png").string(), notPng, truncated, folder.string()}) {
        // The folder's path is the start of the other paths, so an error left over from the round
        // before would satisfy the last round's check.
        error.clear();
        EXPECT_EQ(BitmapData::LoadPng(bad, &error), nullptr) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
    EXPECT_EQ(BitmapData::LoadPng(notPng, nullptr), nullptr);  // no error slot: still safe
}

TEST_F(BitmapFiles, HitsFollowThePixelAlphaAtTheDrawnSize) {
    auto data = BitmapData::LoadPng(png, nullptr);
    ASSERT_TRUE(data);
    Bitmap natural(data), stretched(data, 40, 20);
    EXPECT_EQ(natural.ContentBounds(), (Rect{0, 0, 4, 4}));
    EXPECT_EQ(stretched.ContentBounds(), (Rect{0, 0, 40, 20}));
    struct Case {
        Point local;
        bool hit;
    };
    // One pixel is 40 / 4 = 10 wide and 20 / 4 = 5 high here. (19.9, 10) falls in column 1, red,
    // and (20, 10) in column 2, clear. The far edges still count: (40, 20) hits through the faint
    // last pixel.
    const Case cases[] = {
        {{1, 1}, true}, {{19.9, 10}, true}, {{20, 10}, false}, {{35, 18}, true},  // the faint pixel
        {{35, 5}, false}, {{0, 20}, true},  {{40, 20}, true},  {{-0.1, 5}, false}, {{41, 5}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(stretched.HitsContent(c.local), c.hit) << c.local.x << "," << c.local.y;

    Bitmap empty(nullptr);
    EXPECT_TRUE(empty.ContentBounds().IsEmpty());
    EXPECT_FALSE(empty.HitsContent({0, 0}));
}

TEST_F(BitmapFiles, IsDrawnScaledToItsDrawnSize) {
    Stage stage(100, 50);
    auto data = BitmapData::LoadPng(png, nullptr);
    ASSERT_TRUE(data);
    // Ten units a pixel from (10, 5): red covers x 10 to 30, the clear half 30 to 50.
    Bitmap& bitmap = stage.Root().Add(Make<Bitmap>(data, 40, 40));
    bitmap.SetPosition({10, 5});
    stage.Root().Add(Make<Bitmap>(nullptr));  // a picture that failed to load draws nothing
    Picture picture(100, 50);
    Renderer renderer;
    renderer.Render(stage, picture.Surface());
    EXPECT_EQ(picture.Rgb(15, 25), 0xFF0000);
    EXPECT_EQ(picture.Rgb(22, 25), 0xFF0000);
    EXPECT_EQ(picture.Rgb(35, 15), 0xFFFFFF);
    EXPECT_EQ(picture.Rgb(55, 25), 0xFFFFFF);
}
