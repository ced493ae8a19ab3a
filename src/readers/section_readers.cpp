// Tform30 and Tform32, the section readers: one record of their own files,
// cut into sections by its row of the section table, a section at a time in
// the text window (form30 first shows them all joined).
#include "readers/section_readers.h"

#include "content/lists.h"
#include "effects/service.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/controls/picture.h"
#include "shared/screens.h"
#include "shared/state.h"
#include "textview/line_store.h"

namespace readers {

namespace {

using shared::state;

// Each section takes two fields, a start and a length, at a width of 8 each: 7 * 2 * 8 = 112, and
// for the four-section table 4 * 2 * 8 = 64.
constexpr int kSevenWidth = 112;
constexpr int kFourWidth = 64;

}  // namespace

std::string sectionText(std::string_view text, int start, int length) {
    // The sign is tested before the casts, since a negative int would turn into a huge size_t, and
    // substr throws when the start lies past the end. From "abcdefgh", start 6 and length 5 give
    // "gh"; start 8 gives nothing.
    if (start < 0 || length <= 0 || std::size_t(start) >= text.size()) return {};
    return std::string(text.substr(std::size_t(start), std::size_t(length)));
}

std::string allSectionsText(const std::vector<std::string>& sections) {
    // The first section is taken as it is, even when empty; only later ones are tested. "A", "",
    // "C" become A, an empty line and C.
    std::string text = sections.empty() ? std::string() : sections.front();
    for (std::size_t k = 1; k < sections.size(); ++k)
        if (!sections[k].empty()) text += "\r\n\r\n" + sections[k];
    return text;
}

// ---- what both readers share ----

SectionReader::SectionReader(const QString& className, const ReaderTraits& traits, const Files& files,
                             const QString& highlightPicture)
    : TextReader(className, traits), files_(files) {
    highlight_.setHighlightPicture(platform::control<platform::Picture>(this, highlightPicture));
    // The background clears the lit button as well as the exit's animation.
    platform::controlOf(platform::control<platform::Picture>(this, QStringLiteral("m1")))
        ->setOnMouseMove([this](platform::ControlCore&, const platform::MouseInfo&) {
            highlight_.clear();
            effects::service().exitAnimation.stop();
        });
}

// Each handler keeps its own copy of onClick, so the caller may pass a temporary. The number
// handed over is the control's tag, not its position in the list.
void SectionReader::bindButtons(const std::vector<QString>& buttons, const std::function<void(int)>& onClick) {
    for (const QString& name : buttons) {
        auto* button = platform::control<platform::Picture>(this, name);
        auto* core = platform::controlOf(button);
        core->setOnClick([onClick](platform::ControlCore& c) { onClick(c.tag()); });
        core->setOnMouseMove([this, button](platform::ControlCore&, const platform::MouseInfo&) {
            highlight_.highlight(button);
        });
    }
}

// The index must be loaded and the record file open before the text can be read. The record file
// then stays open until closeFiles, which TextReader::exit calls.
void SectionReader::readRecord(int n) {
    index_ = content::loadIndexFile(files_.index);
    table_ = content::loadIndexFile(files_.sections);
    records_.openRequired(files_.records);
    record_ = n;
    recordText_ = content::readRecord(index_, records_, n);
    platform::control<platform::Memo>(this, QStringLiteral("me2"))->setText(recordText_);
    sections_.clear();
    for (int k = 1; k <= files_.sectionCount; ++k) {
        // Section k uses fields 2k - 1 and 2k, so section 3 reads fields 5 and 6. Empty sections
        // are stored too, which keeps section k at index k - 1.
        const int start = table_.field(files_.sectionWidth, n, 2 * k - 1);
        const int length = table_.field(files_.sectionWidth, n, 2 * k);
        sections_.push_back(sectionText(recordText_, start, length));
    }
}

void SectionReader::onActivate() {
    // Tform32::showSection ignores clicks while this flag is set, so it is cleared each time the
    // screen comes to the front.
    scroll().screenBusy() = false;
    TextReader::onActivate();
}

// The poll runs only while the reader is in front.
void SectionReader::onDeactivate() {
    // TextReader::onActivate starts the poll on readers without the keyboard walk, but its
    // onDeactivate does not stop it.
    poll().stop();
    TextReader::onDeactivate();
}

// ---- form30 ----

Tform30::Tform30()
    : SectionReader(QStringLiteral("Tform30"), {.window = "form30", .controls = form30Controls()},
                    {kSevenIndex, kSevenSections, kSevenWidth, kSevenRecords, 7}, QStringLiteral("Image3")) {
    bindButtons({"Img1", "Img2", "Img3", "Img4", "Img5", "Img6", "Img7"}, [this](int k) { showSection(k); });
    // Bound apart from the others because it opens a screen and has no section behind it.
    bindButtons({"Img8"}, [this](int) { openPictures(); });
}

void Tform30::onCreate() { setTitle(QStringLiteral("lname"), state.screenTitle); }

void Tform30::loadText() {
    // Category 1 shows neither picture.
    platform::control<platform::Picture>(this, QStringLiteral("imgd1"))->setVisible(state.sectionListCategory == 2);
    platform::control<platform::Picture>(this, QStringLiteral("imgm1"))->setVisible(state.sectionListCategory == 3);
    QWidget* whole = platform::control<platform::Memo>(this, QStringLiteral("me2"));
    whole->move(whole->x(), textview::kHiddenStoreTop);
    // Runs from TextReader::onShow, so itemSelector must have been set before this screen is
    // shown.
    readRecord(state.itemSelector);
    // Drawn when the screen becomes active.
    showText(allSectionsText(sections()), false);
}

void Tform30::showSection(int k) {
    if (k < 1 || k > int(sections().size())) return;
    view().load(sections()[std::size_t(k - 1)]);
    // showText would call textLoaded with the line count alone; a single section also passes
    // textKAlternative, hence the separate steps and the explicit redraw.
    scroll().textLoaded(view().lineCount(), scroll().params().textKAlternative);
    redraw();
}

void Tform30::openPictures() { shared::openScreen<Tform31>(this); }

// ---- form32 ----

Tform32::Tform32()
    : SectionReader(QStringLiteral("Tform32"), {.window = "form32", .controls = form32Controls()},
                    {kFourIndex, kFourSections, kFourWidth, kFourRecords, 4}, QStringLiteral("Image1")) {
    // No keyboard on this reader.
    setHandlesKeys(false);
    // Each banner pairs a label with its strip, by the names in kForm32. TextReader starts them on
    // activation and stops them on deactivation.
    setBanners({{Channel::Title, QStringLiteral("PAN"), QStringLiteral("PANN")},
                {Channel::Side, QStringLiteral("pav"), QStringLiteral("panv")}});
    bindButtons({"img1", "img2", "img3", "img4"}, [this](int k) { showSection(k); });
}

void Tform32::onCreate() {
    scroll().restPressedPictures();
    // The default is written back to shared state, so that onShow also finds item 1 and sets its
    // title.
    if (state.itemSelector == 0) state.itemSelector = 1;
    readRecord(state.itemSelector);
}

// The title lines of the four occasions, by item.
void Tform32::onShow() {
    // The base class calls loadText here, which relies on the sections that onCreate has already
    // cut.
    TextReader::onShow();
    QWidget* whole = platform::control<platform::Memo>(this, QStringLiteral("me2"));
    whole->move(whole->x(), textview::kHiddenStoreTop);
    // Stays -1 for an item outside 1 to 4, and the title is then left alone. The lines are
    // unevenly spaced, so they are listed one by one.
    int line = -1;
    switch (state.itemSelector) {
    case 1: line = 195; break;
    case 2: line = 198; break;
    case 3: line = 200; break;
    case 4: line = 202; break;
    default: break;
    }
    if (line >= 0) setTitle(QStringLiteral("Label2"), content::listLine(state.textTitleList, line));
}

void Tform32::loadText() {
    // readRecord stores an entry for all four sections, so this is true only before a record has
    // been read.
    if (sections().empty()) return;
    showText(sections().front(), false);
}

void Tform32::showSection(int k) {
    // Buttons count from 1. A click during a busy spell is dropped, not queued.
    if (scroll().screenBusy() || k < 1 || k > int(sections().size())) return;
    showText(sections()[std::size_t(k - 1)]);
}

}  // namespace readers
