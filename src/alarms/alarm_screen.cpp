/*
 * Lets the user pick a reciter and set the four alarm times, and hands both on to the watcher and
 * its popup. Marking a choice means copying a piece of a lit picture, prepared in the constructor,
 * into a transparent control of the same size; clearing that control takes the mark away. Picks go
 * at once into choices(), which outlives the screen, while typed times reach the shared state only
 * through save(). The narration bar uses the program's shared media player, so picking a reciter
 * replaces what was playing.
 */
#include "alarms/alarm_screen.h"

#include "alarms/alarm_times.h"
#include "alarms/layouts.h"
#include "alarms/looks.h"
#include "shared/screens.h"
#include "shared/state.h"
#include "effects/service.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/media_player.h"
#include "skin/art.h"
#include "skin/skin.h"

#include <array>
#include <functional>

namespace alarms {

namespace {

using platform::ControlCore;
using platform::MouseInfo;

// Indexed by alarm number minus 1; the spelling follows the layout, the capital of Ms4 included.
constexpr std::array<const char*, 4> kEditNames = {"ms1", "ms2", "ms3", "Ms4"};
// Offered while no time is stored. Each passes acceptsAlarmText(), so the panel can be saved
// untouched.
constexpr std::array<const char*, 4> kDefaultTimes = {"06:00:25AM", "12:05:10PM", "07:15:30PM", "04:00:00AM"};

effects::ExitAnimation& exitAnimation() { return effects::service().exitAnimation; }

platform::MediaPlayer* player() { return shared::state.sharedPlayer; }

bool playerActive() {
    platform::MediaPlayer* p = player();
    return p && p->isOpen() && p->mode() != platform::MediaMode::NotReady;
}

std::vector<QRect> rowsOf(const platform::ControlMap& controls, std::initializer_list<const char*> names) {
    std::vector<QRect> rows;
    for (const char* n : names)
        if (QWidget* w = controls.value(QString::fromUtf8(n))) rows.push_back(w->geometry());
    return rows;
}

// A lit look drawn over a picture the skin keeps: drawn again only when that
// picture is another one (a new disc, new fonts) or the rows moved, so that
// an opening again costs nothing. A picture's cache key names its pixels
// alone and is never given to another.
struct KeptLook {
    qint64 source = 0;
    QRect lookRect;
    std::vector<QRect> rows;
    QImage image;
};

// base is a function rather than an image, so that the copy it may make is paid for only when the
// look is drawn again.
QImage litRows(KeptLook& kept, const QImage& source, QRect lookRect, std::vector<QRect> rows,
               const std::function<QImage()>& base) {
    // A null picture gives no key worth comparing, so the look is drawn each time and the kept one
    // is left alone.
    if (source.isNull()) return selectedRows(base(), lookRect, rows);
    if (kept.image.isNull() || kept.source != source.cacheKey() || kept.lookRect != lookRect || kept.rows != rows) {
        kept.image = selectedRows(base(), lookRect, rows);
        kept.source = source.cacheKey();
        kept.lookRect = lookRect;
        kept.rows = std::move(rows);
    }
    return kept.image;
}

}  // namespace

Tform55::Tform55() : platform::Screen(QStringLiteral("Tform55")), timer1_(kPanelClockMs) {
    resize(640, 490);
    controls_ = platform::buildControls(this, form55Controls());
    skin::dress(this, form55Controls());
    auto* panel = platform::control<platform::Panel>(this, QStringLiteral("Panel1"));
    // The panel keeps a map of its own because a name such as lt1 occurs in the narration bar as
    // well.
    panelControls_ = platform::buildControls(panel, timingPanelControls());
    dressAs(panel, QString::fromLatin1(kTimingPanelSkin), timingPanelControls());

    // The selected looks: the reciters' names and the timing button lit on
    // the background, the panel's supplication choices lit on its picture.
    auto* image2 = platform::control<platform::Picture>(this, QStringLiteral("Image2"));
    const QImage background = platform::control<platform::Picture>(this, QStringLiteral("m1"))->picture();
    // Static, so that the looks outlast this screen object and serve the next one.
    static KeptLook keptImage2, keptImage1;
    // m1 starts at 0, 0, so Image2's geometry doubles as the piece to cut from the background: 233
    // by 284 pixels from 395, 48.
    image2->setPicture(litRows(keptImage2, background, image2->geometry(),
                               rowsOf(controls_, {"m2", "mg1", "mg2", "mg3", "mg4", "mg5", "mg6"}),
                               [&] { return background.copy(image2->geometry()); }));
    auto* image1 = platform::control<platform::Picture>(panel, QStringLiteral("Image1"));
    const QImage panelPicture = image1->picture();
    image1->setPicture(litRows(keptImage1, panelPicture, image1->geometry(), rowsOf(panelControls_, {"Img31", "Img32"}),
                               [&] { return panelPicture; }));

    bar_ = std::make_unique<media::NarrationBar>(this, QStringLiteral("Panel2"), kAlarmScreenNarration);
    skin::styleSeekBar(bar_->seekBar());
    // The first opening of the screen's narration starts into the file.
    bar_->timer().setOnTick([this] { narrationTick(); });
    timer1_.setOnTick([this] { showClock(); });
    bindControls();
    if (exitAnimation().frames()[0].isNull()) exitAnimation().setFrames(skin::art::exitFrames());
}

Tform55::~Tform55() { timer1_.stop(); }

void Tform55::bindControls() {
    auto core = [](const platform::ControlMap& map, const QString& name) {
        return platform::controlOf(map.value(name));
    };
    for (int tag = 1; tag <= 6; ++tag)
        core(controls_, QStringLiteral("mg%1").arg(tag))->setOnClick([this, tag](ControlCore&) { chooseReciter(tag); });
    auto* m2 = platform::control<platform::Picture>(this, QStringLiteral("m2"));
    core(controls_, "m2")->setOnClick([this](ControlCore&) { toggleTimingPanel(); });
    // The timing button lights like the reciters while the mouse is on it.
    auto* image2 = platform::control<platform::Picture>(this, QStringLiteral("Image2"));
    core(controls_, "m2")->setOnMouseMove([m2, image2](ControlCore&, const MouseInfo&) {
        // Mouse moves arrive in a stream; the copy is made on the first and stays until the
        // background clears it.
        if (m2->hasPicture()) return;
        // The source is m2's place relative to Image2: 458, 61 less 395, 48 gives 63, 13.
        m2->copyRect(QRect(QPoint(0, 0), m2->size()), *image2, QRect(m2->pos() - image2->pos(), m2->size()));
    });
    // The painted captions lying over the background are background to the
    // mouse.
    for (const char* name : {"m1", "hint1", "hint2", "hint3"})
        core(controls_, name)->setOnMouseMove([m2](ControlCore&, const MouseInfo&) {
            exitAnimation().stop();
            if (m2->hasPicture()) m2->clear();
        });
    auto* mout = platform::control<platform::Picture>(this, QStringLiteral("mout"));
    core(controls_, "mout")->setOnMouseMove([mout](ControlCore&, const MouseInfo&) { exitAnimation().start(mout); });
    core(controls_, "mout")->setOnClick([this](ControlCore&) { exit(); });
    // The narration bar's controls stop the exit animation too.
    for (QWidget* w : bar_->panel()->findChildren<QWidget*>())
        if (ControlCore* c = platform::controlOf(w); c && w != bar_->seekBar())
            c->setOnMouseMove([](ControlCore&, const MouseInfo&) { exitAnimation().stop(); });

    for (int tag = 1; tag <= 3; ++tag)
        core(panelControls_, QStringLiteral("Img1%1").arg(tag))->setOnClick([this, tag](ControlCore&) {
            chooseMunajat(tag);
        });
    for (int tag = 1; tag <= 2; ++tag)
        core(panelControls_, QStringLiteral("Img3%1").arg(tag))->setOnClick([this, tag](ControlCore&) {
            chooseSuhoor(tag);
        });
    core(panelControls_, "lt2")->setOnClick([this](ControlCore&) { save(); });
    core(panelControls_, "lt3")->setOnClick([this](ControlCore&) { cancel(); });
}

// ---- life cycle ----

void Tform55::onShow() { shared::placeScreen(this); }

void Tform55::onActivate() { bar_->start(); }

void Tform55::onDeactivate() { bar_->stop(); }

void Tform55::stopNarrationTimer() { bar_->stop(); }

void Tform55::narrationTick() {
    // The flag is read before and after the tick: just the tick that turns it from false to true
    // leads to the seek, so later ticks leave the position alone.
    const bool opening = !shared::state.narrationOpened;
    bar_->tick();
    if (!opening || !shared::state.narrationOpened || !player()) return;
    // The tick has just opened the file and pressed play.
    player()->seek(kNarrationStartMs);
    player()->play();
}

void Tform55::exit() { shared::exitScreen(this); }

// ---- reciters ----

void Tform55::chooseReciter(int tag) {
    if (tag == selectedReciter_) return;
    auto* image2 = platform::control<platform::Picture>(this, QStringLiteral("Image2"));
    if (selectedReciter_ != 0)
        platform::control<platform::Picture>(this, QStringLiteral("mg%1").arg(selectedReciter_))->clear();
    auto* item = platform::control<platform::Picture>(this, QStringLiteral("mg%1").arg(tag));
    item->copyRect(QRect(QPoint(0, 0), item->size()), *image2, QRect(item->pos() - image2->pos(), item->size()));
    item->repaint();
    selectedReciter_ = tag;
    // Stored before the file is looked for, so the choice stands even when the file is missing.
    // Reciter 3 gives 603, file data3\dat603.dat.
    choices().adhanSound = kReciterBase + tag;
    const std::string file = soundFile(choices().adhanSound);
    if (platform::discFileExists(file)) {
        bar_->openNow(file);
    } else if (playerActive()) {
        // Without a new file the old sound has to end, or another reciter would go on under the
        // new mark.
        bar_->closeAndHide();
    }
}

// ---- the timing panel ----

bool Tform55::timingPanelShown() const {
    return platform::control<platform::Panel>(this, QStringLiteral("Panel1"))->isVisible();
}

platform::MaskEdit* Tform55::timeEdit(int alarm) const {
    // Alarms count from 1; at() throws for a number outside 1..4 instead of reading past the
    // array.
    return platform::control<platform::MaskEdit>(this, QString::fromLatin1(kEditNames.at(std::size_t(alarm - 1))));
}

void Tform55::toggleTimingPanel() {
    auto* panel = platform::control<platform::Panel>(this, QStringLiteral("Panel1"));
    if (panel->isVisible()) {
        panel->hide();
    } else {
        timer1_.start();
        showClock();
        panel->show();
        // Every opening puts both choices back to the first button, in choices() too, so a save
        // from the panel finds them set.
        chooseMunajat(1);
        chooseSuhoor(1);
        platform::controlOf(bar_->panel())->bringToFront();
        for (int n = 1; n <= 4; ++n) {
            const std::string& stored = shared::state.alarmTime(n);
            platform::MaskEdit* edit = timeEdit(n);
            // Three cases: with nothing stored the default is written, even over typed text; a
            // stored time fills a blank edit; otherwise the edit keeps its text. A blank edit can
            // still hold the mask's colons, which are removed before the test.
            if (stored.empty())
                edit->setText(QString::fromLatin1(kDefaultTimes.at(std::size_t(n - 1))));
            else if (edit->text().remove(QLatin1Char(':')).trimmed().isEmpty())
                // A screen opened again over armed alarms shows their times
                // rather than blank boxes.
                edit->setText(QString::fromStdString(stored));
        }
    }
    repaintBackground();
}

void Tform55::selectIn(platform::Picture* look, const char* prefix, int count, int tag) {
    // Runs over the whole group so that one button at most stays lit. Img32 at 25, 216 takes its
    // piece from 3, 23 of a look lying at 22, 193.
    for (int n = 1; n <= count; ++n) {
        auto* button = platform::control<platform::Picture>(this, QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n));
        if (n != tag) {
            button->clear();
            continue;
        }
        button->copyRect(QRect(QPoint(0, 0), button->size()), *look, QRect(button->pos() - look->pos(), button->size()));
        button->repaint();
    }
}

void Tform55::chooseMunajat(int tag) {
    selectIn(platform::control<platform::Picture>(this, QStringLiteral("Image1")), "Img1", 3, tag);
    selectedMunajat_ = tag;
    // tag must be 1 to 3, as nothing checks the index; 2 gives kMunajatSounds[1], which is 801.
    choices().munajatSound = kMunajatSounds[tag - 1];
}

void Tform55::chooseSuhoor(int tag) {
    selectIn(platform::control<platform::Picture>(this, QStringLiteral("Image1")), "Img3", 2, tag);
    selectedSuhoor_ = tag;
    // Keeps the button's number, not a sound; the popup turns 1 into sound 81 and 2 into 80.
    choices().suhoorChoice = tag;
}

void Tform55::showClock() {
    // The panel's lt1, not the narration bar's.
    qobject_cast<platform::Label*>(panelControls_.value(QStringLiteral("lt1")))
        ->setCaption(QString::fromStdString(nowText()));
}

void Tform55::save() {
    // Times are gathered here first, so one bad entry leaves the stored times, the armed flags and
    // the watcher as they were.
    std::array<std::string, 4> times;
    for (int n = 1; n <= 4; ++n) {
        platform::MaskEdit* edit = timeEdit(n);
        const auto time = parseAlarmText(edit->text().toStdString());
        if (!time) {
            platform::messageBox(QString::fromLatin1(kHintCaption), QString::fromLatin1(kHintText),
                                 platform::MessageButtons::Ok);
            edit->setFocus();
            return;
        }
        // The text is rebuilt from the parsed time because watchTick() compares texts exactly: "
        // 9:10:22AM" becomes "09:10:22AM", and "00:30:00AM" becomes "12:30:00AM".
        times[std::size_t(n - 1)] = timeText(*time);
    }
    for (int n = 1; n <= 4; ++n) shared::state.alarmTime(n) = times[std::size_t(n - 1)];
    timer1_.stop();
    startWatcher();
    // Arms alarms that have already fired as well, since firing takes the flag away.
    for (int n = 1; n <= 4; ++n) shared::state.alarmArmed(n) = true;
    if (choices().adhanSound == 0) choices().adhanSound = kDefaultAdhan;
    platform::control<platform::Panel>(this, QStringLiteral("Panel1"))->hide();
    repaintBackground();
}

void Tform55::cancel() {
    for (int n = 1; n <= 4; ++n) {
        // An empty time equals no clock text, and it makes the next opening offer the defaults
        // again.
        shared::state.alarmTime(n).clear();
        shared::state.alarmArmed(n) = false;
    }
    platform::control<platform::Panel>(this, QStringLiteral("Panel1"))->hide();
    repaintBackground();
    timer1_.stop();
    stopWatcher();
}

void Tform55::repaintBackground() { platform::control<platform::Picture>(this, QStringLiteral("m1"))->repaint(); }

}  // namespace alarms
