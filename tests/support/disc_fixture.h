#pragma once
// A fixture disc for one test: a temporary folder made the disc root for
// the fixture's lifetime, filled through the same writers the disc maker
// uses. Names are title names ("data2\ram0060"), written as given.

#include "discwrite/pe_writer.h"
#include "discwrite/text_writer.h"

#include <QTemporaryDir>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class DiscFixture {
public:
    DiscFixture();
    ~DiscFixture();
    DiscFixture(const DiscFixture&) = delete;
    DiscFixture& operator=(const DiscFixture&) = delete;

    std::filesystem::path root() const;
    // Where a title name lies in the fixture (folders are not created).
    std::filesystem::path path(std::string_view titleName) const;

    void writeBytes(std::string_view titleName, std::string_view bytes) const;
    void writeList(std::string_view titleName, const std::vector<std::string>& lines) const;
    void writeIndex(std::string_view titleName, const std::vector<std::vector<std::int64_t>>& records,
                    bool trailingBreak = true) const;
    // A record file of the texts; returns where each went.
    std::vector<discwrite::RecordEntry> writeRecords(std::string_view titleName,
                                                     const std::vector<std::string>& texts) const;
    // A text store: the index of offset and length pairs and its record file.
    void writeTextStore(std::string_view indexName, std::string_view recordName,
                        const std::vector<std::string>& texts) const;
    void writeLibrary(std::string_view titleName, const discwrite::PeResourceWriter& library,
                      discwrite::PeResourceWriter::Format format =
                          discwrite::PeResourceWriter::Format::Pe32) const;

private:
    QTemporaryDir dir_;
    std::filesystem::path previousRoot_;
};

}  // namespace testsupport
