#pragma once
// The occasions menu (Tform60): eleven captioned tiles over a mosaic that
// moves one slice to the right every second, drawn straight onto the
// screen's own canvas. The tiles open the occasion texts (Tform28), the
// four-section reader (Tform32) and the two section menus of the Night of
// Decree and the festival. The arrow keys and Tab walk the mouse pointer from
// tile to tile and Enter activates the tile under it.

#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/scroll_bar.h"
#include "media/narration_bar.h"
#include "menus/section_menu.h"
#include "platform/layout.h"
#include "platform/screen.h"
#include "platform/timer.h"

#include <QImage>

#include <map>
#include <memory>
#include <span>

namespace menus {

inline constexpr const char* kOccasionsNarration = "data3\\dat662.dat";
// The mosaic strip: 25 slices of 64 pixels, of which 1 to 24 form a circle.
inline constexpr int kMosaicSlice = 64;
inline constexpr int kMosaicSlices = 25;
inline constexpr int kMosaicColumns = 10;
// The keyboard walks positions 1 to 15; 15 is the exit.
inline constexpr int kKeyboardPositions = 15;
inline constexpr int kExitPosition = 15;

// One tile: its place in the keyboard walk, its panel and picture, what it
// writes and what it opens.
struct OccasionTile {
    int position;
    const char* panel;
    const char* image;
    Selectors sets;
    Target opens;
};

std::span<const OccasionTile> occasionTiles();
std::span<const platform::ControlSpec> occasionsControls();

class Tform60 final : public platform::Screen {
    Q_OBJECT

public:
    Tform60();
    ~Tform60() override;

    void onShow() override;
    void onActivate() override;
    void onDeactivate() override;
    bool onCloseRequest() override;
    void onKeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    void stopNarrationTimer() override;
    void stopBannerTimers() override;

    // Puts another screen in the place of every tile that opens that class.
    void setOpener(const QString& className, Target::Opener opener) { openers_.set(className, std::move(opener)); }
    bool hasOpener(const QString& className) const { return openers_.has(className); }

    // The actions, for code that runs them without a click or a key.
    void clickTile(int position);
    void pressEnter();
    void exit();

    int keyboardPosition() const { return keyboardPosition_; }
    int mosaicCounter() const { return counter_; }
    // What the background timer has drawn so far.
    const QImage& canvas() const { return canvas_; }
    platform::Timer& mosaicTimer() { return tim1_; }
    media::NarrationBar& narration() { return *bar_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Tab walks the tiles, not the focus.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void bindControls();
    void drawMosaic();
    void step(int delta);
    const OccasionTile* tileAt(int position) const;
    QRect panelRect(const char* panel) const;

    platform::ControlMap controls_;
    Openers openers_;
    std::unique_ptr<media::NarrationBar> bar_;
    platform::Timer tim1_;
    QImage canvas_;
    int counter_ = kMosaicSlices;
    int keyboardPosition_ = 0;
};

}  // namespace menus
