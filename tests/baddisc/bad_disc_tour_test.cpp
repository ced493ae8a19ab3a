// The bad-disc tour: for every file of the sample disc, copies of the disc
// with that file missing, empty, cut to half and garbled in its middle, and
// on each copy every tour test that reads the file, each in a process of its
// own. The verdict is the user's: the standard error dialog with a readable
// message at most, never a crash, a hang or a write outside the state
// directory. The table is the disc itself, so a file the disc maker adds
// joins by itself. Numbered series (narrations, recitations …) are tried at
// their first, middle and last member unless TAVENOR_BADDISC_ALL=1.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path buildDir() {
    const char* binary = std::getenv("TAVENOR_BINARY_DIR");
    return binary ? fs::path(binary) : fs::path();
}
fs::path sampleDisc() { return buildDir() / "disc"; }
QString tourBinary() { return QStringLiteral(TAVENOR_TOUR_BINARY); }

// The disc's files by their title names ("data2\ram0060", lower case).
std::vector<std::string> discFiles() {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(sampleDisc(), ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        QString name = QString::fromStdString(fs::relative(it->path(), sampleDisc()).generic_string()).toLower();
        name.replace(QLatin1Char('/'), QLatin1Char('\\'));
        names.push_back(name.toStdString());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A series is the sounds of one folder whose names differ only in their
// numbers (narrations, recitations, effects): one code path plays them all.
// Every other file is a kind of its own.
std::vector<std::string> filesToTry() {
    const std::vector<std::string> all = discFiles();
    const char* everything = std::getenv("TAVENOR_BADDISC_ALL");
    if (everything && *everything && std::string(everything) != "0") return all;
    std::map<std::string, std::vector<std::string>> series;
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    for (const auto& name : all) {
        const QString n = QString::fromStdString(name);
        const bool sound = n.startsWith(QLatin1String("data3\\")) || n.startsWith(QLatin1String("wave\\"));
        series[sound ? QString(n).replace(digits, QStringLiteral("#")).toStdString() : name].push_back(name);
    }
    std::vector<std::string> out;
    for (auto& [shape, members] : series) {
        if (members.size() <= 3) {
            out.insert(out.end(), members.begin(), members.end());
        } else {
            out.push_back(members.front());
            out.push_back(members[members.size() / 2]);
            out.push_back(members.back());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<QString> tourTests() {
    QProcess list;
    list.start(tourBinary(), {QStringLiteral("--gtest_list_tests")});
    if (!list.waitForFinished(60000)) return {};
    std::vector<QString> tests;
    QString suite;
    for (const QString& line : QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char(' ')) == false) {
            if (line.endsWith(QLatin1Char('.'))) suite = line;
            continue;
        }
        tests.push_back(suite + line.trimmed().section(QLatin1Char(' '), 0, 0));
    }
    return tests;
}

QProcessEnvironment tourEnvironment(const fs::path& disc) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TAVENOR_BINARY_DIR"), QString::fromStdString(buildDir().string()));
    env.insert(QStringLiteral("TAVENOR_TOUR_DISC"), QString::fromStdString(disc.string()));
    return env;
}

// Which disc files each tour test looks up, learnt once by running every
// tour on the good disc and kept beside this test until the tours or the
// disc change; parallel test processes share the one learning run. A file
// that the walks read is tried with every tour whose walk reads it; a file
// only start-up reads (fonts, start-up tables, the intro) with the one tour
// that reads least, since every tour starts the same way.
using ReadsMap = std::map<std::string, std::vector<QString>>;  // file -> tour tests

QByteArray inputsKey() {
    QCryptographicHash key(QCryptographicHash::Sha1);
    for (const QString& file : {tourBinary(), QString::fromStdString((buildDir() / "disc.manifest").string())}) {
        const QFileInfo info(file);
        key.addData(file.toUtf8());
        key.addData(QByteArray::number(info.size()));
        key.addData(QByteArray::number(info.lastModified().toMSecsSinceEpoch()));
    }
    return key.result().toHex();
}

ReadsMap learnReads() {
    const QString cache = QString::fromStdString((buildDir() / "tests" / "baddisc" / "reads.txt").string());
    QLockFile lock(cache + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    lock.lock();
    const QByteArray key = inputsKey();
    ReadsMap reads;
    QFile in(cache);
    if (in.open(QIODevice::ReadOnly) && in.readLine().trimmed() == key) {
        // "test<TAB>file" lines.
        while (!in.atEnd()) {
            const QList<QByteArray> row = in.readLine().trimmed().split('\t');
            if (row.size() == 2) reads[row[1].toStdString()].push_back(QString::fromUtf8(row[0]));
        }
        return reads;
    }
    std::map<std::string, std::set<QString>> walks, starts;
    std::map<QString, int> lookups;  // how much each tour reads
    in.close();
    QTemporaryDir scratch;
    QFile out(cache + QStringLiteral(".new"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return reads;
    out.write(key + '\n');
    for (const QString& test : tourTests()) {
        const QString list = scratch.filePath(QStringLiteral("reads"));
        QProcess tour;
        QProcessEnvironment env = tourEnvironment(sampleDisc());
        env.insert(QStringLiteral("TAVENOR_TOUR_READS"), list);
        tour.setProcessEnvironment(env);
        tour.setWorkingDirectory(scratch.path());
        tour.start(tourBinary(), {QStringLiteral("--gtest_filter=") + test});
        tour.waitForFinished(300000);
        QFile names(list);
        if (!names.open(QIODevice::ReadOnly)) continue;
        while (!names.atEnd()) {
            const QList<QByteArray> row = names.readLine().trimmed().split(' ');
            if (row.size() != 2) continue;
            (row[0] == "walk" ? walks : starts)[row[1].toStdString()].insert(test);
            ++lookups[test];
        }
    }
    for (const auto& [file, tests] : walks) reads[file].assign(tests.begin(), tests.end());
    for (const auto& [file, tests] : starts) {
        if (reads.count(file)) continue;
        reads[file].push_back(*std::min_element(tests.begin(), tests.end(), [&](const QString& a, const QString& b) {
            return lookups[a] < lookups[b];
        }));
    }
    for (const auto& [file, tests] : reads)
        for (const QString& test : tests) out.write(test.toUtf8() + '\t' + QByteArray::fromStdString(file) + '\n');
    out.close();
    QFile::remove(cache);
    out.rename(cache);
    return reads;
}

const ReadsMap& readsMap() {
    static const ReadsMap reads = learnReads();
    return reads;
}

enum class Damage { Missing, Empty, Half, Garbled };
const char* damageName(Damage d) {
    switch (d) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::Half: return "cut to half";
    case Damage::Garbled: return "garbled in its middle";
    }
    return "";
}

// Every file's size and time, to see that nothing on the disc was written.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> snapshot(const fs::path& root) {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = {e.file_size(), e.last_write_time()};
    return files;
}

fs::path onDisc(const fs::path& root, const std::string& titleName) {
    std::string relative = titleName;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    // The disc maker writes names as they are on the disc; find its case.
    fs::path p = root;
    for (const auto& part : fs::path(relative)) {
        fs::path found = p / part;
        for (const auto& e : fs::directory_iterator(p))
            if (QString::fromStdString(e.path().filename().string())
                    .compare(QString::fromStdString(part.string()), Qt::CaseInsensitive) == 0)
                found = e.path();
        p = found;
    }
    return p;
}

// A copy of the sample disc made of hard links (the disc is large, and a
// write through a link would show in the snapshot), with one file damaged.
void damagedCopy(const fs::path& copy, const std::string& titleName, Damage damage) {
    fs::copy(sampleDisc(), copy, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    const fs::path file = onDisc(copy, titleName);
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    fs::remove(file);  // the link, never the sample disc's own file
    if (damage == Damage::Missing) return;
    if (damage == Damage::Empty) bytes.clear();
    if (damage == Damage::Half) bytes.resize(bytes.size() / 2);
    if (damage == Damage::Garbled) {
        std::mt19937 noise(static_cast<unsigned>(std::hash<std::string>{}(titleName)));
        for (std::size_t i = bytes.size() / 3; i < 2 * bytes.size() / 3; ++i) bytes[i] = char(noise());
    }
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

class BadDiscTour : public ::testing::TestWithParam<std::string> {};

TEST_P(BadDiscTour, EveryTourThatReadsTheFileShowsAtMostTheStandardDialog) {
    const std::string& file = GetParam();
    const auto& reads = readsMap();
    const auto it = reads.find(file);
    if (it == reads.end()) GTEST_SKIP() << file << " is read by no tour yet";
    const fs::path work = buildDir() / "tests" / "baddisc";
    int runs = 0, dialogs = 0, crashes = 0;
    for (Damage damage : {Damage::Missing, Damage::Empty, Damage::Half, Damage::Garbled}) {
        QTemporaryDir scratch(QString::fromStdString((work / "copy-XXXXXX").string()));
        ASSERT_TRUE(scratch.isValid());
        const fs::path copy = fs::path(scratch.path().toStdString()) / "disc";
        const fs::path home = fs::path(scratch.path().toStdString()) / "home";
        fs::create_directories(home);
        damagedCopy(copy, file, damage);
        const auto before = snapshot(copy);
        for (const QString& test : it->second) {
            SCOPED_TRACE(file + " " + damageName(damage) + ", " + test.toStdString());
            QProcess tour;
            QProcessEnvironment env = tourEnvironment(copy);
            env.insert(QStringLiteral("TAVENOR_TOUR_LENIENT"), QStringLiteral("1"));
            tour.setProcessEnvironment(env);
            tour.setWorkingDirectory(QString::fromStdString(home.string()));
            tour.setProcessChannelMode(QProcess::MergedChannels);
            tour.start(tourBinary(), {QStringLiteral("--gtest_filter=") + test, QStringLiteral("--gtest_brief=1")});
            if (!tour.waitForFinished(120000)) {
                tour.kill();
                tour.waitForFinished();
                ADD_FAILURE() << "the tour hung";
                continue;
            }
            const QString output = QString::fromUtf8(tour.readAll());
            ++runs;
            static const QRegularExpression tally(QStringLiteral("tour: (\\d+) error dialogs"));
            for (auto m = tally.globalMatch(output); m.hasNext();) dialogs += m.next().captured(1).toInt();
            crashes += tour.exitStatus() == QProcess::CrashExit;
            if (tour.exitStatus() == QProcess::CrashExit)
                ADD_FAILURE() << "the tour crashed:\n" << output.right(4000).toStdString();
            else if (tour.exitCode() != 0)
                ADD_FAILURE() << "the tour failed:\n" << output.right(4000).toStdString();
        }
        EXPECT_EQ(snapshot(copy), before) << "a file of the disc was written";
        EXPECT_TRUE(fs::is_empty(home)) << "the program wrote into its current folder";
    }
    std::printf("bad disc: %s: 4 kinds, %d tour runs, %d error dialogs, %d crashes\n", file.c_str(), runs, dialogs,
                crashes);
}

std::string paramName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(SampleDisc, BadDiscTour, ::testing::ValuesIn(filesToTry()), paramName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BadDiscTour);

}  // namespace
