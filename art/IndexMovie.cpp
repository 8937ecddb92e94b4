#include "art/IndexMovie.h"

#include "art/AssetPaths.h"
#include "art/Draw.h"
#include "art/Lessons.h"
#include "art/Lettering.h"
#include "art/Pictures.h"
#include "art/SharedArt.h"

namespace art {

using platform::Point;

Point IndexMovie::CardCentre(int i) {
    int column = i % 4, row = i / 4;
    return {196.0 + column * 296.0, 203.0 + row * 168.0};
}

namespace {

constexpr int lessonsPerPage = 12;

// The card behind lesson button i: the same on both pages.
ClipDraft& CardPicture(MovieDraft& movie, int i) {
    ClipDraft& card = movie.Symbol("CardPicture" + std::to_string(i));
    std::uint32_t hue = Lessons::Hue(i + 1);
    double w = IndexMovie::cardWidth, h = IndexMovie::cardHeight;
    card.Draw(Draw::Box(3, 6, w, h, 24).Fill(Colours::ink, 0.14));
    card.Draw(Draw::Box(0, 0, w, h, 24).Fill(Colours::paper).Stroke(5, hue));
    card.Draw(Draw::Circle(-w / 2 + 72, 4, 56).Fill(hue, 0.28));
    return card;
}

// The number, picture and title of one lesson, drawn where its card is.
void CardContent(ClipDraft& menu, int lesson, Point centre, int first, int last) {
    const Lesson& info = Lessons::Of(lesson);
    std::uint32_t hue = Lessons::Hue(lesson);
    double left = centre.x - IndexMovie::cardWidth / 2, top = centre.y - IndexMovie::cardHeight / 2;
    menu.Draw(Draw::Circle(left + 26, top + 26, 21).Fill(hue).Stroke(3, Colours::white)).Span(first, last);
    menu.WriteCentred(std::to_string(lesson), Lettering::Numeral(24), left + 26,
                      top + 26, 44)
        .Span(first, last);
    menu.WriteCentred(info.title, Lettering::Label(24), centre.x + 60, centre.y + 6, 140).Span(first, last);
}

ClipDraft& IconSymbol(MovieDraft& movie, int lesson) {
    std::string id = "LessonIcon" + std::to_string(lesson);
    if (movie.Has(id)) return movie.Symbol(id);
    ClipDraft& icon = movie.Symbol(id);
    LessonIcons::Draw(icon, Lessons::Of(lesson).icon, 0, 0, 104);
    return icon;
}

void TitlesOfPage(MovieDraft& movie, ClipDraft& menu, int page, int first, int last) {
    for (int i = 0; i < lessonsPerPage; ++i) {
        int lesson = page * lessonsPerPage + i + 1;
        Point centre = IndexMovie::CardCentre(i);
        // Each icon is a clip of its own, so it spans the page's frames as one child.
        menu.Put(IconSymbol(movie, lesson)).At(centre.x - IndexMovie::cardWidth / 2 + 72, centre.y + 4).Span(first, last);
        CardContent(menu, lesson, centre, first, last);
    }
}

// mcMenu: frames 1-2 blank, 3-32 the first page, 33 the second page.
ClipDraft& MenuTitles(MovieDraft& movie) {
    ClipDraft& menu = movie.Symbol("MenuTitles");
    menu.Frames(IndexMovie::secondPageFrame);
    TitlesOfPage(movie, menu, 0, IndexMovie::firstPageFrame, IndexMovie::secondPageFrame - 1);
    TitlesOfPage(movie, menu, 1, IndexMovie::secondPageFrame, IndexMovie::secondPageFrame);
    menu.Stop(1).Stop(IndexMovie::firstPageFrame).Stop(IndexMovie::secondPageFrame);
    return menu;
}

// The lesson button: the whole card is the target; it is drawn as a small
// "play" badge in the card's corner, so the titles under it stay readable.
ClipDraft& CardButton(MovieDraft& movie) {
    ClipDraft& button = movie.Symbol("LessonCard");
    double w = IndexMovie::cardWidth, h = IndexMovie::cardHeight;
    // Nearly clear, but drawn: the hit test finds it anywhere on the card.
    button.Draw(Draw::Box(0, 0, w, h, 24).Fill(Colours::white, 0.01));
    double bx = w / 2 - 24, by = -h / 2 + 24;
    button.Draw(Draw::Circle(bx, by, 15).Fill(Colours::leaf).Stroke(3, Colours::white));
    button.Draw(Draw::Polygon({{bx - 4, by - 7}, {bx - 4, by + 7}, {bx + 7, by}}).Fill(Colours::white));
    button.Stop(1);
    return button;
}

ClipDraft& PageButton(MovieDraft& movie, int page) {
    ClipDraft& button = movie.Symbol("PageButton" + std::to_string(page));
    button.Draw(Draw::Box(2, 5, 150, 60, 30).Fill(Colours::ink, 0.16));
    button.Draw(Draw::Box(0, 0, 150, 60, 30).Fill(page == 0 ? Colours::sky : Colours::lilac).Stroke(4, Colours::white));
    // Two little pages: the left or the right one lit.
    for (int side = 0; side < 2; ++side)
        button.Draw(Draw::Box(-46 + side * 20, 0, 16, 24, 3).Fill(Colours::white, side == page ? 1.0 : 0.45));
    button.WriteCentred("3-" + std::to_string(page + 1), Lettering::Coloured(Lettering::Label(28), Colours::white), 22, 0, 80,
                        "txt");
    button.Stop(1);
    return button;
}

ClipDraft& ExitButton(MovieDraft& movie) {
    ClipDraft& button = movie.Symbol("ExitButton");
    SharedArt::ButtonFace(button, 0, 0, 30, Colours::cocoa);
    // A door standing open.
    button.Draw(Draw::RoundRect(-12, -16, 20, 32, 3).Fill(Colours::white));
    button.Draw(Draw::Polygon({{8, -16}, {16, -11}, {16, 19}, {8, 16}}).Fill(Colours::white, 0.6));
    button.Draw(Draw::Circle(3, 1, 2.5).Fill(Colours::cocoa));
    button.Stop(1);
    return button;
}

ClipDraft& Empty(MovieDraft& movie) { return movie.Symbol("Empty"); }

ClipDraft& IntroPanel(MovieDraft& movie) {
    ClipDraft& number = movie.Symbol("IntroNumber");
    number.Draw(Draw::Circle(0, 0, 78).Fill(Colours::sun).Stroke(6, Colours::white));
    number.WriteCentred("3", Lettering::Coloured(Lettering::Numeral(104), Colours::white), 0, -4, 160, "txt");

    ClipDraft& cloud = movie.Symbol("IntroCloud");
    cloud.Draw(Draw::Cloud(4, 10, 620, 380).Fill(Colours::ink, 0.12));
    cloud.Draw(Draw::Cloud(0, 0, 620, 380).Fill(Colours::white).Stroke(5, Colours::mist));
    cloud.WriteCentred("Book", Lettering::Title(40), 0, -100, 300);
    cloud.Put(number, "mc").At(0, 30);
    Pictures::Pinwheel(cloud, -215, 40, 90, true);
    Pictures::Star(cloud, 220, 30, 70, Colours::sun, true);

    ClipDraft& go = movie.Symbol("IntroGo");
    SharedArt::ButtonFace(go, 0, 0, 58, Colours::leaf);
    go.Draw(Draw::Polygon({{-16, -26}, {-16, 26}, {28, 0}}).Fill(Colours::white));
    go.Stop(1);

    ClipDraft& panel = movie.Symbol("IntroPanel");
    panel.Draw(Draw::Rect(0, 0, SharedArt::stageWidth, SharedArt::stageHeight).Fill(Colours::mist, 0.92));
    Pictures::Sun(panel, 150, 130, 170);
    Pictures::Cloud(panel, 1120, 140, 200);
    Pictures::Cloud(panel, 980, 600, 150);
    Pictures::Balloon(panel, 180, 560, 150, Colours::coral);
    Pictures::Balloon(panel, 1110, 470, 130, Colours::leaf);
    panel.Put(cloud, "mcCloud").At(640, 300);
    panel.Put(go, "btn").At(640, 590);
    return panel;
}

void Backdrop(MovieDraft& movie, ClipDraft& root) {
    SharedArt::Page(root, Colours::cream, Colours::mint);
    root.WriteCentred("Let's Count and Play!", Lettering::Title(46), 640, 58, 800);
    ClipDraft& pinwheel = movie.Symbol("IndexPinwheel");
    Pictures::Pinwheel(pinwheel, 0, -8, 84, true);
    ClipDraft& sun = movie.Symbol("IndexSun");
    Pictures::Sun(sun, 0, 0, 84);
    // btn12 and btn13 belong to the picture: no handler is attached to them.
    root.Put(pinwheel, "btn12").At(150, 62);
    root.Put(sun, "btn13").At(1100, 58);
}

}  // namespace

MovieDraft IndexMovie::Draft() {
    MovieDraft movie("Codes::Index");
    ClipDraft& root = movie.Root();
    Backdrop(movie, root);

    for (int i = 0; i < lessonsPerPage; ++i) {
        Point at = CardCentre(i);
        root.Put(CardPicture(movie, i), "mc" + std::to_string(i)).At(at.x, at.y);
    }
    // mc12 and mc13 exist for the index's list of fourteen and start hidden.
    ClipDraft& extra = movie.Symbol("IndexExtra");
    Pictures::Cloud(extra, 0, 0, 120);
    root.Put(extra, "mc12").At(80, 300).Hidden();
    root.Put(extra, "mc13").At(1200, 300).Hidden();

    root.Put(MenuTitles(movie), "mcMenu");
    for (int i = 0; i < lessonsPerPage; ++i) {
        Point at = CardCentre(i);
        root.Put(CardButton(movie), "btn" + std::to_string(i)).At(at.x, at.y);
    }
    root.Put(PageButton(movie, 0), "btnPage0").At(540, 670);
    root.Put(PageButton(movie, 1), "btnPage1").At(740, 670);
    root.Put(ExitButton(movie), "btnExit").At(1230, 50);
    root.Put(Empty(movie), "lesContainer");
    // Above the lesson menu and its activities, in a corner no control uses.
    root.Put(SharedArt::LogoSymbol(movie), "mcLogo").At(SharedArt::logoPlace.x, SharedArt::logoPlace.y);
    root.Put(IntroPanel(movie), "mcIntro");
    return movie;
}

void IndexMovie::Make(AssetOutput& out) { out.WriteMovie(AssetPaths::Index(), Draft()); }

}  // namespace art
