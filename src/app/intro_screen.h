#pragma once
// The intro screen (TFFLIC): the first window of the run, black, with the
// opening video data1\data008.dat playing in its panel p1 on a player of its
// own. Its timer ticks every 100 ms from its creation: the first tick starts
// the video (or, with no video on the disc, ends the intro at once); every
// tick ends the intro once the video's position has reached its length, which
// releases the intro and shows the main menu from its slot. A click anywhere
// on it, Escape, Enter or a close request skips to the video's end; the close
// itself is refused.

#include "platform/screen.h"
#include "platform/timer.h"

#include <memory>
#include <span>

namespace platform {
struct ControlSpec;
class MediaPlayer;
class Panel;
}  // namespace platform

namespace app {

inline constexpr const char* kIntroVideo = "data1\\data008.dat";
inline constexpr int kIntroTickMs = 100;
// The class whose slot the intro hands over to.
inline constexpr const char* kMainMenuClass = "TForm1";

std::span<const platform::ControlSpec> introScreenControls();

class IntroScreen final : public platform::Screen {
    Q_OBJECT

public:
    explicit IntroScreen(std::unique_ptr<platform::MediaPlayer> player);
    ~IntroScreen() override;

    void onShow() override;
    void onKeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    void onEscape() override { skip(); }
    void onClick() override { skip(); }
    bool onCloseRequest() override;

    // Moves the video to its end; the next tick ends the intro.
    void skip();
    void tick();

    int tickCount() const { return ticks_; }
    bool over() const { return over_; }
    platform::MediaPlayer& player() { return *player_; }
    platform::Timer& timer() { return timer1_; }
    platform::Panel* videoPanel() const;

private:
    void startVideo();
    void finish();

    std::unique_ptr<platform::MediaPlayer> player_;
    platform::Timer timer1_;
    int ticks_ = 0;
    bool over_ = false;
};

}  // namespace app
