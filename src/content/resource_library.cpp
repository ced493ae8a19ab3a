#include "content/resource_library.h"

#include "platform/files.h"

#include <QFile>

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace content {

namespace {

using Bytes = std::span<const std::uint8_t>;

// A type of the root directory and where its name directory is. Only the
// root is read at load: a picture is usually the one thing taken from its
// library before the library is let go, and indexing six hundred names for
// it would cost more than walking them once.
struct TypeEntry {
    std::string key;
    std::uint32_t names = 0;
};

// Names longer than this cannot be any resource the program asks for; skipping
// them also keeps a hostile directory from costing time.
constexpr std::uint32_t kMaxNameLength = 256;
constexpr std::uint32_t kHighBit = 0x80000000u;

char foldAscii(std::uint32_t c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
}

void appendKeyChar(std::string& key, std::uint32_t c) {
    if (c < 0x80) {
        key.push_back(foldAscii(c));
    } else if (c < 0x800) {
        key.push_back(static_cast<char>(0xC0 | (c >> 6)));
        key.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        key.push_back(static_cast<char>(0xE0 | (c >> 12)));
        key.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        key.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string idKey(std::uint32_t id) {
    std::string key(1, '#');
    key += std::to_string(id);
    return key;
}

// The key of a name asked for by the program: ASCII folded to upper case
// (the platform compares resource names that way), "#n" for numbers, and
// then the number too, which is what a numbered entry is compared by.
struct LookupName {
    std::string key;
    std::optional<std::uint32_t> id;
};

LookupName lookupName(std::string_view name) {
    if (name.size() > 1 && name.front() == '#') {
        std::uint32_t id = 0;
        bool digits = name.size() <= 6;
        for (char ch : name.substr(1)) {
            digits = digits && ch >= '0' && ch <= '9';
            if (digits) id = id * 10 + static_cast<std::uint32_t>(ch - '0');
        }
        if (digits && id <= 0xFFFF) return {idKey(id), id};
    }
    LookupName folded;
    for (char ch : name) appendKeyChar(folded.key, static_cast<unsigned char>(ch));
    return folded;
}

// Reads little-endian values with every access checked against the file.
class Reader {
public:
    explicit Reader(Bytes bytes) : bytes_(bytes) {}

    std::uint64_t size() const { return bytes_.size(); }
    bool has(std::uint64_t offset, std::uint64_t length) const {
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }
    bool u16(std::uint64_t offset, std::uint32_t& v) const {
        if (!has(offset, 2)) return false;
        v = bytes_[offset] | (bytes_[offset + 1] << 8);
        return true;
    }
    bool u32(std::uint64_t offset, std::uint32_t& v) const {
        if (!has(offset, 4)) return false;
        v = static_cast<std::uint32_t>(bytes_[offset]) | (static_cast<std::uint32_t>(bytes_[offset + 1]) << 8) |
            (static_cast<std::uint32_t>(bytes_[offset + 2]) << 16) |
            (static_cast<std::uint32_t>(bytes_[offset + 3]) << 24);
        return true;
    }
    Bytes slice(std::uint64_t offset, std::uint64_t length) const {
        return bytes_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    }

private:
    Bytes bytes_;
};

struct Section {
    std::uint32_t virtualAddress = 0;
    std::uint32_t virtualSize = 0;
    std::uint32_t rawSize = 0;
    std::uint32_t rawOffset = 0;
};

class PeParser {
public:
    explicit PeParser(Bytes bytes) : r_(bytes) {}

    // False for anything that is not a PE file; a PE file whose resource
    // directory is damaged still loads, with what could be read of it.
    bool parse(std::vector<TypeEntry>& types) {
        std::uint64_t resourceRva = 0;
        if (!readHeaders(resourceRva)) return false;
        if (resourceRva == 0) return true;
        std::uint64_t available = 0;
        if (!fileOffset(resourceRva, base_, available)) return true;
        limit_ = base_ + available;
        readTypes(types);
        return true;
    }

    // The language directory of the first name entry keyed key in the name
    // directory at offset (a directory entry whose name can be read).
    std::optional<std::uint32_t> findName(std::uint32_t offset, const std::string& key,
                                          std::optional<std::uint32_t> id) const {
        std::optional<std::uint32_t> found;
        forEachEntry(offset, [&](const RawEntry& e) {
            if (!e.isDirectory()) return true;
            const bool match = (e.name & kHighBit) ? nameHasKey(e.name & ~kHighBit, key)
                                                   : id && *id == (e.name & 0xFFFF);
            if (match) found = e.target();
            return !match;
        });
        return found;
    }

    // The keys of the directory entries of the name directory at offset.
    void nameKeys(std::uint32_t offset, std::unordered_set<std::string>& keys) const {
        std::string key;
        forEachEntry(offset, [&](const RawEntry& e) {
            if (!e.isDirectory()) return true;
            if (e.name & kHighBit) {
                if (nameKey(e.name & ~kHighBit, key)) keys.insert(key);
            } else {
                keys.insert(idKey(e.name & 0xFFFF));
            }
            return true;
        });
    }

    // The bytes of the first language of a name, whose language directory
    // is at offset.
    std::optional<Bytes> firstLanguage(std::uint32_t offset) const {
        std::optional<std::uint32_t> entry;
        forEachEntry(offset, [&](const RawEntry& language) {
            if (!language.isDirectory()) entry = language.target();
            return !entry;
        });
        return entry ? dataBytes(*entry) : std::nullopt;
    }

private:
    bool readHeaders(std::uint64_t& resourceRva) {
        std::uint32_t magic = 0, peOffset = 0, signature = 0;
        if (!r_.u16(0, magic) || magic != 0x5A4D || !r_.u32(0x3C, peOffset)) return false;
        if (!r_.u32(peOffset, signature) || signature != 0x00004550) return false;
        const std::uint64_t coff = std::uint64_t{peOffset} + 4;
        std::uint32_t sectionCount = 0, optionalSize = 0, optionalMagic = 0;
        if (!r_.u16(coff + 2, sectionCount) || !r_.u16(coff + 16, optionalSize)) return false;
        const std::uint64_t optional = coff + 20;
        if (!r_.u16(optional, optionalMagic)) return false;
        std::uint64_t directoriesAt = 0, countAt = 0;
        if (optionalMagic == 0x10B) {
            countAt = optional + 92;
            directoriesAt = optional + 96;
        } else if (optionalMagic == 0x20B) {
            countAt = optional + 108;
            directoriesAt = optional + 112;
        } else {
            return false;
        }
        readSections(optional + optionalSize, sectionCount);
        // The resource directory is data directory 2; a header too short to
        // hold it means a library without resources.
        constexpr std::uint32_t kResourceDirectory = 2;
        std::uint32_t directoryCount = 0, rva = 0;
        const std::uint64_t entryAt = directoriesAt + 8 * kResourceDirectory;
        if (r_.u32(countAt, directoryCount) && directoryCount > kResourceDirectory &&
            entryAt + 8 <= optional + optionalSize && r_.u32(entryAt, rva))
            resourceRva = rva;
        return true;
    }

    void readSections(std::uint64_t at, std::uint32_t count) {
        for (std::uint32_t i = 0; i < count && r_.has(at + 40ull * i, 40); ++i) {
            const std::uint64_t s = at + 40ull * i;
            Section sec;
            r_.u32(s + 8, sec.virtualSize);
            r_.u32(s + 12, sec.virtualAddress);
            r_.u32(s + 16, sec.rawSize);
            r_.u32(s + 20, sec.rawOffset);
            sections_.push_back(sec);
        }
    }

    // Where an address of the loaded image lies in the file, and how many
    // bytes of its section follow it there.
    bool fileOffset(std::uint64_t rva, std::uint64_t& offset, std::uint64_t& available) const {
        for (const Section& sec : sections_) {
            if (rva < sec.virtualAddress) continue;
            const std::uint64_t into = rva - sec.virtualAddress;
            if (into >= sec.rawSize) continue;
            offset = std::uint64_t{sec.rawOffset} + into;
            if (offset >= r_.size()) continue;
            available = std::min<std::uint64_t>(sec.rawSize - into, r_.size() - offset);
            return true;
        }
        return false;
    }

    bool inDirectory(std::uint64_t offset, std::uint64_t length) const {
        return offset <= limit_ - base_ && length <= limit_ - base_ - offset;
    }

    // The length of the name at nameOffset, when all of it lies in the
    // directory and it is short enough to be a name the program asks for.
    std::optional<std::uint32_t> nameLength(std::uint32_t nameOffset) const {
        std::uint32_t length = 0;
        if (!inDirectory(nameOffset, 2) || !r_.u16(base_ + nameOffset, length)) return std::nullopt;
        if (length > kMaxNameLength || !inDirectory(nameOffset + 2ull, 2ull * length)) return std::nullopt;
        return length;
    }

    std::uint32_t nameChar(std::uint32_t nameOffset, std::uint32_t i) const {
        std::uint32_t c = 0;
        r_.u16(base_ + nameOffset + 2 + 2ull * i, c);
        return c;
    }

    // Whether the name at nameOffset has key for its key, compared as it is
    // read: most names of a library differ from the one looked for within
    // their first few characters.
    bool nameHasKey(std::uint32_t nameOffset, std::string_view key) const {
        const auto length = nameLength(nameOffset);
        // Every character makes one byte of a key at least.
        if (!length || *length > key.size()) return false;
        std::string unit;
        std::size_t at = 0;
        for (std::uint32_t i = 0; i < *length; ++i) {
            const std::uint32_t c = nameChar(nameOffset, i);
            if (c < 0x80) {
                if (at == key.size() || key[at] != foldAscii(c)) return false;
                ++at;
                continue;
            }
            unit.clear();
            appendKeyChar(unit, c);
            if (key.substr(at, unit.size()) != unit) return false;
            at += unit.size();
        }
        return at == key.size();
    }

    bool nameKey(std::uint32_t nameOffset, std::string& key) const {
        const auto length = nameLength(nameOffset);
        if (!length) return false;
        key.clear();
        for (std::uint32_t i = 0; i < *length; ++i) appendKeyChar(key, nameChar(nameOffset, i));
        return true;
    }

    struct RawEntry {
        std::uint32_t name = 0;
        std::uint32_t data = 0;
        bool isDirectory() const { return (data & kHighBit) != 0; }
        std::uint32_t target() const { return data & ~kHighBit; }
    };

    // Calls visit with each entry of the directory at offset as stored, until
    // it returns false; nothing for a directory that does not fit.
    template <typename Visit>
    void forEachEntry(std::uint32_t offset, Visit&& visit) const {
        std::uint32_t named = 0, numbered = 0;
        if (!inDirectory(offset, 16) || !r_.u16(base_ + offset + 12, named) ||
            !r_.u16(base_ + offset + 14, numbered))
            return;
        const std::uint64_t total = std::uint64_t{named} + numbered;
        if (!inDirectory(offset + 16ull, 8 * total)) return;
        for (std::uint64_t i = 0; i < total; ++i) {
            const std::uint64_t at = base_ + offset + 16 + 8 * i;
            RawEntry e;
            r_.u32(at, e.name);
            r_.u32(at + 4, e.data);
            if (!visit(e)) return;
        }
    }

    // The bytes a data entry describes, cut to what the file holds.
    std::optional<Bytes> dataBytes(std::uint32_t entryOffset) const {
        std::uint32_t rva = 0, size = 0;
        if (!inDirectory(entryOffset, 16) || !r_.u32(base_ + entryOffset, rva) ||
            !r_.u32(base_ + entryOffset + 4, size))
            return std::nullopt;
        std::uint64_t offset = 0, available = 0;
        if (size == 0) return Bytes{};
        if (!fileOffset(rva, offset, available)) return std::nullopt;
        return r_.slice(offset, std::min<std::uint64_t>(size, available));
    }

    // The types of the root. A name directory met before (the root itself,
    // or one an earlier type already has: a loop, or a subtree shared to
    // multiply the work) reads as empty; so does a type whose name cannot be
    // read.
    void readTypes(std::vector<TypeEntry>& types) const {
        std::unordered_set<std::uint32_t> visited{0};
        std::string key;
        forEachEntry(0, [&](const RawEntry& e) {
            if (e.name & kHighBit) {
                if (!nameKey(e.name & ~kHighBit, key)) return true;
            } else {
                key = idKey(e.name & 0xFFFF);
            }
            if (e.isDirectory() && visited.insert(e.target()).second) types.push_back({key, e.target()});
            return true;
        });
    }

    Reader r_;
    std::vector<Section> sections_;
    std::uint64_t base_ = 0;
    std::uint64_t limit_ = 0;
};

}  // namespace

struct ResourceLibrary::Impl {
    QFile file;
    std::string owned;
    Bytes bytes;
    std::vector<TypeEntry> types;
    std::optional<PeParser> parser;

    bool index() {
        parser.emplace(bytes);
        return parser->parse(types);
    }
};

ResourceLibrary::ResourceLibrary() = default;
ResourceLibrary::~ResourceLibrary() = default;
ResourceLibrary::ResourceLibrary(ResourceLibrary&&) noexcept = default;
ResourceLibrary& ResourceLibrary::operator=(ResourceLibrary&&) noexcept = default;

ResourceLibrary ResourceLibrary::load(std::string_view titleName) {
    ResourceLibrary lib;
    const auto path = platform::resolveDiscPath(titleName);
    if (!path) return lib;
    auto impl = std::make_unique<Impl>();
    impl->file.setFileName(QFile::decodeName(path->c_str()));
    if (!impl->file.open(QIODevice::ReadOnly) || impl->file.size() <= 0) return lib;
    const uchar* mapped = impl->file.map(0, impl->file.size());
    if (!mapped) return lib;
    impl->bytes = Bytes(mapped, static_cast<std::size_t>(impl->file.size()));
    if (impl->index()) lib.impl_ = std::move(impl);
    return lib;
}

ResourceLibrary ResourceLibrary::fromBytes(std::string bytes) {
    ResourceLibrary lib;
    auto impl = std::make_unique<Impl>();
    impl->owned = std::move(bytes);
    impl->bytes = Bytes(reinterpret_cast<const std::uint8_t*>(impl->owned.data()), impl->owned.size());
    if (impl->index()) lib.impl_ = std::move(impl);
    return lib;
}

bool ResourceLibrary::isLoaded() const { return impl_ != nullptr; }

void ResourceLibrary::release() { impl_.reset(); }

std::optional<Bytes> ResourceLibrary::find(std::string_view type, std::string_view name) const {
    if (!impl_) return std::nullopt;
    const std::string typeKey = lookupName(type).key;
    const LookupName wanted = lookupName(name);
    // A type may be listed twice; the first of its names to match wins.
    for (const TypeEntry& t : impl_->types) {
        if (t.key != typeKey) continue;
        if (const auto languages = impl_->parser->findName(t.names, wanted.key, wanted.id))
            return impl_->parser->firstLanguage(*languages);
    }
    return std::nullopt;
}

std::optional<Bytes> ResourceLibrary::find(int type, std::string_view name) const {
    return find(idKey(static_cast<std::uint32_t>(type) & 0xFFFF), name);
}

std::optional<std::string> ResourceLibrary::stringEntry(int id) const {
    if (id < 0 || id > 0xFFFF) return std::nullopt;
    // Strings are stored sixteen to a block; block b holds ids 16(b-1) ...
    const auto block = find(kStringType, idKey(static_cast<std::uint32_t>(id / 16 + 1)));
    if (!block) return std::nullopt;
    const Reader r(*block);
    std::uint64_t at = 0;
    for (int i = 0; i < 16; ++i) {
        std::uint32_t length = 0;
        if (!r.u16(at, length) || !r.has(at + 2, 2ull * length)) return std::nullopt;
        if (i == id % 16) {
            std::string text;
            text.reserve(length);
            for (std::uint32_t k = 0; k < length; ++k) {
                std::uint32_t c = 0;
                r.u16(at + 2 + 2ull * k, c);
                text.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
            }
            return text;
        }
        at += 2 + 2ull * length;
    }
    return std::nullopt;
}

std::size_t ResourceLibrary::resourceCount() const {
    if (!impl_) return 0;
    std::unordered_map<std::string, std::unordered_set<std::string>> names;
    for (const TypeEntry& t : impl_->types) impl_->parser->nameKeys(t.names, names[t.key]);
    std::size_t count = 0;
    for (const auto& [type, keys] : names) count += keys.size();
    return count;
}

}  // namespace content
