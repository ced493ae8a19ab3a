#pragma once
// The media player in the words of the media control interface the title was
// written against. One real implementation plays through libmpv; screen tests
// use SimulatedPlayer on the virtual clock.

#include <cstdint>
#include <string>

class QWidget;

namespace platform {

enum class MediaMode { NotReady, Stopped, Playing, Recording, Seeking, Paused, Open };

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;

    // A disc name as the title writes it ("data3\dat640.dat"), resolved under
    // the disc root when opened.
    virtual void setFileName(const std::string& titleName) = 0;
    virtual std::string fileName() const = 0;
    // Closes whatever was open, then opens the file; throws Error (Media) when
    // the file is missing or cannot be played. After open the mode is Stopped
    // at position 0.
    virtual void open() = 0;
    virtual void close() = 0;
    // Whether a device is open (what the screens' exits test before close()).
    virtual bool isOpen() const = 0;

    // From the current position; from the start when position equals length.
    virtual void play() = 0;
    // Pauses when playing, resumes when paused, nothing in other modes.
    virtual void pauseToggle() = 0;
    virtual void stop() = 0;
    // Moves the position (milliseconds, clamped to 0..length); playing stops,
    // as the title's seek bar expects to press play after it.
    virtual void seek(std::int64_t ms) = 0;

    virtual std::int64_t length() const = 0;    // ms; 0 when nothing is open
    virtual std::int64_t position() const = 0;  // ms; equals length at the end
    virtual MediaMode mode() const = 0;

    // Where video is shown; nullptr for none. Audio-only files ignore it.
    virtual void setDisplay(QWidget* panel) = 0;
};

}  // namespace platform
