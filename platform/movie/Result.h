// A value or the reason there is none. Loaders of the movie layer return
// one instead of throwing, so a broken file never unwinds through the main
// loop. Reading the value of a failed result throws std::bad_variant_access
// (a programming error, never undefined behaviour).
#pragma once

#include <utility>
#include <variant>

#include "platform/movie/MovieError.h"

namespace platform::movie {

template <class T, class E = MovieError>
class [[nodiscard]] Result {
public:
    Result(T value) : state(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit on purpose
    Result(E error) : state(std::in_place_index<1>, std::move(error)) {}  // NOLINT: implicit on purpose

    bool HasValue() const { return state.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    T& Value() { return std::get<0>(state); }
    const T& Value() const { return std::get<0>(state); }
    T& operator*() { return Value(); }
    const T& operator*() const { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    T Take() { return std::move(std::get<0>(state)); }

    const E& Error() const { return std::get<1>(state); }

private:
    std::variant<T, E> state;
};

}  // namespace platform::movie
