#include "content/records.h"

#include "content/decimal.h"
#include "content/text.h"
#include "platform/error.h"
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace content {

namespace {

constexpr int kFieldWidth = 8;
static_assert(kFieldWidth == 8, "eightDigits reads a field as one word");

// A field of eight digits, the way index files write every number, read as
// one word; anything else (a sign, a blank, a short field) is left to
// parseDecimal, which gives the same value for these.
std::optional<int> eightDigits(std::string_view field) {
    if (field.size() != 8) return std::nullopt;
    std::uint64_t v;
    std::memcpy(&v, field.data(), 8);
    constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0u, kZeros = 0x3030303030303030u;
    // Every byte '0'..'9': high nibble 3, and adding 6 carries out of no low nibble.
    if ((v & kHigh) != kZeros || ((v + 0x0606060606060606u) & kHigh) != kZeros) return std::nullopt;
    v -= kZeros;
    // The first character is the lowest byte and the most significant digit.
    v = v * 10 + (v >> 8);  // pairs of digits
    v = (((v & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
         (((v >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >>
        32;
    return static_cast<int>(v);
}

}  // namespace

int recordField(std::string_view indexText, int width, int n, int k) {
    const long long start =
        (static_cast<long long>(n) - 1) * width + static_cast<long long>(kFieldWidth) * (k - 1);
    if (n < 1 || k < 1 || width < 0 || start < 0 ||
        start >= static_cast<long long>(indexText.size()))
        throw platform::Error::conversion("");
    const std::string_view field = indexText.substr(static_cast<std::size_t>(start), kFieldWidth);
    if (const auto digits = eightDigits(field)) return *digits;
    const auto value = parseDecimal(field);
    if (field.size() < static_cast<std::size_t>(kFieldWidth) || !value)
        throw platform::Error::conversion(untilZero(field));  // the message stays one text
    return *value;
}

int recordCount(std::string_view indexText, int width) {
    if (width <= 0) return 0;
    return static_cast<int>(indexText.size() / static_cast<std::size_t>(width));
}

RecordFile::RecordFile(std::string_view titleName) { open(titleName); }

RecordFile::~RecordFile() { close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(std::exchange(other.size_, 0)), name_(std::move(other.name_)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        size_ = std::exchange(other.size_, 0);
        name_ = std::move(other.name_);
    }
    return *this;
}

int IndexFile::field(int width, int n, int k) const {
    const long long end = static_cast<long long>(n) * width;
    if (n < 1 || width <= 0 || end > static_cast<long long>(text_.size()))
        throw platform::Error(platform::ErrorKind::Conversion,
                              name_ + " has no record " + std::to_string(n) + " (it holds " +
                                  std::to_string(recordCount(width)) + ")");
    try {
        return recordField(text_, width, n, k);
    } catch (const platform::Error& e) {
        throw platform::Error::inFile(name_, n, e);
    }
}

void RecordFile::openRequired(std::string_view titleName) {
    open(titleName);
    if (!isOpen()) throw platform::Error::fileOpen(titleName);
}

void RecordFile::open(std::string_view titleName) {
    close();
    name_ = std::string(titleName);
    const auto path = platform::resolveDiscPath(titleName);
    if (!path) return;
    // Reading a disc file is no reason to write to the disc: without access
    // times each read is also one inode update fewer. The kernel allows it
    // only on files of our own; others are opened plainly.
    int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NOATIME);
    if (fd < 0 && errno == EPERM) fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    size_ = st.st_size;
}

void RecordFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
}

std::string RecordFile::readBytes(std::int64_t offset, std::int64_t length) const {
    if (fd_ < 0 || offset < 0 || length <= 0 || offset >= size_) return {};
    std::string bytes(static_cast<std::size_t>(std::min(length, size_ - offset)), '\0');
    ssize_t got;
    do {
        got = ::pread(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    } while (got < 0 && errno == EINTR);
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
}

std::string RecordFile::readAll() const { return readBytes(0, size_); }

std::string readRecordAt(const RecordFile& file, std::int64_t offset, std::int64_t length) {
    std::string text = file.readBytes(offset, length);
    text.resize(decodeStoredTextUntilZero(text));
    return text;
}

std::string readRecord(std::string_view indexText, const RecordFile& file, int n) {
    constexpr int kWidth = 16;
    // The usual entry, two fields of eight digits, read straight off; any
    // other goes through recordField, which also names what is wrong.
    const std::size_t start = static_cast<std::size_t>(n - 1) * kWidth;
    if (n >= 1 && start + kWidth <= indexText.size()) {
        const auto offset = eightDigits(indexText.substr(start, kFieldWidth));
        const auto length = eightDigits(indexText.substr(start + kFieldWidth, kFieldWidth));
        if (offset && length) return readRecordAt(file, *offset, *length);
    }
    const int offset = recordField(indexText, kWidth, n, 1);
    const int length = recordField(indexText, kWidth, n, 2);
    return readRecordAt(file, offset, length);
}

std::string readRecord(const IndexFile& index, const RecordFile& file, int n) {
    constexpr int kWidth = 16;
    const int offset = index.field(kWidth, n, 1);
    const int length = index.field(kWidth, n, 2);
    if (!file.isOpen()) throw platform::Error::fileOpen(file.name());
    if (length > 0 && (offset < 0 || offset >= file.size()))
        throw platform::Error(platform::ErrorKind::File,
                              file.name() + ", record " + std::to_string(n) + ": lies beyond the end of the file");
    return readRecordAt(file, offset, length);
}

}  // namespace content
