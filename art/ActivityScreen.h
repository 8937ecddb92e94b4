// The skeleton of an activity screen movie, for the content-set recipes
// (art/SetNN.cpp): the movie of lesson N's screen "game3" is bound to the
// class Codes::SetNN::game3, has the shared page, the caption with the
// screen's instruction and the standard buttons it wires, and comes with its
// intro narration (Game3_Intro.mp3). The recipe adds its pieces, slots,
// areas ... to Root() and calls Write.
//
//     ActivityScreen screen(1, "game2", "Put each piece on its shadow.",
//                           {StandardButton::Intro, StandardButton::Return, ...});
//     screen.Root().Put(piece, "btn0").At(200, 300).Hint({{"slot", 0}});
//     screen.Write(out);
#pragma once

#include <initializer_list>
#include <string>

#include "art/AssetOutput.h"
#include "art/SharedArt.h"

namespace art {

class ActivityScreen {
public:
    ActivityScreen(int lesson, std::string name, std::string instruction,
                   std::initializer_list<StandardButton> buttons);

    MovieDraft& Movie() { return movie; }
    ClipDraft& Root() { return movie.Root(); }
    int Lesson() const { return lesson; }
    const std::string& Name() const { return name; }

    // Writes the movie and the intro narration; the spoken text defaults to
    // the caption's instruction.
    void Write(AssetOutput& out, std::string spokenIntro = "");
    // Game sound n of this screen (Label_Sdn.mp3), e.g. what a button says.
    void GameSound(AssetOutput& out, int n, std::string text) const;

    // "game3" -> "Game3", "tanmi1" -> "TanMi1", "baobao" -> "Baobao", "qingjing" -> "Qingjing".
    static std::string Label(const std::string& name);
    // "Codes::Set07::game3".
    static std::string ClassName(int lesson, const std::string& name);

private:
    int lesson;
    std::string name, instruction;
    MovieDraft movie;
    std::vector<StandardButton> buttons;
};

}  // namespace art
