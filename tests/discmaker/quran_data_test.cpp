// Reading the two data sets: a well-formed pair is taken as it stands, and
// every way the structure or the text can disagree with the mushaf stops the
// build with the file named (the "verses" of these pairs are labels, not
// text); and the real book's every character is in the page face.
#include "disc_test_support.h"

#include "discmaker/output.h"
#include "discmaker/quran.h"
#include "discmaker/quran_pages.h"

#include "platform/error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRawFont>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace fs = std::filesystem;

namespace {

// 113 suras of 55 verses and one of 21 (6236 in all); a page every ten
// verses, a quarter every 25, a juz every eight quarters.
QJsonObject structure() {
    QJsonArray suras, pages, quarters, juz;
    for (int s = 0; s < 114; ++s) suras.append(QJsonObject{{"count", s < 113 ? 55 : 21}, {"first", 1 + 55 * s}});
    for (int p = 0; p < 604; ++p) pages.append(1 + 10 * p);
    for (int r = 0; r < 240; ++r) quarters.append(1 + 25 * r);
    for (int j = 0; j < 30; ++j) juz.append(1 + 200 * j);
    return {{"suras", suras}, {"pages", pages}, {"quarters", quarters}, {"juz", juz}};
}

QJsonArray text() {
    QJsonArray out;
    for (int s = 0; s < 114; ++s) {
        QJsonArray verses;
        for (int a = 0; a < (s < 113 ? 55 : 21); ++a)
            verses.append(QJsonObject{{"id", a + 1}, {"text", QString("label %1 %2").arg(s + 1).arg(a + 1)}});
        out.append(QJsonObject{{"id", s + 1}, {"name", QString("name %1").arg(s + 1)}, {"verses", verses}});
    }
    return out;
}

struct Pair {
    QJsonObject structure = ::structure();
    QJsonArray text = ::text();
};

discmaker::Quran read(const Pair& pair, const fs::path& dir) {
    discmaker::DiscFolder(dir).write("structure.json", QJsonDocument(pair.structure).toJson().toStdString());
    discmaker::DiscFolder(dir).write("quran.json", QJsonDocument(pair.text).toJson().toStdString());
    return discmaker::readQuran(dir / "structure.json", dir / "quran.json");
}

TEST(QuranData, AWellFormedPairIsTakenAsItStands) {
    QTemporaryDir temp;
    const discmaker::Quran q = read({}, temp.path().toStdString());
    EXPECT_EQ(q.verses.size(), 6236u);
    EXPECT_EQ(q.verses[55], "label 2 1");
    EXPECT_EQ(q.suraOf(56), 2);
    EXPECT_EQ(q.ayahOf(56), 1);
    EXPECT_EQ(q.pageOf(11), 2);
    EXPECT_EQ(q.pageLast(604), 6236);
    EXPECT_EQ(q.pageLast(1), 10);
}

void setAt(QJsonObject& o, const char* key, int i, const QJsonValue& v) {
    QJsonArray a = o.value(key).toArray();
    a[i] = v;
    o[key] = a;
}

TEST(QuranData, DisagreementsStopTheBuildNamingTheFile) {
    const std::vector<std::pair<const char*, std::function<void(Pair&)>>> faults = {
        {"structure.json", [](Pair& p) { QJsonArray a = p.structure["suras"].toArray(); a.removeLast(); p.structure["suras"] = a; }},
        {"structure.json", [](Pair& p) { setAt(p.structure, "suras", 3, QJsonObject{{"count", 55}, {"first", 170}}); }},
        {"structure.json", [](Pair& p) { setAt(p.structure, "pages", 9, 81); }},
        {"structure.json", [](Pair& p) { setAt(p.structure, "pages", 0, 2); }},
        {"structure.json", [](Pair& p) { QJsonArray a = p.structure["quarters"].toArray(); a.removeLast(); p.structure["quarters"] = a; }},
        {"structure.json", [](Pair& p) { setAt(p.structure, "juz", 4, 826); }},
        {"quran.json", [](Pair& p) {
             QJsonObject s = p.text[7].toObject();
             QJsonArray v = s["verses"].toArray();
             v.removeLast();
             s["verses"] = v;
             p.text[7] = s;
         }},
        {"quran.json", [](Pair& p) {
             QJsonObject s = p.text[2].toObject();
             s["id"] = 4;
             p.text[2] = s;
         }},
        {"quran.json", [](Pair& p) {
             QJsonObject s = p.text[5].toObject();
             QJsonArray v = s["verses"].toArray();
             v[3] = QJsonObject{{"id", 4}, {"text", "a line\r\nbreak"}};
             s["verses"] = v;
             p.text[5] = s;
         }},
    };
    for (std::size_t i = 0; i < faults.size(); ++i) {
        QTemporaryDir temp;
        Pair pair;
        faults[i].second(pair);
        try {
            read(pair, temp.path().toStdString());
            ADD_FAILURE() << "fault " << i << " was taken";
        } catch (const platform::Error& e) {
            EXPECT_NE(std::string(e.what()).find(faults[i].first), std::string::npos) << "fault " << i << ": " << e.what();
        }
    }
    QTemporaryDir temp;
    discmaker::DiscFolder(temp.path().toStdString()).write("structure.json", "{ not json");
    EXPECT_THROW(discmaker::readQuran(fs::path(temp.path().toStdString()) / "structure.json", "none.json"),
                 platform::Error);
}

}  // namespace

// Every character the pages draw, the book's words after the drawing's
// mapping included, has a glyph in the face: no page shows a missing-glyph
// box.
TEST(BookFace, EveryCharacterTheBookDrawsIsInTheFace) {
    const discmaker::QuranSources sources = discmaker::findQuranSources(DISCTEST_QURAN_DATA);
    ASSERT_FALSE(sources.structure.empty()) << "scripts/setup fetches the Quran data sets";
    const discmaker::Quran q = discmaker::loadQuran(disctest::sourceDir() / "quran" / "structure.mjs", sources);
    const QRawFont face(QString::fromStdString(discmaker::amiriQuranFile().string()), 22);
    ASSERT_TRUE(face.isValid());
    std::set<char32_t> missing;
    auto check = [&](const QString& text) {
        for (const char32_t c : text.toUcs4())
            if (c != U' ' && !face.supportsCharacter(c)) missing.insert(c);
    };
    for (const std::string& verse : q.verses) check(discmaker::drawnForm(verse));
    for (const std::string& name : q.suraNames) check(QStringLiteral("سورة ") + QString::fromStdString(name));
    check(QStringLiteral("\u06DD\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"));
    std::string list;
    for (char32_t c : missing) list += QString::number(c, 16).toStdString() + " ";
    EXPECT_TRUE(missing.empty()) << "no glyph for U+" << list;
    // The data set's own encoding of the open tanween is what the face lacks.
    EXPECT_FALSE(face.supportsCharacter(char32_t(0x065E)));
}
