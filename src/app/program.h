#pragma once
// The program's run, from registering the title's fonts to removing them
// again: the intro screen (the first window), the main menu (hidden until the
// intro hands over to it), the service screen with the start-up loading, the
// event loop until the main menu's exit ends it, then the fonts removed.

#include "app/options.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;

namespace platform {
class MediaPlayer;
class Screen;
}  // namespace platform

namespace app {

// The five font files, registered by these relative names for the run.
const std::vector<std::string>& titleFontFiles();

struct ProgramParts {
    // Creates the main menu (through its slot); its creation switches
    // narration on.
    std::function<platform::Screen*()> createMainMenu;
    // The players of the intro and of the service screen; the real one
    // (libmpv) when empty.
    std::function<std::unique_ptr<platform::MediaPlayer>()> makePlayer;
};

// Runs the program with options already parsed; returns the exit status.
int runProgram(QApplication& app, const Options& options, const ProgramParts& parts);

// The whole entry: help and version without a display, the options, the run.
int programMain(int argc, char** argv, const ProgramParts& parts);

}  // namespace app
