#pragma once
// The narration bar: the small player panel of every narrated screen, with a
// pause and a play button, the narration's length and position as hours,
// minutes and seconds, a seek bar, and the narration tick `tr1`. It drives
// the one shared player (shared::state.sharedPlayer) and the shared narration
// flags, so whichever screen is active owns the narration.
//
// A screen declares the bar's panel in its own control table (see
// narrationPanel below: hidden, about 189 by 53) and embeds one NarrationBar
// with that panel's name and its narration file. The bar's controls (`imgr1`
// … `imgr4`, `lt1` … `lt6`, `Sr1`) are built inside the panel from the bar's
// own table, unless the screen's table already has them there; either way
// the face and the pressed look come from the skin when the pictures have
// none of their own (a disc replaces them with skin/NarrationBar/imgr1.png
// and imgr2.png).
//
// The screen calls start() from its activation and stop() from its
// deactivation (and from stopNarrationTimer()).

#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/scroll_bar.h"
#include "platform/layout.h"
#include "platform/timer.h"

#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace media {

inline constexpr int kNarrationTickMs = 1000;
// What the bar's panel shows before its face covers it.
inline constexpr const char* kNarrationPanelCaption = "Panel1";
inline constexpr QSize kNarrationPanelSize{189, 53};
// The shade around the face's rounded corners, so the panel's edge beyond the
// face (one pixel at the top and the right) matches it.
inline constexpr QRgb kNarrationPanelColour = 0xff050b1d;

// The row of a screen's table for the bar's panel, at left,top of the
// screen: hidden until a narration is opened.
constexpr platform::ControlSpec narrationPanel(const char* name, int left, int top) {
    return platform::ControlSpec{.name = name,
                                 .kind = platform::ControlKind::Panel,
                                 .rect = QRect(QPoint(left, top), kNarrationPanelSize),
                                 .color = kNarrationPanelColour,
                                 .caption = kNarrationPanelCaption,
                                 .visible = false,
                                 .role = platform::Role::NarrationBar};
}

// The bar's own controls, in the panel's coordinates (their parent is the
// panel the table is built in).
std::span<const platform::ControlSpec> narrationBarControls();

struct NarrationBarOptions {
    // The interval every tick sets: 1000 ms on the menus, 100 ms on the
    // readers that follow their narration more closely. The first tick after
    // a start always comes after kNarrationTickMs.
    int tickMs = kNarrationTickMs;
    // Play the narration once: the tick that opens it clears
    // narrationRunning after pressing play, so its end does not start it
    // again.
    bool playOnce = false;
    // Start on activation whether or not narration is switched on (the
    // narration menus and screen, whose narration is their content).
    bool startAlways = false;
};

class NarrationBar {
public:
    // panelName names a Panel among the screen's controls; narrationFile is
    // the title name of the narration the tick opens ("data3\dat640.dat"),
    // empty for a bar that only opens chosen narrations.
    NarrationBar(QWidget* screen, const QString& panelName, std::string narrationFile = {},
                 NarrationBarOptions options = {});
    ~NarrationBar();
    NarrationBar(const NarrationBar&) = delete;
    NarrationBar& operator=(const NarrationBar&) = delete;

    void setNarrationFile(std::string titleName) { narrationFile_ = std::move(titleName); }
    const std::string& narrationFile() const { return narrationFile_; }
    const NarrationBarOptions& options() const { return options_; }

    // Activation: with narration on (or startAlways), narrationOpened is
    // cleared and tr1 starts, so the narration opens from its beginning one
    // second later.
    void start();
    // Deactivation: tr1 stops; the player plays on.
    void stop();

    // A narration chosen by the user (a menu item, a topic): opened, shown
    // and played at once when the file exists; nothing happens when it does
    // not. It stays the bar's narration until the next start().
    void openNow(const std::string& titleName);

    // The buttons' and the seek bar's actions, also run by other handlers.
    void pressPlay();
    void pressPause();
    void seek();

    // The main menu's speaker. Off: narration off for every screen, the bar
    // hidden, the narration paused. On: narration on, and this bar's
    // narration starts again from the beginning at the next tick.
    void speakerOff();
    void speakerOn();

    // For readers whose narration belongs to the text shown: tr1 stops, the
    // player closes and the bar hides.
    void closeAndHide();

    // One narration tick (tr1 runs it).
    void tick();

    platform::Timer& timer() { return tr1_; }
    platform::Panel* panel() const { return panel_; }
    platform::Picture* face() const { return face_; }          // imgr1
    platform::Picture* pressedLook() const { return pressed_; }  // imgr2
    platform::Picture* pauseButton() const { return pause_; }    // imgr3
    platform::Picture* playButton() const { return play_; }      // imgr4
    platform::ScrollBar* seekBar() const { return seekBar_; }    // Sr1
    // lt1 … lt6: length hours, minutes, seconds, then the position's.
    platform::Label* timeLabel(int n) const { return times_.at(std::size_t(n - 1)); }
    // "0:0:3": the three labels of the length (first) or of the position.
    QString shownLength() const;
    QString shownPosition() const;

private:
    void adoptOrBuild(QWidget* screen, const QString& panelName);
    void giveSkinPictures();
    void bindHandlers();
    void openAndShow(const std::string& titleName);
    void showTimes(std::int64_t length, std::int64_t position);
    void paintPressed(platform::Picture* button);
    QString shown(int first) const;

    std::string narrationFile_;
    NarrationBarOptions options_;
    QPointer<platform::Panel> panel_;
    QPointer<platform::Picture> face_, pressed_, pause_, play_;
    QPointer<platform::ScrollBar> seekBar_;
    std::array<QPointer<platform::Label>, 6> times_;
    platform::Timer tr1_;
};

// A time in milliseconds as the bar's three labels show it: "h:", "m:", "s"
// (plain decimals, no leading zeros).
std::array<QString, 3> narrationTimeParts(std::int64_t ms);

}  // namespace media
