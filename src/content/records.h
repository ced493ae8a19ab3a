#pragma once
// Index texts of fixed-width decimal fields and the record files they point
// into.

#include <cstdint>
#include <string>
#include <string_view>

namespace content {

// The integer in the 8 characters of field k (from 1) of record n (from 1)
// of an index text with records of width characters. A field that is not a
// decimal integer, or does not lie wholly inside the text, raises
// platform::Error::conversion with the characters found there.
int recordField(std::string_view indexText, int width, int n, int k);

// Whole records in the text; a trailing line break never makes one.
int recordCount(std::string_view indexText, int width);

// A record file, open for the life of the screen that reads it. A file that
// cannot be opened leaves it closed, and a closed file reads as empty texts.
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
    void close();
    bool isOpen() const { return fd_ >= 0; }

    // The stored bytes at offset, at most length of them: fewer where the
    // file ends, none for a closed file or a negative offset or length. One
    // positioned read.
    std::string readBytes(std::int64_t offset, std::int64_t length) const;

    // The whole file as stored (the quiz reads its files whole).
    std::string readAll() const;

private:
    int fd_ = -1;
    std::int64_t size_ = 0;  // taken at open; bounds every buffer we reserve
};

// The decoded text of length bytes at offset: substituted, remapped and cut
// at the first zero byte.
std::string readRecordAt(const RecordFile& file, std::int64_t offset, std::int64_t length);

// readRecordAt with the offset and length of record n (from 1) of an index
// text of 16-character records.
std::string readRecord(std::string_view indexText, const RecordFile& file, int n);

}  // namespace content
