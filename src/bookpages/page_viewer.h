#pragma once
// The book page viewer (Tform16): the Quran page by page. Each page is a
// picture from the page library with a marker box over every verse-end
// sign; a small pointer (shp1) blinks over the selected verse. The user
// pages, steps by sura, picks a verse number, clicks a marker or jumps
// through the three index pickers (pickers.h). The recitation plays one
// sura's file in the shared player while a 500 ms tick moves the marker
// verse by verse and turns the pages forward.
//
// The opener writes itemSelector: a sura number, or 0 for sura 1. The
// pickers change the selection through the public state and then run the
// viewer's steps in this order: showPage, placeMarker, fillVerseList,
// repaintPage, restartIfPlaying.

#include "bookpages/book.h"
#include "effects/highlight.h"
#include "platform/layout.h"
#include "platform/screen.h"
#include "platform/timer.h"

#include <cstdint>
#include <string>
#include <vector>

class QWheelEvent;

namespace platform {
class ComboBox;
class Label;
class ListBox;
class MediaPlayer;
class Panel;
class Picture;
}  // namespace platform

namespace bookpages {

inline constexpr int kViewHeight = 358;     // Panel1, the page view
inline constexpr int kMarkerHit = 30;       // a marker's box
inline constexpr int kMaxPageMarkers = 50;
inline constexpr int kFollowMs = 500;
inline constexpr int kBlinkMs = 200;
inline constexpr int kBlinkToggles = 8;

struct PageMarker {
    int x = 0;
    int y = 0;
    int verse0 = 0;  // the verse, counted from 0
};

class Tform16 final : public platform::Screen {
    Q_OBJECT

public:
    Tform16();
    ~Tform16() override;

    void onCreate() override;
    void onShow() override;
    void onDeactivate() override;
    bool onCloseRequest() override;
    void onKeyDown(int key, Qt::KeyboardModifiers modifiers) override;

    // ---- the steps the pickers run, in this order ----
    void showPage();          // loads pageToLoad
    void placeMarker();       // on currentVerse
    void fillVerseList();     // for currentSura
    void repaintPage();
    void restartIfPlaying();

    // ---- what the controls do ----
    void previousPage();
    void nextPage();
    void previousSura();
    void nextSura();
    void chooseVerse(int item);
    void pressPicture(QPoint onPicture);
    void startRecitation();
    void stopRecitation();
    void followRecitation();  // a tick of t1
    void openPicker(int tag);  // 5 suras, 1 hizbs, 2 juz
    void exitViewer();
    // The wheel over the page: the page moves by lines, within its height.
    void scrollPage(int pixels);

    // ---- state ----
    int currentPage = 1;
    int currentSura = 1;
    int currentVerse = 1;
    int versePosition = 1;
    int suraEntryCount = 0;
    int suraNominalLength = 0;
    std::int64_t verseStart = 0;
    std::int64_t verseEnd = 0;
    std::vector<PageMarker> pageMarkers;
    std::string pageToLoad;
    int blinkCount = 0;

    // The top of the page picture in the view (0 or less).
    int pageTop() const;
    bool reciting() const { return follow_.enabled(); }
    platform::Timer& followTimer() { return follow_; }
    platform::Timer& blinkTimer() { return blink_; }
    const effects::HoverHighlight& highlight() const { return highlight_; }
    BookTables& tables() { return tables_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindControls();
    void blinkTick();
    void startBlink();
    void setSuraName();
    void selectVersePosition();
    void computeVersePosition();
    void computeVerseBounds();
    void turnPageForward();
    void moveToSura();
    void moveToSuraStart();
    void showVersePage();
    int markerAt(QPoint onPicture) const;
    void hoverButton(platform::Picture* button);
    void hoverBackground();
    void releasePickers();
    platform::MediaPlayer* player() const;
    bool playerPlaying() const;

    platform::ControlMap controls_;
    platform::Picture* mpic_ = nullptr;
    platform::Picture* marker_ = nullptr;
    platform::Panel* carrier_ = nullptr;
    platform::Label* suraName_ = nullptr;
    platform::Label* pageNumber_ = nullptr;
    platform::ComboBox* verses_ = nullptr;
    platform::ListBox* names_ = nullptr;
    effects::HoverHighlight highlight_;
    platform::Timer follow_;
    platform::Timer blink_;
    BookTables tables_;
};

}  // namespace bookpages
