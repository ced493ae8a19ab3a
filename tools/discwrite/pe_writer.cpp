/*
 * Collects resources and strings in sorted maps and lays them out as a Windows PE library in
 * memory. The add functions turn types and names into keys and refuse duplicates; strings wait in
 * a map of their own until build packs them into blocks. build works in two passes: the first
 * walks the merged map to fix every offset, the second walks it in the same order to store
 * directories, entries and data in a zero-filled buffer, and the headers come last. Since build
 * changes only its own copy, it can be called again after more additions.
 */
#include "discwrite/pe_writer.h"

#include "discwrite/text_writer.h"

#include <algorithm>
#include <stdexcept>

namespace discwrite {

namespace {

constexpr std::uint32_t kSectionAlignment = 0x1000;
constexpr std::uint32_t kFileAlignment = 0x200;
// The section is loaded at 0x1000 but lies at 0x200 in the file, so an offset within it needs a
// different base for each use.
constexpr std::uint32_t kSectionRva = kSectionAlignment;
constexpr std::uint32_t kHeadersSize = kFileAlignment;
// In a directory entry this bit marks the first word as the offset of a name and the second as the
// offset of a subdirectory.
constexpr std::uint32_t kHighBit = 0x80000000u;
constexpr int kBitmapType = 2;
constexpr int kStringType = 6;

std::uint64_t alignUp(std::uint64_t v, std::uint64_t a) { return (v + a - 1) / a * a; }

// Little-endian stores into a buffer laid out in advance.
class Buffer {
public:
    explicit Buffer(std::size_t size) : bytes_(size, '\0') {}
    void u8(std::size_t at, std::uint32_t v) { bytes_.at(at) = static_cast<char>(v & 0xFF); }
    void u16(std::size_t at, std::uint32_t v) {
        u8(at, v);
        u8(at + 1, v >> 8);
    }
    void u32(std::size_t at, std::uint32_t v) {
        u16(at, v & 0xFFFF);
        u16(at + 2, v >> 16);
    }
    void u64(std::size_t at, std::uint64_t v) {
        u32(at, static_cast<std::uint32_t>(v));
        u32(at + 4, static_cast<std::uint32_t>(v >> 32));
    }
    void bytes(std::size_t at, std::string_view b) {
        if (at + b.size() > bytes_.size()) throw std::logic_error("resource layout overflow");
        bytes_.replace(at, b.size(), b);
    }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

}  // namespace

bool PeResourceWriter::Key::operator<(const Key& o) const {
    // When just one side is named, it is the smaller if it is this one. The map order therefore is
    // the directory order, and build needs no sorting step.
    if (named != o.named) return named;
    return named ? name < o.name : id < o.id;
}

PeResourceWriter::Key PeResourceWriter::keyOf(int id) {
    // Numbers are limited to 16 bits; strings use this check for their ids too.
    if (id < 0 || id > 0xFFFF) throw std::invalid_argument("resource number out of range");
    Key k;
    k.id = static_cast<std::uint32_t>(id);
    return k;
}

PeResourceWriter::Key PeResourceWriter::keyOf(std::string_view text) {
    // The size limit leaves at most five digits, so stoi cannot overflow; "#70000" gets through
    // here and is refused by the int overload. A lone "#" is an ordinary name.
    if (text.size() > 1 && text.front() == '#' &&
        text.find_first_not_of("0123456789", 1) == std::string_view::npos && text.size() <= 6)
        return keyOf(std::stoi(std::string(text.substr(1))));
    // The length is stored in 16 bits in front of the name.
    if (text.empty() || text.size() > 0xFFFF) throw std::invalid_argument("bad resource name");
    Key k;
    k.named = true;
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        // Only a to z are folded, so "jpg" and "JPG" are the same key, while bytes above 127 keep
        // their value as the UTF-16 unit.
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
        k.name.push_back(c);
    }
    return k;
}

void PeResourceWriter::add(Key type, Key name, std::string bytes) {
    // emplace does not replace an existing entry, so the first bytes stay in place when a
    // duplicate throws.
    if (!resources_[type].emplace(std::move(name), std::move(bytes)).second)
        throw std::invalid_argument("resource added twice");
}

void PeResourceWriter::addResource(std::string_view type, std::string_view name, std::string bytes) {
    add(keyOf(type), keyOf(name), std::move(bytes));
}

void PeResourceWriter::addResource(int type, std::string_view name, std::string bytes) {
    add(keyOf(type), keyOf(name), std::move(bytes));
}

void PeResourceWriter::addBitmap(std::string_view name, std::string dib) {
    addResource(kBitmapType, name, std::move(dib));
}

void PeResourceWriter::addString(int id, std::string_view text) {
    // Called only for its range check; the key is dropped.
    keyOf(id);
    if (text.size() > 0xFFFF) throw std::invalid_argument("string too long");
    std::u16string s;
    for (char ch : text) s.push_back(static_cast<unsigned char>(ch));
    if (!strings_.emplace(id, std::move(s)).second) throw std::invalid_argument("string added twice");
}

std::string PeResourceWriter::build(Format format) const {
    // String tables are resources of their own: block b holds the sixteen
    // ids 16(b-1) ... 16(b-1)+15, each as a length and its characters.
    auto all = resources_;
    std::map<int, std::vector<std::u16string>> blocks;
    for (const auto& [id, text] : strings_) {
        // Id 35 goes to block 35 / 16 + 1 = 3, slot 35 % 16 = 3.
        auto& block = blocks[id / 16 + 1];
        // A block has no index of its own: readers count through sixteen strings, so unused ids
        // must be present as empty ones with length 0.
        block.resize(16);
        block[id % 16] = text;
    }
    for (const auto& [blockId, texts] : blocks) {
        std::string data;
        for (const auto& t : texts) {
            data.push_back(static_cast<char>(t.size() & 0xFF));
            data.push_back(static_cast<char>(t.size() >> 8));
            for (char16_t c : t) {
                data.push_back(static_cast<char>(c & 0xFF));
                data.push_back(static_cast<char>(c >> 8));
            }
        }
        all[keyOf(kStringType)][keyOf(blockId)] = std::move(data);
    }

    // Layout of the section: the three directory levels, the data entries,
    // the names, then the data, each item aligned to eight bytes.
    std::size_t resourceCount = 0;
    // A directory is a 16-byte header and 8 bytes per entry. With a single bitmap named "A", the
    // root ends at 24, its name directory at 48, the language directory at 72 and the data entry
    // at 88; the name takes 4 bytes to 92, and the data starts at 96.
    std::uint64_t at = 16 + 8 * all.size();
    std::vector<std::uint64_t> nameDirAt;
    for (const auto& [type, names] : all) {
        nameDirAt.push_back(at);
        at += 16 + 8 * names.size();
        resourceCount += names.size();
    }
    const std::uint64_t langDirsAt = at;
    // Each resource has a language directory with exactly one entry, 16 + 8 bytes.
    at += 24 * resourceCount;
    const std::uint64_t dataEntriesAt = at;
    at += 16 * resourceCount;
    // Keyed by address, so the keys must be the ones inside all; a copied Key would not be found,
    // and all must not change from here on.
    std::map<const Key*, std::uint64_t> nameAt;
    auto placeName = [&](const Key& k) {
        if (!k.named) return;
        nameAt[&k] = at;
        // Two bytes of length, then two per character, with no terminator.
        at += 2 + 2 * k.name.size();
    };
    for (const auto& [type, names] : all) {
        placeName(type);
        for (const auto& entry : names) placeName(entry.first);
    }
    std::vector<std::uint64_t> dataAt;
    for (const auto& [type, names] : all)
        for (const auto& [name, bytes] : names) {
            at = alignUp(at, 8);
            dataAt.push_back(at);
            at += bytes.size();
        }
    const std::uint64_t sectionSize = at;
    const std::uint64_t rawSize = alignUp(sectionSize, kFileAlignment);
    // Offsets and sizes are stored as 32-bit values, so larger totals are refused before the
    // buffer is allocated.
    if (kHeadersSize + rawSize > 0xFFFFFFFFull) throw std::invalid_argument("library too large");

    Buffer file(static_cast<std::size_t>(kHeadersSize + rawSize));
    const std::size_t sec = kHeadersSize;
    // Positions given to this and the next helper count from the start of the section; sec turns
    // them into file positions.
    auto directory = [&](std::uint64_t where, std::size_t named, std::size_t numbered) {
        file.u16(sec + where + 12, static_cast<std::uint32_t>(named));
        file.u16(sec + where + 14, static_cast<std::uint32_t>(numbered));
    };
    auto entry = [&](std::uint64_t where, const Key& k, std::uint32_t target) {
        file.u32(sec + where, k.named ? kHighBit | static_cast<std::uint32_t>(nameAt.at(&k)) : k.id);
        file.u32(sec + where + 4, target);
    };
    auto namedCount = [](const auto& map) {
        std::size_t n = 0;
        for (const auto& kv : map) n += kv.first.named;
        return n;
    };
    directory(0, namedCount(all), all.size() - namedCount(all));
    // t counts types and r counts resources across all types. They match nameDirAt and dataAt only
    // because this loop visits the map in the same order as the layout pass.
    std::size_t t = 0, r = 0;
    for (const auto& [type, names] : all) {
        entry(16 + 8 * t, type, kHighBit | static_cast<std::uint32_t>(nameDirAt[t]));
        directory(nameDirAt[t], namedCount(names), names.size() - namedCount(names));
        std::size_t n = 0;
        for (const auto& [name, bytes] : names) {
            const std::uint64_t langDir = langDirsAt + 24 * r;
            const std::uint64_t dataEntry = dataEntriesAt + 16 * r;
            entry(nameDirAt[t] + 16 + 8 * n, name, kHighBit | static_cast<std::uint32_t>(langDir));
            directory(langDir, 0, 1);
            file.u32(sec + langDir + 16, 0);  // language neutral
            // No high bit here: the target is a data entry, not another directory.
            file.u32(sec + langDir + 20, static_cast<std::uint32_t>(dataEntry));
            // Unlike the offsets in the directories, the data address counts from the image base,
            // so the section's load address is added.
            file.u32(sec + dataEntry, static_cast<std::uint32_t>(kSectionRva + dataAt[r]));
            file.u32(sec + dataEntry + 4, static_cast<std::uint32_t>(bytes.size()));
            file.bytes(sec + dataAt[r], bytes);
            ++n;
            ++r;
        }
        ++t;
    }
    for (const auto& [key, where] : nameAt) {
        file.u16(sec + where, static_cast<std::uint32_t>(key->name.size()));
        for (std::size_t i = 0; i < key->name.size(); ++i) file.u16(sec + where + 2 + 2 * i, key->name[i]);
    }

    // Headers: a bare DOS header pointing at the PE header, the file header,
    // the optional header and the one section.
    const bool wide = format == Format::Pe32Plus;
    const std::size_t pe = 0x40;
    file.u16(0, 0x5A4D);
    file.u32(0x3C, pe);
    file.u32(pe, 0x00004550);
    const std::size_t coff = pe + 4;
    // Both sizes include 16 data directories of 8 bytes: 112 + 128 for the 64-bit header, 96 + 128
    // for the 32-bit one.
    const std::uint32_t optionalSize = wide ? 240 : 224;
    file.u16(coff, wide ? 0x8664 : 0x014C);
    file.u16(coff + 2, 1);
    file.u16(coff + 16, optionalSize);
    file.u16(coff + 18, wide ? 0x2022 : 0x2102);  // executable DLL (large address aware / 32-bit)
    const std::size_t opt = coff + 20;
    const std::uint32_t imageSize =
        static_cast<std::uint32_t>(kSectionRva + alignUp(std::max<std::uint64_t>(sectionSize, 1), kSectionAlignment));
    file.u16(opt, wide ? 0x20B : 0x10B);
    file.u8(opt + 2, 14);
    file.u32(opt + 8, static_cast<std::uint32_t>(rawSize));  // initialised data
    // The 64-bit header has no base-of-data field and uses its place for the wider image base.
    // Both variants therefore agree again from offset 32 up to the stack sizes at 72.
    if (wide) {
        file.u64(opt + 24, 0x180000000ull);
    } else {
        file.u32(opt + 24, kSectionRva);  // base of data
        file.u32(opt + 28, 0x10000000u);
    }
    file.u32(opt + 32, kSectionAlignment);
    file.u32(opt + 36, kFileAlignment);
    file.u16(opt + 40, 6);  // operating system version
    file.u16(opt + 48, 6);  // subsystem version
    file.u32(opt + 56, imageSize);
    file.u32(opt + 60, kHeadersSize);
    file.u16(opt + 68, 2);  // windows GUI
    const std::size_t sizes = opt + 72;
    // Stack reserve and commit, then heap reserve and commit, as wide as the format's addresses.
    // The fields after them shift by 16 bytes, hence the two values of rvaCountAt.
    if (wide) {
        file.u64(sizes, 0x100000);
        file.u64(sizes + 8, 0x1000);
        file.u64(sizes + 16, 0x100000);
        file.u64(sizes + 24, 0x1000);
    } else {
        file.u32(sizes, 0x100000);
        file.u32(sizes + 4, 0x1000);
        file.u32(sizes + 8, 0x100000);
        file.u32(sizes + 12, 0x1000);
    }
    const std::size_t rvaCountAt = wide ? opt + 108 : opt + 92;
    file.u32(rvaCountAt, 16);
    // The resource table is data directory number 2, after exports and imports.
    const std::size_t resourceDirectory = rvaCountAt + 4 + 8 * 2;
    file.u32(resourceDirectory, kSectionRva);
    file.u32(resourceDirectory + 4, static_cast<std::uint32_t>(sectionSize));
    const std::size_t section = opt + optionalSize;
    file.bytes(section, ".rsrc");
    // The exact size goes here and the size padded to the file alignment at offset 16.
    file.u32(section + 8, static_cast<std::uint32_t>(sectionSize));
    file.u32(section + 12, kSectionRva);
    file.u32(section + 16, static_cast<std::uint32_t>(rawSize));
    file.u32(section + 20, kHeadersSize);
    file.u32(section + 36, 0x40000040u);  // initialised data, readable
    return file.take();
}

void PeResourceWriter::write(const std::filesystem::path& path, Format format) const {
    writeFile(path, build(format));
}

}  // namespace discwrite
