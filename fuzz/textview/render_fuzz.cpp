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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(*argc, *argv);
    if (const char* binary = std::getenv("TAVENOR_BINARY_DIR"))
        QFontDatabase::addApplicationFont(QString::fromUtf8(binary) + "/fonts/dera01.ttf");
    host = new QWidget;
    store = new platform::Memo(host);
    background = new QImage(640, 480, QImage::Format_RGB32);
    background->fill(qRgb(10, 22, 51));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
