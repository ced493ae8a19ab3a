/*
 * Builds three index windows from one class: a table row gives each its controls, client size,
 * open flag and division stride, and the three final constructors only choose the row. Creation
 * draws the plates, sizes the panels to the picture and, where the layout has a scroll bar, lets
 * it move the column. A click carries a cell's number to the open viewer, whose public state is
 * written before its display steps run. The picker holds no selection of its own, and the viewer
 * is looked up at each use.
 */
#include "bookpages/pickers.h"

#include "bookpages/layouts.h"
#include "bookpages/page_viewer.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/scroll_bar.h"
#include "platform/desktop.h"
#include "platform/glyph_text.h"
#include "platform/guard.h"
#include "shared/screens.h"
#include "shared/state.h"
#include "skin/book_art.h"
#include "skin/skin.h"

#include <QWheelEvent>

namespace bookpages {

namespace {

using shared::state;

// The bar's position is a pixel offset into the column. At the maximum of 1477, the 273-pixel view
// ends at pixel 1750.
constexpr int kSuraScrollMax = 1750 - 273;
constexpr int kSuraLargeStep = 200;
constexpr int kSuraSmallStep = 100;
// A wheel notch moves the column by one row of plates.
constexpr int kWheelRow = 56;

// Each picker keeps a reference to its row, so these must outlive every picker.
const PickerKind kSuras{"TForm43", suraPickerControls, {408, 273}, &state.picker114Open, 0};
const PickerKind kHizbs{"TForm44", hizbPickerControls, {392, 391}, &state.picker60Open, 96};
const PickerKind kJuz{"TForm45", juzPickerControls, {392, 232}, &state.picker30Open, 192};

}  // namespace

IndexPicker::IndexPicker(const PickerKind& kind)
    : platform::Screen(QString::fromLatin1(kind.className)), kind_(kind) {
    resize(kind.client);
    setFramed(true);
    setAlwaysOnTop(true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setHandlesKeys(true);
    controls_ = platform::buildControls(this, kind.controls());
    for (const auto& row : kind.controls()) {
        if (row.tag <= 0) continue;
        // Cells with a tag of 0 or less get no click action. The tag is copied into the handler,
        // which runs long after this loop has ended.
        const int n = row.tag;
        platform::controlOf(controls_.value(QString::fromUtf8(row.name)))
            ->setOnClick([this, n](platform::ControlCore&) { choose(n); });
    }
}

Tform16* IndexPicker::viewer() const { return shared::slotScreen<Tform16>(QStringLiteral("Tform16")); }

void IndexPicker::onCreate() {
    // The plates come first because the carrier and clip below take their size from the finished
    // picture.
    drawPlates();
    auto* clip = platform::control<platform::Panel>(this, "Panel1");
    auto* carrier = platform::control<platform::Panel>(this, "Panel2");
    auto* picture = platform::control<platform::Picture>(this, "Image1");
    carrier->move(0, 0);
    carrier->resize(picture->picture().isNull() ? picture->size() : picture->picture().size());
    picture->move(0, 0);
    clip->setGeometry(0, 0, carrier->width(), kind_.client.height());
    auto* bar = findChild<platform::ScrollBar*>(QStringLiteral("ScrollBar1"));
    if (!bar) return;
    skin::styleColumnBar(bar);
    bar->setGeometry(clip->width(), 0, bar->width(), kind_.client.height());
    // The window grows by the bar's width, so the bar stands beside the plates and covers none.
    resize(clip->width() + bar->width(), kind_.client.height());
    bar->setMin(0);
    bar->setMax(kSuraScrollMax);
    bar->setLargeStep(kSuraLargeStep);
    bar->setSmallStep(kSuraSmallStep);
    bar->setPageStep(0);
    bar->setPosition(0);
    // The column moves against the bar: position 200 puts the carrier at -200, and the view shows
    // pixels 200 to 472.
    bar->setOnChange([carrier, bar](platform::ControlCore&) { carrier->move(0, -bar->position()); });
}

// The plates show the divisions' numbers, and the suras' names as the
// viewer that opened the picker holds them; a disc may bring its own
// picture instead.
void IndexPicker::drawPlates() {
    auto* picture = platform::control<platform::Picture>(this, "Image1");
    if (auto own = skin::discPicture(className(), QStringLiteral("Image1"))) {
        picture->setPicture(*own);
        return;
    }
    const platform::ListBox* names = nullptr;
    // Without a viewer the sura plates keep their numbers, as does a plate whose tag lies past the
    // end of the name list.
    if (Tform16* v = viewer(); v && kind_.divisionStride == 0)
        names = v->findChild<platform::ListBox*>(QStringLiteral("ListBox1"));
    std::vector<skin::bookart::Plate> plates;
    for (const auto& row : kind_.controls()) {
        if (row.tag <= 0) continue;
        skin::bookart::Plate plate{row.rect, skin::bookart::arabicNumber(row.tag)};
        if (names && row.tag <= names->count()) {
            plate.text = platform::glyphsToQString(names->item(row.tag - 1));
            plate.glyphText = true;
        }
        plates.push_back(plate);
    }
    const QSize size = controls_.value(QStringLiteral("Image1"))->size();
    picture->setPicture(skin::bookart::indexPlates(size, plates));
}

void IndexPicker::onShow() {
    setWindowTitle(QString::fromLatin1(platform::kProductCaption));
    setWindowState(Qt::WindowNoState);
    const QSize desktop = platform::desktopSize();
    move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
}

bool IndexPicker::onCloseRequest() {
    *kind_.openFlag = false;
    return false;
}

int IndexPicker::scrollPosition() const {
    auto* bar = findChild<platform::ScrollBar*>(QStringLiteral("ScrollBar1"));
    return bar ? bar->position() : 0;
}

void IndexPicker::setScrollPosition(int position) {
    if (auto* bar = findChild<platform::ScrollBar*>(QStringLiteral("ScrollBar1"))) bar->setPosition(position);
}

// One notch of 120 moves the position by 56. Multiplying before dividing keeps partial notches: a
// delta of 60 gives 28, not 0. Pickers without a bar don't move.
void IndexPicker::wheelEvent(QWheelEvent* event) {
    event->accept();
    const int delta = event->angleDelta().y();
    platform::guard([this, delta] { setScrollPosition(scrollPosition() - delta * kWheelRow / 120); });
}

void IndexPicker::choose(int n) {
    Tform16* v = viewer();
    if (!v) {
        *kind_.openFlag = false;
        release();
        return;
    }
    if (kind_.divisionStride == 0) {
        v->currentSura = n;
        v->currentPage = v->tables().suraFirstPage(n);
        v->pageToLoad = std::to_string(v->currentPage);
        v->showPage();
        v->currentVerse = v->tables().suraFirstVerse(n);
    } else {
        // Entries are counted from 0, so hizb 3 and juz 2 both read offset 192: 2 * 96 and 1 *
        // 192.
        const Division d = v->tables().divisionAt(std::int64_t(n - 1) * kind_.divisionStride);
        v->currentSura = d.sura;
        v->currentPage = d.page;
        v->currentVerse = d.verse;
        v->pageToLoad = std::to_string(v->currentPage);
        v->showPage();
    }
    // The verse must be set by now in both branches: the marker and the list selection are
    // computed from it. The marker also has to follow showPage, which resets the scroll and brings
    // the page picture to the front.
    v->placeMarker();
    v->fillVerseList();
    v->repaintPage();
    v->restartIfPlaying();
    // Cleared only once the viewer moved: a table that failed leaves the
    // picker open, and the viewer's exit still releases it.
    *kind_.openFlag = false;
    release();
}

TForm43::TForm43() : IndexPicker(kSuras) {}
TForm44::TForm44() : IndexPicker(kHizbs) {}
TForm45::TForm45() : IndexPicker(kJuz) {}

}  // namespace bookpages
