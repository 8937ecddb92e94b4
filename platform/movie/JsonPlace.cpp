/*
 * Walks a parsed JSON document by small linked places and turns its values into checked C++
 * values. A lookup makes a child place that points back to its parent; typed reads then test the
 * value's type before its range or length. The reads that take a fallback go through Optional and
 * hand a member that is present to the matching As method. Failed checks end in Fail, which climbs
 * the parent links to work out where the value stands and throws.
 */
#include "platform/movie/JsonPlace.h"

#include <cmath>
#include <cstdio>

#include "platform/movie/MovieSyntax.h"

namespace platform::movie {
namespace {
std::string KindOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::string: return "a text";
        case nlohmann::json::value_t::boolean: return "true or false";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: return "a number";
        default: return "something else";
    }
}

// Ten significant digits keep messages short: 0.5 shows as "0.5", where std::to_string would give
// "0.500000". The longest result, with sign and exponent, fits well within the 32 bytes.
std::string Show(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

}  // namespace

std::string JsonPlace::Pointer() const {
    if (!parent) return "";
    // The parent's type decides which of the two fields holds: element 3 of a list adds "/3", a
    // member "a/b" adds "/a~1b".
    const std::string part = parent->Json().is_array() ? std::to_string(index) : Escape(key);
    return parent->Pointer() + "/" + part;
}

void JsonPlace::Fail(const std::string& message) const {
    const std::string pointer = Pointer();
    // The top's pointer is empty, so it is reported as "/" to leave the message with a visible
    // place.
    throw ReadFailure{pointer.empty() ? "/" : pointer, message};
}

// One pass over the input means the "~" written for a "/" is not escaped again: "~1" becomes
// "~01", and "/" becomes "~1".
std::string JsonPlace::Escape(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

void JsonPlace::ExpectObject() const {
    if (!value->is_object()) Fail("expected an object, found " + KindOf(*value));
}

void JsonPlace::ExpectObject(std::initializer_list<std::string_view> allowed) const {
    ExpectObject();
    for (auto it = value->begin(); it != value->end(); ++it) {
        bool known = false;
        for (std::string_view candidate : allowed) known = known || it.key() == candidate;
        // The failing place is built for the member itself, so the error points at the unknown
        // field and not at the object around it.
        if (!known) JsonPlace(*it, *this, it.key()).FailUnknown(allowed);
    }
}

void JsonPlace::FailUnknown(std::initializer_list<std::string_view> known) const {
    std::string names;
    for (std::string_view candidate : known) names += std::string(names.empty() ? "" : ", ") + std::string(candidate);
    Fail("unknown field \"" + std::string(key) + "\" (known here: " + names + ")");
}

bool JsonPlace::Has(const char* name) const { return value->is_object() && value->contains(name); }

JsonPlace JsonPlace::Member(const char* name) const {
    auto member = Optional(name);
    if (!member) Fail(std::string("the field \"") + name + "\" is missing");
    return *member;
}

// A member holding null counts as present, so the fallback reads below reject it instead of using
// their fallback. The new place keeps a view of `name`, whose characters must therefore last as
// long as the place.
std::optional<JsonPlace> JsonPlace::Optional(const char* name) const {
    if (!value->is_object()) return std::nullopt;
    auto found = value->find(name);
    if (found == value->end()) return std::nullopt;
    return JsonPlace(*found, *this, name);
}

std::size_t JsonPlace::ArraySize(std::size_t max, const char* what) const {
    if (!value->is_array()) Fail("expected a list, found " + KindOf(*value));
    if (value->size() > max) Fail(std::string("at most ") + std::to_string(max) + " " + what + " are allowed here, not " +
                                  std::to_string(value->size()));
    return value->size();
}

JsonPlace JsonPlace::Element(std::size_t index) const {
    // The check has to come first, as the const operator[] below does no bounds checking.
    if (!value->is_array() || index >= value->size()) Fail("no element " + std::to_string(index));
    return JsonPlace((*value)[index], *this, index);
}

std::string JsonPlace::AsString(std::size_t maxBytes) const {
    if (!value->is_string()) Fail("expected a text, found " + KindOf(*value));
    // Taken by reference, so an overlong text is refused before it is copied.
    const auto& text = value->get_ref<const std::string&>();
    if (text.size() > maxBytes) Fail("at most " + std::to_string(maxBytes) + " characters are allowed here");
    return text;
}

double JsonPlace::AsNumber(double min, double max) const {
    if (!value->is_number()) Fail("expected a number, found " + KindOf(*value));
    const double v = value->get<double>();
    // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused
    // too. Both limits are allowed values.
    if (!(v >= min && v <= max)) Fail("the number " + Show(v) + " lies outside " + Show(min) + ".." + Show(max));
    return v;
}

// Goes through double, so 3.0 and 1e2 are accepted as 3 and 100 while 2.5 is refused. The range
// check must precede the cast, which is undefined for a value an int cannot hold.
int JsonPlace::AsInteger(int min, int max) const {
    if (!value->is_number()) Fail("expected a whole number, found " + KindOf(*value));
    const double v = value->get<double>();
    if (std::floor(v) != v) Fail("expected a whole number, found " + Show(v));
    if (!(v >= min && v <= max)) Fail("the number " + Show(v) + " lies outside " + std::to_string(min) + ".." + std::to_string(max));
    return static_cast<int>(v);
}

bool JsonPlace::AsBool() const {
    if (!value->is_boolean()) Fail("expected true or false, found " + KindOf(*value));
    return value->get<bool>();
}

std::uint32_t JsonPlace::AsColor() const {
    // A value that is not a text and a text that ColorOf turns down both end up empty here and
    // share one message.
    const std::optional<std::uint32_t> rgb =
        value->is_string() ? syntax::ColorOf(value->get_ref<const std::string&>()) : std::nullopt;
    if (!rgb) Fail("expected a colour written \"#RRGGBB\"");
    return *rgb;
}

std::string JsonPlace::String(const char* name, const std::string& fallback, std::size_t maxBytes) const {
    auto member = Optional(name);
    return member ? member->AsString(maxBytes) : fallback;
}

// The range applies only to a value from the document; the fallback is returned unchecked.
double JsonPlace::Number(const char* name, double fallback, double min, double max) const {
    auto member = Optional(name);
    return member ? member->AsNumber(min, max) : fallback;
}

int JsonPlace::Integer(const char* name, int fallback, int min, int max) const {
    auto member = Optional(name);
    return member ? member->AsInteger(min, max) : fallback;
}

bool JsonPlace::Bool(const char* name, bool fallback) const {
    auto member = Optional(name);
    return member ? member->AsBool() : fallback;
}

std::uint32_t JsonPlace::Color(const char* name, std::uint32_t fallback) const {
    auto member = Optional(name);
    return member ? member->AsColor() : fallback;
}

}  // namespace platform::movie
