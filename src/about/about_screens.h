#pragma once
// Who made the work:
//   Tfrm22   the about box, one picture with the product's name, its maker and
//            the maker's addresses, shown modally by the main menu; a click
//            on it or Escape closes it;
//   TForm70  the makers screen, a page of text about the work, whose "the
//            names" button opens the credits screen;
//   Tfabout  the credits screen: under a strip of small pictures of the
//            program's screens, the lines of data2\ram0120 five at a time,
//            moving up one line every 1.3 seconds and starting again at the
//            end.

#include "platform/layout.h"
#include "platform/screen.h"
#include "platform/timer.h"

#include <QImage>

#include <span>
#include <string>
#include <vector>

namespace platform {
class Label;
}

namespace about {

inline constexpr const char* kCreditsFile = "data2\\ram0120";
inline constexpr int kCreditRows = 5;
inline constexpr int kCreditFirstMs = 10;
inline constexpr int kCreditLineMs = 1300;
inline constexpr int kStripFirstMs = 1;
inline constexpr int kStripTickMs = 100;
inline constexpr QSize kStripSize{1500, 100};

std::span<const platform::ControlSpec> frm22Controls();
std::span<const platform::ControlSpec> form70Controls();
std::span<const platform::ControlSpec> faboutControls();

class Tfrm22 final : public platform::Screen {
    Q_OBJECT

public:
    Tfrm22();
    void onShow() override;
    void close();

private:
    platform::ControlMap controls_;
};

class TForm70 final : public platform::Screen {
    Q_OBJECT

public:
    TForm70();
    void onShow() override;

    void openCredits();
    void exit();
    bool hoverShown() const { return hoverShown_; }

private:
    void bindControls();
    void hoverNames();
    void hoverBackground();

    platform::ControlMap controls_;
    bool hoverShown_ = false;
};

class Tfabout final : public platform::Screen {
    Q_OBJECT

public:
    Tfabout();
    ~Tfabout() override;

    void onCreate() override;
    void onShow() override;
    void onActivate() override;
    void onDeactivate() override;
    bool onCloseRequest() override;

    void exit();
    // One step of each timer.
    void scrollLines();
    void scrollStrip();

    int creditIndex() const { return creditIndex_; }
    int lineCount() const { return lineCount_; }
    // Row 1 … 5 (Label7, Label2, Label3, Label4, Label5).
    platform::Label* row(int n) const;
    int stripPhase() const { return stripPhase_; }
    platform::Timer& lineTimer() { return timer1_; }
    platform::Timer& stripTimer() { return timer2_; }

private:
    void bindControls();

    platform::ControlMap controls_;
    platform::Timer timer1_;
    platform::Timer timer2_;
    QImage strip_;
    int creditIndex_ = -1;
    int lineCount_ = 0;
    int stripPhase_ = 0;
};

// The credits strip: small pictures of the program's screens side by side,
// 1500 by 100 pixels (750 slices of 2).
QImage screensStrip();

}  // namespace about
