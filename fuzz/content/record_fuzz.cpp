// Records read through an index: the input is split into an index text and a
// record file, and every record the index names (and one past them) is read
// from the file with the offset and length the index gives, through the
// named index as the readers read it and through the bare one. Only the
// platform error may come out, and no text is longer than its length says.
#include "disc_file.h"

#include "content/lists.h"
#include "content/records.h"
#include "platform/error.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first byte says where the index ends.
    const std::size_t cut = size ? std::min<std::size_t>(size - 1, data[0] * 4u) : 0;
    const std::string_view index = size ? bytes.substr(1, cut) : bytes;
    const std::string_view records = size ? bytes.substr(1 + cut) : bytes;
    fuzzdisc::write("data2\\index", index);
    fuzzdisc::write("data2\\records", records);

    content::IndexFile named;
    try {
        named = content::loadIndexFile("data2\\index");
    } catch (const platform::Error&) {
        __builtin_trap();  // the file is there
    }
    content::RecordFile file;
    file.openRequired("data2\\records");
    const int count = named.recordCount(16);
    for (int n = 0; n <= count + 1 && n < 64; ++n) {
        try {
            const std::string text = content::readRecord(named, file, n);
            const int length = named.field(16, n, 2);
            if (text.size() > static_cast<std::size_t>(length < 0 ? 0 : length)) __builtin_trap();
        } catch (const platform::Error&) {
        }
        try {
            content::readRecord(named.text(), file, n);
        } catch (const platform::Error& e) {
            if (e.kind() != platform::ErrorKind::Conversion) __builtin_trap();
        }
    }
    return 0;
}
