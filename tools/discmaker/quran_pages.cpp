#include "discmaker/quran_pages.h"

#include "platform/error.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace discmaker {

namespace fs = std::filesystem;

namespace {

// The page: a cream leaf inside a green and gold double rule.
constexpr int kFrameInset = 6;
constexpr int kTextLeft = 26;
constexpr int kTextRight = kBookPageWidth - 26;
constexpr int kTextWidth = kTextRight - kTextLeft;
constexpr int kTop = 28;
constexpr int kBottom = 44;  // room for the page number
constexpr int kFacePixels = 22;
// Line pitch: the tallest stacks of marks clear the line above, and marker
// boxes of two lines never touch (kMarkerBox < pitch).
constexpr int kPitch = 44;
constexpr int kBaseline = 31;  // from the top of a line
constexpr int kHeaderHeight = 50;
constexpr double kMinGap = 6.0;

const QColor kLeaf(0xFB, 0xF7, 0xEA);
const QColor kInk(0x1C, 0x1A, 0x17);
const QColor kGreen(0x2F, 0x5D, 0x4C);
const QColor kGold(0xB0, 0x8A, 0x3C);
const QColor kBand(0xE6, 0xEF, 0xE2);
const QColor kMarkerInk(0x6E, 0x4F, 0x12);
// The verse-end sign sits on a pale gold roundel: it reads as a marker at a
// glance, and a viewer (or a test) can find it by its colour.
const QColor kMarkerTint(0xF0, 0xD9, 0x96);
constexpr double kTintRadius = 12.5;

QString arabicDigits(int n) {
    QString s = QString::number(n);
    for (QChar& c : s) c = QChar(0x0660 + (c.unicode() - '0'));
    return s;
}

// One unit of a line: a word, or a word with the sign of the verse it ends.
struct Unit {
    QString word;
    double wordWidth = 0;
    int verse = 0;  // the verse the sign after the word ends; 0: no sign
    QString sign;
    double signWidth = 0;
    double width() const { return wordWidth + (verse ? kMinGap + signWidth : 0); }
};

enum class BlockKind { Header, Basmala, Lines };

struct Block {
    BlockKind kind = BlockKind::Lines;
    int sura = 0;
    std::vector<std::vector<Unit>> lines;  // Lines only
    bool endsSura = false;                 // its last line ends the sura
    int height() const {
        if (kind == BlockKind::Header) return kHeaderHeight;
        if (kind == BlockKind::Basmala) return kPitch;
        return kPitch * static_cast<int>(lines.size());
    }
};

std::vector<std::vector<Unit>> breakLines(std::vector<Unit> units) {
    std::vector<std::vector<Unit>> lines;
    std::vector<Unit> line;
    double used = 0;
    for (Unit& u : units) {
        const double need = line.empty() ? u.width() : used + kMinGap + u.width();
        if (!line.empty() && need > kTextWidth) {
            lines.push_back(std::move(line));
            line.clear();
            used = u.width();
        } else {
            used = need;
        }
        line.push_back(std::move(u));
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::vector<Block> layOut(const Quran& q, int page, const QFont& face) {
    const QFontMetricsF fm(face);
    std::vector<Block> blocks;
    std::vector<Unit> units;
    int sura = 0;
    auto flush = [&](bool endsSura) {
        if (units.empty()) return;
        Block b;
        b.sura = sura;
        b.lines = breakLines(std::move(units));
        b.endsSura = endsSura;
        blocks.push_back(std::move(b));
        units.clear();
    };
    for (int v = q.pageFirst[static_cast<std::size_t>(page - 1)]; v <= q.pageLast(page); ++v) {
        const int ayah = q.ayahOf(v);
        if (ayah == 1) {
            flush(true);
            sura = q.suraOf(v);
            blocks.push_back({BlockKind::Header, sura});
            // Every sura opens with the basmala but the first, where it is
            // the first verse itself, and the ninth, which has none.
            if (sura != 1 && sura != 9) blocks.push_back({BlockKind::Basmala, sura});
        }
        sura = q.suraOf(v);
        const std::string& text = q.verses[static_cast<std::size_t>(v - 1)];
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find(' ', start);
            if (end == std::string::npos) end = text.size();
            if (end > start) {
                Unit u;
                u.word = drawnForm(text.substr(start, end - start));
                u.wordWidth = fm.horizontalAdvance(u.word);
                units.push_back(std::move(u));
            }
            start = end + 1;
        }
        if (units.empty() || units.back().verse)
            throw platform::Error(platform::ErrorKind::General, "verse " + std::to_string(v) + " holds no word");
        Unit& last = units.back();
        last.verse = v;
        last.sign = QChar(0x06DD) + arabicDigits(ayah);
        last.signWidth = fm.horizontalAdvance(last.sign);
    }
    const int lastVerse = q.pageLast(page);
    flush(q.ayahOf(lastVerse) == q.suraCount[static_cast<std::size_t>(q.suraOf(lastVerse) - 1)]);
    return blocks;
}

void drawFrame(QPainter& p, int height) {
    p.fillRect(QRect(0, 0, kBookPageWidth, height), kLeaf);
    const QRectF outer(kFrameInset + 1.5, kFrameInset + 1.5, kBookPageWidth - 2 * kFrameInset - 3,
                       height - 2 * kFrameInset - 3);
    p.setPen(QPen(kGreen, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(outer);
    p.setPen(QPen(kGold, 1));
    p.drawRect(outer.adjusted(5, 5, -5, -5));
    // A small gold lozenge at each corner of the inner rule.
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    const QRectF inner = outer.adjusted(5, 5, -5, -5);
    for (const QPointF c : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
        const QPointF pts[] = {c + QPointF(0, -4), c + QPointF(4, 0), c + QPointF(0, 4), c + QPointF(-4, 0)};
        p.drawPolygon(pts, 4);
    }
}

// Text centred on its inked outline, not on the font's tall line box.
void drawCentred(QPainter& p, const QString& text, const QFont& font, const QRectF& area) {
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    p.drawText(QPointF(area.center().x() - ink.center().x(), area.center().y() - ink.center().y()), text);
}

void drawHeader(QPainter& p, const Quran& q, int sura, int top, const QFont& face) {
    const QRectF band(kTextLeft + 4, top + 6, kTextWidth - 8, kHeaderHeight - 14);
    p.setPen(QPen(kGold, 1.5));
    p.setBrush(kBand);
    p.drawRoundedRect(band, 8, 8);
    p.setPen(QPen(kGreen, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(band.adjusted(3, 3, -3, -3), 6, 6);
    QFont title = face;
    title.setPixelSize(kFacePixels + 2);
    p.setFont(title);
    p.setPen(kGreen);
    const QString name = QStringLiteral("سورة ") + QString::fromStdString(q.suraNames[static_cast<std::size_t>(sura - 1)]);
    drawCentred(p, name, title, band);
}

// Draws a line of units right to left; a full line is justified, the line
// that ends a sura centred, any other short line set from the right.
void drawLine(QPainter& p, const std::vector<Unit>& line, double baseline, bool full, bool centred,
              const QFont& face, std::vector<VerseMarker>& markers) {
    double used = 0;
    for (const Unit& u : line) used += u.width();
    const int gaps = static_cast<int>(line.size()) - 1;
    used += kMinGap * gaps;
    double gap = kMinGap;
    double x = kTextRight;
    if (full && gaps > 0) gap += (kTextWidth - used) / gaps;
    else if (centred) x = kTextRight - (kTextWidth - used) / 2;
    for (const Unit& u : line) {
        x -= u.wordWidth;
        p.setPen(kInk);
        p.drawText(QPointF(x, baseline), u.word);
        if (u.verse) {
            x -= kMinGap + u.signWidth;
            // The box comes from the outline the sign is painted with.
            QPainterPath sign;
            sign.addText(QPointF(x, baseline), face, u.sign);
            const QPointF c = sign.boundingRect().center();
            p.setPen(Qt::NoPen);
            p.setBrush(kMarkerTint);
            p.drawEllipse(c, kTintRadius, kTintRadius);
            p.setBrush(kMarkerInk);
            p.drawPath(sign);
            markers.push_back({u.verse, QRect(static_cast<int>(std::lround(c.x())) - kMarkerBox / 2,
                                              static_cast<int>(std::lround(c.y())) - kMarkerBox / 2,
                                              kMarkerBox, kMarkerBox)});
        }
        x -= gap;
    }
}

}  // namespace

fs::path amiriQuranFile() {
    for (const char* dir : {"/usr/share/fonts/opentype/fonts-hosny-amiri", "/usr/share/fonts/truetype/fonts-hosny-amiri",
                            "/usr/share/fonts/opentype/amiri", "/usr/share/fonts/truetype/amiri"}) {
        const fs::path f = fs::path(dir) / "AmiriQuran.ttf";
        if (fs::exists(f)) return f;
    }
    throw platform::Error(platform::ErrorKind::File,
                          "The Amiri Quran font (AmiriQuran.ttf of fonts-hosny-amiri) is not installed");
}

QFont bookFace(const fs::path& fontFile, int pixelSize) {
    static std::mutex mutex;
    static std::map<std::string, QString> families;
    const std::lock_guard lock(mutex);
    auto it = families.find(fontFile.string());
    if (it == families.end()) {
        const int id = QFontDatabase::addApplicationFont(QString::fromStdString(fontFile.string()));
        const QStringList names = QFontDatabase::applicationFontFamilies(id);
        if (names.isEmpty())
            throw platform::Error(platform::ErrorKind::File, fontFile.string() + ": not a font Qt can load");
        it = families.emplace(fontFile.string(), names.first()).first;
    }
    QFont f(it->second);
    f.setPixelSize(pixelSize);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QString drawnForm(const std::string& utf8Word) {
    QString w = QString::fromStdString(utf8Word);
    for (QChar& c : w) {
        switch (c.unicode()) {
        case 0x0657: c = QChar(0x08F0); break;  // open fathatan
        case 0x065E: c = QChar(0x08F1); break;  // open dammatan
        case 0x0656: c = QChar(0x08F2); break;  // open kasratan
        default: break;
        }
    }
    return w;
}

BookPage drawBookPage(const Quran& q, int page, const QFont& baseFace) {
    QFont face = baseFace;
    face.setPixelSize(kFacePixels);
    const std::vector<Block> blocks = layOut(q, page, face);
    int content = 0;
    for (const Block& b : blocks) content += b.height();
    const int height = std::max(kBookPageMinHeight, kTop + content + kBottom);
    // A short page (the opening two) stands in the middle of its leaf.
    int top = kTop + (height - (kTop + content + kBottom)) / 2;

    BookPage out;
    out.image = QImage(kBookPageWidth, height, QImage::Format_RGB32);
    QPainter p(&out.image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawFrame(p, height);
    p.setFont(face);
    for (const Block& b : blocks) {
        switch (b.kind) {
        case BlockKind::Header: drawHeader(p, q, b.sura, top, face); break;
        case BlockKind::Basmala:
            p.setFont(face);
            p.setPen(kInk);
            drawCentred(p, drawnForm(q.verses[0]), face, QRectF(kTextLeft, top + 2, kTextWidth, kPitch - 4));
            break;
        case BlockKind::Lines:
            p.setFont(face);
            for (std::size_t i = 0; i < b.lines.size(); ++i) {
                const bool last = i + 1 == b.lines.size();
                drawLine(p, b.lines[i], top + static_cast<int>(i) * kPitch + kBaseline, !last,
                         last && b.endsSura, face, out.markers);
            }
            break;
        }
        top += b.height();
    }
    QFont number = face;
    number.setPixelSize(16);
    p.setFont(number);
    p.setPen(kGreen);
    drawCentred(p, arabicDigits(page), number, QRectF(0, height - kBottom + 6, kBookPageWidth, kBottom - 18));
    p.end();
    return out;
}

}  // namespace discmaker
