// banner_tick: one tick of the title banner on the main menu (300 slices
// copied onto the banner label and one repaint of it), against one drawImage
// of the same 300 by 60 region onto the screen in the banner's place. idle_cpu: the main menu left alone with its
// banner, rotating picture and narration (real libmpv, null audio output)
// for 10 s, as process CPU time over wall time.
#include "ratio.h"

#include "shared/screens.h"
#include "discwrite/image_writer.h"
#include "discwrite/pe_writer.h"
#include "effects/service.h"
#include "menus/main_menu.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "platform/files.h"
#include "platform/mpv_player.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The main menu's frames: a star turning a little from frame to frame.
std::string frameLibrary() {
    discwrite::PeResourceWriter library;
    for (int n = 1; n <= 100; ++n) {
        QImage frame(225, 225, QImage::Format_RGB32);
        frame.fill(QColor(10, 22, 51));
        QPainter p(&frame);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(112.5, 112.5);
        p.rotate(n * 3.6);
        p.setBrush(QColor(212, 175, 55));
        p.drawRect(-60, -60, 120, 120);
        p.rotate(45);
        p.drawRect(-60, -60, 120, 120);
        p.end();
        library.addBitmap("ak" + std::to_string(n), discwrite::encodeDib(frame, 24));
    }
    return library.build();
}

// A narration of 30 s: a soft tone as 16-bit mono PCM at 22 050 Hz.
std::string narrationWav() {
    const std::uint32_t rate = 22050, samples = rate * 30;
    std::string data;
    data.reserve(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const auto v = std::int16_t(3000 * std::sin(2 * 3.14159265 * 440.0 * i / rate));
        data.push_back(char(v & 0xff));
        data.push_back(char((v >> 8) & 0xff));
    }
    auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    return "RIFF" + u32(36 + std::uint32_t(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) +
           u32(rate * 2) + u16(2) + u16(16) + "data" + u32(std::uint32_t(data.size())) + data;
}

// A disc with what the main menu reads, and the menu on it.
struct MenuOnDisc {
    QTemporaryDir dir;
    std::unique_ptr<effects::ServiceEffects> service = std::make_unique<effects::ServiceEffects>();
    menus::TForm1* menu = nullptr;

    explicit MenuOnDisc(bool withNarration) {
        const fs::path root = dir.path().toStdString();
        writeFile(root / "data1" / "data001.dat", frameLibrary());
        if (withNarration) writeFile(root / "data3" / "dat640.dat", narrationWav());
        platform::setDiscRoot(root);
        menu = shared::createScreen<menus::TForm1>();
        menu->showScreen();
        if (!QTest::qWaitForWindowExposed(menu)) throw std::runtime_error("the main menu was never shown");
    }
    ~MenuOnDisc() {
        delete menu;
        service.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    platform::Label* banner() const { return menu->findChild<platform::Label*>("PAN"); }
    const platform::Picture* strip() const { return menu->findChild<platform::Picture*>("PANN"); }
};

void bannerTick(benchmark::State& state) {
    MenuOnDisc disc(false);
    effects::BannerDriver& title = disc.service->titleBanner;
    title.start(disc.banner(), disc.strip());
    title.stop();  // ticks are driven here, not by the clock
    for (auto _ : state) title.tick();
}

// The least a banner could cost: the same 300 by 60 region of the strip
// drawn onto the screen in the banner's place with one drawImage, through
// the same repaint. It paints every one of its pixels, as the banner label
// does once the strip has covered it.
class OneDrawImage final : public QWidget {
public:
    OneDrawImage(QWidget* parent, QRect at, QImage strip) : QWidget(parent), strip_(std::move(strip)) {
        setGeometry(at);
        setAttribute(Qt::WA_OpaquePaintEvent);
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(QPoint(0, 0), strip_, QRect(450, 0, 300, 60));
    }

private:
    QImage strip_;
};

void oneDrawImage(benchmark::State& state) {
    MenuOnDisc disc(false);
    OneDrawImage once(disc.menu, disc.banner()->geometry(), disc.strip()->picture());
    for (auto _ : state) once.repaint();
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void idleCpu(benchmark::State& state) {
    platform::MpvOptions options;
    options.nullAudio = true;
    options.nullVideo = true;
    platform::MpvPlayer player(options);
    shared::state.sharedPlayer = &player;
    {
        MenuOnDisc disc(true);
        // Let the narration open and settle before measuring.
        QEventLoop settle;
        QTimer::singleShot(1500, &settle, &QEventLoop::quit);
        settle.exec();
        for (auto _ : state) {
            QEventLoop loop;
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            QElapsedTimer wall;
            const double cpuBefore = cpuSeconds();
            wall.start();
            loop.exec();
            const double share = (cpuSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
            state.counters["ratio"] = share;
            state.counters["narration_ms"] = double(player.position());
        }
        player.close();
    }
    shared::state.sharedPlayer = nullptr;
}

const bool registered = [] {
    tavenor::bench::registerRatio("banner_tick", 1.5, bannerTick, oneDrawImage);
    tavenor::bench::registerMeasured("idle_cpu", 0.03, idleCpu);
    return true;
}();

}  // namespace
