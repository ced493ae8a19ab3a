// gallery_picture: the picture viewer showing one gallery picture (taken out
// of data1\data003.dat, decoded, centred in the frame and painted), against
// decoding the same JPEG alone.
#include "ratio.h"

#include "discmaker/sections.h"
#include "discwrite/image_writer.h"
#include "discwrite/pe_writer.h"
#include "discwrite/text_writer.h"
#include "platform/files.h"
#include "readers/section_readers.h"
#include "shared/screens.h"
#include "shared/state.h"

#include <QTemporaryDir>

#include <turbojpeg.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The sample disc's own pictures, each under its number.
struct GalleryDisc {
    QTemporaryDir dir;
    // Kept in memory for the baseline, which decodes the very bytes stored in the library; picture
    // n is at index n - 1.
    std::vector<std::string> jpegs;

    GalleryDisc() {
        const std::string root = QFile::encodeName(dir.path()).toStdString();
        discwrite::PeResourceWriter library;
        std::vector<std::vector<std::int64_t>> numbers;
        for (const std::string& recipe : discmaker::galleryRecipes()) {
            jpegs.push_back(discwrite::encodeJpeg(discmaker::galleryPicture(recipe), 88));
            // Taken after the push, so numbering starts at 1; the resource name, the byte count's
            // string and the record in numbers must all use this same n.
            const int n = int(jpegs.size());
            library.addResource("JPG", "ak" + std::to_string(n), jpegs.back());
            library.addString(n, std::to_string(jpegs.back().size()));
            numbers.push_back({n});
        }
        library.write(root + "/data1/data003.dat");
        discwrite::writeFile(root + "/data2/ram0067", discwrite::indexText(numbers));
        // One range over all the records, counted from 0 with both ends included: five pictures
        // give 0 and 4.
        discwrite::writeFile(root + "/data2/ram0068",
                             discwrite::indexText({{0, std::int64_t(numbers.size()) - 1}}));
        platform::setDiscRoot(root);
    }
};

GalleryDisc& galleryDisc() {
    static GalleryDisc disc;
    return disc;
}

void gallerySubject(benchmark::State& state) {
    GalleryDisc& disc = galleryDisc();
    // Set again here because the GalleryDisc constructor sets it only once, on first use.
    platform::setDiscRoot(QFile::encodeName(disc.dir.path()).toStdString());
    shared::state.itemSelector = 1;
    auto* viewer = shared::createScreen<readers::Tform31>();
    viewer->showScreen();
    const int count = int(disc.jpegs.size());
    int n = 0;
    for (auto _ : state) {
        // Cycles from 1 to count: with three pictures it gives 1, 2, 3, 1. The modulo needs at
        // least one picture.
        n = n % count + 1;
        viewer->showPicture(n);
    }
    viewer->exit();
    delete viewer;
}

void galleryBaseline(benchmark::State& state) {
    GalleryDisc& disc = galleryDisc();
    // One decoder serves the whole loop, so its creation and destruction are not timed.
    tjhandle decoder = tjInitDecompress();
    const int count = int(disc.jpegs.size());
    int n = 0;
    for (auto _ : state) {
        n = n % count + 1;
        const std::string& jpeg = disc.jpegs[std::size_t(n - 1)];
        int width = 0, height = 0, subsampling = 0, colours = 0;
        tjDecompressHeader3(decoder, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size(), &width,
                            &height, &subsampling, &colours);
        QImage target(width, height, QImage::Format_RGB32);
        // TJPF_BGRX matches how Format_RGB32 lies in memory on a little-endian machine, and
        // bytesPerLine gives the row pitch, so the pixels are decoded straight into the image.
        tjDecompress2(decoder, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size(), target.bits(), width,
                      static_cast<int>(target.bytesPerLine()), height, TJPF_BGRX, 0);
        // Nothing reads the pixels, so these two calls keep the compiler from treating the decoded
        // output as unused.
        benchmark::DoNotOptimize(target.constBits());
        benchmark::ClobberMemory();
    }
    tjDestroy(decoder);
}

const bool registered = [] {
    tavenor::bench::registerRatio("gallery_picture", 1.15, gallerySubject, galleryBaseline);
    return true;
}();

}  // namespace
