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
    Set03::AddTo(book);
    Set04::AddTo(book);
    Set05::AddTo(book);
    Set06::AddTo(book);
    Set07::AddTo(book);
    Set08::AddTo(book);
    Set09::AddTo(book);
    Set10::AddTo(book);
    Set11::AddTo(book);
    Set12::AddTo(book);
    Set13::AddTo(book);
    Set14::AddTo(book);
    Set15::AddTo(book);
    Set16::AddTo(book);
    Set17::AddTo(book);
    Set18::AddTo(book);
    Set19::AddTo(book);
    Set20::AddTo(book);
    Set21::AddTo(book);
    Set22::AddTo(book);
    Set23::AddTo(book);
    Set24::AddTo(book);
}

}  // namespace art
