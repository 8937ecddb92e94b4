#include "platform/movie/JsonScanner.h"

#include <charconv>
#include <cstring>

#include "platform/movie/MovieSyntax.h"

namespace platform::movie {
namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Continuation bytes of one UTF-8 sequence lie in 80..BF, except that the
// second byte is narrowed after E0, ED, F0 and F4 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
struct Utf8Lead {
    int continuation;
    unsigned char secondLow, secondHigh;
};
bool LeadOf(unsigned char lead, Utf8Lead& out) {
    if (lead >= 0xC2 && lead <= 0xDF) return out = {1, 0x80, 0xBF}, true;
    if (lead == 0xE0) return out = {2, 0xA0, 0xBF}, true;
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) return out = {2, 0x80, 0xBF}, true;
    if (lead == 0xED) return out = {2, 0x80, 0x9F}, true;
    if (lead == 0xF0) return out = {3, 0x90, 0xBF}, true;
    if (lead >= 0xF1 && lead <= 0xF3) return out = {3, 0x80, 0xBF}, true;
    if (lead == 0xF4) return out = {3, 0x80, 0x8F}, true;
    return false;
}
}  // namespace

JsonScanner::JsonScanner(std::string_view text, int maxDepth)
    : at(text.data()), end(text.data() + text.size()), maxDepth(maxDepth) {
    // The document parser skips a byte order mark and treats a NUL in a
    // comment in its own way; neither is worth copying.
    if (text.empty() || static_cast<unsigned char>(text.front()) == 0xEF) throw NotPlain{};
    if (std::memchr(text.data(), '\0', text.size())) throw NotPlain{};
}

void JsonScanner::SkipSpace() {
    while (at < end) {
        const char c = *at;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            ++at;
        else if (c == '/')
            SkipComment();
        else
            return;
    }
}

void JsonScanner::SkipComment() {
    if (end - at < 2) throw NotPlain{};
    if (at[1] == '/') {
        at += 2;
        while (at < end && *at != '\n' && *at != '\r') ++at;
        return;
    }
    if (at[1] != '*') throw NotPlain{};
    const std::string_view rest(at + 2, static_cast<std::size_t>(end - at - 2));
    const std::size_t close = rest.find("*/");
    if (close == std::string_view::npos) throw NotPlain{};
    at += 2 + close + 2;
}

char JsonScanner::Peek() {
    if (at < end) {
        const char c = *at;
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '/') return c;  // most tokens follow another
    }
    SkipSpace();
    return at < end ? *at : '\0';
}

void JsonScanner::Expect(char c) {
    if (Peek() != c) throw NotPlain{};
    ++at;
}

void JsonScanner::Open(char bracket) {
    Expect(bracket);
    if (++depth > maxDepth) throw NotPlain{};
}

bool JsonScanner::Take(char c) {
    if (Peek() != c) return false;
    ++at;
    return true;
}

void JsonScanner::ExpectEnd() {
    if (Peek() != '\0') throw NotPlain{};
}

void JsonScanner::CheckUtf8Sequence() {
    Utf8Lead lead{};
    if (!LeadOf(static_cast<unsigned char>(*at), lead) || end - at <= lead.continuation) throw NotPlain{};
    const auto second = static_cast<unsigned char>(at[1]);
    if (second < lead.secondLow || second > lead.secondHigh) throw NotPlain{};
    for (int i = 2; i <= lead.continuation; ++i) {
        const auto next = static_cast<unsigned char>(at[i]);
        if (next < 0x80 || next > 0xBF) throw NotPlain{};
    }
    at += 1 + lead.continuation;
}

// The four hex digits after "\\u".
unsigned JsonScanner::ReadCodeUnit() {
    if (end - at < 6 || at[0] != '\\' || at[1] != 'u') throw NotPlain{};
    unsigned unit = 0;
    for (int i = 2; i < 6; ++i) {
        const int digit = syntax::HexDigit(at[i]);
        if (digit < 0) throw NotPlain{};
        unit = unit * 16 + static_cast<unsigned>(digit);
    }
    at += 6;
    return unit;
}

// A code point written as \\uXXXX (or a surrogate pair of them), as UTF-8.
void JsonScanner::ReadUnicodeEscape(std::string& out) {
    unsigned code = ReadCodeUnit();
    if (code >= 0xDC00 && code <= 0xDFFF) throw NotPlain{};  // a low surrogate alone
    if (code >= 0xD800 && code <= 0xDBFF) {
        const unsigned low = ReadCodeUnit();
        if (low < 0xDC00 || low > 0xDFFF) throw NotPlain{};
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void JsonScanner::ReadEscape(std::string& out) {
    if (end - at < 2) throw NotPlain{};
    if (at[1] == 'u') return ReadUnicodeEscape(out);
    switch (at[1]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default: throw NotPlain{};
    }
    at += 2;
}

std::string_view JsonScanner::String() {
    Expect('"');
    const char* start = at;
    bool escaped = false;
    while (true) {
        if (at >= end) throw NotPlain{};
        const auto c = static_cast<unsigned char>(*at);
        if (c == '"') break;
        if (c == '\\') {
            if (!escaped) decoded.assign(start, at);
            escaped = true;
            ReadEscape(decoded);
            continue;
        }
        if (c < 0x20) throw NotPlain{};
        const char* from = at;
        if (c >= 0x80)
            CheckUtf8Sequence();
        else
            ++at;
        if (escaped) decoded.append(from, at);
    }
    const std::string_view text = escaped ? std::string_view(decoded) : std::string_view(start, static_cast<std::size_t>(at - start));
    ++at;
    return text;
}

bool JsonScanner::Bool() {
    const char c = Peek();
    const std::string_view word = c == 't' ? "true" : "false";
    if (static_cast<std::size_t>(end - at) < word.size() || std::string_view(at, word.size()) != word) throw NotPlain{};
    at += word.size();
    return c == 't';
}

// The extent of a number by the JSON grammar.
JsonScanner::NumberText JsonScanner::ScanNumber() {
    Peek();
    NumberText number{at, at, true};
    if (at < end && *at == '-') ++at;
    if (at >= end || !IsDigit(*at)) throw NotPlain{};
    if (*at == '0')
        ++at;
    else
        while (at < end && IsDigit(*at)) ++at;
    if (at < end && *at == '.') {
        number.whole = false;
        ++at;
        if (at >= end || !IsDigit(*at)) throw NotPlain{};
        while (at < end && IsDigit(*at)) ++at;
    }
    if (at < end && (*at == 'e' || *at == 'E')) {
        number.whole = false;
        ++at;
        if (at < end && (*at == '+' || *at == '-')) ++at;
        if (at >= end || !IsDigit(*at)) throw NotPlain{};
        while (at < end && IsDigit(*at)) ++at;
    }
    number.end = at;
    return number;
}

// As the document parser stores a number: a whole number as an unsigned or
// signed 64-bit integer when it fits, otherwise (and every number with a
// fraction or exponent) as a finite double.
nlohmann::json JsonScanner::NumberValue() { return NumberValue(ScanNumber()); }

nlohmann::json JsonScanner::NumberValue(const NumberText& number) {
    if (number.whole) {
        if (*number.start == '-') {
            std::int64_t value = 0;
            if (std::from_chars(number.start, number.end, value).ec == std::errc()) return value;
        } else {
            std::uint64_t value = 0;
            if (std::from_chars(number.start, number.end, value).ec == std::errc()) return value;
        }
    }
    return Double(number);
}

double JsonScanner::Double(const NumberText& number) {
    double value = 0;
    const auto read = std::from_chars(number.start, number.end, value);
    if (read.ec != std::errc() || read.ptr != number.end) throw NotPlain{};  // out of range: the parser's "number overflow"
    return value;
}

// The double the document parser's number becomes. Short decimals, the
// usual case, are worked out directly: up to 15 digits they are exact as
// integers, and one division by an exact power of ten rounds correctly.
double JsonScanner::Number() {
    const NumberText number = ScanNumber();
    static constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool negative = *number.start == '-';
    std::int64_t digits = 0;
    int count = 0, fraction = -1;
    bool simple = true;
    for (const char* c = number.start + (negative ? 1 : 0); c < number.end && simple; ++c) {
        if (*c == '.') {
            fraction = 0;
        } else if (IsDigit(*c) && count < 15) {
            digits = digits * 10 + (*c - '0');
            ++count;
            if (fraction >= 0) ++fraction;
        } else {
            simple = false;  // an exponent, or more digits than are exact
        }
    }
    if (!simple) return number.whole ? NumberValue(number).get<double>() : Double(number);
    // A whole number is an integer first: -0 becomes 0.
    if (number.whole) return static_cast<double>(negative ? -digits : digits);
    const double value = static_cast<double>(digits) / kTens[fraction];
    return negative ? -value : value;
}

nlohmann::json JsonScanner::Value() {
    switch (Peek()) {
        case '{': {
            nlohmann::json object = nlohmann::json::object();
            Object([&](std::string_view name) {
                std::string key(name);
                object[key] = Value();  // a name given twice keeps its last value, as in the parser
            });
            return object;
        }
        case '[': {
            nlohmann::json array = nlohmann::json::array();
            Array([&](std::size_t) { array.push_back(Value()); });
            return array;
        }
        case '"': return std::string(String());
        case 't':
        case 'f': return Bool();
        case 'n':
            if (end - at < 4 || std::string_view(at, 4) != "null") throw NotPlain{};
            at += 4;
            return nullptr;
        default: return NumberValue();
    }
}

}  // namespace platform::movie
