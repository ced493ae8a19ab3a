/*
 * Loads the Quran's structure and text from two JSON files, checks them against each other, and
 * turns the result into number tables and one text file. Loading first runs a node script that
 * writes the structure file, then reads both sources into one Quran value. The lookups and table
 * builders work on that value without checking it again, so they depend on the reader having
 * thrown on gaps, disorder or wrong counts. Verses are numbered from 1 through the whole book,
 * while the vectors are indexed from 0.
 */
#include "discmaker/quran.h"

#include "discmaker/process.h"
#include "discmaker/sources.h"

#include "platform/error.h"

#include <QByteArray>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>

namespace discmaker {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fault(const fs::path& file, const std::string& what) {
    throw platform::Error(platform::ErrorKind::General, file.string() + ": " + what);
}

QJsonDocument readJson(const fs::path& file) {
    const std::string bytes = readFileBytes(file);
    QJsonParseError error{};
    // fromRawData wraps the bytes without copying them, so the string must stay alive until the
    // parse is done.
    QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), &error);
    if (error.error != QJsonParseError::NoError)
        fault(file, "not JSON (" + error.errorString().toStdString() + " at " + std::to_string(error.offset) + ")");
    return doc;
}

// A list of increasing verse numbers that starts at verse 1 and stays in the
// book: the first verses of pages, quarters or juz.
std::vector<int> starts(const QJsonObject& o, const char* key, int count, const fs::path& file) {
    const QJsonArray a = o.value(key).toArray();
    // A missing key or a value that is not an array gives an empty array, which this count check
    // rejects.
    if (a.size() != count)
        fault(file, std::string(key) + ": " + std::to_string(a.size()) + " entries, not " + std::to_string(count));
    std::vector<int> out;
    for (const auto& v : a) {
        // An entry that is not a whole number becomes -1 and fails the range test below.
        const int n = v.toInt(-1);
        if (n < 1 || n > kVerses || (!out.empty() && n <= out.back()))
            fault(file, std::string(key) + ": entry " + std::to_string(out.size() + 1) + " out of order");
        out.push_back(n);
    }
    if (out.front() != 1) fault(file, std::string(key) + ": does not start at verse 1");
    return out;
}

// Counts the starts that are not after the verse, which is the 1-based number of the range holding
// it. With starts 1, 8 and 294, verse 7 gives 1 and verse 8 gives 2. The list must be sorted, and
// a verse below the first start would give 0.
int indexOfLastAtMost(const std::vector<int>& firsts, int verse) {
    const auto it = std::upper_bound(firsts.begin(), firsts.end(), verse);
    return static_cast<int>(it - firsts.begin());  // 1-based number of the range
}

}  // namespace

int Quran::suraOf(int verse) const { return indexOfLastAtMost(suraFirst, verse); }
// The first verse of a sura is its ayah 1: if sura 2 starts at verse 8, verse 10 is ayah 10 - 8 +
// 1 = 3.
int Quran::ayahOf(int verse) const { return verse - suraFirst[static_cast<std::size_t>(suraOf(verse) - 1)] + 1; }
int Quran::pageOf(int verse) const { return indexOfLastAtMost(pageFirst, verse); }
int Quran::pageLast(int page) const {
    // Indexing with the 1-based page number reaches the start of the following page, and the verse
    // before it is the last of this one. The final page has no successor and ends with the book.
    return page < kPages ? pageFirst[static_cast<std::size_t>(page)] - 1 : kVerses;
}
int Quran::quarterLast(int quarter) const {
    return quarter < kQuarters ? quarterFirst[static_cast<std::size_t>(quarter)] - 1 : kVerses;
}

QuranSources findQuranSources(const fs::path& cache) {
    // The versions scripts/fetch-quran pins; a folder is complete once its
    // marker is there.
    const fs::path meta = cache / "quran-meta-6.0.17";
    const fs::path text = cache / "quran-json-3.1.2";
    // Both folders must be complete; if either lacks its marker the result is empty, so half a
    // download is not used.
    if (!fs::exists(meta / ".complete") || !fs::exists(text / ".complete")) return {};
    return {meta, text};
}

Quran readQuran(const fs::path& structureJson, const fs::path& textJson) {
    Quran q;
    const QJsonObject s = readJson(structureJson).object();
    const QJsonArray suras = s.value("suras").toArray();
    if (suras.size() != kSuras) fault(structureJson, "not 114 suras");
    int next = 1;
    for (const auto& v : suras) {
        const int count = v.toObject().value("count").toInt(-1);
        const int first = v.toObject().value("first").toInt(-1);
        // Each sura must start right where the one before ended, so the suras cover the verses
        // without gap or overlap. A missing number reads as -1 and fails here too.
        if (count < 1 || first != next)
            fault(structureJson, "sura " + std::to_string(q.suraCount.size() + 1) + " does not follow the one before");
        q.suraCount.push_back(count);
        q.suraFirst.push_back(first);
        next = first + count;
    }
    if (next != kVerses + 1) fault(structureJson, "the suras hold " + std::to_string(next - 1) + " verses, not 6236");
    q.pageFirst = starts(s, "pages", kPages, structureJson);
    q.quarterFirst = starts(s, "quarters", kQuarters, structureJson);
    q.juzFirst = starts(s, "juz", kJuz, structureJson);
    // A juz spans eight quarters, so juz 2 (j = 1) must start at the same verse as the ninth
    // quarter, index 8.
    for (int j = 0; j < kJuz; ++j)
        if (q.juzFirst[static_cast<std::size_t>(j)] != q.quarterFirst[static_cast<std::size_t>(8 * j)])
            fault(structureJson, "juz " + std::to_string(j + 1) + " does not start with its first hizb");

    const QJsonArray text = readJson(textJson).array();
    if (text.size() != kSuras) fault(textJson, "not 114 suras");
    for (int i = 0; i < kSuras; ++i) {
        const QJsonObject sura = text.at(i).toObject();
        const std::string where = "sura " + std::to_string(i + 1);
        if (sura.value("id").toInt() != i + 1) fault(textJson, where + " is out of order");
        const QJsonArray verses = sura.value("verses").toArray();
        // Equal counts in each sura keep the text in step with the structure, so that verses[v -
        // 1] is the text of verse v.
        if (verses.size() != q.suraCount[static_cast<std::size_t>(i)])
            fault(textJson, where + " has " + std::to_string(verses.size()) + " verses, the structure " +
                                std::to_string(q.suraCount[static_cast<std::size_t>(i)]));
        const std::string name = sura.value("name").toString().toStdString();
        if (name.empty()) fault(textJson, where + " has no name");
        q.suraNames.push_back(name);
        for (int a = 0; a < verses.size(); ++a) {
            const QJsonObject verse = verses.at(a).toObject();
            const std::string t = verse.value("text").toString().toStdString();
            if (verse.value("id").toInt() != a + 1 || t.empty())
                fault(textJson, where + " verse " + std::to_string(a + 1) + " is missing");
            // The verse file separates its fields with bars and its verses with line breaks, so a
            // text holding either would break its lines.
            if (t.find_first_of("\r\n|") != std::string::npos)
                fault(textJson, where + " verse " + std::to_string(a + 1) + " holds a line break or bar");
            q.verses.push_back(t);
        }
    }
    return q;
}

Quran loadQuran(const fs::path& script, const QuranSources& sources) {
    // The folder is deleted when this goes out of scope, so the structure file has to be read
    // before the function returns.
    QTemporaryDir temp;
    if (!temp.isValid()) throw platform::Error(platform::ErrorKind::File, "Cannot make a temporary folder");
    const std::string out = QDir(temp.path()).filePath("structure.json").toStdString();
    runChecked("node", {script.string(), sources.structure.string(), out});
    return readQuran(out, sources.textFile());
}

// --- tables ----------------------------------------------------------------

Rows suraVerseRows(const Quran& q) {
    Rows rows;
    for (int s = 0; s < kSuras; ++s) rows.push_back({q.suraCount[s], q.suraFirst[s]});
    return rows;
}

// The page is the one on which the sura's first verse stands.
Rows suraPageRows(const Quran& q) {
    Rows rows;
    for (int s = 0; s < kSuras; ++s) rows.push_back({s + 1, q.pageOf(q.suraFirst[s])});
    return rows;
}

// A page that holds several suras is listed under the sura of its first verse.
Rows pageSuraRows(const Quran& q) {
    Rows rows;
    for (int p = 0; p < kPages; ++p) rows.push_back({q.suraOf(q.pageFirst[p])});
    return rows;
}

// First and last verse of each page, both inclusive and counted from 0: a page holding verses 1 to
// 7 gives 0 and 6.
Rows pageVerseRows(const Quran& q) {
    Rows rows;
    for (int p = 1; p <= kPages; ++p) rows.push_back({q.pageFirst[p - 1] - 1, q.pageLast(p) - 1});
    return rows;
}

Rows hizbRows(const Quran& q) {
    Rows rows;
    for (int h = 0; h < kHizbs; ++h) {
        std::vector<std::int64_t> row;
        for (int k = 0; k < 4; ++k) {
            // Four quarters make a hizb: the third quarter of the second hizb (h = 1, k = 2) is
            // index 6. Each row thus has twelve numbers, a page, sura and verse for each quarter.
            const int v = q.quarterFirst[static_cast<std::size_t>(4 * h + k)];
            row.insert(row.end(), {q.pageOf(v), q.suraOf(v), v});
        }
        rows.push_back(row);
    }
    return rows;
}

// Row order stands for the verse number, so verse v is in row v, counting from 1.
Rows versePageRows(const Quran& q) {
    Rows rows;
    for (int v = 1; v <= kVerses; ++v) rows.push_back({q.pageOf(v)});
    return rows;
}

Rows verseSuraRows(const Quran& q) {
    Rows rows;
    for (int v = 1; v <= kVerses; ++v) rows.push_back({q.suraOf(v)});
    return rows;
}

Rows suraTimingRows(const Quran& q) {
    Rows rows;
    // Verses count from 0 here, last one included: a sura with first verse 8 and 286 verses gives
    // 7 and 8 + 286 - 2 = 292.
    for (int s = 0; s < kSuras; ++s) rows.push_back({q.suraFirst[s] - 1, q.suraFirst[s] + q.suraCount[s] - 2});
    return rows;
}

std::string verseTextFile(const Quran& q) {
    std::string out;
    for (int v = 1; v <= kVerses; ++v) {
        out += std::to_string(q.suraOf(v)) + "|" + std::to_string(q.ayahOf(v)) + "|";
        out += q.verses[static_cast<std::size_t>(v - 1)];
        // Every line ends in CR LF, the last one too.
        out += "\r\n";
    }
    return out;
}

}  // namespace discmaker
