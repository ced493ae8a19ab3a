#pragma once
// The library screens on fixture discs: records cut into sections by a
// section table, a section list of three categories, and galleries of JPEG
// pictures of sizes chosen by the test.

#include "reader_fixture.h"

#include "discwrite/image_writer.h"
#include "discwrite/pe_writer.h"
#include "readers/section_readers.h"

#include <QImage>

#include <map>
#include <utility>

namespace sectiontest {

using readertest::glyphLines;
using readertest::glyphText;

// A section of `lines` glyph lines that differ from every other section's.
inline std::string section(int record, int k, int lines) {
    if (lines == 0) return {};
    std::string text = glyphText(glyphLines(lines, 100 * record + 10 * k));
    text.resize(text.size() - 2);  // no break after the last line
    return text;
}

class SectionFixture : public readertest::ReaderFixture {
protected:
    // Records of a section reader: record n holds the sections whose line
    // counts are lines[n - 1], one after another with an empty line between,
    // as the disc maker lays them; the table gives each one's start and length.
    void writeSectionReader(const char* index, const char* table, const char* records,
                            const std::vector<std::vector<int>>& lines) {
        discwrite::RecordFileWriter writer;
        std::vector<std::vector<std::int64_t>> rows;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            std::string text;
            std::vector<std::int64_t> row;
            for (std::size_t k = 0; k < lines[n].size(); ++k) {
                const std::string s = section(int(n + 1), int(k + 1), lines[n][k]);
                if (!s.empty() && !text.empty()) text += "\r\n\r\n";
                row.push_back(s.empty() ? 0 : std::int64_t(text.size()));
                row.push_back(std::int64_t(s.size()));
                text += s;
            }
            writer.add(text.empty() ? std::string(" ") : text);
            rows.push_back(row);
        }
        discFile(records, writer.bytes());
        discFile(index, discwrite::indexText(writer.indexRecords()));
        discFile(table, discwrite::indexText(rows));
    }
    void writeSeven(const std::vector<std::vector<int>>& lines) {
        writeSectionReader(readers::kSevenIndex, readers::kSevenSections, readers::kSevenRecords, lines);
    }
    void writeFour(const std::vector<std::vector<int>>& lines) {
        writeSectionReader(readers::kFourIndex, readers::kFourSections, readers::kFourRecords, lines);
    }

    // The section list: category c lists entries[c - 1]; entry e is titled
    // entryTitle(e).
    static std::string entryTitle(int e) { return readertest::glyphLine(300 + e); }
    void writeList(const std::vector<std::vector<int>>& categories, int titles = 60) {
        std::vector<std::vector<std::int64_t>> ranges, numbers;
        for (const auto& entries : categories) {
            const auto first = std::int64_t(numbers.size());
            for (int e : entries) numbers.push_back({e});
            ranges.push_back(entries.empty() ? std::vector<std::int64_t>{0, 0}
                                             : std::vector<std::int64_t>{first, std::int64_t(numbers.size()) - 1});
        }
        std::vector<std::string> lines;
        for (int e = 1; e <= titles; ++e) lines.push_back(entryTitle(e));
        discFile(readers::kCategoryIndex, discwrite::indexText(ranges));
        discFile(readers::kEntryNumbers, discwrite::indexText(numbers));
        discFile(readers::kEntryTitles, discwrite::listText(lines));
    }

    // Galleries: record n of the index holds ranges[n - 1] (first and last
    // position); position p of the number list holds numbers[p]; picture n of
    // the library is sizes[n], a picture of one colour of its own.
    void writeGalleries(const std::vector<std::pair<int, int>>& ranges, const std::vector<int>& numbers,
                        const std::map<int, QSize>& sizes) {
        std::vector<std::vector<std::int64_t>> index, list;
        for (const auto& [first, last] : ranges) index.push_back({first, last});
        for (int n : numbers) list.push_back({n});
        discFile(readers::kGalleryIndex, discwrite::indexText(index));
        discFile(readers::kGalleryPictures, discwrite::indexText(list));
        discwrite::PeResourceWriter library;
        for (const auto& [n, size] : sizes) {
            const std::string jpeg = discwrite::encodeJpeg(pictureOf(n, size), 90);
            library.addResource("JPG", "ak" + std::to_string(n), jpeg);
            library.addString(n, std::to_string(jpeg.size()));
        }
        discFile(readers::kGalleryLibrary, library.build());
    }
    static QColor colourOf(int n) { return QColor::fromHsv((n * 47) % 360, 200, 220); }
    static QImage pictureOf(int n, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colourOf(n));
        return image;
    }

    // A screen of class T opened over the caller, as its opener does.
    template <class T>
    T* openOver() {
        caller = shared::createScreen<readertest::Caller>();
        caller->showScreen();
        T* opened = shared::openScreen<T>(caller.data());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(opened));
        shown = opened;
        return opened;
    }
    template <class W = QWidget>
    W* named(const char* name) {
        return ui::findControl<W>(shown, QString::fromUtf8(name));
    }
    bool shownReleased() const { return !shown || shown->isReleased(); }

    QPointer<platform::Screen> shown;
};

}  // namespace sectiontest
