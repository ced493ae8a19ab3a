// The content store's two hot paths against the work they cannot avoid:
// reading a record against the positioned read alone, and taking a page
// picture out of its library against decoding its JPEG bytes alone.
#include "content/pictures.h"
#include "content/records.h"
#include "discwrite/image_writer.h"
#include "discwrite/pe_writer.h"
#include "discwrite/text_writer.h"
#include "platform/files.h"
#include "library_pages.h"
#include "ratio.h"

#include <QPainter>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRecords = 10000;
constexpr int kPages = 604;

std::string titleFile(const QTemporaryDir& dir, const char* folder, const char* name) {
    return QFile::encodeName(dir.path()).toStdString() + "/" + folder + "/" + name;
}

// A 1 MB record file of 10 000 texts of 20 to 180 glyphs, and its index.
struct RecordDisc {
    QTemporaryDir dir;
    std::string index;
    std::vector<discwrite::RecordEntry> ranges;

    RecordDisc() {
        std::mt19937 rng(7);
        discwrite::RecordFileWriter writer;
        for (int i = 0; i < kRecords; ++i) {
            std::string text(20 + rng() % 161, '\0');
            for (char& ch : text) ch = static_cast<char>(0xC1 + rng() % 40);
            ranges.push_back(writer.add(text));
        }
        index = discwrite::indexText(writer.indexRecords());
        discwrite::writeFile(titleFile(dir, "data2", "ram0061"), writer.bytes());
        platform::setDiscRoot(QFile::encodeName(dir.path()).toStdString());
    }
};

RecordDisc& recordDisc() {
    static RecordDisc disc;
    return disc;
}

// One pass over every record, through readRecord or with the positioned
// read alone.
tavenor::bench::Sides recordReadSides(benchmark::State&) {
    RecordDisc& disc = recordDisc();
    platform::setDiscRoot(QFile::encodeName(disc.dir.path()).toStdString());
    auto file = std::make_shared<content::RecordFile>("data2\\ram0061");
    const int fd = ::open(titleFile(disc.dir, "data2", "ram0061").c_str(), O_RDONLY);
    auto closer = std::shared_ptr<void>(nullptr, [fd](void*) { ::close(fd); });
    auto buffer = std::make_shared<std::vector<char>>(256);
    return {[&disc, file] {
                for (int n = 1; n <= kRecords; ++n) benchmark::DoNotOptimize(content::readRecord(disc.index, *file, n));
            },
            [&disc, fd, closer, buffer] {
                for (const auto& r : disc.ranges) {
                    benchmark::DoNotOptimize(
                        ::pread(fd, buffer->data(), static_cast<std::size_t>(r.length), r.offset));
                    benchmark::ClobberMemory();
                }
            }};
}

// A page of the book: dark lines of glyph-like marks on a light ground, so
// it compresses as a scanned page does.
QImage pagePicture(int seed) {
    QImage page(400, 1200, QImage::Format_RGB32);
    page.fill(qRgb(250, 246, 236));
    QPainter p(&page);
    std::mt19937 rng(static_cast<unsigned>(seed));
    for (int line = 0; line < 30; ++line)
        for (int x = 20; x < 380;) {
            const int w = 3 + static_cast<int>(rng() % 14);
            p.fillRect(x, 40 + line * 38 + static_cast<int>(rng() % 8), w, 10 + static_cast<int>(rng() % 14),
                       QColor(20, 20, 30));
            x += w + 2 + static_cast<int>(rng() % 6);
        }
    p.end();
    return page;
}

// data1\data002.dat holding 604 pages ("ak1" ... "ak604") and their byte
// counts; twelve different pictures take turns.
struct PageDisc {
    QTemporaryDir dir;

    PageDisc() {
        std::vector<std::string> jpegs;
        for (int i = 0; i < 12; ++i) jpegs.push_back(discwrite::encodeJpeg(pagePicture(i), 85));
        discwrite::PeResourceWriter writer;
        for (int page = 1; page <= kPages; ++page) {
            const std::string& jpeg = jpegs[page % jpegs.size()];
            writer.addResource("JPG", content::resourceName("ak", page), jpeg);
            writer.addString(page, std::to_string(jpeg.size()));
        }
        writer.write(titleFile(dir, "data1", "data002.dat"));
    }
};

PageDisc& pageDisc() {
    static PageDisc disc;
    return disc;
}

void pagePictureSubject(benchmark::State& state) {
    PageDisc& disc = pageDisc();
    platform::setDiscRoot(QFile::encodeName(disc.dir.path()).toStdString());
    int page = 0;
    for (auto _ : state) {
        page = page % kPages + 1;
        benchmark::DoNotOptimize(
            content::resourcePicture("data1\\data002.dat", "ak", page, content::DecodeMode::AsBitmap));
    }
}

void pagePictureBaseline(benchmark::State& state) {
    PageDisc& disc = pageDisc();
    platform::setDiscRoot(QFile::encodeName(disc.dir.path()).toStdString());
    tavenor::bench::decodeLibraryPages(state, "data1\\data002.dat", kPages, 400, 1200);
}

const bool registered = [] {
    tavenor::bench::registerPaired("record_read", 1.2, recordReadSides, 200);
    tavenor::bench::registerRatio("page_picture", 1.15, pagePictureSubject, pagePictureBaseline);
    return true;
}();

}  // namespace
