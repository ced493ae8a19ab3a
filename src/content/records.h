#pragma once
// Index texts of fixed-width decimal fields and the record files they point
// into.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace content {

// The integer in the 8 characters of field k (from 1) of record n (from 1)
// of an index text with records of width characters. A field that is not a
// decimal integer, or does not lie wholly inside the text, raises
// platform::Error::conversion with the characters found there.
int recordField(std::string_view indexText, int width, int n, int k);

// Whole records in the text; a trailing line break never makes one.
int recordCount(std::string_view indexText, int width);

// An index text together with the title name of its file, so that what its
// fields raise says which file and which record is at fault.
class IndexFile {
public:
    IndexFile() = default;
    IndexFile(std::string titleName, std::string text) : name_(std::move(titleName)), text_(std::move(text)) {}

    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }

    // recordField, its errors naming the file and the record; a record the
    // text does not hold says so.
    int field(int width, int n, int k) const;
    int recordCount(int width) const { return content::recordCount(text_, width); }

private:
    std::string name_;
    std::string text_;
};

// A record file, open for the life of the screen that reads it. A file that
// cannot be opened leaves it closed, and a closed file reads as empty texts;
// openRequired is for the screens that cannot work without the file.
class RecordFile {
public:
    RecordFile() = default;
    explicit RecordFile(std::string_view titleName);
    ~RecordFile();
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    void open(std::string_view titleName);
    // As open, but a file that cannot be opened raises the file-open error.
    void openRequired(std::string_view titleName);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    // The title name it was last opened with, and its size at that open.
    const std::string& name() const { return name_; }
    std::int64_t size() const { return size_; }

    // The stored bytes at offset, at most length of them: fewer where the
    // file ends, none for a closed file or a negative offset or length. One
    // positioned read.
    std::string readBytes(std::int64_t offset, std::int64_t length) const;

    // The whole file as stored (the quiz reads its files whole).
    std::string readAll() const;

private:
    int fd_ = -1;
    std::int64_t size_ = 0;  // taken at open; bounds every buffer we reserve
    std::string name_;
};

// The decoded text of length bytes at offset: substituted, remapped and cut
// at the first zero byte.
std::string readRecordAt(const RecordFile& file, std::int64_t offset, std::int64_t length);

// readRecordAt with the offset and length of record n (from 1) of an index
// text of 16-character records.
std::string readRecord(std::string_view indexText, const RecordFile& file, int n);

// The same through a named index: every error names the index or the record
// file and the record. A closed record file raises its file-open error, and a
// record that starts at or past the end of the file (an empty or cut file)
// is an error, not an empty text.
std::string readRecord(const IndexFile& index, const RecordFile& file, int n);

}  // namespace content
