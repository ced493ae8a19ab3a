// Opening a topic tree against the reads it cannot avoid: the browser reads
// every title of a 600-record tree (one positioned read each), takes every
// record's level and lists the top-level topics; the baseline reads the same
// 600 titles with readRecordAt alone, their offsets and lengths known.
#include "content/records.h"
#include "discwrite/text_writer.h"
#include "platform/files.h"
#include "ratio.h"
#include "topictree/tree_model.h"

#include <QTemporaryDir>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRecords = 600;

// A text tree of 600 records: 60 top-level topics of ten records each, down
// to five levels, with titles of 10 to 40 glyphs.
struct TreeDisc {
    QTemporaryDir dir;
    std::string index;
    std::vector<discwrite::RecordEntry> titles;

    TreeDisc() {
        std::mt19937 rng(11);
        discwrite::RecordFileWriter writer;
        std::vector<std::vector<std::int64_t>> records;
        constexpr int kLevels[] = {1, 2, 3, 4, 5, 2, 3, 2, 3, 4};
        for (int i = 0; i < kRecords; ++i) {
            std::string title(10 + rng() % 31, '\0');
            for (char& ch : title) ch = static_cast<char>(0xC1 + rng() % 30);
            const auto e = writer.add(title);
            titles.push_back(e);
            records.push_back({0, e.offset, e.length, 0, 0, kLevels[i % 10]});
        }
        index = discwrite::indexText(records);
        const std::string root = QFile::encodeName(dir.path()).toStdString();
        discwrite::writeFile(root + "/data2/ram0020", writer.bytes());
        platform::setDiscRoot(root);
    }
};

TreeDisc& treeDisc() {
    static TreeDisc disc;
    return disc;
}

void openTree(benchmark::State& state) {
    TreeDisc& disc = treeDisc();
    platform::setDiscRoot(QFile::encodeName(disc.dir.path()).toStdString());
    const content::RecordFile file("data2\\ram0020");
    for (auto _ : state) {
        auto tree = topictree::TopicTree::load(disc.index, "data2\\ram0019", topictree::kTextTreeFormat,
                                               [&file](std::int64_t offset, std::int64_t length) {
                                                   return content::readRecordAt(file, offset, length);
                                               });
        auto column = tree.topLevel();
        benchmark::DoNotOptimize(column.data());
        if (tree.count() != kRecords) state.SkipWithError("the tree did not load whole");
    }
}

void readTitles(benchmark::State& state) {
    TreeDisc& disc = treeDisc();
    platform::setDiscRoot(QFile::encodeName(disc.dir.path()).toStdString());
    const content::RecordFile file("data2\\ram0020");
    for (auto _ : state) {
        std::vector<std::string> titles;
        titles.reserve(disc.titles.size());
        for (const auto& e : disc.titles) titles.push_back(content::readRecordAt(file, e.offset, e.length));
        benchmark::DoNotOptimize(titles.data());
    }
}

const bool registered = [] {
    tavenor::bench::registerRatio("tree_open", 1.5, openTree, readTitles);
    return true;
}();

}  // namespace
