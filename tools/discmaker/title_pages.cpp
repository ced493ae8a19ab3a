/*
 * Loads the calls to prayer and the credit lines, and paints the about screens' pictures with Qt.
 * Plain lists go through contentLines, while the calls table and the makers page use the shared
 * source parsers. The pictures are built from small painting helpers that leave their pen, brush
 * and font set on the painter, so each one sets what it needs before drawing. Coordinates are
 * fixed pixels of the target screens, and the lit names button is cut from the finished makers
 * page, so that page has to be painted first.
 */
#include "discmaker/title_pages.h"

#include "discmaker/sources.h"

#include "platform/error.h"
#include "skin/palette.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextOption>

#include <algorithm>
#include <sstream>

namespace discmaker {

namespace fs = std::filesystem;

namespace {

// The program's own palette, so the pictures sit with the drawn screens.
const QColor kNight = skin::palette::night;
const QColor kNightDeep = skin::palette::nightDeep;
const QColor kTeal = skin::palette::teal;
const QColor kTealLight = skin::palette::tealLight;
const QColor kGold = skin::palette::gold;
const QColor kGoldLight = skin::palette::goldLight;
const QColor kIvory = skin::palette::ivory;

[[noreturn]] void fail(const std::string& message) {
    throw platform::Error(platform::ErrorKind::General, message);
}

// The lines of a file, without comments; blank lines kept when asked.
std::vector<std::string> contentLines(const fs::path& file, bool keepBlank) {
    std::istringstream in(readFileBytes(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Tested before blankness, so a comment leaves no empty row behind even when blank lines
        // are kept.
        if (!line.empty() && line[0] == '#') continue;
        if (line.find_first_not_of(" \t") == std::string::npos) {
            // A line of only spaces or tabs becomes a truly empty string, which the trimming of
            // trailing rows below depends on.
            if (keepBlank) lines.emplace_back();
            continue;
        }
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

QString q(const std::string& utf8) { return QString::fromStdString(utf8); }

// The light is placed from the width and height alone, so the rectangle is expected to start at
// 0,0; callers move the painter instead.
void paintGround(QPainter& p, QRectF all) {
    QLinearGradient base(all.topLeft(), all.bottomLeft());
    base.setColorAt(0, kNight);
    base.setColorAt(1, kNightDeep);
    p.fillRect(all, base);
    QRadialGradient light(QPointF(all.width() * 0.5, all.height() * 0.3), all.width() * 0.7);
    light.setColorAt(0, skin::palette::withAlpha(kTealLight, 80));
    light.setColorAt(1, skin::palette::withAlpha(kTealLight, 0));
    p.fillRect(all, light);
    p.setPen(QPen(kGold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(all.adjusted(6, 6, -6, -6), 10, 10);
    p.setPen(QPen(skin::palette::withAlpha(kGold, 120), 0.8));
    p.drawRoundedRect(all.adjusted(11, 11, -11, -11), 7, 7);
}

void drawRtl(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& colour,
             Qt::Alignment align) {
    p.setFont(font);
    p.setPen(colour);
    p.setLayoutDirection(Qt::RightToLeft);
    p.drawText(r, int(align) | Qt::TextWordWrap, text);
}

// The height a paragraph takes at that width.
qreal paragraphHeight(QPainter& p, qreal width, const QString& text, const QFont& font) {
    p.setFont(font);
    p.setLayoutDirection(Qt::RightToLeft);
    // The 1000 is only a nominal height; the width is what decides the wrapping.
    return p.boundingRect(QRectF(0, 0, width, 1000), Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap, text).height();
}

// A crescent and a row of small stars, to close a page.
void paintCrescentRow(QPainter& p, QPointF centre, qreal width) {
    QPainterPath moon, bite;
    moon.addEllipse(centre, 16, 16);
    // The bite is a smaller circle moved about 8 up and to the right. It reaches 22 from the
    // moon's centre, past its radius of 16, so that side opens and about 10 remain at the thickest
    // part opposite.
    bite.addEllipse(centre + QPointF(7, -4), 14, 14);
    p.fillPath(moon.subtracted(bite), kGoldLight);
    p.setPen(QPen(kGold, 1));
    // The rules stop 26 from the centre, which leaves 10 clear around the moon.
    p.drawLine(QPointF(centre.x() - width / 2, centre.y()), QPointF(centre.x() - 26, centre.y()));
    p.drawLine(QPointF(centre.x() + 26, centre.y()), QPointF(centre.x() + width / 2, centre.y()));
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    // With a width of 300 the stars lie about 55 to 140 from the centre, within the rule's end at
    // 150.
    for (int i = 1; i <= 4; ++i)
        for (int side : {-1, 1}) p.drawEllipse(QPointF(centre.x() + side * (26 + i * width / 10.5), centre.y()), 2.2, 2.2);
}

// The names button of the makers page, at rest or lit.
void paintNamesButton(QPainter& p, const QRectF& r, bool lit, const QFont& font) {
    QPainterPath plate;
    plate.addRoundedRect(r, 8, 8);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // Lit, the plate turns to gold with dark letters.
    g.setColorAt(0, lit ? kGoldLight : kTeal);
    g.setColorAt(1, lit ? kGold : kNightDeep);
    p.fillPath(plate, g);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lit ? kIvory : kGold, lit ? 2.0 : 1.4));
    p.drawPath(plate);
    QFont f = font;
    f.setPixelSize(26);
    drawRtl(p, r, QStringLiteral("الأسماء"), f, lit ? kNightDeep : kIvory, Qt::AlignCenter);
}

// In page coordinates, for both looks of the button. It spans 19 to 84 by 2 to 60 and must stay
// inside the piece cut for namesLit, 1 to 98 by 0 to 60.
constexpr QRectF kNamesAt(19, 2, 65, 58);

}  // namespace

// The table decides whether there are calls. Once it exists, the words file must exist too and
// hold at least one phrase.
std::vector<SpokenCall> loadCallsToPrayer(const fs::path& sourceDir) {
    const fs::path words = sourceDir / "alarms" / "adhan.txt";
    const fs::path table = sourceDir / "alarms" / "calls.tsv";
    if (!fs::exists(table)) return {};
    std::string text;
    // All calls speak this same text; only the voice settings differ from row to row.
    for (const std::string& phrase : contentLines(words, false)) text += phrase + "،\n";
    if (text.empty()) fail(words.string() + ": no words to call");
    std::vector<SpokenCall> calls;
    const Table t = readTable(table);
    for (const auto& row : t.rows) {
        SpokenCall call;
        call.number = t.integer(row, 0);
        if (call.number < 600 || call.number > 699)
            fail(table.string() + ":" + std::to_string(row.line) + ": a call to prayer numbered outside 600..699");
        if (row.cell(1).empty()) fail(table.string() + ":" + std::to_string(row.line) + ": no voice");
        // The settings pass through integer() and back to text, so a malformed one fails here with
        // its line and never becomes an argument. The name in the sixth column is not read.
        call.voiceArgs = {"-v", row.cell(1), "-p", std::to_string(t.integer(row, 2)),
                          "-s", std::to_string(t.integer(row, 3)), "-g", std::to_string(t.integer(row, 4))};
        call.text = text;
        calls.push_back(std::move(call));
    }
    return calls;
}

std::vector<std::string> loadCreditLines(const fs::path& sourceDir) {
    const fs::path file = sourceDir / "about" / "credits.txt";
    if (!fs::exists(file)) return {};
    return contentLines(file, true);
}

// Both files are required because drawAboutPictures reads both and throws when either cannot be
// opened.
bool hasAboutPages(const fs::path& sourceDir) {
    return fs::exists(sourceDir / "about" / "about.txt") && fs::exists(sourceDir / "about" / "makers.txt");
}

// Each picture has its own block, so its painter is finished before the image is used again;
// namesLit copies from makersPage.
AboutPictures drawAboutPictures(const fs::path& sourceDir, const QFont& titleFont, const QFont& bodyFont) {
    AboutPictures out;
    const std::vector<std::string> box = contentLines(sourceDir / "about" / "about.txt", false);
    if (box.empty()) fail((sourceDir / "about" / "about.txt").string() + ": nothing to show");

    // The box's picture lies at 0,-1 of its 430 by 476 window, a little
    // larger than it: the frame goes round what shows.
    out.aboutBox = QImage(432, 479, QImage::Format_RGB32);
    {
        QPainter p(&out.aboutBox);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // A new QImage holds undefined pixels. The ground covers 430 by 476 from row 1, so this
        // fill is what colours row 0, the last two rows and the last two columns.
        out.aboutBox.fill(kNightDeep);
        // Matches the picture's place at 0,-1: from here on, coordinates are those of the window.
        p.translate(0, 1);
        paintGround(p, QRectF(0, 0, 430, 476));
        // A crescent over the name.
        QPainterPath moon, bite;
        moon.addEllipse(QPointF(215, 92), 38, 38);
        bite.addEllipse(QPointF(232, 84), 33, 33);
        p.fillPath(moon.subtracted(bite), kGoldLight);
        QFont title = titleFont;
        title.setPixelSize(40);
        // The first line of the file is the name; the loop below sets the others at y 218, 270 and
        // so on, the first of them in gold.
        drawRtl(p, QRectF(20, 140, 390, 70), q(box[0]), title, kGoldLight, Qt::AlignCenter);
        QFont body = bodyFont;
        body.setPixelSize(28);
        qreal y = 218;
        for (std::size_t i = 1; i < box.size(); ++i) {
            drawRtl(p, QRectF(30, y, 370, 56), q(box[i]), body, i == 1 ? kGold : kIvory, Qt::AlignCenter);
            y += 52;
        }
    }

    const TextSource page = readTextSource(sourceDir / "about" / "makers.txt");
    out.makersPage = QImage(638, 520, QImage::Format_RGB32);
    {
        QPainter p(&out.makersPage);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // The screen is cut to 640 by 480; the frame goes round what shows.
        paintGround(p, QRectF(0, 0, 638, 480));
        // The ground ends at 480, and the 40 rows below it would otherwise stay undefined.
        p.fillRect(QRectF(0, 480, 638, 40), kNightDeep);
        QFont title = titleFont;
        title.setPixelSize(34);
        drawRtl(p, QRectF(110, 22, 500, 50), q(page.title()), title, kGoldLight, Qt::AlignCenter);
        p.setPen(QPen(kGold, 1));
        p.drawLine(QPointF(180, 78), QPointF(540, 78));
        QFont body = bodyFont;
        body.setPixelSize(25);
        qreal y = 96;
        for (const std::string& paragraph : page.paragraphs) {
            // The width must be the one drawn with below, since y moves on by this height plus a
            // gap of 16.
            const qreal height = paragraphHeight(p, 500, q(paragraph), body);
            drawRtl(p, QRectF(110, y, 500, height + 4), q(paragraph), body, kIvory, Qt::AlignRight | Qt::AlignTop);
            y += height + 16;
        }
        // A short page keeps the crescent at 420, a longer one pushes it down: y 430 puts it at
        // 444.
        paintCrescentRow(p, QPointF(360, std::max<qreal>(y + 14, 420)), 300);
        // y already includes the gap after the last paragraph. At the limit of 440 the crescent is
        // centred on 454 and reaches 470, still above the cut at 480.
        if (y > 440) fail((sourceDir / "about" / "makers.txt").string() + ": the page runs past the screen");
        paintNamesButton(p, kNamesAt, false, bodyFont);
    }

    out.namesLit = QImage(97, 60, QImage::Format_RGB32);
    {
        // The lit button over what lies under it on the page.
        QPainter p(&out.namesLit);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawImage(QPointF(0, 0), out.makersPage, QRectF(1, 0, 97, 60));
        // The cut starts at page x 1, so the button's left edge at 19 lands on 18 and the lit
        // plate covers the resting one exactly.
        p.translate(-1, 0);
        paintNamesButton(p, kNamesAt, true, bodyFont);
    }
    return out;
}

std::string pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file extension to tell it from.
    if (!image.save(&buffer, "PNG")) fail("Cannot encode a PNG picture");
    // The copy goes by length, so the zero bytes inside a PNG survive.
    return bytes.toStdString();
}

}  // namespace discmaker
