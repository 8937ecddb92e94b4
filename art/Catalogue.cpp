// Every recipe of the generator, in the order they run. A content set adds
// one line here (its recipe file, art/SetNN.cpp, offers SetNN::AddTo).
#include "art/ContentArt.h"
#include "art/FeedbackMovies.h"
#include "art/IndexMovie.h"
#include "art/LessonMenu.h"
#include "art/RecipeBook.h"
#include "art/SharedSounds.h"

namespace art {

void AddAllRecipes(RecipeBook& book) {
    book.Add({"index", "shell", "the volume index (index.movie.json)", IndexMovie::Make});
    book.Add({"menus", "shell", "the 24 lesson menus and their narration", LessonMenu::Make});
    book.Add({"feedback", "shell", "the cheer and fail movies and their sounds", FeedbackMovies::Make});
    book.Add({"sounds", "shell", "the title sounds, the click and the goals opening", SharedSounds::Make});
    Set01::AddTo(book);
    Set02::AddTo(book);
}

}  // namespace art
