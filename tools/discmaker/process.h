#pragma once
// Running the external encoders (espeak-ng, lame, ffmpeg): always with an
// argument list, never through a shell, so no text of the disc sources can
// be read as a command.

#include <chrono>
#include <string>
#include <vector>

namespace discmaker {

struct ProcessResult {
    int exitCode = -1;
    std::string errorOutput;  // what the program wrote to stderr, for reports
};

// Runs program with args and waits for it. Throws platform::Error when it
// cannot be started or does not finish in time.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         std::chrono::milliseconds timeout = std::chrono::minutes(5));

// runProcess that also throws when the program reports failure; the message
// names the program and ends with the tail of its error output.
void runChecked(const std::string& program, const std::vector<std::string>& args,
                std::chrono::milliseconds timeout = std::chrono::minutes(5));

// True when the program can be found on PATH.
bool programAvailable(const std::string& program);

}  // namespace discmaker
