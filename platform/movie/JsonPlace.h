// A value of a parsed movie document together with its JSON pointer, with
// typed reads that check type, range and length. A read that fails throws a
// ReadFailure naming the place; the reader catches it at its top, so no
// exception ever leaves the reader.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace platform::movie {

struct ReadFailure {
    std::string place;
    std::string message;
};

class JsonPlace {
public:
    JsonPlace(const nlohmann::json& value, std::string pointer) : value(&value), pointer(std::move(pointer)) {}

    const nlohmann::json& Json() const { return *value; }
    const std::string& Pointer() const { return pointer; }
    [[noreturn]] void Fail(const std::string& message) const;

    // --- Objects ---
    // Fails unless the value is an object whose members all have one of these names.
    void ExpectObject(std::initializer_list<const char*> allowed) const;
    bool Has(const char* name) const;
    // Fails when the member is missing.
    JsonPlace Member(const char* name) const;
    std::optional<JsonPlace> Optional(const char* name) const;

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
    static std::string Escape(const std::string& name);

private:
    const nlohmann::json* value;
    std::string pointer;
};

}  // namespace platform::movie
