// Where every file of the asset set goes, relative to the application folder
// (the output folder of the generator). The shell builds the same paths at
// run time from its folder names, so both sides must agree letter for letter
// ("lession" is the folder spelling).
#pragma once

#include <string>

namespace art {

class AssetPaths {
public:
    static constexpr int lessonCount = 24;
    static constexpr const char* movieExtension = ".movie.json";

    static std::string Volume() { return "Volume3/"; }
    static std::string Index() { return std::string("index") + movieExtension; }
    static std::string Lesson(int lesson) { return Volume() + "lession" + std::to_string(lesson) + "/"; }
    // An activity or menu movie of a lesson: "caidan", "game1", "tanmi2" ...
    static std::string LessonMovie(int lesson, const std::string& name) { return Lesson(lesson) + name + movieExtension; }
    static std::string LessonSounds(int lesson) { return Lesson(lesson) + "Sounds/"; }
    // label + "_Intro.mp3": "Caidan", "Game1", "TanMi2" ...
    static std::string Intro(int lesson, const std::string& label) { return LessonSounds(lesson) + label + "_Intro.mp3"; }
    static std::string GameSound(int lesson, const std::string& label, int n) {
        return LessonSounds(lesson) + label + "_Sd" + std::to_string(n) + ".mp3";
    }
    static std::string Mubiao(int lesson) { return LessonSounds(lesson) + "Caidan_Mubiao.mp3"; }

    static std::string SharedSounds() { return Volume() + "Shared/Sounds/"; }
    static std::string SharedMovies() { return Volume() + "Shared/Swfs/"; }
    // "Baobao", "Game", "Qingjing", "TanMi".
    static std::string Title(const std::string& titleLabel) { return SharedSounds() + titleLabel + "_Title.mp3"; }
    static std::string Click() { return SharedSounds() + "Sd_DJ.mp3"; }
    static std::string SharedMubiao() { return SharedSounds() + "Sd_Mubiao.mp3"; }
    // "dui1".."dui4", "cuo1", "cuo2".
    static std::string Feedback(const std::string& name) { return SharedMovies() + name + movieExtension; }
};

}  // namespace art
