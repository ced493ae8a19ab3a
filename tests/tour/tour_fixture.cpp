/*
 * Runs the real program against a disc directory and drives it with clicks from inside its own
 * event loop, then judges how the run ended. runTour chooses strict or lenient judging and hands
 * over to runTourOnce, which queues the walk before starting the program; the queued step gets
 * past the intro, performs the walk and clicks the main menu's exit so that the program returns.
 * Walks call tourReader for a text reader and saveShot for a picture, and both expect the screen
 * to be in front or built already. Environment variables pick the disc, the log of disc lookups,
 * lenient judging and the folder for pictures.
 */
#include "tour_fixture.h"

#include "app/program.h"
#include "media/narration_bar.h"
#include "platform/files.h"
#include "platform/guard.h"
#include "platform/media_player.h"
#include "platform/mpv_player.h"
#include "readers/text_reader.h"
#include "platform/controls/control.h"
#include "platform/controls/picture.h"
#include "platform/layout.h"
#include "skin/palette.h"

#include <gtest/gtest-spi.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace tour {

// A non-empty TAVENOR_TOUR_DISC wins; otherwise the disc is the folder named disc under
// TAVENOR_BINARY_DIR. With neither variable the path is empty.
std::filesystem::path sampleDisc() {
    if (const char* disc = std::getenv("TAVENOR_TOUR_DISC"); disc && *disc) return disc;
    const char* binary = std::getenv("TAVENOR_BINARY_DIR");
    return binary ? std::filesystem::path(binary) / "disc" : std::filesystem::path();
}

void TourTest::SetUp() {
    ui::ScreenFixture::SetUp();
    // A fatal failure here keeps the test body from running, so no walk starts without a disc;
    // TearDown still runs.
    ASSERT_TRUE(std::filesystem::exists(sampleDisc() / "data2")) << "no sample disc at " << sampleDisc();
    ASSERT_TRUE(stateDir_.isValid());
    // The service screen writes its one setting in the state directory.
    platform::setStateDir(stateDir_.path().toStdString());
    // The program's own end: the main menu's exit leaves the event loop.
    shared::screenHooks().endProgram = {};
    // The lookups are recorded only on request. Those made while the walk runs are kept apart from
    // the rest, so the start list holds lookups from before the walk and from after it.
    if (std::getenv("TAVENOR_TOUR_READS"))
        platform::setDiscLookupObserver([this](std::string_view name) {
            // Lower case and backslashes give one spelling per file, so DATA2/A.dat and
            // data2\a.dat are logged as the same name.
            QString n = QString::fromUtf8(name.data(), qsizetype(name.size())).toLower();
            n.replace(QLatin1Char('/'), QLatin1Char('\\'));
            (walking_ ? lookedUpWalking_ : lookedUpStarting_).insert(n.toStdString());
        });
}

void TourTest::TearDown() {
    // The observer holds a pointer to this fixture, so it is taken off before the fixture goes
    // away.
    platform::setDiscLookupObserver({});
    if (const char* reads = std::getenv("TAVENOR_TOUR_READS")) {
        std::ofstream out(reads, std::ios::trunc);
        for (const auto& name : lookedUpStarting_) out << "start " << name << '\n';
        for (const auto& name : lookedUpWalking_) out << "walk " << name << '\n';
    }
    platform::setStateDir({});
    ui::ScreenFixture::TearDown();
}

// The condition is tested before each round, so one that already holds costs no time, and once
// more at the end, because the last round may have fulfilled it. With maxSteps at 0 it is simply
// tested once.
bool TourTest::advanceUntil(const std::function<bool()>& cond, int maxSteps) {
    for (int i = 0; i < maxSteps && !cond(); ++i) {
        advance(100);
        ui::waitFor(cond, 50);
    }
    return cond();
}

void TourTest::skipTheIntro() {
    // Without its video the intro hands over to the main menu at once and
    // is released: it is held only as long as it lives.
    QPointer<platform::Screen> intro = shared::screenSlot(QStringLiteral("TFFLIC")).data();
    ASSERT_TRUE(intro);
    (void)QTest::qWaitForWindowExposed(intro);  // the intro may be gone before it shows
    advance(100);  // the first tick starts the video
    // Both calls above run events that can delete or release the intro, so it is checked afresh
    // before the click.
    if (intro && intro->isVisible() && !intro->isReleased()) ui::click(intro);
    ASSERT_TRUE(advanceUntil([this] { return menu() && active() == menu(); })) << "the main menu never came";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu()));
    advance(1000);  // its narration opens
    EXPECT_EQ(shared::state.sharedPlayer->fileName(), menus::kMainMenuNarration);
    EXPECT_TRUE(errors.shown.empty()) << lastError();
}

// Returns the click instead of making it, so menu() is looked up when the step runs. That lets
// tourReader note the opener first and then open the reader.
std::function<void()> TourTest::menuItem(int item) {
    return [this, item] { ui::click(menu(), QStringLiteral("Img%1").arg(item)); };
}

void TourTest::tourReader(const QString& className, const std::function<void()>& open, const std::string& what) {
    SCOPED_TRACE(what);
    // Dialogs shown earlier in the tour are not held against this reader: only a change in the
    // count fails the check at the end.
    const std::size_t errorsBefore = errors.shown.size();
    platform::Screen* opener = active();
    open();
    auto* reader = dynamic_cast<readers::TextReader*>(active());
    ASSERT_TRUE(reader) << "no reader in front";
    ASSERT_EQ(reader->className(), className);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reader));
    EXPECT_GT(reader->lineCount(), 0);
    advance(1000);  // the narration's first tick
    if (media::NarrationBar* bar = reader->narration()) {
        const std::string& file = bar->narrationFile();
        if (platform::discFileExists(file)) {
            EXPECT_EQ(shared::state.sharedPlayer->fileName(), file);
            EXPECT_TRUE(shared::state.sharedPlayer->isOpen()) << file;
        }
    }

    // One click scrolls one line, but a text that fits its window has a maxTopLine of 0 and must
    // stay at 0.
    const int expectedTop = std::min(1, reader->maxTopLine());
    ui::click(ui::findControl(reader, QStringLiteral("ldnmts")));
    EXPECT_EQ(reader->topLine(), expectedTop);
    if (reader->findChild<QWidget*>(QStringLiteral("Label4"))) {
        const int before = reader->topLine();
        ui::click(ui::findControl(reader, QStringLiteral("Label4")));
        EXPECT_EQ(reader->topLine() > before, reader->maxTopLine() > before);
    }
    if (!reader->scroll().params().keyWalk.empty()) {
        // The walk's line-down stop, then Enter.
        ui::moveOver(ui::findControl(reader, QStringLiteral("m1")), QPoint(3, 3));
        // Read after the pointer has moved, so the check covers the keys alone: seventeen Downs
        // may not scroll the text themselves, and Enter adds one line unless the end is reached.
        const int before = reader->topLine();
        for (int i = 0; i < 17; ++i) ui::pressKey(reader, Qt::Key_Down);
        ui::pressKey(reader, Qt::Key_Return);
        EXPECT_EQ(reader->topLine(), std::min(before + 1, reader->maxTopLine()));
    }
    QPointer<readers::TextReader> alive(reader);
    ui::click(ui::findControl(reader, QStringLiteral("m6")));
    EXPECT_TRUE(!alive || alive->isReleased());
    EXPECT_EQ(active(), opener);
    EXPECT_EQ(errors.shown.size(), errorsBefore) << lastError();
}

std::string TourTest::lastError() const {
    // back() on an empty list is undefined, hence the test. The text is used to explain failed
    // checks.
    return errors.shown.empty() ? std::string() : errors.shown.back().message.toStdString();
}

namespace {

bool lenient() {
    const char* v = std::getenv("TAVENOR_TOUR_LENIENT");
    // Unset, empty and exactly 0 mean strict; other values, even the word false, turn leniency on.
    return v && *v && std::string(v) != "0";
}

// What the user reads in an error dialog: words, never raw disc bytes or an
// empty box.
bool readable(const QString& message) {
    // Spaces alone count as empty. Newline and tab are the only control characters let through, so
    // a carriage return fails. The replacement character is refused because text decoding puts it
    // where bytes did not form a character.
    if (message.trimmed().isEmpty()) return false;
    for (const QChar c : message)
        if ((c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t')) || c == QChar::ReplacementCharacter ||
            (c.unicode() >= 0x7f && c.unicode() < 0xa0))
            return false;
    return true;
}

}  // namespace

// In strict mode a failed expectation of the walk fails the test directly. In lenient mode the
// results go to walkResults_ while the inner block lasts; the reporter must be gone before the
// dialogs are checked, or those checks would be swallowed too.
void TourTest::runTour(const std::function<void()>& walk, int budgetMs) {
    if (!lenient()) {
        runTourOnce(walk, budgetMs);
        return;
    }
    {
        // The walk's own expectations are about a good disc.
        ::testing::ScopedFakeTestPartResultReporter quiet(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &walkResults_);
        runTourOnce(walk, budgetMs);
    }
    for (const auto& e : errors.shown) {
        EXPECT_EQ(e.caption, QString::fromLatin1(platform::kProductCaption)) << e.message.toStdString();
        EXPECT_TRUE(readable(e.message)) << "unreadable error: " << e.message.toStdString();
    }
    // For the bad-disc tour's tally.
    std::printf("tour: %zu error dialogs\n", errors.shown.size());
    // Flushed at once, since output to a pipe is buffered and would be lost if the process died
    // later.
    std::fflush(stdout);
    errors.shown.clear();
}

void TourTest::runTourOnce(const std::function<void()>& walk, int budgetMs) {
    app::Options options;
    options.disc = sampleDisc();
    app::ProgramParts parts;
    parts.createMainMenu = [] { return shared::createScreen<menus::TForm1>(); };
    parts.makePlayer = [] {
        return std::make_unique<platform::MpvPlayer>(platform::MpvOptions{.nullAudio = true, .nullVideo = true});
    };

    // Stays false unless the walk gets to its end without a fatal failure, so a run that closes
    // normally but never walked still fails. The queued lambda uses this and walk by reference,
    // which works because runProgram blocks until the loop is over.
    bool walked = false;
    QTimer::singleShot(0, [&] {
        skipTheIntro();
        if (!HasFatalFailure()) {
            walking_ = true;
            walk();
            walking_ = false;
            walked = !HasFatalFailure();
        }
        // The main menu's exit ends the run; should the tour have stopped
        // elsewhere, the loop ends all the same, with a failing status.
        if (menu() && active() == menu())
            ui::click(menu(), QStringLiteral("mout"));
        else
            QCoreApplication::exit(1);
    });
    // Limits the real running time. The timer can fire only while events are processed, and exit()
    // does not interrupt a walk in progress: the loop ends once control returns to it. The
    // recorded failure counts whatever status the program ends with.
    QTimer budget;
    budget.setSingleShot(true);
    QObject::connect(&budget, &QTimer::timeout, [budgetMs] {
        ADD_FAILURE() << "the tour took longer than " << budgetMs << " ms";
        QCoreApplication::exit(1);
    });
    budget.start(budgetMs);

    const int status = app::runProgram(*qApp, options, parts);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(walked);
    for (const auto& e : errors.shown) ADD_FAILURE() << "error dialog: " << e.message.toStdString();
}

namespace {

// Relative luminance of an sRGB colour: each channel is made linear and the three are weighted by
// how bright they look. Black gives 0, white 1, and the grey 128, 128, 128 about 0.216, well below
// half. Alpha is ignored.
double luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

const platform::ControlSpec* specOf(const QWidget* w) {
    // The cast is needed because controlOf takes a non-const widget; the widget is only read here.
    // Widgets that are not platform controls give null, which callers must test for.
    const platform::ControlCore* core = platform::controlOf(const_cast<QWidget*>(w));
    return core ? core->spec() : nullptr;
}

bool isCaptionArea(const platform::ControlSpec& row) {
    if (row.role == platform::Role::Caption) return true;
    // An item or button label counts only if it has caption text; the Caption role counts without
    // that test.
    const bool painted = row.arabicCaption && *row.arabicCaption;
    return painted && row.kind == platform::ControlKind::Label &&
           (row.role == platform::Role::Item || row.role == platform::Role::Button);
}

}  // namespace

std::vector<CaptionContrast> captionContrasts(const QWidget* screen) {
    std::vector<CaptionContrast> out;
    const platform::Picture* background = nullptr;
    for (const auto* picture : screen->findChildren<platform::Picture*>()) {
        const platform::ControlSpec* row = specOf(picture);
        if (row && row->role == platform::Role::Background && picture->hasPicture()) background = picture;
    }
    // Without a background picture there is nothing to measure against, and the empty result means
    // saveShot makes no contrast checks for that screen.
    if (!background) return out;
    const QImage ground = background->picture().convertToFormat(QImage::Format_RGB32);
    const QPoint groundOrigin = background->mapTo(screen, background->pictureRect().topLeft());
    for (const auto* w : screen->findChildren<QWidget*>()) {
        const platform::ControlSpec* row = specOf(w);
        if (!row || !isCaptionArea(*row) || w->isHidden()) continue;
        // Moves the control's rectangle into the picture's coordinates and cuts off what lies
        // outside it. With the picture at 20, 10, a caption at 120, 80 is measured from 100, 70.
        const QRect area = QRect(w->mapTo(screen, QPoint(0, 0)), w->size()).translated(-groundOrigin) & ground.rect();
        if (area.isEmpty()) continue;
        std::vector<double> under;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) under.push_back(luminance(ground.pixel(x, y)));
        // The median keeps a few very light or dark ornament pixels from deciding the ground.
        // nth_element puts only the middle value in place, which is cheaper than sorting: for 1200
        // pixels that is index 600.
        std::nth_element(under.begin(), under.begin() + std::ptrdiff_t(under.size() / 2), under.end());
        const double groundL = under[under.size() / 2];
        const double inkL = luminance(row->font.color ? *row->font.color : skin::palette::ivory.rgb());
        // The lighter value goes on top, so light on dark and dark on light score alike, from 1
        // for equal luminance to 1.05 / 0.05 = 21 for white on black.
        const double ratio = (std::max(groundL, inkL) + 0.05) / (std::min(groundL, inkL) + 0.05);
        out.push_back({w->objectName(), ratio});
    }
    return out;
}

// The checks run whether or not a picture is to be written. A null screen ends this function only,
// and the calling walk goes on.
void saveShot(QWidget* screen, const QString& name) {
    ASSERT_TRUE(screen);
    for (const CaptionContrast& c : captionContrasts(screen))
        EXPECT_GE(c.ratio, kMinimumCaptionContrast)
            << name.toStdString() << ": " << c.control.toStdString() << " does not read on its ground";
    const QImage image = ui::grab(screen).convertToFormat(QImage::Format_RGB32);
    // Compared in device-independent size, so a grab at pixel ratio 2 with 1600 by 1200 pixels
    // matches a screen of 800 by 600.
    EXPECT_EQ(image.deviceIndependentSize().toSize(), screen->size()) << name.toStdString();
    // A screen that drew nothing is one colour from corner to corner.
    bool varied = false;
    // Samples every seventh pixel both ways against the top left one and stops at the first that
    // differs.
    for (int y = 0; y < image.height() && !varied; y += 7)
        for (int x = 0; x < image.width() && !varied; x += 7) varied = image.pixel(x, y) != image.pixel(0, 0);
    EXPECT_TRUE(varied) << name.toStdString() << " is blank";
    const char* dir = std::getenv("TAVENOR_SCREENSHOTS");
    if (!dir || !*dir) return;
    QDir().mkpath(QString::fromUtf8(dir));
    const QString path = QString::fromUtf8(dir) + '/' + name + ".png";
    EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

}  // namespace tour
