#pragma once
// The main menu's rotating picture: 100 bitmap frames "ak1" … "ak100" of a
// resource library, shown one after another every 50 ms while the menu is
// active. The library is held only while the menu is active.

#include "content/resource_library.h"
#include "platform/timer.h"

#include "platform/controls/picture.h"

#include <QPointer>

#include <string>

namespace effects {

inline constexpr int kRotatingFrameMs = 50;
inline constexpr int kRotatingFrames = 100;
inline constexpr const char* kRotatingLibrary = "data1\\data001.dat";

class RotatingPicture {
public:
    explicit RotatingPicture(platform::Picture* target, std::string libraryName = kRotatingLibrary);
    RotatingPicture(const RotatingPicture&) = delete;
    RotatingPicture& operator=(const RotatingPicture&) = delete;

    void loadLibrary();
    void releaseLibrary();
    bool libraryLoaded() const { return library_.isLoaded(); }

    void start() { timer_.start(); }
    void stop() { timer_.stop(); }
    bool running() const { return timer_.enabled(); }

    // The next frame (after 100 comes 1) into the picture, painted at once.
    // A frame the library does not hold leaves the picture as it was.
    void tick();
    int frame() const { return frame_; }
    platform::Timer& timer() { return timer_; }

private:
    QPointer<platform::Picture> target_;
    std::string libraryName_;
    content::ResourceLibrary library_;
    int frame_ = 0;
    platform::Timer timer_;
};

}  // namespace effects
