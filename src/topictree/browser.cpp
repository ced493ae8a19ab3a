/*
 * Lets the reader walk a tree of topics in columns on a strip, column 1 at its right end and
 * deeper levels to the left. The constructor builds the strip and a fixed set of hidden rows,
 * onCreate() picks and opens the tree's files, and onShow() loads the tree and fills column 1.
 * Choosing a row stores its children in the next column with setColumnCount() and draws them with
 * showColumn(), which also empties what lies deeper. Rows are reused, so a label's tag tells which
 * record it shows. Held arrows scroll through one timer.
 */
#include "topictree/browser.h"

#include "topictree/answers.h"
#include "topictree/art.h"
#include "topictree/wrap.h"

#include "shared/screens.h"
#include "shared/state.h"
#include "content/images.h"
#include "content/lists.h"
#include "effects/service.h"
#include "platform/controls/panel.h"
#include "platform/cursor.h"
#include "platform/error.h"
#include "platform/glyph_text.h"
#include "skin/art.h"
#include "skin/skin.h"

#include <QFontMetrics>

#include <algorithm>

namespace topictree {

namespace {

using platform::ControlCore;
using platform::MouseInfo;

const QColor kRowBlue(0, 0, 255);
const QColor kRowRed(255, 0, 0);
const QColor kStripColour = QColor::fromRgb(platform::titleColor(14086904));
const QColor kSeparatorRed(255, 0, 0);

// In order: a closed topic with topics below it, the same opened, and a topic with none.
constexpr const char* kIconFiles[] = {"data1\\1\\1.bmp", "data1\\1\\2.bmp", "data1\\1\\3.bmp"};
constexpr int kTrackTop = 10;
// The offsets match the rows where art::columnTrack() paints its arrows.
constexpr int kUpArrowOffset = 1;
constexpr int kDownArrowOffset = 103;
constexpr int kRowWidth = 130;
constexpr int kOutOfSight = -1000;
// Two characters of code 12 between the titles of the path.
constexpr const char* kPathSeparator = "\x0c\x0c";

// Columns count from the right. Within a column the row labels take pixels 5 to 135, the track 150
// to 165 and the red separator 166 to 170.
int trackLeft(int k) { return kStripWidth - kColumnWidth * k + 150; }

// A picture file of the disc: a bitmap file header, then the bitmap as a
// resource would hold it.
QImage loadBitmapFile(const char* name) {
    const std::string bytes = content::readDiscFile(name);
    QImage image;
    // The file header is 14 bytes long and begins with BM. The size test also keeps the
    // subtraction below from wrapping.
    if (bytes.size() > 14 && bytes[0] == 'B' && bytes[1] == 'M')
        image = content::decodeDib(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()) + 14,
                                             bytes.size() - 14));
    // Reached by a wrong header and by a bitmap that failed to decode alike.
    if (image.isNull())
        throw platform::Error(platform::ErrorKind::General,
                              std::string(name) + " is not a bitmap picture the program can show");
    return image;
}

}  // namespace

// One value for the whole program, shared by the browsers and kept when one closes.
int& lastFilledColumn() {
    static int column = 0;
    return column;
}

TopicBrowser::TopicBrowser(const QString& className, const BrowserTraits& traits)
    : platform::Screen(className), traits_(traits), t1_(100, [this] { tick(); }) {
    resize(640, 480);
    controls_ = platform::buildControls(this, traits_.controls);
    skin::dress(this, traits_.controls);
    viewport_ = platform::control<platform::Panel>(this, QStringLiteral("Panel1"));
    strip_ = platform::control<platform::Panel>(this, QStringLiteral("Panel2"));
    caption_ = platform::control<platform::Label>(this, QStringLiteral("lcap"));
    overlay_ = platform::control<platform::Label>(this, QStringLiteral("labcamov"));
    // The rows are children of the strip, and the handlers need the tracks and arrows made here,
    // so this comes before both.
    layOutStrip();
    // Made while the screen is still hidden, the rows cost their making and
    // no more: on a shown screen each would be shown and hidden again.
    createRows();
    bindControls();
    setHandlesKeys(true);
    setExitControl(QStringLiteral("m6"));
    // The exit animation is shared, so its frames are set only while it has none.
    if (effects::service().exitAnimation.frames()[0].isNull())
        effects::service().exitAnimation.setFrames(skin::art::exitFrames());
}

TopicBrowser::~TopicBrowser() = default;

// ---- creation ----

void TopicBrowser::layOutStrip() {
    const int width = traits_.viewportWidth;
    const int height = traits_.viewportHeight;
    viewport_->setGeometry(20, 100, width, height);
    // The strip's right end meets the viewport's right edge, which puts column 1 in view.
    strip_->setGeometry(width - kStripWidth, 0, kStripWidth, height);
    strip_->setColor(kStripColour);
    // One image serves all the columns; the 20 leaves 10 pixels free above and below the track.
    const QImage track = art::columnTrack(height - 20);
    for (int k = 1; k <= kColumns; ++k) {
        Column& c = column(k);
        const int left = trackLeft(k);
        c.track = new platform::Picture(strip_);
        c.track->setObjectName(QStringLiteral("mp%1").arg(k));
        c.track->setGeometry(left, kTrackTop, 15, height - 20);
        c.track->setPicture(track);
        const QSize arrow = k == 2 ? QSize(17, 25) : QSize(15, 30);
        // At rest the arrow buttons hold no picture, and the arrows painted in the track show.
        // pressArrow() puts the held look in and releaseColumnArrow() takes it out.
        c.up = new platform::Picture(strip_);
        c.up->setObjectName(QStringLiteral("map%1").arg(k));
        c.up->setGeometry(QRect(QPoint(left, kTrackTop + kUpArrowOffset), arrow));
        c.up->setTag(k);
        c.down = new platform::Picture(strip_);
        c.down->setObjectName(QStringLiteral("mdp%1").arg(k));
        c.down->setGeometry(QRect(QPoint(left, kTrackTop + kDownArrowOffset), arrow));
        // Up arrows carry k and down arrows k + 10, the codes tick() tells apart; this needs no
        // more than ten columns.
        c.down->setTag(k + 10);
        for (platform::Picture* a : {c.up.data(), c.down.data()}) {
            a->setCursorNumber(platform::kHandCursor);
            a->bringToFront();
        }
        auto* separator = new platform::Shape(strip_);
        separator->setObjectName(QStringLiteral("sep%1").arg(k));
        separator->setGeometry(kStripWidth - kColumnWidth * k + 166, 0, 4, height);
        separator->setBrushColor(kSeparatorRed);
        separator->setPenColor(kSeparatorRed);
    }
    for (int top : {0, height - 4}) {
        auto* bar = new platform::Shape(strip_);
        bar->setObjectName(top == 0 ? QStringLiteral("bartop") : QStringLiteral("barbottom"));
        bar->setGeometry(0, top, kStripWidth, 4);
        bar->setBrushColor(kSeparatorRed);
        bar->setPenColor(kSeparatorRed);
    }
    // On the strip the overlay shares the rows' coordinates, so showOverlay() can place it
    // straight from a label's position, and it moves along with the strip.
    overlay_->changeParent(strip_);
    // The overlay only shows a title: the pointer reaches what lies under it,
    // so the rows it covers can be pointed at and chosen.
    overlay_->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay_->move(kOutOfSight, kOutOfSight);
    overlay_->bringToFront();
}

void TopicBrowser::bindControls() {
    auto core = [this](const char* name) { return platform::controlOf(controls_.value(QString::fromLatin1(name))); };
    // Rows have no handler for the pointer leaving them, so the things around them put the overlay
    // away when the pointer moves there.
    auto hide = [this](ControlCore&, const MouseInfo&) { hideOverlay(); };
    // The exit picture starts its animation under the pointer; moving back onto the background
    // stops it.
    core("m1")->setOnMouseMove([this](ControlCore&, const MouseInfo&) {
        effects::service().exitAnimation.stop();
        hideOverlay();
    });
    core("Panel2")->setOnMouseMove(hide);
    core("lcap")->setOnMouseMove(hide);
    auto* exitButton = platform::control<platform::Picture>(this, QStringLiteral("m6"));
    core("m6")->setOnClick([this](ControlCore&) { exit(); });
    core("m6")->setOnMouseMove(
        [exitButton](ControlCore&, const MouseInfo&) { effects::service().exitAnimation.start(exitButton); });
    core("m2")->setOnClick([this](ControlCore&) { stripLeft(); });
    core("m3")->setOnClick([this](ControlCore&) { stripRight(); });
    for (int k = 1; k <= kColumns; ++k) {
        Column& c = column(k);
        platform::controlOf(c.track)->setOnMouseMove(hide);
        for (platform::Picture* a : {c.up.data(), c.down.data()}) {
            auto* arrow = platform::controlOf(a);
            arrow->setOnMouseMove(hide);
            // The handlers outlive this loop, so k and the arrow are captured by value. A short
            // press scrolls one row through the click below, and a held one goes on through the
            // timer.
            arrow->setOnMouseDown([this, a](ControlCore&, const MouseInfo& m) { pressArrow(a, m.button); });
            arrow->setOnMouseUp([this, a](ControlCore&, const MouseInfo& m) { releaseColumnArrow(a, m.button); });
        }
        platform::controlOf(c.up)->setOnClick([this, k](ControlCore&) { columnUp(k); });
        platform::controlOf(c.down)->setOnClick([this, k](ControlCore&) { columnDown(k); });
    }
}

void TopicBrowser::onCreate() {
    // The open and selected marks point at row labels, which stay the same while the records in
    // them change.
    for (Column& c : columns_) {
        c.open.clear();
        c.selected.clear();
    }
    stripPosition_ = kFirstStripPosition;
    // Without a match files_ is not set here; the test below then ends the setup.
    for (const TreeFiles& f : traits_.trees)
        if (f.selector == shared::state.treeSelector) files_ = &f;
    // Image1 and Image2 hold the held looks that pressArrow() copies into the arrows.
    platform::control<platform::Picture>(this, QStringLiteral("Image1"))
        ->setPicture(art::pressedArrow({15, 27}, art::Direction::Up));
    platform::control<platform::Picture>(this, QStringLiteral("Image2"))
        ->setPicture(art::pressedArrow({15, 27}, art::Direction::Down));
    if (!files_) return;
    platform::control<platform::Label>(this, QStringLiteral("Label4"))
        ->setGlyphCaption(titleLine(files_->titleLine));
    treeIndex_ = content::loadIndexText(files_->index);
    titleRecords_.open(files_->titles);
    if (!titleRecords_.isOpen()) throw platform::Error::fileOpen(files_->titles);
    openFiles(*files_);
    // Set last: if an earlier step throws, onShow() stops at an empty column instead of reading
    // files that are not open.
    treeFilesOpen_ = true;
}

// ---- showing ----

void TopicBrowser::onShow() {
    shared::placeScreen(this);
    // Empty until the tree is read: a tree that cannot be shown leaves the
    // screen with nothing in it, not with the arrows of a column it lacks.
    setColumnCount(1, {});
    showColumn(1);
    if (!treeFilesOpen_) return;
    // Only a tree's entries show the icons.
    loadIcons();
    // The tree reads titles by offset and length from titleRecords_, which onCreate() opened.
    tree_ = TopicTree::load(std::move(treeIndex_), files_->index, *traits_.format,
                            [this](std::int64_t offset, std::int64_t length) {
                                return content::readRecordAt(titleRecords_, offset, length);
                            });
    // The records must be in place before showColumn() draws from them.
    setColumnCount(1, tree_.topLevel());
    showColumn(1);
}

void TopicBrowser::loadIcons() {
    for (std::size_t i = 0; i < icons_.size(); ++i) icons_[i] = loadBitmapFile(kIconFiles[i]);
}

// Rows count from 1, so the first lies at rowFirstTop. With a label height of 24, a gap of 2 and a
// first top of 10, row 3 lies at 2 * 26 + 10 = 62.
int TopicBrowser::rowTop(int r) const { return (r - 1) * (labelHeight_ + traits_.rowGap) + traits_.rowFirstTop; }

int TopicBrowser::iconLeft(int k, int labelLeft) const {
    // Up to column 8 the row width cancels out and the icon lies iconGap from the label's left;
    // beyond that it lies at the label's right end.
    return labelLeft + kRowWidth + (k <= 8 ? traits_.iconGap - kRowWidth : 0);
}

void TopicBrowser::createRows() {
    const QFont font = platform::controlFont(QStringLiteral("Varo01 Zedad"), 20);
    // One line of the font; five rows and their gaps must fit the strip.
    const int room = (traits_.viewportHeight - traits_.rowFirstTop - 4) / kRowsShown - traits_.rowGap;
    // The 4 is the bottom bar. A viewport 160 high with a first top of 6 and a gap of 2 leaves 150
    // / 5 - 2 = 28 for a label. Set before the loop because rowTop() reads it.
    labelHeight_ = std::min(QFontMetrics(font).height(), room);
    for (int k = 1; k <= kColumns; ++k) {
        Column& c = column(k);
        for (int r = 1; r <= kRowsShown; ++r) {
            auto* label = new platform::Label(strip_);
            label->setObjectName(QStringLiteral("row%1_%2").arg(k).arg(r));
            label->setFont(font);
            label->setFontColor(kRowBlue);
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
            label->setTransparent(true);
            // Holds the row number only until showColumn() puts the record number in its place.
            label->setTag(r);
            label->setCursorNumber(platform::kHandCursor);
            const int left = trackLeft(k) - kRowWidth - 15;
            label->setGeometry(left, rowTop(r), kRowWidth, labelHeight_);
            auto* core = platform::controlOf(label);
            // The label is captured, not a record: selectTopic() reads the tag at the click, so
            // this binding holds however often the row is refilled.
            core->setOnClick([this, k, label](ControlCore&) { selectTopic(k, label); });
            core->setOnMouseMove([this, label](ControlCore&, const MouseInfo&) { showOverlay(label); });
            label->setVisible(false);
            auto* icon = new platform::Picture(strip_);
            icon->setObjectName(QStringLiteral("icon%1_%2").arg(k).arg(r));
            icon->setAutoSize(true);
            icon->setTransparent(true);
            icon->move(iconLeft(k, left), rowTop(r));
            platform::controlOf(icon)->setOnMouseMove([this](ControlCore&, const MouseInfo&) { hideOverlay(); });
            icon->setVisible(false);
            c.rows[std::size_t(r - 1)] = label;
            c.icons[std::size_t(r - 1)] = icon;
        }
    }
    // The same font as the rows, so the overlay's text matches theirs in size.
    overlay_->setFont(font);
    // Raised again, since the rows were made after it and would lie above it.
    overlay_->bringToFront();
}

void TopicBrowser::setColumnCount(int k, std::vector<int> records) {
    Column& c = column(k);
    // Only stores the list; the rows change when showColumn() runs.
    c.records = std::move(records);
    c.top = 0;
    // One less than the last allowed top, which columnDown() makes up for. The cast comes first
    // because an unsigned size below 6 would wrap; here it just goes negative.
    c.maxTop = int(c.records.size()) - 6;
    // Five rows fit, so the track appears from the sixth record on.
    showTrack(k, c.records.size() >= 6);
}

void TopicBrowser::showTrack(int k, bool on) {
    Column& c = column(k);
    // The casts give the list a single element type, as the track and arrows are QPointers.
    for (QWidget* w : {static_cast<QWidget*>(c.track.data()), static_cast<QWidget*>(c.up.data()),
                       static_cast<QWidget*>(c.down.data())})
        w->setVisible(on);
}

void TopicBrowser::showColumn(int k) {
    // A hook for the derived screens, called before the column changes.
    columnShown();
    pathCaption(k);
    Column& c = column(k);
    // Scrolling puts records in other rows, so the map is built anew each time.
    c.rowOfRecord.clear();
    int j = 1;
    // i runs over the records from the top and j over the rows; past the end of the list nothing
    // is filled.
    for (int i = c.top; i <= c.top + kRowsShown - 1; ++i) {
        if (i >= int(c.records.size())) continue;
        platform::Label* label = c.rows[std::size_t(j - 1)];
        platform::Picture* icon = c.icons[std::size_t(j - 1)];
        const int n = c.records[std::size_t(i)];
        // Records count from 1 and titles from 0.
        label->setGlyphCaption(tree_.title(n - 1));
        label->setTag(n);
        icon->setTag(n);
        // Lets selectTopic() find the icon beside a record.
        c.rowOfRecord[n] = j;
        // n counts from 1: the level at index n is that of the next record.
        icon->setPicture(icons_[tree_.level(n) == k + 1 ? 0 : 2]);
        label->setVisible(true);
        icon->setVisible(true);
        lastFilledColumn() = k;
        ++j;
    }
    // The selected label may now show another record, so the choice is dropped and its colour goes
    // back to blue.
    if (c.selected) {
        c.selected->setFontColor(kRowBlue);
        c.selected.clear();
    }
    // j stands one past the last filled row; the rows from there on still hold earlier titles and
    // are hidden.
    for (; j <= kRowsShown; ++j) {
        c.rows[std::size_t(j - 1)]->setVisible(false);
        c.icons[std::size_t(j - 1)]->setVisible(false);
    }
    // What stood deeper belonged to an earlier choice. Those columns keep their selected mark
    // until they are drawn again, and pathCaption() reads only columns before the one being drawn.
    for (int deeper = k + 1; deeper <= kColumns; ++deeper) {
        for (int r = 1; r <= kRowsShown; ++r) {
            row(deeper, r)->setVisible(false);
            icon(deeper, r)->setVisible(false);
        }
        showTrack(deeper, false);
    }
    for (int open = k; open <= kColumns; ++open) column(open).open.clear();
    overlay_->bringToFront();
}

void TopicBrowser::pathCaption(int k) {
    // Nothing is chosen before column 1, so there is no path; the trait decides whether the old
    // caption goes or stays.
    if (k == 1) {
        if (traits_.clearCaptionForColumn1) caption_->setGlyphCaption({});
        return;
    }
    auto titleOf = [this](int column) {
        const platform::Label* s = this->column(column).selected;
        return s ? s->glyphCaption() : std::string();
    };
    // The deepest title comes first: for column 4 the path is the titles chosen in columns 3, 2
    // and 1, with separators between them.
    std::string path = titleOf(k - 1);
    for (int shallower = k - 2; shallower >= 1; --shallower) path += kPathSeparator + titleOf(shallower);
    // Widths are measured by the caption itself, so the lines break for the font it draws in.
    caption_->setGlyphCaption(wrapPathCaption(path, caption_->width(), [this](std::string_view glyphs) {
        return caption_->glyphTextWidth(glyphs);
    }));
}

// ---- choosing ----

void TopicBrowser::selectTopic(int k, platform::Label* s) {
    // The last column has none after it to fill.
    if (k >= kColumns) return;
    Column& c = column(k);
    const int n = s->tag();
    if (c.open == s) return;
    if (c.open) {
        // Looked up by record, since the icon is stored by row.
        if (auto it = c.rowOfRecord.find(c.open->tag()); it != c.rowOfRecord.end())
            icon(k, it->second)->setPicture(icons_[0]);
        c.open.clear();
    }
    // The level at index n is that of the next record; k + 1 there means this topic has topics
    // below it.
    if (tree_.level(n) == k + 1) {
        if (auto it = c.rowOfRecord.find(n); it != c.rowOfRecord.end()) icon(k, it->second)->setPicture(icons_[1]);
        c.open = s;
    }
    // A topic with none below it is never marked open, so a second click on it is caught here.
    if (c.selected == s) return;
    if (c.selected) {
        c.selected->setFontColor(kRowBlue);
        c.selected.clear();
    }
    s->setFontColor(kRowRed);
    // The pointer is on the row, so the overlay may be showing its title; showOverlay() would not
    // recolour it for the same record.
    overlay_->setFontColor(kRowRed);
    // Must precede showColumn(k + 1), which builds the path from the selected rows.
    c.selected = s;
    setColumnCount(k + 1, tree_.children(n, k));
    showColumn(k + 1);
    // Told last, once the new column and the path are in place.
    topicChosen(n);
}

// ---- scrolling ----

void TopicBrowser::columnUp(int k) {
    Column& c = column(k);
    // The first record is the highest the column goes.
    if (c.top - 1 < 0) return;
    --c.top;
    showColumn(k);
}

void TopicBrowser::columnDown(int k) {
    Column& c = column(k);
    // With 7 records maxTop is 1, so top may reach 2 and the rows show the last five. With five or
    // fewer, maxTop + 1 is at most 0 and nothing moves.
    if (c.top + 1 > c.maxTop + 1) return;
    ++c.top;
    showColumn(k);
}

void TopicBrowser::stripLeft() {
    // Goes on only while the column numbered by the position has been filled: with 3 filled,
    // position 3 still moves on to 4, and 4 stays.
    if (stripPosition_ == kColumns || lastFilledColumn() < stripPosition_) return;
    ++stripPosition_;
    // Moving the strip right brings a deeper column in from the left.
    strip_->move(strip_->x() + kColumnWidth, strip_->y());
}

void TopicBrowser::stripRight() {
    // At the first position the strip's right end is back at the viewport's edge.
    if (stripPosition_ == kFirstStripPosition) return;
    --stripPosition_;
    strip_->move(strip_->x() - kColumnWidth, strip_->y());
}

void TopicBrowser::pressArrow(platform::Picture* arrow, Qt::MouseButton button) {
    if (button != Qt::LeftButton) return;
    const int code = arrow->tag();
    // Codes above 10 are down arrows and take the look in Image2.
    platform::Picture* look = platform::control<platform::Picture>(
        this, code > 10 ? QStringLiteral("Image2") : QStringLiteral("Image1"));
    arrow->setPicture(look->picture());
    holdArrow(code);
}

void TopicBrowser::releaseColumnArrow(platform::Picture* arrow, Qt::MouseButton button) {
    if (button != Qt::LeftButton) return;
    // Empty again, the button lets the track's own arrow show.
    arrow->clear();
    releaseArrow();
}

void TopicBrowser::holdArrow(int code) {
    // Set before the timer starts, as tick() reads it.
    heldArrowCode_ = code;
    t1_.start();
}

void TopicBrowser::releaseArrow() { t1_.stop(); }

void TopicBrowser::tick() {
    const int code = heldArrowCode_;
    if (code >= 1 && code <= 10) {
        columnUp(code);
    } else if (code >= 11 && code <= 20) {
        columnDown(code - 10);
    } else {
        // Codes outside 1 to 20 are left to the derived screen, which can hold arrows of its own
        // through holdArrow().
        repeatStep(code);
    }
}

// ---- the title overlay ----

void TopicBrowser::showOverlay(platform::Label* l) {
    const int width = l->glyphTextWidth(l->glyphCaption());
    // A title that fits its label needs no overlay, and one left from another row goes away.
    if (width <= l->width()) {
        hideOverlay();
        return;
    }
    // The pointer sends many moves over one row; the overlay is set up only on the first.
    if (hoverRecord_ == l->tag()) return;
    hideOverlay();
    hoverRecord_ = l->tag();
    overlay_->setFont(l->font());
    overlay_->setFontColor(l->fontColor());
    overlay_->setGlyphCaption(l->glyphCaption());
    // The right ends meet and the title grows to the left: a label at 200, 130 wide, with a title
    // of 180 gives 200 + 130 - 180 = 150.
    overlay_->setGeometry(l->x() + l->width() - width, l->y(), width, l->height());
    platform::controlOf(overlay_)->bringToFront();
    // The row goes above the overlay in turn; both draw the same title in the same place.
    platform::controlOf(l)->bringToFront();
}

void TopicBrowser::hideOverlay() {
    // 0 means no overlay is out; records count from 1, so no row has that tag.
    if (hoverRecord_ == 0) return;
    overlay_->setGlyphCaption({});
    overlay_->move(kOutOfSight, kOutOfSight);
    hoverRecord_ = 0;
}

// ---- leaving ----

bool TopicBrowser::onCloseRequest() {
    // Closing the window takes the same way out as the exit button, so the files are closed here
    // too.
    exit();
    return true;
}

void TopicBrowser::exit() {
    // Stopped first, so a held arrow does not scroll on once the files are closed.
    t1_.stop();
    titleRecords_.close();
    closeFiles();
    leave();
}

}  // namespace topictree
