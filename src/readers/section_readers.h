#pragma once
// The library of the month: the section list, the two section readers and
// the picture viewer.
//   Tform29  three categories of entries, nine at a time; an entry opens
//            Tform30 on it (TForm7 item 2);
//   Tform30  record itemSelector in seven sections, shown first all joined;
//            its last button opens the item's pictures (also TForm9 item 4,
//            TForm10 item 2);
//   Tform32  record itemSelector in four sections, shown first with section
//            1 (the occasions' tiles);
//   Tform31  the pictures of item itemSelector, one at a time, centred in
//            the frame.
// A section is a stretch of its record's text, given by a start and a length
// in the record's row of the screen's section table.

#include "content/records.h"
#include "content/resource_library.h"
#include "effects/highlight.h"
#include "media/narration_bar.h"
#include "readers/text_reader.h"
#include "textview/scroll_controller.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace readers {

// The files of the section list.
inline constexpr const char* kCategoryIndex = "data2\\ram0010";
inline constexpr const char* kEntryNumbers = "data2\\ram0011";
inline constexpr const char* kEntryTitles = "data2\\ram0012";
// The seven-section reader's index, section table and records.
inline constexpr const char* kSevenIndex = "data2\\ram0013";
inline constexpr const char* kSevenSections = "data2\\ram0014";
inline constexpr const char* kSevenRecords = "data2\\ram0015";
// The four-section reader's.
inline constexpr const char* kFourIndex = "data2\\ram0016";
inline constexpr const char* kFourSections = "data2\\ram0017";
inline constexpr const char* kFourRecords = "data2\\ram0018";
// The picture viewer's galleries and pictures.
inline constexpr const char* kGalleryIndex = "data2\\ram0068";
inline constexpr const char* kGalleryPictures = "data2\\ram0067";
inline constexpr const char* kGalleryLibrary = "data1\\data003.dat";
inline constexpr const char* kForm29Narration = "data3\\dat693.dat";

// A category lists at most this many entries and an item at most this many
// pictures: the rest of a longer one is left out (the disc maker refuses to
// make one).
inline constexpr int kMaxCategoryEntries = 15;
inline constexpr int kMaxPictures = 50;

// The characters of text from start for length, as an edit control selects
// them: a stretch that runs past the end is cut at the end, one that starts
// past it (or has no length) is empty.
std::string sectionText(std::string_view text, int start, int length);

// Tform30's text before a section is chosen: section 1, then every later
// section that is not empty after an empty line.
std::string allSectionsText(const std::vector<std::string>& sections);

class Tform29 final : public platform::Screen {
    Q_OBJECT

public:
    Tform29();
    ~Tform29() override;

    void onShow() override;
    void onActivate() override;
    void onDeactivate() override;
    bool onCloseRequest() override;
    void stopNarrationTimer() override;
    void stopBannerTimers() override;

    // Category button tag (1 to 3): lists its entries from the first.
    void showCategory(int category);
    void exit();

    const std::vector<int>& entryNumbers() const { return entries_; }
    const std::vector<std::string>& entryTitles() const { return titles_; }
    textview::ScrollController& scroll() { return *scroll_; }
    media::NarrationBar& narration() { return *bar_; }
    effects::HoverHighlight& highlight() { return highlight_; }

private:
    void bindControls();
    void refill();
    void openEntry(int row);

    std::unique_ptr<textview::ScrollController> scroll_;
    std::unique_ptr<media::NarrationBar> bar_;
    effects::HoverHighlight highlight_;
    content::IndexFile categories_;
    content::IndexFile numbers_;
    std::vector<std::string> allTitles_;  // data2\ram0012, entry e at line e - 1
    std::vector<int> entries_;            // the category's entry numbers
    std::vector<std::string> titles_;     // and their titles
    std::vector<int> rowEntries_;         // the entry each list label shows
};

// What the two section readers share: a record of their own files read
// whole, its sections, and a row of picture buttons that lights under the
// mouse and puts a section in the window.
class SectionReader : public TextReader {
    Q_OBJECT

public:
    void onActivate() override;
    void onDeactivate() override;

    int record() const { return record_; }
    const std::string& recordText() const { return recordText_; }
    const std::vector<std::string>& sections() const { return sections_; }
    // Button k (1 to the section count): section k in the window.
    virtual void showSection(int k) = 0;
    effects::HoverHighlight& highlight() { return highlight_; }

protected:
    struct Files {
        const char* index;
        const char* sections;
        int sectionWidth;
        const char* records;
        int sectionCount;
    };
    SectionReader(const QString& className, const ReaderTraits& traits, const Files& files,
                  const QString& highlightPicture);
    // Opens the files and reads record n and its sections.
    void readRecord(int n);
    void closeFiles() override { records_.close(); }
    void bindButtons(const std::vector<QString>& buttons, const std::function<void(int)>& onClick);

private:
    Files files_;
    effects::HoverHighlight highlight_;
    content::IndexFile index_;
    content::IndexFile table_;
    content::RecordFile records_;
    int record_ = 0;
    std::string recordText_;
    std::vector<std::string> sections_;
};

class Tform30 final : public SectionReader {
    Q_OBJECT

public:
    Tform30();
    void onCreate() override;
    void showSection(int k) override;
    // Img8: the item's pictures.
    void openPictures();

protected:
    void loadText() override;
};

class Tform32 final : public SectionReader {
    Q_OBJECT

public:
    Tform32();
    void onCreate() override;
    void onShow() override;
    void showSection(int k) override;

protected:
    void loadText() override;
};

class Tform31 final : public platform::Screen {
    Q_OBJECT

public:
    Tform31();

    void onCreate() override;
    void onShow() override;
    void onActivate() override;
    bool onCloseRequest() override;

    void previous();
    void next();
    void exit();

    const std::vector<int>& pictureList() const { return pictures_; }
    int pictureIndex() const { return index_; }
    // Picture n into mpic, centred in the frame, painted at once.
    void showPicture(int n);

private:
    void bindControls();

    content::IndexFile galleries_;
    content::IndexFile numbers_;
    content::ResourceLibrary library_;
    bool loaded_ = false;
    std::vector<int> pictures_;
    int index_ = 0;  // from 1; 0 while there is none
};

// The control tables.
std::span<const platform::ControlSpec> form29Controls();
std::span<const platform::ControlSpec> form30Controls();
std::span<const platform::ControlSpec> form31Controls();
std::span<const platform::ControlSpec> form32Controls();

}  // namespace readers
