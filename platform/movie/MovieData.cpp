/*
 * Finds a symbol by scanning from the front; the first duplicate wins.
 */
#include "platform/movie/MovieData.h"

namespace platform::movie {

const Symbol* Movie::Find(const std::string& id) const {
    for (const Symbol& symbol : symbols)
        if (symbol.id == id) return &symbol;
    return nullptr;
}

}  // namespace platform::movie
