// The line store and the glyph renderer fed any decoded bytes: the input's
// first bytes choose the window (its row, the top line), the rest is a text
// put in the screen's hidden memo, which forms its lines with word wrap, and
// the window is drawn from them over a background, in the title's body face
// when it has been built. Nothing may be drawn outside the surface, and the
// lines formed must hold every byte of the text but the line breaks.
#include "textview/line_store.h"
#include "textview/render.h"
#include "textview/window_table.h"

#include "platform/controls/memo.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

QWidget* host = nullptr;
platform::Memo* store = nullptr;
QImage* background = nullptr;

int runOne(const std::uint8_t* data, std::size_t size);

}  // namespace

// fontconfig keeps what Qt's font database asked of it for the life of the
// process, out of reach of the leak checker's scan at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Never destroyed: at exit it would outlive the font caches it tears
    // down with it.
    static QApplication* app = new QApplication(*argc, *argv);
    (void)app;
    // The body face built beside this binary (fuzz/bin/ in the build tree).
    const char* binary = std::getenv("TAVENOR_BINARY_DIR");
    const QString fonts = binary ? QString::fromUtf8(binary) + "/fonts"
                                 : QCoreApplication::applicationDirPath() + "/../../fonts";
    QFontDatabase::addApplicationFont(fonts + "/dera01.ttf");
    host = new QWidget;
    store = new platform::Memo(host);
    background = new QImage(640, 480, QImage::Format_RGB32);
    background->fill(qRgb(10, 22, 51));
    // Every glyph of every window drawn once: the font caches (and the
    // fallback look-ups of codes the face lacks) fill here, for the life of
    // the process, and not inside a run, where they would read as leaks.
    for (std::size_t row = 0; row < textview::textWindowTable().size(); ++row) {
        std::string all{char(row), char(8)};
        for (int b = 0; b < 256; ++b) all += char(b);
        runOne(reinterpret_cast<const std::uint8_t*>(all.data()), all.size());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return runOne(data, size); }

namespace {

int runOne(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const auto table = textview::textWindowTable();
    const textview::TextWindowParams& params = table[data[0] % table.size()];
    const int topLine = int(data[1]) - 8;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

    textview::configureLineStore(*store, params);
    store->setText(text);
    std::size_t kept = 0;
    for (const std::string& line : store->lines()) kept += line.size();
    std::size_t breaks = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++breaks;
    if (kept != text.size() - 2 * breaks) __builtin_trap();

    QImage surface(params.labelRect.size(), QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    const textview::WindowCanvas canvas{&surface, params.labelRect.topLeft(), background, QPoint(0, 0)};
    const textview::WindowStyle style = textview::windowStyle(params);
    const QRect changed =
        textview::renderTextWindow(canvas, style, store->lines(), topLine, textview::standardMarkGlyphs());
    if (!surface.rect().contains(changed) && !changed.isEmpty()) __builtin_trap();
    return 0;
}

}  // namespace
