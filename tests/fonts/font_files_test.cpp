// The five built font files, loaded by Qt as the program loads them: their
// faces and names, a drawn glyph for every code the codepage uses, spacing
// and non-spacing codes, marks landing on the letter they belong to, the
// vertical room of the text windows' bands, and glyph text drawn unshaped
// while ordinary Arabic keeps its shaping.
#include "shaping/codepage.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::filesystem::path dirFromEnvironment(const char* variable, const char* fallback) {
    if (const char* dir = std::getenv(variable)) return dir;
    return fallback;
}

const shaping::Codepage& codepage() {
    static const shaping::Codepage page = shaping::Codepage::load(
        dirFromEnvironment("TAVENOR_SOURCE_DIR", TAVENOR_DEFAULT_SOURCE_DIR) / "disc" / "codepage.tsv");
    return page;
}

struct FontFile {
    const char* file;
    const char* family;
    bool bold;
};

void PrintTo(const FontFile& f, std::ostream* os) { *os << f.file; }

const FontFile kFontFiles[] = {
    {"dera01.ttf", "Varo01 Zedad", false}, {"dera01b.ttf", "Varo01 Zedad", true},
    {"read02.fon", "Vado09 Razuver", false}, {"zere09.fon", "Vado09 Razuver", true},
    {"dera01.fon", "Ravav002", false},
};

QString fontPath(const FontFile& f) {
    const auto dir = dirFromEnvironment("TAVENOR_BINARY_DIR", TAVENOR_DEFAULT_BINARY_DIR) / "fonts";
    return QString::fromStdString((dir / f.file).string());
}

// Registered once for the whole binary, as the program registers them for
// its run; the application font id of each file.
const std::map<std::string, int>& registeredFonts() {
    static const std::map<std::string, int> ids = [] {
        std::map<std::string, int> m;
        for (const auto& f : kFontFiles) m[f.file] = QFontDatabase::addApplicationFont(fontPath(f));
        return m;
    }();
    return ids;
}

QString glyph(int code) { return QString(QChar(char16_t(0xF000 + code))); }

shaping::Form formOf(int code) { return codepage().entry(static_cast<std::uint8_t>(code)).form; }

bool drawn(int code) {
    const auto form = formOf(code);
    return form != shaping::Form::Unused && form != shaping::Form::LineBreak;
}

// Columns [first, last] holding ink in an image, or nothing.
std::optional<std::pair<int, int>> inkColumns(const QImage& image) {
    std::optional<std::pair<int, int>> columns;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 64) {
                if (!columns) columns = std::pair{x, x};
                columns->first = std::min(columns->first, x);
                columns->second = std::max(columns->second, x);
            }
    return columns;
}

class FontFileTest : public ::testing::TestWithParam<FontFile> {
protected:
    void SetUp() override {
        ASSERT_GE(registeredFonts().at(GetParam().file), 0) << "Qt cannot load " << fontPath(GetParam()).toStdString();
        font = QFont(GetParam().family);
        font.setPixelSize(27);
        font.setBold(GetParam().bold);
        font.setStyleStrategy(QFont::NoFontMerging);
        raw = QRawFont(fontPath(GetParam()), 27);
        ASSERT_TRUE(raw.isValid());
    }

    // Draws strings with their pens at x positions on a transparent strip,
    // the way the glyph line renderer places a letter and its marks.
    QImage draw(const std::vector<std::pair<QString, qreal>>& items) const {
        QImage image(400, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const qreal baseline = 50 + QFontMetricsF(font).ascent();
        for (const auto& [text, x] : items) painter.drawText(QPointF(x, baseline), text);
        return image;
    }

    QFont font;
    QRawFont raw;
};

TEST_P(FontFileTest, RegistersWithItsFace) {
    const auto families = QFontDatabase::applicationFontFamilies(registeredFonts().at(GetParam().file));
    EXPECT_EQ(families, QStringList{GetParam().family});
    const QFontInfo info(font);
    EXPECT_EQ(info.family(), GetParam().family);
    EXPECT_EQ(info.bold(), GetParam().bold);
    EXPECT_EQ(raw.familyName(), GetParam().family);
    EXPECT_EQ(raw.weight() >= QFont::Bold, GetParam().bold);
}

// Name records as (name id, text), from the font's own name table.
std::vector<std::pair<int, QString>> nameRecords(const QRawFont& raw) {
    const QByteArray table = raw.fontTable("name");
    auto u16 = [&](int at) { return (uchar(table.at(at)) << 8) | uchar(table.at(at + 1)); };
    std::vector<std::pair<int, QString>> records;
    if (table.size() < 6) return records;
    const int count = u16(2), storage = u16(4);
    for (int i = 0; i < count && 6 + 12 * i + 12 <= table.size(); ++i) {
        const int r = 6 + 12 * i;
        if (u16(r) != 3) continue;  // Windows records, UTF-16BE
        const int id = u16(r + 6), length = u16(r + 8), offset = storage + u16(r + 10);
        QString text;
        for (int k = 0; k + 1 < length && offset + k + 1 < table.size(); k += 2) text += QChar(char16_t(u16(offset + k)));
        records.emplace_back(id, text);
    }
    return records;
}

TEST_P(FontFileTest, EveryNameRecordNamesTheNewFace) {
    const QString family = GetParam().family;
    const QString style = GetParam().bold ? "Bold" : "Regular";
    std::map<int, QString> names;
    for (const auto& [id, text] : nameRecords(raw)) {
        names[id] = text;
        if (id == 1 || id == 3 || id == 4 || id == 6 || id == 16 || id == 17) {
            EXPECT_FALSE(text.contains("Amiri")) << id << ": " << text.toStdString();
        }
    }
    EXPECT_EQ(names[1], family);
    EXPECT_EQ(names[16], family);
    EXPECT_EQ(names[2], style);
    EXPECT_EQ(names[6], QString(family).remove(' ') + "-" + style);
    EXPECT_TRUE(names[4].startsWith(family)) << names[4].toStdString();
}

TEST_P(FontFileTest, EveryUsedCodeDrawsInk) {
    for (int code = 0; code < 256; ++code) {
        if (!drawn(code)) continue;
        const auto ink = inkColumns(draw({{glyph(code), 150}}));
        if (formOf(code) == shaping::Form::Space)
            EXPECT_FALSE(ink) << "the space draws ink";
        else
            EXPECT_TRUE(ink) << "code " << code << " draws nothing";
    }
}

TEST_P(FontFileTest, SpacingCodesAdvanceAndMarksDoNot) {
    const QFontMetricsF metrics(font);
    for (int code = 0; code < 256; ++code) {
        if (!drawn(code)) continue;
        const qreal advance = metrics.horizontalAdvance(glyph(code));
        if (formOf(code) == shaping::Form::Mark)
            EXPECT_EQ(advance, 0) << "mark " << code;
        else
            EXPECT_GT(advance, 0) << "code " << code;
    }
}

TEST_P(FontFileTest, AMarkDrawnAtALettersLeftEdgeSitsOnThatLetter) {
    // Letters of ordinary width: beh isolated, seen initial, sad medial,
    // lam-alef isolated, meem final.
    const QFontMetricsF metrics(font);
    const qreal right = 300;
    for (int letter : {40, 85, 248, 136, 145}) {
        const qreal width = metrics.horizontalAdvance(glyph(letter));
        const qreal left = right - width;
        const auto letterInk = inkColumns(draw({{glyph(letter), left}}));
        ASSERT_TRUE(letterInk);
        for (int mark = 195; mark <= 222; ++mark) {
            // The renderer draws the letter at x - w, then the mark at the same x.
            const auto markInk = inkColumns(draw({{glyph(mark), left}}));
            ASSERT_TRUE(markInk) << mark;
            EXPECT_GE(markInk->first, left - 1) << "mark " << mark << " on " << letter;
            EXPECT_LE(markInk->second, right + 1) << "mark " << mark << " on " << letter;
        }
    }
}

TEST_P(FontFileTest, NothingReachesIntoTheBandBelow) {
    // A text window restores the band under each line just before it draws
    // the next line 25 pixels lower, so no glyph may reach below the font's
    // descent, and the ascent and descent of the 27-pixel font fit the band.
    const QFontMetricsF metrics(font);
    EXPECT_LE(metrics.ascent() + metrics.descent(), 25.5);
    for (int code = 0; code < 256; ++code) {
        if (!drawn(code)) continue;
        const auto glyphs = raw.glyphIndexesForString(glyph(code));
        ASSERT_EQ(glyphs.size(), 1);
        const QRectF box = raw.pathForGlyph(glyphs[0]).boundingRect();
        EXPECT_LE(box.bottom(), raw.descent() + 0.5) << "code " << code;
    }
}

TEST_P(FontFileTest, NothingOverTheFirstLineIsCutByTheTopOfItsWindow) {
    // A window's first line stands 5 pixels below the top of its label, and
    // nothing above the label is drawn: every glyph, marks over tall letters
    // included, keeps its ink within those rows.
    const int roomAbove = 5 + QFontMetrics(font).ascent();
    for (int code = 0; code < 256; ++code) {
        if (!drawn(code)) continue;
        const auto glyphs = raw.glyphIndexesForString(glyph(code));
        ASSERT_EQ(glyphs.size(), 1);
        const QRectF box = raw.pathForGlyph(glyphs[0]).boundingRect();
        EXPECT_GE(box.top(), -roomAbove) << "code " << code;
    }
}

TEST_P(FontFileTest, GlyphTextIsDrawnAsStoredAndUnicodeIsShaped) {
    auto layoutGlyphs = [&](const QString& text) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QList<quint32> indexes;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            EXPECT_EQ(run.rawFont().familyName(), GetParam().family);
            indexes += run.glyphIndexes();
        }
        return indexes;
    };
    // A shaped line in glyph codes: each code keeps its own glyph, in order.
    const std::string line = shaping::shapeToGlyphs("بِسْمِ اللَّهِ الرَّحْمَٰنِ", codepage());
    QString text;
    QList<quint32> expected;
    for (unsigned char code : line) {
        text += glyph(code);
        expected += raw.glyphIndexesForString(glyph(code));
    }
    EXPECT_EQ(layoutGlyphs(text), expected);

    // The same face still joins ordinary Arabic: three behs take three
    // different forms.
    const auto behs = layoutGlyphs(QString::fromUtf8("ببب"));
    ASSERT_EQ(behs.size(), 3);
    EXPECT_NE(behs[0], behs[1]);
    EXPECT_NE(behs[1], behs[2]);
    EXPECT_NE(behs[0], behs[2]);
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontFileTest, ::testing::ValuesIn(kFontFiles),
                         [](const ::testing::TestParamInfo<FontFile>& info) {
                             std::string name = info.param.file;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

}  // namespace
