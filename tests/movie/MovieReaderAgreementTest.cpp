// The one-pass reader against the document reader: whatever file the
// one-pass reader takes, it reads exactly as the document reader does, and
// every file it is unsure of still reads (or fails) as before. The shipped
// movies must all take the one-pass way, or opening a screen is slow again.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/movie/DirectMovieReader.h"
#include "platform/movie/JsonScanner.h"
#include "platform/movie/MovieReader.h"
#include "platform/movie/MovieValidator.h"
#include "platform/movie/MovieWriter.h"

using namespace platform::movie;

namespace {

// Just a name for error messages, nothing is opened under it. Both readers and the checks get the
// same one, so that their errors can be compared as a whole.
const std::string kFile = "Volume3/lession1/game1.movie.json";

// Which way a text must go. Direct means the one-pass reader takes it, even if the checks then
// refuse the movie. Document means it declines, which says nothing about the text being valid:
// some of those texts read well the other way and others fail.
enum class Way { Direct, Document };

// Binary mode keeps line ends as they are in the file. A file that cannot be opened gives an empty
// string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The written text tells apart what operator== does not: -0 from 0, and
// whole numbers from fractions in free data.
void ExpectSameMovie(const Movie& direct, const Movie& document, const std::string& what) {
    // Comparing the written texts as well catches, for example, data holding 2 in one movie and
    // 2.0 in the other.
    EXPECT_EQ(direct, document) << what;
    EXPECT_EQ(MovieWriter::Write(direct), MovieWriter::Write(document)) << what;
}

// Reads the text both ways; Parse must give what the document reader gives.
void ExpectAgreement(const std::string& text, Way expected, const std::string& what) {
    // An empty result means that the one-pass reader declines the text, not that the text is
    // wrong; it gives no error of its own.
    const auto direct = DirectMovieReader::Read(text);
    const auto document = MovieReader::ParseThroughDocument(text, kFile);
    const auto parsed = MovieReader::Parse(text, kFile);
    // Checking the way matters as much as the result: a text that quietly fell back to the
    // document reader would read the same, but slowly.
    EXPECT_EQ(direct.has_value(), expected == Way::Direct) << what;
    if (direct) {
        // The one-pass reader does not run the checks on the finished movie, so they are run here.
        // If they refuse it, the document reader must have failed with the very same error.
        if (auto refused = MovieValidator::Check(*direct, kFile)) {
            ASSERT_FALSE(document) << what;
            EXPECT_EQ(document.Error(), *refused) << what;
        } else {
            ASSERT_TRUE(document) << what << ": " << document.Error().Describe();
            ExpectSameMovie(*direct, *document, what);
        }
    }
    // A failed ASSERT leaves this helper alone, so the caller's loop goes on with its next case.
    // It also guards the lines below, which look into both results on the strength of document.
    ASSERT_EQ(parsed.HasValue(), document.HasValue()) << what;
    if (document)
        ExpectSameMovie(*parsed, *document, what);
    else
        EXPECT_EQ(parsed.Error(), document.Error()) << what;
}

// The children land in the one layer of a symbol with four frames. A child lies 7 deep, counting
// the root object, symbols, symbol, layers, layer, children and the child. Its data is level 8, so
// 92 brackets inside reach 100 and 93 reach 101. symbolMore goes in after the frame count and has
// to begin with a comma.
std::string Screen(const std::string& children, const std::string& symbolMore = "") {
    return R"({"root": "s", "symbols": [{"id": "s", "frames": 4)" + symbolMore + R"(, "layers": [{"children": [)" +
           children + "]}]}]}";
}

TEST(MovieReaderAgreement, EdgesOfJsonReadAsTheDocumentReaderReadsThem) {
    struct Case {
        const char* what;
        // A string and not a plain pointer, because one case ends in a NUL byte that a pointer
        // would lose.
        std::string text;
        Way way;
    };
    // Repeated names show where the line is drawn: inside free data the last one wins and the text
    // stays Direct, while a repeated field of the format itself is left to the document reader.
    const std::vector<Case> cases = {
        {"comments and CRLF", "// a screen\r\n{/* root */ \"root\": \"s\", \"symbols\": [{\"id\": \"s\"}]} // end", Way::Direct},
        {"simple escapes", Screen(R"({"text": "say \"hi\"\\\n\t\/"})"), Way::Direct},
        {"UTF-8 text", Screen("{\"text\": \"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\x8E\"}"), Way::Direct},
        {"\\u escapes", Screen(R"({"text": "\u0041\u00e9\u20AC\ud83c\udf4e\u0000", "data": {"\u00e9": 1}})"), Way::Direct},
        {"a high surrogate alone", Screen(R"({"text": "\ud83c x"})"), Way::Document},
        {"a low surrogate alone", Screen(R"({"text": "\udf4e"})"), Way::Document},
        {"a short \\u escape", Screen(R"({"text": "\u00e"})"), Way::Document},
        {"negative zero", Screen(R"({"text": "a", "x": -0, "y": -0.0})"), Way::Direct},
        {"whole frames written as fractions", Screen(R"({"text": "a", "firstFrame": 2.0, "lastFrame": 3e0})"), Way::Direct},
        {"numbers of every kind in data",
         Screen(R"({"text": "a", "data": {"big": 18446744073709551615, "low": -9223372036854775808, "bigger": 18446744073709551616, "two": 2, "half": 2.0, "tiny": 1e-300, "list": [true, false, null, "x", {}]}})"),
         Way::Direct},
        {"a name given twice in data keeps the last", Screen(R"({"text": "a", "data": {"n": 1, "n": {"m": 2}}})"), Way::Direct},
        {"a field given twice", R"({"root": "x", "root": "s", "symbols": [{"id": "s"}]})", Way::Document},
        {"a field given twice, the first one bad", Screen(R"({"text": "a", "x": "left", "x": 4})"), Way::Document},
        {"a byte order mark", "\xEF\xBB\xBF{\"root\": \"s\", \"symbols\": [{\"id\": \"s\"}]}", Way::Document},
        {"a label target before the labels",
         R"({"root": "s", "symbols": [{"id": "s", "frames": 5, "actions": [{"frame": 1, "do": "stopAt", "target": "end"}], "labels": [{"name": "end", "frame": 5}]}]})",
         Way::Direct},
        {"an underflowing number", Screen(R"({"text": "a", "x": 1e-400})"), Way::Document},
        {"an overflowing number", Screen(R"({"text": "a", "data": {"n": 1e400}})"), Way::Document},
        {"leading zero", Screen(R"({"text": "a", "x": 01})"), Way::Document},
        {"trailing text", R"({"root": "s", "symbols": [{"id": "s"}]} x)", Way::Document},
        {"an unclosed comment", R"({"root": "s", "symbols": [{"id": "s"}]} /* x)", Way::Document},
        {"a control character in a string", Screen("{\"text\": \"a\tb\"}"), Way::Document},
        {"an overlong UTF-8 form", Screen("{\"text\": \"\xC0\xAF\"}"), Way::Document},
        {"a UTF-8 surrogate", Screen("{\"text\": \"\xED\xA0\x80\"}"), Way::Document},
        {"a cut UTF-8 sequence", Screen("{\"text\": \"\xE2\x82\"}"), Way::Document},
        {"a NUL byte", std::string(R"({"root": "s", "symbols": [{"id": "s"}]})") + '\0', Way::Document},
        // A child's data object lies 8 deep.
        {"values nested 100 deep", Screen(R"({"text": "a", "data": {"n": )" + std::string(92, '[') + std::string(92, ']') + "}}"), Way::Direct},
        {"values nested 101 deep", Screen(R"({"text": "a", "data": {"n": )" + std::string(93, '[') + std::string(93, ']') + "}}"), Way::Document},
        {"a movie the checks refuse", Screen(R"({"symbol": "missing"})"), Way::Direct},
        {"shapes, texts, pictures and instances of every form",
         R"({"version": 1, "frameRate": 30, "width": 800, "height": 600, "root": "s", "symbols": [
              {"id": "s2"},
              {"id": "s", "frames": 4, "class": "Codes::Index", "data": {"hint": 1}, "labels": [{"frame": 2, "name": "b"}],
               "actions": [{"frame": 1, "do": "sound", "sound": "a.mp3"}, {"do": "playFrom", "target": 2, "frame": 4}, {"frame": 2, "do": "play"}],
               "layers": [{"name": "back"}, {"children": [
                 {"shape": {"roundRect": [0, 0, 10, 10], "radius": 2, "fill": {"alpha": 0.5}, "stroke": {"color": "#0A0b0C"}}},
                 {"shape": {"polygon": [[0, 0], [1, 2], [3, -4]], "fill": "#FFFFFF"}},
                 {"shape": {"path": "M 0 0 L 10 0 Z", "stroke": {"width": 0, "alpha": 0.25}}},
                 {"image": {"file": "a.PNG", "width": -1, "height": 0}, "name": "pic", "lastFrame": 3},
                 {"image": "b.png", "scaleX": -2, "scaleY": 0.5, "visible": false},
                 {"text": {"text": "t", "font": "DejaVu Sans", "size": 12, "color": "#123456", "bold": true, "align": "right", "width": 80}},
                 {"symbol": "s2", "clipRect": [0, 0, 5, 5], "firstFrame": 1, "lastFrame": 0,
                  "keys": [{"frame": 1, "tween": true, "visible": false}, {"frame": 3, "rotation": 90, "skew": 1, "alpha": 0}]}
               ]}]}]})",
         Way::Direct},
    };
    for (const Case& c : cases) ExpectAgreement(c.text, c.way, c.what);
}

// Numbers are worked out two ways (short decimals directly, the rest by
// the library); each must give the very double the document parser gives.
TEST(MovieReaderAgreement, NumbersAreTheDoublesTheDocumentParserMakes) {
    // Chosen around the limits: 15 digits against 16, 9007199254740993 (2^53 + 1, which no double
    // holds and which rounds to 9007199254740992), and the largest unsigned and smallest signed
    // 64-bit numbers, each followed by the next one beyond.
    std::vector<std::string> numbers = {"0", "-0", "-0.0", "0.1", "0.30000000000000004", "123456789012345", "1234567890123456",
                                        "-999999.999999999", "0.123456789012345", "0.1234567890123456", "1e2", "1.5E-3", "-2e+1",
                                        "9007199254740993", "18446744073709551615", "18446744073709551616", "-9223372036854775808",
                                        "-9223372036854775809", "0.000000000000001", "4.35", "2.675", "1e-300", "111111111111111111111", "-1111111111111111.5",
                                        "123456789012345.6", "0.0000000000000000000000001"};
    // A fixed seed gives the same 3000 numbers on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) {
        std::string number = random() % 2 ? "-" : "";
        number += std::to_string(random() % 1000000);
        // Three numbers in four get a fraction, cut to between 1 and 9 digits: 4273 cut to 2 gives
        // ".42". With at most 6 digits in front, no number made here has more than 15. The
        // fraction never starts with a zero; such numbers come from the list above.
        if (random() % 4) number += "." + std::to_string(random() % 100000000 + 1).substr(0, 1 + random() % 9);
        numbers.push_back(number);
    }
    for (const std::string& text : numbers) {
        JsonScanner scanner(text, 1);
        const double read = scanner.Number();
        // The document parser keeps whole numbers as integers where they fit, and get turns them
        // into doubles. That makes "-0" a plain 0.
        const double expected = nlohmann::json::parse(text).get<double>();
        // The sign is compared on its own, since -0.0 == 0.0 holds and the next check would let a
        // lost sign through.
        EXPECT_EQ(std::signbit(read), std::signbit(expected)) << text;
        EXPECT_EQ(read, expected) << text;
        JsonScanner again(text, 1);
        // The dump tells the kinds apart: a whole 2 comes out as 2 and a fraction as 2.0, though
        // as doubles they are equal.
        EXPECT_EQ(again.Value().dump(), nlohmann::json::parse(text).dump()) << text;  // of the same kind too
    }
}

TEST(MovieReaderAgreement, NegativeZeroIsReadAsTheDocumentReaderReadsIt) {
    const auto direct = DirectMovieReader::Read(Screen(R"({"text": "a", "x": -0, "y": -0.0})"));
    ASSERT_TRUE(direct);
    // x and y stand on the child itself, so they are found in its single key.
    const Keyframe& key = direct->symbols[0].layers[0].children[0].keys[0];
    EXPECT_FALSE(std::signbit(key.x));  // a whole number: read as the integer 0
    // Written with a decimal point, the number is a fraction from the start and keeps its sign.
    EXPECT_TRUE(std::signbit(key.y));
}

// The asset set written beside the programs and the fuzzer's seed movies.
TEST(MovieReaderAgreement, EveryShippedMovieIsReadInOnePass) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path bin = PINWHEEL_BIN_DIR;
    const std::filesystem::path seeds = std::filesystem::path(PINWHEEL_SOURCE_DIR) / "fuzz/corpus";
    for (const auto& folder : {bin / "Volume3", seeds}) {
        // A folder that does not exist sets ec, and the loop is then passed over instead of
        // throwing; the count below deals with too few files.
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec); !ec && it != std::filesystem::end(it); ++it)
            if (it->path().string().ends_with(MovieReader::extension)) files.push_back(it->path());
    }
    // The main movie lies beside Volume3 and not in it, so the walk above does not find it.
    if (std::filesystem::exists(bin / "index.movie.json")) files.push_back(bin / "index.movie.json");
    // Without this the test would pass on next to nothing where the assets have not been built;
    // skipping makes that visible.
    if (files.size() < 3) GTEST_SKIP() << "the asset set is not built";
    for (const auto& file : files) {
        const std::string text = ReadAll(file);
        const auto direct = DirectMovieReader::Read(text);
        // The first file that is declined ends the test, as there is no movie to look into after
        // that.
        ASSERT_TRUE(direct) << file << " is not read in one pass";
        // Being read in one pass is not enough: a shipped movie must also get through the checks,
        // which return an error when they refuse it.
        EXPECT_FALSE(MovieValidator::Check(*direct, file.string())) << file;
        const auto document = MovieReader::ParseThroughDocument(text, file.string());
        ASSERT_TRUE(document) << document.Error().Describe();
        ExpectSameMovie(*direct, *document, file.string());
    }
}

}  // namespace
