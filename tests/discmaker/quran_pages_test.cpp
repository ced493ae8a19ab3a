// The book's page pictures on the built sample disc: every page decodes
// through the program's own reader, every verse marker box lies inside its
// page, boxes never overlap, and each box holds the verse-end sign drawn for
// it (and the signs are drawn nowhere else).
#include "book_fixture.h"

#include "content/lists.h"
#include "content/pictures.h"
#include "content/records.h"

#include "platform/files.h"

#include <QProcess>
#include <QRect>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace fs = std::filesystem;

namespace {

using content::recordField;

constexpr int kBox = 30;        // the viewer's hit box of a marker
constexpr int kBlinkAbove = 12; // the blinking marker stands this far above the box

// The pale gold of the roundel each verse-end sign sits on, as far as JPEG
// may move it.
bool isSignTint(QRgb c) {
    return std::abs(qRed(c) - 0xF0) < 20 && std::abs(qGreen(c) - 0xD9) < 20 && std::abs(qBlue(c) - 0x96) < 24;
}

using BookPages = disctest::BookOnDisc;

TEST_F(BookPages, EveryPageDecodesWithItsMarkersInsideApartAndOnTheirSigns) {
    const std::string pages = content::loadIndexText("data2\\ram0089");
    const std::string places = content::loadIndexText("data2\\ram0088");
    const content::ResourceLibrary library = content::ResourceLibrary::load("data1\\data002.dat");
    ASSERT_TRUE(library.isLoaded());
    for (int p = 1; p <= 604; ++p) {
        const QImage page = content::libraryPicture(library, "ak", p, content::DecodeMode::AsBitmap);
        ASSERT_FALSE(page.isNull()) << "page " << p;
        ASSERT_EQ(page.width(), 400) << "page " << p << " fills the 400-pixel view";
        ASSERT_GE(page.height(), 358) << "page " << p << " is at least as tall as the view";

        std::vector<QRect> boxes;
        for (int v = recordField(pages, 16, p, 1) + 1; v <= recordField(pages, 16, p, 2) + 1; ++v)
            boxes.emplace_back(recordField(places, 16, v, 1), recordField(places, 16, v, 2), kBox, kBox);
        ASSERT_LE(boxes.size(), 50u) << "page " << p << ": the viewer keeps at most 50 markers";
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const QRect& b = boxes[i];
            EXPECT_TRUE(page.rect().contains(b) && b.top() - kBlinkAbove >= 0)
                << "page " << p << " marker " << i + 1 << " at " << b.x() << "," << b.y();
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(b.intersects(boxes[j])) << "page " << p << " markers " << j + 1 << " and " << i + 1;
            int ink = 0;
            for (int y = std::max(0, b.top()); y <= std::min(page.height() - 1, b.bottom()); ++y)
                for (int x = std::max(0, b.left()); x <= std::min(page.width() - 1, b.right()); ++x)
                    ink += isSignTint(page.pixel(x, y));
            EXPECT_GT(ink, 150) << "page " << p << " marker " << i + 1 << ": its sign is in the box";
        }
        int stray = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (isSignTint(page.pixel(x, y)) &&
                    std::none_of(boxes.begin(), boxes.end(), [&](const QRect& b) { return b.contains(x, y); }))
                    ++stray;
        EXPECT_LT(stray, 12) << "page " << p << ": a verse sign drawn outside every box";
    }
}

TEST_F(BookPages, AnIndependentReaderFindsEveryPageAndItsByteCount) {
    QProcess wrestool;
    const QString file = QString::fromStdString(platform::resolveDiscPath("data1\\data002.dat")->string());
    wrestool.start("wrestool", {"-l", file});
    ASSERT_TRUE(wrestool.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(wrestool.readAllStandardOutput()).count("--type='JPG'"), 604);

    // String n holds the JPEG's byte count; the resource holds exactly that,
    // and wrestool extracts the same bytes by name.
    const content::ResourceLibrary library = content::ResourceLibrary::load("data1\\data002.dat");
    for (int p : {1, 2, 302, 604}) {
        const auto bytes = library.find("jpg", "ak" + std::to_string(p));
        const auto count = library.stringEntry(p);
        ASSERT_TRUE(bytes && count) << "page " << p;
        EXPECT_EQ(std::to_string(bytes->size()), *count) << "page " << p;
        EXPECT_EQ((*bytes)[0], 0xFF);
        EXPECT_EQ((*bytes)[1], 0xD8) << "a JPEG";
        QProcess extract;
        extract.start("wrestool", {"-x", "--raw", "--type=+JPG", "--name=+AK" + QString::number(p), file});
        ASSERT_TRUE(extract.waitForFinished(30000));
        const QByteArray out = extract.readAllStandardOutput();
        EXPECT_TRUE(std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()) == out.toStdString())
            << "page " << p;
    }
}

}  // namespace
