/*
 * Builds the sample disc incrementally: run loads the shared inputs, each add method declares
 * products with a key hashed from their inputs, and only then are the out-of-date ones made.
 * Nothing is made while products are still being declared, so an error thrown in that phase ends
 * the build, while one thrown by a product's make function becomes an entry in the report's
 * failures. Quick products are made in turn on the calling thread and slow ones afterwards in a
 * pool of workers. The manifest carries ids, keys and output names from one build to the next, and
 * is saved last, after the files of dropped products have been removed.
 */
#include "discmaker/build.h"

#include "discmaker/content.h"
#include "discmaker/cursor_file.h"
#include "discmaker/jobs.h"
#include "discmaker/title_pages.h"
#include "discmaker/output.h"
#include "discmaker/pictures.h"
#include "discmaker/shaper.h"
#include "discmaker/process.h"
#include "discmaker/puzzle_pictures.h"
#include "discmaker/quiz_sets.h"
#include "discmaker/word_game.h"
#include "discmaker/quran_book.h"
#include "discmaker/search_list.h"
#include "discmaker/sections.h"
#include "discmaker/sounds.h"
#include "discmaker/sources.h"
#include "discmaker/topictree.h"
#include "discmaker/topics.h"

#include "discwrite/image_writer.h"
#include "discwrite/pe_writer.h"
#include "discwrite/text_writer.h"
#include "shaping/codepage.h"

#include "platform/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <algorithm>
#ifdef __linux__
#include <sched.h>
#endif
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace discmaker {

namespace fs = std::filesystem;

namespace {

// Bump when a recipe changes in a way its inputs do not show.
constexpr const char* kRecipeVersion = "tavenor disc 1";

// The same names serve in the fonts folder and at the top of the disc. dera01.ttf also measures
// the body text, so it affects line wrapping as well as the copy on the disc.
const std::vector<std::string> kFontFiles = {"dera01.fon", "read02.fon", "zere09.fon",
                                             "dera01.ttf", "dera01b.ttf"};

// espeak-ng's Arabic voice a little slower than its default, for reading.
const std::vector<std::string> kVoiceArgs = {"-v", "ar", "-s", "150"};
// Speech needs little: mono at 32 kbit/s.
const std::vector<std::string> kMp3Args = {"--quiet", "-m", "m", "-b", "32"};

// One unit of rebuilding: its outputs are made together and share one key. The add methods fill
// the fields by position, so a new field belongs at the end, with a default.
struct Product {
    // Names the product in the manifest, the log and the failures. It must be unique, as two
    // products with one id would overwrite each other's manifest entry, and renaming it makes the
    // old id stale.
    std::string id;
    // Title names with backslashes, relative to the disc. List every file that make writes: these
    // names are what the manifest records and what removeStale compares.
    std::vector<std::string> outputs;
    // Must cover everything the result depends on. An input left out of the key can change without
    // the product being made again.
    std::string key;
    bool slow = false;  // run in the worker pool
    // For a slow product this runs on a worker thread beside others, so it may read the builder's
    // loaded inputs but must not change them.
    std::function<void()> make;
    // A product left out of this build keeps what an earlier build made.
    bool enabled = true;
};

// Pads to at least three digits: 7 gives 007 and 120 stays 120. A longer number keeps its digits,
// up to the seven characters the buffer holds.
std::string threeDigits(int n) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%03d", n);
    return buffer;
}

// The cores this process may run on (taskset and containers narrow them).
int usableCores() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    // A failed call falls through to the general count below, which the standard lets return 0;
    // hence both paths raise the result to at least 1.
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// The bytes of this program: every product drawn or laid out by our own
// code changes with it.
std::string toolFingerprint() {
    const QString self = QCoreApplication::applicationFilePath();
    // With no application path the key is built from nothing and is then the same in each run, so
    // only kRecipeVersion and the source files can still show a change.
    KeyBuilder key;
    if (!self.isEmpty()) key.addFile(self.toStdString());
    return key.hex();
}

// "<build>/disc/" -> "<build>/disc": the manifest goes beside the folder.
fs::path withoutTrailingSeparator(const fs::path& p) {
    // A normalized path that ends in a separator has an empty file name, and its parent is the
    // same folder without the separator. Otherwise adding .manifest to the root would name a file
    // inside the disc folder.
    const fs::path n = p.lexically_normal();
    return n.has_filename() ? n : n.parent_path();
}

// Serves one run: the add methods append to products_ and do not clear it, so a second run on the
// same object would declare each product twice.
class Builder {
public:
    explicit Builder(const BuildOptions& o)
        : options_(o),
          disc_(withoutTrailingSeparator(o.out)),
          manifestFile_(o.manifest.empty() ? fs::path(disc_.root().string() + ".manifest") : o.manifest) {}

    BuildReport run() {
        fs::create_directories(options_.out);
        // The order of these loads matters. The shaper needs the codepage, the content needs both
        // shaper and metrics, and the add methods put fingerprint_, metricsKey_ and codepageFile_
        // into their keys, so these must be set before the first of them is called.
        manifest_ = Manifest::load(manifestFile_);
        fingerprint_ = toolFingerprint();
        codepageFile_ = options_.source / "codepage.tsv";
        codepage_ = shaping::Codepage::load(codepageFile_);
        shape_ = makeShaper(codepage_);
        metrics_ = bodyMetrics();
        content_ = loadContent(options_.source, shape_, metrics_);

        addTextProducts();
        addSections();
        addTopicTrees();
        addTopicFiles();
        addSearchTables();
        addSearchList();
        addFrameLibrary();
        addCursor();
        addSounds();
        addGames();
        addHelp();
        addFonts();
        addNarrations();
        addTitlePages();
        addIntroVideo();
        addBook();
        if (!options_.narrations) report_.warnings.push_back("narrations skipped");
        if (!options_.video) report_.warnings.push_back("intro video skipped");
        makeOutOfDate();
        // Comes after the making so that products_ is complete and the new entries are recorded.
        // The save follows both, because each of them changes the manifest.
        removeStale();
        manifest_.save(manifestFile_);
        return report_;
    }

private:
    void log(const std::string& line) {
        // Worker threads log too, so the lock keeps calls to the caller's log function from
        // overlapping. That function must not lead back into this one, as the mutex is not
        // recursive.
        const std::lock_guard lock(logMutex_);
        if (options_.log) options_.log(line);
    }

    // Sets metricsKey_ together with the metrics it returns: the hash of the font file, or a fixed
    // text for the fallback. Adding, removing or changing the font therefore remakes each product
    // that has metricsKey_ in its key.
    GlyphMetrics bodyMetrics() {
        const fs::path body = options_.fonts / "dera01.ttf";
        if (!options_.fonts.empty() && fs::exists(body)) {
            metricsKey_ = KeyBuilder().addFile(body).hex();
            return GlyphMetrics::fromFontFile(body, kBodyFontPixels);
        }
        report_.warnings.push_back("no body font: lines wrapped at a fixed 9 pixels a glyph");
        metricsKey_ = "uniform 9";
        return GlyphMetrics::uniform(9);
    }

    void add(Product p) { products_.push_back(std::move(p)); }

    // Hashes a file by its bytes and a folder by the relative name and bytes of each file below
    // it. A rename counts as a change, while moving the whole source tree does not.
    std::string sourceKey(const fs::path& dirOrFile) const {
        KeyBuilder key;
        if (fs::is_regular_file(dirOrFile)) return key.addFile(dirOrFile).hex();
        // A missing path still gives a key, so the product is made again once the file or folder
        // appears.
        if (!fs::is_directory(dirOrFile)) return key.add("absent").hex();
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(dirOrFile))
            if (e.is_regular_file()) files.push_back(e.path());
        // Directory iteration has no fixed order; without the sort the same files could give
        // different keys on two runs.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) key.add(fs::relative(f, dirOrFile).generic_string()).addFile(f);
        return key.hex();
    }

    // --- the text files -------------------------------------------------

    void addTextProducts() {
        KeyBuilder key;
        key.add(kRecipeVersion).add(fingerprint_).add(metricsKey_).addFile(codepageFile_);
        key.add(sourceKey(options_.source / "texts")).add(sourceKey(options_.source / "lists"));
        std::vector<std::string> outputs = {
            "data2\\ram0060", "data2\\ram0061", "data2\\ram0086", "data2\\ram0087",
            "data2\\ram00511", "data2\\ram00512", "data2\\ram0051"};
        // These conditions must match those in writeTexts, so that the declared outputs are the
        // files really written.
        if (content_.wholeText) outputs.push_back("data2\\ram0004");
        if (!content_.occasions.empty()) {
            outputs.push_back("data2\\ram0008");
            outputs.push_back("data2\\ram0009");
        }
        add({"texts", outputs, key.hex(), false, [this] { writeTexts(); }});
    }

    // A record file and its index of 16-character records, numbered from 1;
    // numbers without a text get an empty record.
    void writeRecordStore(const std::map<int, ShownText>& texts, int floor, const std::string& index,
                          const std::string& records) {
        // The index reaches the larger of floor and the highest number. With floor 0 and texts 1
        // and 3 it has three entries, the second being offset 0, length 0.
        int count = floor;
        if (!texts.empty()) count = std::max(count, texts.rbegin()->first);
        std::vector<std::vector<std::int64_t>> entries(static_cast<std::size_t>(count), {0, 0});
        discwrite::RecordFileWriter writer;
        for (const auto& [n, text] : texts) {
            const auto e = writer.add(text.glyphs);
            // Numbers must be 1 or more, since n - 1 is the position in entries. The map runs in
            // rising order, so the records lie in the file in the order of their numbers.
            entries[static_cast<std::size_t>(n - 1)] = {e.offset, e.length};
        }
        disc_.write(records, writer.bytes());
        disc_.write(index, discwrite::indexText(entries));
    }

    void writeTexts() {
        writeRecordStore(content_.store, kIndexFloor, "data2\\ram0060", "data2\\ram0061");
        const GroupFiles groups = groupFiles(content_);
        disc_.write("data2\\ram0086", discwrite::indexText(groups.memberRecords));
        disc_.write("data2\\ram0087", discwrite::indexText(groups.groupRecords));
        disc_.write("data2\\ram00511", discwrite::listText(textTitleList(content_, shape_)));
        disc_.write("data2\\ram00512", discwrite::listText(groupTitleList(content_, shape_)));
        disc_.write("data2\\ram0051", discwrite::listText(phraseList(content_, shape_)));
        if (content_.wholeText)
            disc_.write("data2\\ram0004", discwrite::storedWholeText(content_.wholeText->glyphLines));
        // The index is the higher-numbered file here, unlike the store above, where ram0060 is the
        // index and ram0061 the records. The floor is 0, so the index ends at the last occasion.
        if (!content_.occasions.empty())
            writeRecordStore(content_.occasions, 0, "data2\\ram0009", "data2\\ram0008");
    }

    void addSections() {
        KeyBuilder key;
        key.add(kRecipeVersion).add(fingerprint_).add(metricsKey_).addFile(codepageFile_);
        add({"sections", sectionOutputs(), key.add(sourceKey(options_.source / "sections")).hex(), false, [this] {
                 // The sections are loaded inside the make function, so they are read only when
                 // out of date, and an error in them fails this product alone.
                 writeSections(loadSections(options_.source / "sections", shape_, metrics_), shape_, disc_);
             }});
    }

    void addTopicTrees() {
        // With no folder there is no product, and removeStale then deletes the trees an earlier
        // build left on the disc.
        if (!fs::is_directory(options_.source / "topictree")) return;
        KeyBuilder key;
        key.add(kRecipeVersion).add(fingerprint_).add(metricsKey_).addFile(codepageFile_);
        add({"topic trees", topicTreeOutputs(), key.add(sourceKey(options_.source / "topictree")).hex(), false,
             [this] { writeTopicTrees(options_.source / "topictree", shape_, metrics_, disc_); }});
    }

    void addTopicFiles() {
        KeyBuilder key;
        key.add(kRecipeVersion).add(fingerprint_).addFile(codepageFile_);
        // The topics are made from the loaded content as well as their own folder, so a change in
        // the texts, lists or narrations remakes them too.
        for (const char* dir : {"texts", "lists", "topics", "narrations"}) key.add(sourceKey(options_.source / dir));
        add({"topics", topicFileNames(options_.source), key.hex(), false, [this] {
                 for (const auto& [name, bytes] : topicFiles(options_.source, content_, shape_)) disc_.write(name, bytes);
             }});
    }

    void addSearchTables() {
        KeyBuilder key;
        key.add(kRecipeVersion).add(fingerprint_).addFile(codepageFile_);
        // These tables come from the codepage alone, so no source folder and no font metrics are
        // in the key.
        add({"search tables", {"data1\\3.txt", "data1\\c2.txt", "data1\\c1.txt"}, key.hex(), false, [this] {
                 const shaping::SearchTables t = shaping::makeSearchTables(codepage_);
                 disc_.write("data1\\3.txt", t.keyTable);
                 disc_.write("data1\\c2.txt", t.groupTable);
                 disc_.write("data1\\c1.txt", t.formList);
             }});
    }

    void addSearchList() {
        if (!fs::exists(searchTopicsFile(options_.source))) return;
        KeyBuilder key;
        key.add(kRecipeVersion).add(fingerprint_).add(metricsKey_).addFile(codepageFile_);
        key.add(sourceKey(options_.source / "search")).add(sourceKey(options_.source / "texts"));
        add({"search list", searchListOutputs(), key.hex(), false, [this] {
                 const fs::path body = options_.fonts / "dera01.ttf";
                 // Stays empty without the body font, and the loader then gets a null pointer. The
                 // key needs nothing further for this: metricsKey_ covers the font file, and the
                 // row size is compiled in, so the fingerprint covers it.
                 std::optional<GlyphMetrics> rows;
                 if (!options_.fonts.empty() && fs::exists(body))
                     rows = GlyphMetrics::fromFontFile(body, kSearchRowPixels);
                 writeSearchList(loadSearchTopics(options_.source, content_, shape_, rows ? &*rows : nullptr), disc_);
             }});
    }

    // --- pictures and sounds -------------------------------------------

    void addFrameLibrary() {
        add({"rotating star", {"data1\\data001.dat"}, KeyBuilder().add(kRecipeVersion).add(fingerprint_).hex(),
             false, [this] {
                 discwrite::PeResourceWriter library;
                 for (int n = 1; n <= kStarFrames; ++n)
                     library.addBitmap("ak" + std::to_string(n), discwrite::encodeDib(starFrame(n), 24));
                 disc_.write("data1\\data001.dat", library.build());
             }});
    }

    void addCursor() {
        add({"hand cursor", {"data1\\data2.cur"}, KeyBuilder().add(kRecipeVersion).add(fingerprint_).hex(),
             false, [this] {
                 disc_.write("data1\\data2.cur", cursorFile(handCursorImage(), handCursorHotspot()));
             }});
    }

    void addSounds() {
        std::vector<std::string> outputs;
        // The names and the files come from the same list of numbers, so a new effect is declared
        // and written together.
        for (int n : soundEffectNumbers()) outputs.push_back(soundTitleName(n));
        add({"sound effects", outputs, KeyBuilder().add(kRecipeVersion).add(fingerprint_).hex(), false,
             [this] {
                 for (int n : soundEffectNumbers())
                     disc_.write(soundTitleName(n),
                                 wavFile(synthesize(soundEffectRecipe(n), kEffectSampleRate),
                                         kEffectSampleRate));
             }});
    }

    void addGames() {
        // Declared before the check for the games folder because it needs no source files: even a
        // fixture without that folder gets the puzzle.
        add({"puzzle pictures", {"data1\\data004.dat", "data2\\ram0090"},
             KeyBuilder().add(kRecipeVersion).add(fingerprint_).hex(), true, [this] { writePuzzle(disc_); }});
        // A source folder without the games' sources (a fixture) has no quiz.
        const fs::path games = options_.source / "games";
        if (!fs::is_directory(games)) return;
        std::vector<std::string> quizFiles;
        for (const QuizSetSource& set : quizSetSources()) quizFiles.insert(quizFiles.end(), {set.index, set.texts});
        add({"quiz sets", quizFiles,
             KeyBuilder().add(kRecipeVersion).add(fingerprint_).add(metricsKey_).addFile(codepageFile_)
                 .add(sourceKey(games)).hex(),
             false, [this, games] { writeQuizSets(games, shape_, metrics_, disc_); }});
        addWordGame(games);
    }

    void addWordGame(const fs::path& games) {
        if (!fs::exists(games / "wordgame.tsv")) return;
        add({"word game", {"data2\\ram0043", "data2\\ram0044", "data2\\ram0045", "data2\\ram0046", "data2\\ram0047",
                           "data2\\ram0048", "data2\\ram0049", "data2\\ram0050"},
             KeyBuilder().add(kRecipeVersion).add(fingerprint_).add(metricsKey_).addFile(codepageFile_)
                 .add(sourceKey(games)).hex(),
             false, [this, games] {
                 const fs::path body = options_.fonts / "dera01.ttf";
                 // The word game is measured at its own larger size, with its own fallback width.
                 // Both numbers are compiled in, so the fingerprint in the key follows them.
                 const GlyphMetrics large = !options_.fonts.empty() && fs::exists(body)
                                                ? GlyphMetrics::fromFontFile(body, 32)
                                                : GlyphMetrics::uniform(11);
                 writeWordGame(games, codepage_, shape_, large, disc_);
             }});
    }

    void addHelp() {
        const fs::path file = options_.source / "help" / "tavenor.hlp";
        // The file is copied unchanged, so the fingerprint is left out and a rebuilt tool does not
        // remake it. A change to the topic check below needs a new kRecipeVersion to reach an
        // up-to-date disc.
        add({"help", {"tavenor.hlp"}, KeyBuilder().add(kRecipeVersion).addFile(file).hex(), false,
             [this, file] {
                 const std::string text = readFileBytes(file);
                 // The program opens its help at named topics; the word game's help icon, for one,
                 // goes to cs01. A missing topic fails this product before anything is written.
                 for (const char* topic : {"[cs01]", "[cs06]"})
                     if (text.find(topic) == std::string::npos)
                         throw platform::Error(platform::ErrorKind::General,
                                               file.string() + ": no topic " + topic);
                 disc_.write("tavenor.hlp", text);
             }});
    }

    void addFonts() {
        if (options_.fonts.empty()) {
            report_.warnings.push_back("no fonts folder: the disc holds no font files");
            return;
        }
        KeyBuilder key;
        // Plain copies depend on nothing but their bytes, so the key has neither recipe version
        // nor fingerprint.
        for (const auto& f : kFontFiles) key.addFile(options_.fonts / f);
        add({"fonts", kFontFiles, key.hex(), false, [this] {
                 for (const auto& f : kFontFiles) disc_.write(f, readFileBytes(options_.fonts / f));
             }});
    }

    // --- narrations and the intro video (slow, in the pool) -------------

    void addNarrations() {
        // One product for each narration, so that editing one script speaks only that one again.
        for (const auto& [n, script] : content_.narrations) {
            KeyBuilder key;
            // The fingerprint is left out on purpose of the key's reach: outside programs make the
            // sound, and a rebuilt tool does not repeat the slow speech. A change in how speak
            // works therefore needs a new kRecipeVersion.
            key.add(kRecipeVersion).add(script.text);
            for (const auto& a : kVoiceArgs) key.add(a);
            for (const auto& a : kMp3Args) key.add(a);
            const std::string name = narrationTitleName(n);
            const std::string text = script.text;
            // With narrations switched off the product is still declared, only not enabled. Its id
            // stays known, so removeStale leaves the earlier recording alone.
            add({"narration " + threeDigits(n), {name}, key.hex(), true,
                 [this, name, text] { speak(text, name); }, options_.narrations});
        }
    }

    void speak(const std::string& text, const std::string& titleName,
               const std::vector<std::string>& voice = kVoiceArgs) {
        // Each call has a folder of its own, so workers can use the same two file names at once.
        // It is deleted when the function ends, also by an exception.
        QTemporaryDir temp;
        if (!temp.isValid()) throw platform::Error(platform::ErrorKind::File, "Cannot make a temporary folder");
        const std::string wav = QDir(temp.path()).filePath("speech.wav").toStdString();
        const std::string mp3 = QDir(temp.path()).filePath("speech.mp3").toStdString();
        std::vector<std::string> args = voice;
        args.insert(args.end(), {"-w", wav, text});
        runChecked("espeak-ng", args);
        args = kMp3Args;
        args.insert(args.end(), {wav, mp3});
        runChecked("lame", args);
        disc_.write(titleName, readFileBytes(mp3));
    }

    // The calls to prayer, the credits list and the about pictures
    // (title_pages.h).
    void addTitlePages() {
        for (const SpokenCall& call : loadCallsToPrayer(options_.source)) {
            // Both kinds take their file name from the number: narration 5 and call 5 would each
            // write data3\dat005.dat. This is thrown while products are being declared, so it
            // stops the build before any product is made.
            if (content_.narrations.count(call.number))
                throw platform::Error(platform::ErrorKind::General,
                                      "narration " + std::to_string(call.number) + " is also a call to prayer");
            KeyBuilder key;
            key.add(kRecipeVersion).add(call.text);
            for (const auto& a : call.voiceArgs) key.add(a);
            for (const auto& a : kMp3Args) key.add(a);
            const std::string name = narrationTitleName(call.number);
            add({"call to prayer " + threeDigits(call.number), {name}, key.hex(), true,
                 [this, name, call] { speak(call.text, name, call.voiceArgs); }, options_.narrations});
        }
        const fs::path about = options_.source / "about";
        KeyBuilder key;
        key.add(kRecipeVersion).add(fingerprint_).addFile(codepageFile_).add(sourceKey(about));
        if (fs::exists(about / "credits.txt"))
            add({"credits", {"data2\\ram0120"}, key.hex(), false, [this] {
                     std::vector<std::string> lines;
                     for (const std::string& line : loadCreditLines(options_.source))
                         lines.push_back(line.empty() ? std::string() : shape_(line));
                     disc_.write("data2\\ram0120", discwrite::listText(lines));
                 }});
        if (!hasAboutPages(options_.source)) return;
        // Added after the credits product has taken its key, so a changed font redraws the
        // pictures but leaves the credits as they are.
        for (const char* f : {"dera01.ttf", "dera01b.ttf"})
            if (fs::exists(options_.fonts / f)) key.addFile(options_.fonts / f);
        add({"about pictures",
             {"skin\\Tfrm22\\Image1.png", "skin\\TForm70\\Image1.png", "skin\\TForm70\\Image2.png"}, key.hex(),
             false, [this] {
                 const AboutPictures pictures = drawAboutPictures(options_.source, fontOf("dera01b.ttf"),
                                                                  fontOf("dera01.ttf"));
                 disc_.write("skin\\Tfrm22\\Image1.png", pngBytes(pictures.aboutBox));
                 disc_.write("skin\\TForm70\\Image1.png", pngBytes(pictures.makersPage));
                 disc_.write("skin\\TForm70\\Image2.png", pngBytes(pictures.namesLit));
             }});
    }

    // A built font of the title by file, else Amiri, its outlines.
    QFont fontOf(const char* file) {
        const fs::path path = options_.fonts / file;
        if (!options_.fonts.empty() && fs::exists(path)) {
            const int id = QFontDatabase::addApplicationFont(QString::fromStdString(path.string()));
            // A file that Qt cannot load gives an empty family list, and the function falls
            // through to the installed font.
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) return QFont(families.first());
        }
        return QFont(QStringLiteral("Amiri"));
    }

    void addIntroVideo() {
        const fs::path titleFontFile = options_.fonts / "dera01b.ttf";
        KeyBuilder key;
        key.add(kRecipeVersion).add(fingerprint_);
        QFont titleFont;
        if (!options_.fonts.empty() && fs::exists(titleFontFile)) {
            key.addFile(titleFontFile);
            // The font is registered while products are being declared, on the calling thread, and
            // the pool job gets a copy of the finished QFont.
            const int id = QFontDatabase::addApplicationFont(QString::fromStdString(titleFontFile.string()));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) titleFont = QFont(families.first());
        } else {
            titleFont = QFont("Amiri");
        }
        titleFont.setPixelSize(34);
        titleFont.setBold(true);
        add({"intro video", {"data1\\data008.dat"}, key.hex(), true,
             [this, titleFont] { encodeIntro(titleFont); }, options_.video});
    }

    void encodeIntro(const QFont& titleFont) {
        QTemporaryDir temp;
        if (!temp.isValid()) throw platform::Error(platform::ErrorKind::File, "Cannot make a temporary folder");
        const QDir dir(temp.path());
        std::string frames;
        frames.reserve(static_cast<std::size_t>(kIntroWidth * kIntroHeight * 3 * kIntroFrames));
        for (int i = 0; i < kIntroFrames; ++i) {
            const QImage f = introFrame(i, titleFont);
            // Rows are copied one at a time because QImage pads each to a multiple of four bytes:
            // a row 10 pixels wide has 30 bytes of colour in a line of 32. ffmpeg expects packed
            // rgb24, so each frame must have three bytes a pixel and the size given below.
            for (int y = 0; y < f.height(); ++y)
                frames.append(reinterpret_cast<const char*>(f.constScanLine(y)),
                              static_cast<std::size_t>(f.width() * 3));
        }
        const std::string raw = dir.filePath("frames.rgb").toStdString();
        const std::string wav = dir.filePath("chime.wav").toStdString();
        const std::string mpg = dir.filePath("intro.mpg").toStdString();
        DiscFolder(temp.path().toStdString()).write("frames.rgb", frames);
        // A soft rising chime under the crescent.
        const std::vector<Note> chime = {{392.00, 392.00, 900, Wave::Sine, 0.28},
                                         {523.25, 523.25, 900, Wave::Sine, 0.28},
                                         {659.25, 659.25, 900, Wave::Sine, 0.28},
                                         {783.99, 783.99, 2300, Wave::Sine, 0.28}};
        DiscFolder(temp.path().toStdString()).write("chime.wav", wavFile(synthesize(chime, 44100), 44100));
        const std::string size = std::to_string(kIntroWidth) + "x" + std::to_string(kIntroHeight);
        // Raw video has no header, so the pixel format, size and rate must come before its input.
        // The -shortest option ends the film with the shorter of pictures and chime.
        runChecked("ffmpeg", {"-hide_banner", "-loglevel", "error", "-nostdin", "-y",
                              "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", size,
                              "-r", std::to_string(kIntroFps), "-i", raw, "-i", wav,
                              "-c:v", "mpeg1video", "-q:v", "3", "-c:a", "mp2", "-b:a", "96k",
                              "-ar", "44100", "-shortest", "-f", "mpeg", mpg});
        disc_.write("data1\\data008.dat", readFileBytes(mpg));
    }

    void addBook() {
        if (options_.quranData.empty()) return;  // a disc without the book (test discs)
        const BookInputs in{options_.source, options_.quranData, options_.recitations, options_.narrations,
                            options_.jobs > 0 ? options_.jobs : usableCores(), fingerprint_, shape_, disc_,
                            [this](const std::string& line) { log(line); }};
        // The warnings and failures are lent to bookProducts, so what it finds while declaring the
        // book lands in the same report.
        for (auto& p : bookProducts(in, report_.warnings, report_.failures)) add({p.id, p.outputs, p.key, p.slow, p.make, p.enabled});
    }

    // --- running --------------------------------------------------------

    void makeOne(const Product& p) {
        // Runs outside the lock, or the workers would wait for one another. The lock guards only
        // the manifest and the count; an exception leaves before both, so a failed product is not
        // recorded as built.
        p.make();
        const std::lock_guard lock(resultMutex_);
        manifest_.record(p.id, {p.key, p.outputs});
        ++report_.built;
        // Takes logMutex_ while resultMutex_ is held. Keep that order: code that took them the
        // other way round could deadlock.
        log("built " + p.id);
    }

    void makeOutOfDate() {
        std::vector<Job> slow;
        for (const Product& p : products_) {
            if (!p.enabled) continue;
            if (manifest_.upToDate(p.id, p.key, disc_)) {
                ++report_.upToDate;
                continue;
            }
            // Forgotten before it is made, so that a failure leaves no entry and the next build
            // tries again.
            manifest_.forget(p.id);
            if (p.slow) {
                // The job keeps a reference into products_, which holds because nothing is added
                // to the vector once the making has begun.
                slow.push_back({p.id, [this, &p] { makeOne(p); }});
                continue;
            }
            try {
                makeOne(p);
            } catch (const std::exception& e) {
                report_.failures.push_back(p.id + ": " + e.what());
            }
        }
        const int workers = options_.jobs > 0 ? options_.jobs : usableCores();
        for (const auto& f : runJobs(std::move(slow), workers)) report_.failures.push_back(f.name + ": " + f.message);
    }

    void removeStale() {
        std::set<std::string> ids;
        std::set<fs::path> current;
        // Takes in products that are not enabled or have failed, so their files are not treated as
        // stale.
        for (const Product& p : products_) {
            ids.insert(p.id);
            for (const auto& o : p.outputs) current.insert(disc_.pathOf(o));
        }
        for (const auto& name : manifest_.outputsNotIn(ids)) {
            const fs::path file = disc_.pathOf(name);
            std::error_code ec;
            // A file that moved from a dropped product to a current one is kept: only the old id
            // goes, not the output.
            if (!current.count(file) && fs::remove(file, ec)) {
                ++report_.removed;
                log("removed " + name);
            }
        }
        // Collected first, because forgetting an entry while looping over the manifest's entries
        // could invalidate the loop.
        std::vector<std::string> gone;
        for (const auto& [id, entry] : manifest_.entries())
            if (!ids.count(id)) gone.push_back(id);
        for (const auto& id : gone) manifest_.forget(id);
    }

    BuildOptions options_;
    // Must stay declared before manifestFile_: members are initialized in this order, and the
    // default manifest name is built from disc_.root().
    DiscFolder disc_;
    fs::path manifestFile_;
    Manifest manifest_;
    std::string fingerprint_;
    fs::path codepageFile_;
    shaping::Codepage codepage_;
    Shaper shape_;
    GlyphMetrics metrics_;
    std::string metricsKey_;
    DiscContent content_;
    std::vector<Product> products_;
    BuildReport report_;
    std::mutex logMutex_;
    std::mutex resultMutex_;
};

}  // namespace

// Number 7 gives data3\dat007.dat. Narrations and calls to prayer share these names, and so share
// one range of numbers.
std::string narrationTitleName(int number) { return "data3\\dat" + threeDigits(number) + ".dat"; }

// Not padded, unlike the narrations: 90 gives wave\wave90.wav, the name the word game's tour
// expects after a reveal.
std::string soundTitleName(int number) { return "wave\\wave" + std::to_string(number) + ".wav"; }

// A failed product does not throw, so a caller has to look at the report's failures. Errors in
// loading the sources or declaring products do come out as exceptions.
BuildReport buildDisc(const BuildOptions& options) { return Builder(options).run(); }

}  // namespace discmaker
