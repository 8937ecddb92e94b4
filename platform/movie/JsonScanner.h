// Reads the tokens of a JSON text (with // and /* */ comments) in place,
// for readers that take a document apart as they go instead of building
// it first. It accepts only what the strict document parser accepts, and
// reads every value as that parser would (whole numbers as 64-bit integers
// first, strings as checked UTF-8). Anything it is not sure of, from a
// syntax error to a byte order mark, throws NotPlain: the
// caller then lets the document parser read the text and say what is wrong.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::movie {

struct NotPlain {};

class JsonScanner {
public:
    // Objects and arrays may nest `maxDepth` deep.
    JsonScanner(std::string_view text, int maxDepth);

    // The next character that is not space or comment; '\0' at the end.
    char Peek();
    // Consumes the next character, which must be `c`.
    void Expect(char c);
    // Consumes `c` when it comes next.
    bool Take(char c);
    // Throws unless only space and comments are left.
    void ExpectEnd();

    // A string's text. The view lasts until the next string is read.
    std::string_view String();
    double Number();
    bool Bool();
    // Any value, as the document parser would have made it.
    nlohmann::json Value();

    // Visits each member of an object: member(name) must read its value.
    template <class Member>
    void Object(Member&& member) {
        Open('{');
        if (!Take('}')) {
            do {
                const std::string_view name = String();
                Expect(':');
                member(name);
            } while (Take(','));
            Expect('}');
        }
        --depth;
    }
    // Visits each element of an array: element(index) must read it.
    template <class Element>
    void Array(Element&& element) {
        Open('[');
        if (!Take(']')) {
            std::size_t index = 0;
            do element(index++);
            while (Take(','));
            Expect(']');
        }
        --depth;
    }

private:
    void Open(char bracket);
    void SkipSpace();
    void SkipComment();
    void ReadEscape(std::string& out);
    void ReadUnicodeEscape(std::string& out);
    unsigned ReadCodeUnit();
    void CheckUtf8Sequence();
    struct NumberText {
        const char* start;
        const char* end;
        bool whole;  // no fraction, no exponent
    };
    NumberText ScanNumber();
    nlohmann::json NumberValue();
    nlohmann::json NumberValue(const NumberText& number);
    static double Double(const NumberText& number);

    const char* at;
    const char* end;
    int depth = 0;
    int maxDepth;
    std::string decoded;  // a string that held escapes
};

}  // namespace platform::movie
