/*
 * Makes a temporary folder the disc root while a fixture object lives, and fills it with files.
 * The write methods turn a title name into a path under that folder and pass the finished bytes,
 * or a library writer, on to be written there. The root set before is saved on construction and
 * put back on destruction, so overlapping fixtures must end in reverse order.
 */
#include "support/disc_fixture.h"

#include "platform/files.h"

#include <stdexcept>

namespace testsupport {

DiscFixture::DiscFixture() : previousRoot_(platform::discRoot()) {
    // A constructor that throws gets no destructor call, so this check stands before the global
    // root is changed.
    if (!dir_.isValid()) throw std::runtime_error("cannot create a fixture disc folder");
    platform::setDiscRoot(root());
}

DiscFixture::~DiscFixture() { platform::setDiscRoot(previousRoot_); }

std::filesystem::path DiscFixture::root() const {
    return std::filesystem::path(QFile::encodeName(dir_.path()).toStdString());
}

// Either slash separates folders, and empty parts are dropped: "data2\\ram0060" and
// "/data2/ram0060/" both give data2/ram0060 under the root.
std::filesystem::path DiscFixture::path(std::string_view titleName) const {
    std::filesystem::path p = root();
    std::string part;
    for (char ch : titleName) {
        if (ch == '\\' || ch == '/') {
            if (!part.empty()) p /= part;
            part.clear();
        } else {
            part.push_back(ch);
        }
    }
    if (!part.empty()) p /= part;
    return p;
}

void DiscFixture::writeBytes(std::string_view titleName, std::string_view bytes) const {
    discwrite::writeFile(path(titleName), bytes);
}

void DiscFixture::writeList(std::string_view titleName, const std::vector<std::string>& lines) const {
    writeBytes(titleName, discwrite::listText(lines));
}

void DiscFixture::writeIndex(std::string_view titleName,
                             const std::vector<std::vector<std::int64_t>>& records,
                             bool trailingBreak) const {
    writeBytes(titleName, discwrite::indexText(records, trailingBreak));
}

std::vector<discwrite::RecordEntry> DiscFixture::writeRecords(
    std::string_view titleName, const std::vector<std::string>& texts) const {
    discwrite::RecordFileWriter writer;
    std::vector<discwrite::RecordEntry> entries;
    for (const auto& t : texts) entries.push_back(writer.add(t));
    writeBytes(titleName, writer.bytes());
    return entries;
}

void DiscFixture::writeTextStore(std::string_view indexName, std::string_view recordName,
                                 const std::vector<std::string>& texts) const {
    // One writer supplies both files, so the index describes the very bytes written to the record
    // file.
    discwrite::RecordFileWriter writer;
    for (const auto& t : texts) writer.add(t);
    writeBytes(recordName, writer.bytes());
    writeIndex(indexName, writer.indexRecords());
}

void DiscFixture::writeLibrary(std::string_view titleName, const discwrite::PeResourceWriter& library,
                               discwrite::PeResourceWriter::Format format) const {
    library.write(path(titleName), format);
}

}  // namespace testsupport
