#pragma once
// The single-text readers:
//   Tform17  one text of the text store, chosen through the first field of
//            topic group groupSelector (main menu item 1);
//   Tform25  the whole-text file data2\ram0004 (main menu item 2);
//   Tform28  record itemSelector of its own pair of files, titled with
//            screenTitle (the occasions' tiles);
//   Tform48  text record textSelector with its narration;
//   Tform53  text record narratedTextSelector with its narration, played once.
// form17, form25 and form28 can be driven from the keyboard.

#include "content/records.h"
#include "readers/text_reader.h"

#include <string>

namespace readers {

// The files the readers read.
inline constexpr const char* kTextStoreIndex = "data2\\ram0060";
inline constexpr const char* kTextStoreRecords = "data2\\ram0061";
inline constexpr const char* kGroupMemberList = "data2\\ram0086";
inline constexpr const char* kTopicGroupIndex = "data2\\ram0087";
inline constexpr const char* kWholeTextFile = "data2\\ram0004";
inline constexpr const char* kOccasionIndex = "data2\\ram0009";
inline constexpr const char* kOccasionRecords = "data2\\ram0008";

inline constexpr const char* kForm17Narration = "data3\\dat641.dat";
inline constexpr const char* kForm17OtherNarration = "data3\\dat646.dat";
inline constexpr const char* kForm25Narration = "data3\\dat642.dat";

// A text store open for the life of a reader: its index and its records.
// A reader cannot work without either: open() raises the error naming the
// file that is missing, and text() the one naming the file and record at
// fault.
struct TextStore {
    content::IndexFile index;
    content::RecordFile records;

    void open();
    void close() { records.close(); }
    std::string text(int n) const;
};

class Tform17 final : public TextReader {
    Q_OBJECT

public:
    Tform17();
    void onCreate() override;

    // The text store record the group leads to.
    int textNumber() const;

protected:
    void loadText() override;
    void closeFiles() override { store_.close(); }

private:
    content::IndexFile groupIndex_;
    content::IndexFile members_;
    TextStore store_;
};

class Tform25 final : public TextReader {
    Q_OBJECT

public:
    Tform25();
    void onCreate() override;

protected:
    void loadText() override;
};

class Tform28 final : public TextReader {
    Q_OBJECT

public:
    Tform28();
    void onCreate() override;

protected:
    void loadText() override;
    void closeFiles() override { records_.close(); }

private:
    content::IndexFile index_;
    content::RecordFile records_;
};

// form48 and form53: a text of the store with the narration of its number.
class NarratedTextReader : public TextReader {
    Q_OBJECT

public:
    void onCreate() override;

protected:
    NarratedTextReader(const QString& className, const ReaderTraits& traits, int& selector);
    void loadText() override;
    void closeFiles() override { store_.close(); }

private:
    int& selector_;
    TextStore store_;
};

class Tform48 final : public NarratedTextReader {
    Q_OBJECT

public:
    Tform48();
};

class Tform53 final : public NarratedTextReader {
    Q_OBJECT

public:
    Tform53();
    // Closing from the system is refused and does nothing: only the exit
    // button leaves this screen.
    bool onCloseRequest() override { return true; }
};

}  // namespace readers
