#include "skin/store.h"

#include "platform/files.h"
#include "platform/fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <xcb/xcb.h>
#include <lz4.h>
#include <xxhash.h>

#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace skin::store {

namespace {

// ---- the file ----
//
// header, fingerprint, entries (each followed by its name), then the packed
// pixels of each entry at a 64-byte boundary: rows as QImage lays them out,
// packed with LZ4.
// Written and read on the same machine, so in its own byte order.

constexpr char kMagic[8] = {'t', 'v', 'n', 'a', 'r', 't', '\0', '\1'};
constexpr std::uint64_t kAlign = 64;
// Far beyond any picture of a screen (a banner strip is 750 slices long),
// and what LZ4 and QImage take in one piece.
constexpr int kMaxSide = 1 << 15;
constexpr std::uint64_t kMaxPixelBytes = 64u << 20;
constexpr std::uint32_t kMaxNameBytes = 1024;
constexpr std::uint64_t kMaxFileBytes = 256u << 20;

struct Header {
    char magic[8];
    std::uint64_t fileBytes;  // the whole file: a short one is caught by it
    std::uint64_t keyBytes;
    std::uint64_t indexBytes;  // the entries with their names
    std::uint64_t indexHash;   // of fingerprint and entries
    std::uint32_t count;
    std::uint32_t reserved;
};

// A picture: its shape, where its packed pixels lie and their checksum.
struct EntryRecord {
    std::int32_t width, height, format, bytesPerLine;
    double devicePixelRatio;
    std::uint64_t offset, bytes, hash;
    std::uint32_t nameBytes, codec;
};

constexpr std::uint32_t kLz4 = 1;

std::uint64_t alignUp(std::uint64_t n) { return (n + kAlign - 1) / kAlign * kAlign; }

std::uint64_t hashOf(const void* data, std::size_t bytes) { return XXH3_64bits(data, bytes); }

// ---- the fingerprint ----

void addStat(QByteArray& key, const char* what, const fs::path& path) {
    struct stat st {};
    key += what;
    key += ' ';
    key += QByteArray::fromStdString(path.string());
    if (::stat(path.c_str(), &st) == 0) {
        key += ' ' + QByteArray::number(qlonglong(st.st_dev)) + ' ' + QByteArray::number(qulonglong(st.st_ino)) +
               ' ' + QByteArray::number(qlonglong(st.st_size)) + ' ' + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) +
               '.' + QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
    }
    key += '\n';
}

// The build of the program and of the libraries that raster and shape its
// pictures: their GNU build ids, read from the loaded images themselves (the
// file's size and time when an object has none).
QByteArray builds() {
    struct Found {
        QByteArray text;
    } found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& out = static_cast<Found*>(data)->text;
            const bool program = !info->dlpi_name || !*info->dlpi_name;
            const std::string name = program ? "" : fs::path(info->dlpi_name).filename().string();
            static constexpr const char* kLibraries[] = {"libQt6Core.so", "libQt6Gui.so", "libfreetype.so",
                                                         "libharfbuzz.so", "libfontconfig.so"};
            if (!program && std::none_of(std::begin(kLibraries), std::end(kLibraries),
                                         [&](const char* lib) { return name.rfind(lib, 0) == 0; }))
                return 0;
            // Only the first object is the program; later nameless ones are
            // the vdso and the like.
            if (program && !out.isEmpty()) return 0;
            QByteArray id;
            for (int i = 0; i < info->dlpi_phnum && id.isEmpty(); ++i) {
                const auto& ph = info->dlpi_phdr[i];
                if (ph.p_type != PT_NOTE) continue;
                auto* p = reinterpret_cast<const unsigned char*>(info->dlpi_addr + ph.p_vaddr);
                const unsigned char* end = p + ph.p_memsz;
                while (p + sizeof(ElfW(Nhdr)) <= end) {
                    ElfW(Nhdr) note;
                    std::memcpy(&note, p, sizeof note);
                    const unsigned char* noteName = p + sizeof note;
                    const unsigned char* desc = noteName + ((note.n_namesz + 3) & ~3u);
                    const unsigned char* next = desc + ((note.n_descsz + 3) & ~3u);
                    if (next > end) break;
                    if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 &&
                        std::memcmp(noteName, "GNU", 4) == 0) {
                        id = QByteArray(reinterpret_cast<const char*>(desc), int(note.n_descsz)).toHex();
                        break;
                    }
                    p = next;
                }
            }
            if (id.isEmpty()) {
                addStat(out, program ? "program" : name.c_str(), program ? "/proc/self/exe" : info->dlpi_name);
            } else {
                out += QByteArray(program ? "program" : name.c_str()) + ' ' + id + '\n';
            }
            return 0;
        },
        &found);
    return found.text;
}

// Under X, how the desktop asks faces to be hinted and smoothed (the Xft
// resources), which Qt takes over fontconfig's own choice.
QByteArray xftSettings() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return {};
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return {};
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c,
                               xcb_get_property(c, 0, screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0,
                                                1 << 16),
                               nullptr),
        &std::free);
    if (!reply) return {};
    const QByteArray resources(static_cast<const char*>(xcb_get_property_value(reply.get())),
                               xcb_get_property_value_length(reply.get()));
    QByteArray key;
    for (const QByteArray& line : resources.split('\n'))
        if (line.startsWith("Xft.")) key += line + '\n';
    return key;
}

// The faces the captions are set in. The title's own come from the files
// registered from the disc; Amiri and the fallbacks for what they lack come
// from the system, whose fontconfig caches are rewritten whenever fonts are
// added or removed, and whose configuration says how they are hinted. Loading
// the faces to look at them would cost more than the pictures save.
QByteArray fonts() {
    QByteArray key;
    for (const auto& file : platform::registeredFontFiles()) addStat(key, "font", file);
    const auto env = [](const char* name) -> fs::path {
        const char* value = std::getenv(name);
        return value && *value ? fs::path(value) : fs::path();
    };
    const fs::path home = env("HOME");
    const fs::path cacheHome = !env("XDG_CACHE_HOME").empty() ? env("XDG_CACHE_HOME") : home / ".cache";
    const fs::path configHome = !env("XDG_CONFIG_HOME").empty() ? env("XDG_CONFIG_HOME") : home / ".config";
    for (const fs::path& path : {fs::path("/var/cache/fontconfig"), cacheHome / "fontconfig", fs::path("/etc/fonts"),
                                 fs::path("/etc/fonts/conf.d"), fs::path("/etc/fonts/local.conf"),
                                 configHome / "fontconfig", configHome / "fontconfig" / "fonts.conf",
                                 configHome / "fontconfig" / "conf.d"})
        addStat(key, "fc", path);
    for (const char* var : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "FREETYPE_PROPERTIES",
                            "QT_SUBPIXEL_AA_TYPE", "QT_FONT_DPI"})
        if (const char* value = std::getenv(var)) key += QByteArray(var) + '=' + value + '\n';
    key += xftSettings();
    return key;
}

struct Fingerprint {
    bool taken = false;
    QByteArray common;
};

Fingerprint& fingerprint() {
    static Fingerprint f;
    return f;
}

const QByteArray& commonKey() {
    Fingerprint& f = fingerprint();
    if (!f.taken) {
        static const QByteArray program = builds() + "qt " + qVersion() + '\n';
        f.common = "tavenor art 1\n" + program + "platform " + QGuiApplication::platformName().toUtf8() + '\n' + fonts();
        f.taken = true;
    }
    return f.common;
}

// The class's own part: the disc, and the replacement pictures the disc
// has for the class.
QByteArray classKey(const QString& screenClass) {
    QByteArray key = commonKey();
    key += "disc " + QByteArray::fromStdString(platform::discRoot().string()) + '\n';
    key += "class " + screenClass.toUtf8() + '\n';
    if (const auto folder = platform::resolveDiscPath("skin\\" + screenClass.toStdString())) {
        std::error_code ec;
        std::vector<fs::path> files;
        for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) files.push_back(it->path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files) addStat(key, "skin", file);
    }
    return key;
}

// ---- reading ----

// The file as read. Read rather than loaded: a loaded file that another
// program cut short would fault on the next read of it.
struct Loaded {
    std::unique_ptr<unsigned char[]> data;
    std::size_t bytes = 0;
};

bool readAll(int fd, unsigned char* data, std::size_t bytes) {
    for (std::size_t at = 0; at < bytes;) {
        const ssize_t n = ::pread(fd, data + at, bytes - at, off_t(at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += std::size_t(n);
    }
    return true;
}

bool validFormat(std::int32_t format) {
    return format > QImage::Format_Invalid && format < QImage::NImageFormats;
}

// The size in bytes of the pixels of a picture of that shape, as QImage
// lays them out; 0 for a shape no picture has.
std::uint64_t pixelBytes(const EntryRecord& e) {
    if (!validFormat(e.format) || e.width <= 0 || e.height <= 0 || e.width > kMaxSide || e.height > kMaxSide)
        return 0;
    const int depth = QImage::toPixelFormat(QImage::Format(e.format)).bitsPerPixel();
    const std::int64_t rowBits = std::int64_t(e.width) * depth;
    if (e.bytesPerLine != ((rowBits + 31) >> 5) << 2) return 0;
    const std::uint64_t bytes = std::uint64_t(e.bytesPerLine) * std::uint64_t(e.height);
    return bytes <= kMaxPixelBytes ? bytes : 0;
}

}  // namespace

// ---- the shelf ----

Shelf Shelf::open(const QString& screenClass) {
    Shelf shelf;
    shelf.screenClass_ = screenClass;
    shelf.file_ = fileOf(screenClass);
    if (shelf.file_.isEmpty()) return shelf;
    shelf.disc_ = platform::discRoot().string();
    shelf.key_ = classKey(screenClass);
    const int fd = ::open(QFile::encodeName(shelf.file_).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return shelf;
    struct stat st {};
    auto loaded = std::make_shared<Loaded>();
    bool read = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && std::uint64_t(st.st_size) >= sizeof(Header) &&
        std::uint64_t(st.st_size) <= kMaxFileBytes) {
        loaded->bytes = std::size_t(st.st_size);
        // Not zeroed: every byte is read over.
        loaded->data.reset(new unsigned char[loaded->bytes]);
        read = readAll(fd, loaded->data.get(), loaded->bytes);
    }
    ::close(fd);
    if (!read) return shelf;

    const unsigned char* base = loaded->data.get();
    const std::uint64_t size = loaded->bytes;
    Header header;
    std::memcpy(&header, base, sizeof header);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.fileBytes != size) return shelf;
    if (header.keyBytes > size || header.indexBytes > size - header.keyBytes ||
        sizeof header + header.keyBytes + header.indexBytes > size)
        return shelf;
    const unsigned char* key = base + sizeof header;
    if (hashOf(key, header.keyBytes + header.indexBytes) != header.indexHash) return shelf;
    const QByteArray& expected = shelf.key_;
    if (std::uint64_t(expected.size()) != header.keyBytes || std::memcmp(key, expected.constData(), header.keyBytes) != 0)
        return shelf;

    std::map<QString, Entry> entries;
    const unsigned char* p = key + header.keyBytes;
    const unsigned char* end = p + header.indexBytes;
    for (std::uint32_t i = 0; i < header.count; ++i) {
        EntryRecord e;
        if (std::uint64_t(end - p) < sizeof e) return shelf;
        std::memcpy(&e, p, sizeof e);
        p += sizeof e;
        if (e.nameBytes > kMaxNameBytes || e.nameBytes > std::uint64_t(end - p)) return shelf;
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(p), int(e.nameBytes));
        p += e.nameBytes;
        Entry entry;
        if (e.width == 0 && e.height == 0 && e.bytes == 0) {
            entry.checked = true;  // a control with no picture
            entries[name] = entry;
            continue;
        }
        if (pixelBytes(e) == 0 || e.bytes == 0 || e.bytes > std::uint64_t(LZ4_compressBound(int(pixelBytes(e)))) ||
            e.offset > size || e.bytes > size - e.offset ||
            !(e.devicePixelRatio > 0) || !std::isfinite(e.devicePixelRatio) || e.codec != kLz4)
            return shelf;
        entry.file = loaded;
        entry.packed = base + e.offset;
        entry.packedBytes = e.bytes;
        entry.hash = e.hash;
        entry.width = e.width;
        entry.height = e.height;
        entry.format = e.format;
        entry.bytesPerLine = e.bytesPerLine;
        entry.devicePixelRatio = e.devicePixelRatio;
        entries[name] = entry;
    }
    shelf.entries_ = std::move(entries);
    return shelf;
}

std::optional<QImage> Shelf::find(const QString& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    Entry& e = it->second;
    if (e.packed && e.image.isNull()) {
        // The checksum first: nothing is made of pixels that do not match it.
        bool whole = e.checked || hashOf(e.packed, e.packedBytes) == e.hash;
        QImage image;
        if (whole) image = QImage(e.width, e.height, QImage::Format(e.format));
        const auto bytes = std::uint64_t(image.sizeInBytes());
        whole = whole && !image.isNull() && image.bytesPerLine() == e.bytesPerLine &&
                LZ4_decompress_safe(reinterpret_cast<const char*>(e.packed), reinterpret_cast<char*>(image.bits()),
                                    int(e.packedBytes), int(bytes)) == int(bytes);
        if (!whole) {
            entries_.erase(it);
            return std::nullopt;
        }
        image.setDevicePixelRatio(e.devicePixelRatio);
        e.image = image;
        e.checked = true;
    }
    return e.image;
}

void Shelf::put(const QString& name, const QImage& image) {
    Entry& e = entries_[name];
    e = Entry{};
    e.image = image;
    e.checked = true;
    hasNew_ = true;
}

// ---- writing ----

namespace {

struct Job {
    QString file;
    QByteArray key;
    struct Item {
        QString name;
        // Painted in this run: packed by the writer.
        QImage image;
        // Kept from the file as it was: written again as it is.
        std::shared_ptr<const void> file;
        const unsigned char* packed = nullptr;
        std::uint64_t packedBytes = 0, hash = 0;
        bool checked = false;
        EntryRecord record{};
        QByteArray packing;  // what the writer packed
    };
    std::vector<Item> items;
};

bool writeAll(int fd, const void* data, std::size_t bytes) {
    const auto* p = static_cast<const char*>(data);
    while (bytes > 0) {
        const ssize_t n = ::write(fd, p, bytes);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        bytes -= std::size_t(n);
    }
    return true;
}

// Packs the picture of a new item; false when it cannot be kept.
bool pack(Job::Item& item) {
    const QImage& image = item.image;
    if (image.isNull()) return true;  // a control with no picture: its record alone
    const int bytes = int(image.sizeInBytes());
    item.packing.resize(LZ4_compressBound(bytes));
    const int packed = LZ4_compress_default(reinterpret_cast<const char*>(image.constBits()), item.packing.data(),
                                            bytes, int(item.packing.size()));
    if (packed <= 0) return false;
    item.packing.resize(packed);
    item.packed = reinterpret_cast<const unsigned char*>(item.packing.constData());
    item.packedBytes = std::uint64_t(packed);
    item.hash = hashOf(item.packed, item.packedBytes);
    item.record.width = image.width();
    item.record.height = image.height();
    item.record.format = image.format();
    item.record.bytesPerLine = int(image.bytesPerLine());
    item.record.devicePixelRatio = image.devicePixelRatio();
    return true;
}

// A run that ended while writing left its temporary file behind: one that
// has not been touched for a while is nobody's any more.
void removeLeftovers(const fs::path& target) {
    const std::string prefix = target.filename().string() + ".tmp";
    const auto now = fs::file_time_type::clock::now();
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statError;
        if (it->path().filename().string().rfind(prefix, 0) == 0 &&
            now - it->last_write_time(statError) > std::chrono::minutes(10) && !statError)
            fs::remove(it->path(), statError);
    }
}

void write(Job& job) {
    // What came from the old file and was never shown was never checked: a
    // damaged picture is left out rather than kept under a new checksum.
    std::erase_if(job.items, [](Job::Item& item) {
        if (item.file) return !item.checked && hashOf(item.packed, item.packedBytes) != item.hash;
        return !pack(item);
    });
    std::uint64_t indexBytes = 0;
    for (const auto& item : job.items) indexBytes += sizeof(EntryRecord) + std::uint64_t(item.name.toUtf8().size());
    const std::uint64_t indexStart = sizeof(Header) + std::uint64_t(job.key.size());
    std::uint64_t data = alignUp(indexStart + indexBytes);
    QByteArray index;
    index.reserve(qsizetype(indexBytes));
    for (auto& item : job.items) {
        const QByteArray name = item.name.toUtf8();
        EntryRecord& e = item.record;
        if (item.packed) {
            e.offset = data;
            e.bytes = item.packedBytes;
            e.hash = item.hash;
            e.codec = kLz4;
            data = alignUp(data + e.bytes);
        }
        e.nameBytes = std::uint32_t(name.size());
        index.append(reinterpret_cast<const char*>(&e), sizeof e);
        index.append(name);
    }
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.fileBytes = data;
    header.keyBytes = std::uint64_t(job.key.size());
    header.indexBytes = std::uint64_t(index.size());
    header.count = std::uint32_t(job.items.size());
    const QByteArray keyed = job.key + index;
    header.indexHash = hashOf(keyed.constData(), std::size_t(keyed.size()));

    const fs::path target = QFile::encodeName(job.file).toStdString();
    // The state directory itself is made by the program; if it has gone,
    // nothing is written.
    ::mkdir(target.parent_path().c_str(), 0755);
    removeLeftovers(target);
    static std::atomic<unsigned> counter{0};
    const fs::path temp = target.string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return;
    bool ok = writeAll(fd, &header, sizeof header) && writeAll(fd, keyed.constData(), std::size_t(keyed.size()));
    std::uint64_t at = indexStart + std::uint64_t(index.size());
    static const char zeros[kAlign] = {};
    for (const auto& item : job.items) {
        if (!ok || !item.packed) continue;
        ok = writeAll(fd, zeros, std::size_t(item.record.offset - at)) &&
             writeAll(fd, item.packed, std::size_t(item.packedBytes));
        at = item.record.offset + item.packedBytes;
    }
    ok = ok && writeAll(fd, zeros, std::size_t(data - at));
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) ::unlink(temp.c_str());
}

// One thread writes every file, in the order they were handed over; the
// application's end waits for it.
class Writer {
public:
    ~Writer() { stop(); }

    void post(Job job) {
        std::unique_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!thread_.joinable()) {
            stopping_ = false;
            thread_ = std::thread([this] { run(); });
            if (QCoreApplication::instance()) qAddPostRoutine([] { writer().stop(); });
        }
        wake_.notify_one();
    }

    void wait() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }

    void stop() {
        {
            std::unique_lock lock(mutex_);
            if (!thread_.joinable()) return;
            stopping_ = true;
            wake_.notify_one();
        }
        thread_.join();
    }

    static Writer& writer() {
        static Writer w;
        return w;
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) break;
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            lock.unlock();
            write(job);
            job = {};
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    bool busy_ = false, stopping_ = false;
    std::thread thread_;
};

}  // namespace

void Shelf::save() {
    if (file_.isEmpty() || !hasNew_) return;
    hasNew_ = false;
    // Pictures painted while the disc changed beneath them (another disc,
    // another replacement picture) might not be what the key says.
    if (platform::discRoot().string() != disc_ || classKey(screenClass_) != key_) return;
    Job job;
    job.file = file_;
    job.key = key_;
    for (const auto& [name, e] : entries_) {
        Job::Item item;
        item.name = name;
        if (e.packed) {
            item.file = e.file;
            item.packed = e.packed;
            item.packedBytes = e.packedBytes;
            item.hash = e.hash;
            item.checked = e.checked;
            item.record.width = e.width;
            item.record.height = e.height;
            item.record.format = e.format;
            item.record.bytesPerLine = e.bytesPerLine;
            item.record.devicePixelRatio = e.devicePixelRatio;
        } else {
            item.image = e.image;
        }
        job.items.push_back(std::move(item));
    }
    Writer::writer().post(std::move(job));
}

void flush() { Writer::writer().wait(); }

void reset() { fingerprint() = {}; }

QString fileOf(const QString& screenClass) {
    const fs::path state = platform::stateDir();
    if (state.empty()) return {};
    const std::string disc = platform::discRoot().string();
    // Class names are the program's own; anything else in one is left out
    // of the name (the fingerprint inside still tells classes apart).
    QString safe;
    for (QChar c : screenClass)
        if (c.isLetterOrNumber() && c.unicode() < 128) safe += c;
    const QString tag = QString::number(qulonglong(hashOf(disc.data(), disc.size())), 16);
    return QFile::decodeName(QByteArray::fromStdString((state / "art").string())) + '/' + safe + '-' + tag + ".art";
}

}  // namespace skin::store
