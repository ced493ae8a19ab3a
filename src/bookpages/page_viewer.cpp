#include "bookpages/page_viewer.h"

#include "bookpages/layouts.h"
#include "bookpages/pickers.h"
#include "content/lists.h"
#include "content/pictures.h"
#include "effects/service.h"
#include "platform/controls/buttons.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/cursor.h"
#include "platform/error.h"
#include "platform/guard.h"
#include "platform/media_player.h"
#include "shared/screens.h"
#include "shared/state.h"
#include "skin/book_art.h"
#include "skin/skin.h"

#include <QEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace bookpages {

namespace {

using shared::state;

effects::ServiceEffects& service() { return effects::service(); }

// The navigation buttons with their hover looks, and what each does.
constexpr const char* kNavigation[] = {"Image2", "Image3", "Image4", "Image5", "Image8", "Image9", "Image10"};

// A line of the page, and a wheel notch: two of them.
constexpr int kLineStep = 44;
constexpr int kWheelStep = 2 * kLineStep;

}  // namespace

Tform16::Tform16() : platform::Screen(QStringLiteral("Tform16")), follow_(kFollowMs), blink_(kBlinkMs) {
    resize(640, 495);
    controls_ = platform::buildControls(this, viewerControls());
    skin::dress(this, viewerControls());
    mpic_ = platform::control<platform::Picture>(this, "mpic");
    marker_ = platform::control<platform::Picture>(this, "shp1");
    carrier_ = platform::control<platform::Panel>(this, "Panel2");
    suraName_ = platform::control<platform::Label>(this, "Label3");
    pageNumber_ = platform::control<platform::Label>(this, "Label5");
    verses_ = platform::control<platform::ComboBox>(this, "Com2");
    names_ = platform::control<platform::ListBox>(this, "ListBox1");
    marker_->setPicture(skin::bookart::versePointer());
    highlight_.setHighlightPicture(platform::control<platform::Picture>(this, "Image1"));
    follow_.setOnTick([this] { followRecitation(); });
    blink_.setOnTick([this] { blinkTick(); });
    setHandlesKeys(true);
    setExitControl(QStringLiteral("m2"));
    bindControls();
}

Tform16::~Tform16() {
    follow_.stop();
    blink_.stop();
}

void Tform16::bindControls() {
    using platform::ControlCore;
    using platform::MouseInfo;
    auto core = [this](const char* name) { return platform::controlOf(controls_.value(QString::fromUtf8(name))); };

    for (const char* name : kNavigation) {
        auto* button = platform::control<platform::Picture>(this, name);
        core(name)->setOnMouseMove([this, button](ControlCore&, const MouseInfo&) { hoverButton(button); });
    }
    core("Image2")->setOnClick([this](ControlCore&) { previousSura(); });
    core("Image3")->setOnClick([this](ControlCore&) { nextSura(); });
    core("Image4")->setOnClick([this](ControlCore&) { previousPage(); });
    core("Image5")->setOnClick([this](ControlCore&) { nextPage(); });
    for (const char* name : {"Image8", "Image9", "Image10"})
        core(name)->setOnClick([this](ControlCore& sender) { openPicker(sender.tag()); });
    core("Image6")->setOnClick([this](ControlCore&) { startRecitation(); });
    core("Image7")->setOnClick([this](ControlCore&) { stopRecitation(); });
    auto restAnimation = [](ControlCore&, const MouseInfo&) {
        if (service().exitAnimation.running()) service().exitAnimation.stop();
    };
    core("Image6")->setOnMouseMove(restAnimation);
    core("Image7")->setOnMouseMove(restAnimation);
    for (const char* name : {"m1", "capsura", "cappage", "capverse", "Label3", "Label5"})
        core(name)->setOnMouseMove([this](ControlCore&, const MouseInfo&) { hoverBackground(); });
    core("m2")->setOnMouseMove([this](ControlCore&, const MouseInfo&) {
        service().exitAnimation.start(platform::control<platform::Picture>(this, "m2"));
    });
    core("m2")->setOnClick([this](ControlCore&) { exitViewer(); });
    verses_->setOnChange([this](ControlCore&) {
        if (verses_->itemIndex() >= 0) chooseVerse(verses_->itemIndex());
    });
    core("mpic")->setOnMouseDown([this](ControlCore&, const MouseInfo& m) {
        if (m.button == Qt::LeftButton) pressPicture(m.pos);
    });
    core("mpic")->setOnMouseMove([this](ControlCore& sender, const MouseInfo& m) {
        sender.setCursorNumber(markerAt(m.pos) >= 0 ? platform::kHandCursor : platform::kDefaultCursor);
    });
    // The wheel moves the page wherever the mouse is over it.
    for (const char* name : {"Panel1", "Panel2", "mpic", "shp1"}) controls_.value(name)->installEventFilter(this);
}

bool Tform16::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return platform::Screen::eventFilter(watched, event);
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    platform::guard([this, delta] { scrollPage(delta * kWheelStep / 120); });
    return true;
}

// ---- life cycle ----

void Tform16::onCreate() {
    for (const char* table : {kSuraTimings, kVerseStarts, kGalleryIndex, kGalleryPictures}) tables_.load(table);
    if (state.itemSelector == 0) state.itemSelector = 1;
    currentSura = state.itemSelector;
    currentPage = tables_.suraFirstPage(currentSura);
}

void Tform16::onShow() {
    names_->setItems(content::loadList(kSuraNames));
    pageToLoad = std::to_string(currentPage);
    showPage();
    currentVerse = tables_.suraFirstVerse(currentSura);
    placeMarker();
    fillVerseList();
    shared::placeScreen(this);
}

void Tform16::onDeactivate() {
    // A picker or another window in front ends the recitation.
    if (auto* p = player(); p && p->isOpen()) {
        follow_.stop();
        p->close();
    }
}

// The keyboard reads as the page does, right to left: the left arrow turns
// to the next page, the right arrow back; up and down move the page by a
// line, page up and down by most of the view.
void Tform16::onKeyDown(int key, Qt::KeyboardModifiers) {
    switch (key) {
    case Qt::Key_Left: nextPage(); break;
    case Qt::Key_Right: previousPage(); break;
    case Qt::Key_Up: scrollPage(kLineStep); break;
    case Qt::Key_Down: scrollPage(-kLineStep); break;
    case Qt::Key_PageUp: scrollPage(kViewHeight - kLineStep); break;
    case Qt::Key_PageDown: scrollPage(kLineStep - kViewHeight); break;
    default: break;
    }
}

bool Tform16::onCloseRequest() {
    exitViewer();
    return true;
}

void Tform16::exitViewer() {
    releasePickers();
    follow_.stop();
    blink_.stop();
    shared::exitScreen(this);
}

void Tform16::releasePickers() {
    struct Open {
        bool& flag;
        const char* className;
    };
    for (Open open : {Open{state.picker114Open, "TForm43"}, Open{state.picker60Open, "TForm44"},
                      Open{state.picker30Open, "TForm45"}}) {
        if (!open.flag) continue;
        open.flag = false;
        if (auto* picker = shared::screenSlot(QString::fromLatin1(open.className)).data()) picker->release();
    }
}

platform::MediaPlayer* Tform16::player() const { return state.sharedPlayer; }

bool Tform16::playerPlaying() const {
    return player() && player()->isOpen() && player()->mode() == platform::MediaMode::Playing;
}

// ---- the page ----

int Tform16::pageTop() const { return carrier_->y(); }

void Tform16::showPage() {
    const int page = std::stoi(pageToLoad);
    QImage picture;
    try {
        // Mapped for this one picture only: a disc taken away while the
        // viewer is open must give an error, never a fault in a mapping.
        picture = content::resourcePicture(kPageLibrary, kPagePrefix, page, content::DecodeMode::ByFileType);
    } catch (const platform::Error& e) {
        // The library's own words say what was wrong, not where.
        throw platform::Error::inFile(std::string(kPageLibrary) + ", " + content::resourceName(kPagePrefix, page), 0, e);
    }
    mpic_->setPicture(picture);
    mpic_->move(0, 0);
    carrier_->move(0, 0);
    carrier_->resize(mpic_->size());
    platform::controlOf(mpic_)->bringToFront();
    setSuraName();
    pageNumber_->setCaption(QString::number(currentPage));

    pageMarkers.clear();
    const int first = tables_.pageFirstVerse0(currentPage);
    const int last = tables_.pageLastVerse0(currentPage);
    for (int v = first; v <= last && int(pageMarkers.size()) < kMaxPageMarkers; ++v) {
        const Point16 at = tables_.marker(v + 1);
        pageMarkers.push_back({at.x, at.y, v});
    }
}

void Tform16::setSuraName() {
    // Names that could not be read at show are read again here, so the
    // error names their file rather than an empty list.
    if (names_->count() == 0) names_->setItems(content::loadList(kSuraNames));
    if (currentSura < 1 || currentSura > names_->count())
        throw platform::Error(platform::ErrorKind::General, "Sura " + std::to_string(currentSura) +
                                                                " has no name in " + kSuraNames);
    suraName_->setGlyphCaption(names_->item(currentSura - 1));
}

void Tform16::placeMarker() {
    const Point16 at = tables_.marker(currentVerse);
    // Below the view: the page moves up until the marker stands 33 pixels
    // above the bottom. Above it (the wheel took the page further): until it
    // shows at the top.
    if (at.y + 32 - pageTop() > kViewHeight) carrier_->move(0, kViewHeight - (at.y + 33));
    if (at.y - 17 + 5 + pageTop() < 0) carrier_->move(0, std::min(0, 17 - at.y));
    marker_->move(at.x + 3, at.y - 17 + 5);
    platform::controlOf(marker_)->bringToFront();
    startBlink();
}

void Tform16::startBlink() {
    blinkCount = 0;
    marker_->setVisible(true);
    blink_.stop();
    blink_.start();
}

void Tform16::blinkTick() {
    marker_->setVisible(!marker_->isVisible());
    if (++blinkCount < kBlinkToggles) return;
    marker_->setVisible(true);
    blink_.stop();
    blinkCount = 0;
}

void Tform16::repaintPage() { mpic_->repaint(); }

void Tform16::scrollPage(int pixels) {
    const int lowest = std::min(0, kViewHeight - carrier_->height());
    carrier_->move(0, std::clamp(pageTop() + pixels, lowest, 0));
}

int Tform16::markerAt(QPoint p) const {
    for (std::size_t i = 0; i < pageMarkers.size(); ++i) {
        const PageMarker& m = pageMarkers[i];
        if (m.x < p.x() && p.x() < m.x + kMarkerHit && m.y < p.y() && p.y() < m.y + kMarkerHit) return int(i);
    }
    return -1;
}

// ---- the verse list ----

void Tform16::fillVerseList() {
    const int count = tables_.suraVerseCount(currentSura);
    // The items are "1" to the count: a list of that count already holds
    // them, and refilling a combo box is the dearest part of a page turn.
    if (verses_->count() != count) {
        QStringList items;
        for (int i = 1; i <= count; ++i) items << QString::number(i);
        verses_->setItems(items);
    }
    computeVersePosition();
    selectVersePosition();
}

void Tform16::computeVersePosition() {
    const int base = tables_.timingBase(currentSura);
    const int last = tables_.timingLast(currentSura);
    suraEntryCount = last - base + 1;
    for (int k = base + 1; k <= last + 1; ++k) {
        if (k == currentVerse) {
            versePosition = k - base;
            break;
        }
    }
}

void Tform16::selectVersePosition() {
    if (versePosition >= 1 && versePosition <= verses_->count()) verses_->setItemIndex(versePosition - 1);
}

void Tform16::chooseVerse(int item) {
    currentVerse = tables_.suraFirstVerse(currentSura) + item;
    showVersePage();
    restartIfPlaying();
}

void Tform16::showVersePage() {
    currentPage = tables_.versePage(currentVerse);
    pageToLoad = std::to_string(currentPage);
    showPage();
    placeMarker();
    repaintPage();
}

void Tform16::pressPicture(QPoint onPicture) {
    const int hit = markerAt(onPicture);
    if (hit < 0) return;
    follow_.stop();
    currentVerse = pageMarkers[std::size_t(hit)].verse0 + 1;
    showVersePage();
    // The name label keeps the sura of the page it was loaded with.
    const int sura = tables_.verseSura(currentVerse);
    if (sura != currentSura) {
        currentSura = sura;
        fillVerseList();
    }
    startBlink();
    restartIfPlaying();
}

// ---- paging ----

void Tform16::previousPage() {
    if (currentPage <= 1) return;
    --currentPage;
    if (currentPage == 2) currentPage = 1;
    moveToSura();
}

void Tform16::nextPage() {
    if (currentPage >= kPageCount) return;
    ++currentPage;
    if (currentPage == 2) currentPage = 3;
    moveToSura();
}

// What both page steps do once the page is chosen: the name label shows the
// last sura that begins on or before it, the verse list the sura the page
// table selects.
void Tform16::moveToSura() {
    for (int n = 1; n <= kSuraCount; ++n)
        if (tables_.suraFirstPage(n) <= currentPage) currentSura = tables_.suraNumberAt(n);
    pageToLoad = std::to_string(currentPage);
    showPage();
    currentVerse = tables_.pageFirstVerse0(currentPage) + 1;
    placeMarker();
    carrier_->move(0, 0);
    repaintPage();
    currentSura = tables_.pageSura(currentPage);
    fillVerseList();
    restartIfPlaying();
}

void Tform16::previousSura() {
    if (currentSura <= 1) return;
    --currentSura;
    moveToSuraStart();
}

void Tform16::nextSura() {
    if (currentSura >= kSuraCount) return;
    ++currentSura;
    moveToSuraStart();
}

void Tform16::moveToSuraStart() {
    currentPage = tables_.suraFirstPage(currentSura);
    pageToLoad = std::to_string(currentPage);
    showPage();
    currentVerse = tables_.suraFirstVerse(currentSura);
    placeMarker();
    fillVerseList();
    repaintPage();
    restartIfPlaying();
    verses_->setItemIndex(0);
}

// ---- pickers ----

void Tform16::openPicker(int tag) {
    // The pickers stay above the viewer without holding it: a second click
    // on a button makes a new window, and the one it replaces goes, so no
    // picker outlives the viewer's exit.
    for (auto [button, className] : {std::pair{5, "TForm43"}, std::pair{1, "TForm44"}, std::pair{2, "TForm45"}})
        if (button == tag)
            if (auto* old = shared::screenSlot(QString::fromLatin1(className)).data(); old && !old->isReleased())
                old->release();
    platform::Screen* picker = nullptr;
    if (tag == 5) {
        state.picker114Open = true;
        picker = shared::createScreen<TForm43>();
    } else if (tag == 1) {
        state.picker60Open = true;
        picker = shared::createScreen<TForm44>();
    } else if (tag == 2) {
        state.picker30Open = true;
        picker = shared::createScreen<TForm45>();
    }
    if (picker) shared::showOpened(picker);
}

// ---- the recitation ----

void Tform16::restartIfPlaying() {
    if (playerPlaying()) startRecitation();
}

void Tform16::startRecitation() {
    // Stopped until the new sura plays: a file that cannot be played is
    // reported once, not at every tick.
    follow_.stop();
    platform::MediaPlayer* p = player();
    if (!p) return;
    p->setFileName(recitationFileName(currentSura));
    computeVersePosition();
    selectVersePosition();
    p->open();
    suraNominalLength = tables_.nominalLength(currentSura);
    computeVerseBounds();
    p->seek(verseStart);
    p->play();
    follow_.start();
}

void Tform16::computeVerseBounds() {
    const std::int64_t start = tables_.verseStart(currentVerse);
    const std::int64_t end =
        versePosition < suraEntryCount ? tables_.verseStart(currentVerse + 1) : std::int64_t(suraNominalLength);
    const std::int64_t length = player()->length();
    if (length <= 0 || suraNominalLength <= 0) {
        // Nothing to scale the verses' times by: the marker stays where it
        // is and the recitation does not start.
        follow_.stop();
        player()->close();
        throw platform::Error(platform::ErrorKind::Media,
                              "The recitation " + recitationFileName(currentSura) + " of sura " +
                                  std::to_string(currentSura) + " has no length (" +
                                  (length <= 0 ? std::string("the file plays for 0 ms")
                                               : std::string(kSuraLengths) + " record " +
                                                     std::to_string(currentSura) + " is 0") + ")");
    }
    const double scale = double(length) / double(suraNominalLength);
    verseStart = std::llround(scale * double(start));
    verseEnd = std::llround(scale * double(end));
}

void Tform16::stopRecitation() {
    follow_.stop();
    if (auto* p = player(); p && p->isOpen()) p->close();
}

void Tform16::followRecitation() {
    platform::MediaPlayer* p = player();
    if (!p || !p->isOpen()) {
        follow_.stop();
        return;
    }
    const std::int64_t position = p->position();
    if (position >= p->length()) {
        if (currentSura + 1 > kSuraCount) {
            currentSura = kSuraCount;
            p->stop();
            follow_.stop();
            return;
        }
        ++currentSura;
        // The next sura's first verse: the one after the current verse when
        // the marker kept up to the end.
        currentVerse = tables_.suraFirstVerse(currentSura);
        // Shown before its file is opened: a file that cannot be played
        // leaves the viewer on the verse it names, not half way there.
        placeMarker();
        setSuraName();
        fillVerseList();
        turnPageForward();
        startRecitation();
        return;
    }
    // Each verse the recitation has passed, in order: a tick may span more
    // than one short verse.
    while (position > verseEnd && versePosition < suraEntryCount) {
        ++currentVerse;
        ++versePosition;
        selectVersePosition();
        computeVerseBounds();
        placeMarker();
        turnPageForward();
    }
    turnPageForward();
}

void Tform16::turnPageForward() {
    const int page = tables_.versePage(currentVerse);
    if (page <= currentPage) return;
    currentPage = page;
    pageToLoad = std::to_string(currentPage);
    showPage();
    placeMarker();
}

// ---- hover ----

void Tform16::hoverButton(platform::Picture* button) {
    if (service().exitAnimation.running()) service().exitAnimation.stop();
    highlight_.highlight(button);
}

void Tform16::hoverBackground() {
    if (service().exitAnimation.running()) service().exitAnimation.stop();
    highlight_.clear();
}

}  // namespace bookpages
