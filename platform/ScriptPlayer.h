// Runs the headless player's scripts against a stage: pointer input at stage
// points or on named clips (through the same routing as real input), waiting
// on the virtual clock, frame ticks, and pictures of the stage. One line is
// one command; docs/player.md describes the language. The pinwheel-play tool
// and the tests run scripts through this class.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

class Stage;
class DisplayObject;

class ScriptPlayer {
public:
    struct Outcome {
        bool ok = true;
        int line = 0;         // the line that failed (from 1)
        std::string message;  // what is wrong with it
    };

    // A drag moves the pointer in this many steps to its end point, with one
    // frame tick at the press point before the press, one after it and one
    // after each step, so code that follows the pointer on the frame tick
    // sees the whole way.
    static constexpr int kDragSteps = 8;
    // Limits that catch a typing slip before it runs for hours.
    static constexpr double kLongestWaitMs = 3600000;
    static constexpr long kMostTicks = 100000;

    explicit ScriptPlayer(Stage& stage);
    // Told of what the player itself reports: each picture written, a note
    // when a press on a named clip reaches some other object, and the exit.
    void SetReporter(std::function<void(const std::string&)> reporter) { this->reporter = std::move(reporter); }
    // Relative picture file names are taken inside this folder (the folder
    // the player was started in, as the program itself moves into the
    // application folder); empty means the working directory.
    void SetOutputFolder(std::string folder) { outputFolder = std::move(folder); }

    // Runs the lines in order and stops at the first that fails, or, with
    // success and an "exit" report, after the line at which the program
    // asked to end.
    Outcome Run(std::istream& script);
    Outcome RunText(std::string_view text);
    // One line; `number` is used in messages only.
    Outcome RunLine(std::string_view line, int number);

    // Where a command on the named object presses: its stage centre, or the
    // drawn point nearest to it when the centre is not on its drawing.
    // None when the object draws nothing.
    static std::optional<Point> PressPoint(const DisplayObject& object);

private:
    using Args = std::vector<std::string_view>;
    using Failure = std::optional<std::string>;  // the message, or none on success

    Failure Execute(std::string_view command, const Args& args, int number);
    Failure Pointer(std::string_view command, const Args& args);
    Failure Click(const Args& args, int number);
    Failure Drag(const Args& args, int number);
    Failure Wait(const Args& args);
    Failure Ticks(const Args& args);
    Failure Shot(const Args& args);

    // Resolves a NAME to its press point; a failure message when it cannot.
    Failure PointOfName(std::string_view name, Point& point, DisplayObject*& object);
    void NoteIfPressMisses(const DisplayObject& object, std::string_view name, Point p, int number);
    void Report(const std::string& line) const;

    Stage& stage;
    std::function<void(const std::string&)> reporter;
    std::string outputFolder;
};

}  // namespace platform
