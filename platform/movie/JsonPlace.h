// A value of a parsed movie document and the way to it from the document's
// top, with typed reads that check type, range and length. A read that
// fails throws a ReadFailure naming the place as a JSON pointer; the reader
// catches it at its top, so no exception ever leaves the reader. The
// pointer text is only made when a read fails: a place refers to the place
// it was taken from, so it must not outlive it.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace platform::movie {

struct ReadFailure {
    std::string place;
    std::string message;
};

class JsonPlace {
public:
    // The top of a document.
    explicit JsonPlace(const nlohmann::json& value) : value(&value) {}

    const nlohmann::json& Json() const { return *value; }
    // The JSON pointer of this place ("" for the top).
    std::string Pointer() const;
    [[noreturn]] void Fail(const std::string& message) const;

    // --- Objects ---
    // Fails unless the value is an object whose members all have one of these names.
    void ExpectObject(std::initializer_list<std::string_view> allowed) const;
    bool Has(const char* name) const;
    // Fails when the member is missing.
    JsonPlace Member(const char* name) const;
    std::optional<JsonPlace> Optional(const char* name) const;
    // Visits every member once, in name order: visit(name, place). Reading a
    // busy object this way costs one pass instead of a lookup per field.
    template <class Visit>
    void ForEachMember(Visit&& visit) const {
        ExpectObject();
        for (auto it = value->begin(); it != value->end(); ++it) visit(std::string_view(it.key()), JsonPlace(*it, *this, it.key()));
    }
    void ExpectObject() const;
    // For a member place: fails naming the member as unknown and the names known here.
    [[noreturn]] void FailUnknown(std::initializer_list<std::string_view> known) const;

    // --- Arrays ---
    // The element count; fails unless the value is an array of at most `max` elements.
    std::size_t ArraySize(std::size_t max, const char* what) const;
    JsonPlace Element(std::size_t index) const;

    // --- Values of this place ---
    std::string AsString(std::size_t maxBytes) const;
    double AsNumber(double min, double max) const;
    int AsInteger(int min, int max) const;
    bool AsBool() const;
    // "#RRGGBB".
    std::uint32_t AsColor() const;

    // --- Members, with a fallback when absent ---
    std::string String(const char* name, const std::string& fallback, std::size_t maxBytes) const;
    double Number(const char* name, double fallback, double min, double max) const;
    int Integer(const char* name, int fallback, int min, int max) const;
    bool Bool(const char* name, bool fallback) const;
    std::uint32_t Color(const char* name, std::uint32_t fallback) const;

    // A member name as a JSON pointer part (RFC 6901: ~ and / escaped).
    static std::string Escape(std::string_view name);

private:
    JsonPlace(const nlohmann::json& value, const JsonPlace& parent, std::string_view key)
        : value(&value), parent(&parent), key(key) {}
    JsonPlace(const nlohmann::json& value, const JsonPlace& parent, std::size_t index)
        : value(&value), parent(&parent), index(index) {}

    const nlohmann::json* value;
    const JsonPlace* parent = nullptr;
    std::string_view key;    // the member name, when the parent is an object
    std::size_t index = 0;   // the element, when the parent is an array
};

}  // namespace platform::movie
