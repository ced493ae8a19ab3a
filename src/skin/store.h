#pragma once
// The drawn pictures kept between runs, so that a screen class opened in a
// later run finds its artwork painted already: one file per screen class and
// disc under <state dir>/art, read whole and each picture unpacked
// from there when it is first asked for (LZ4: a main menu's pictures unpack
// in about a millisecond where painting them takes forty, and they take a
// quarter of their size).
//
// A kept picture must never be a stale one. Each file carries the
// fingerprint of everything the drawing depends on beyond the screen's own
// table (which the pictures' names carry): the program's build; the Qt,
// FreeType, HarfBuzz and fontconfig builds that raster and shape it; the
// platform it runs on; the fonts the captions are set in (the files
// registered from the disc; for the system's faces, Amiri and the fallbacks,
// the fontconfig caches and configuration, which change whenever fonts are
// added, removed or set up anew; under X, the hinting the desktop asks for);
// the disc, and the class's replacement pictures on it (a screen's own
// pictures may be drawn from them). A file whose fingerprint differs, or
// that is short, torn or damaged, is passed over and painted anew. It is only
// a cache: nothing here ever reports an error.
//
// Only drawn pictures are kept, never a disc's replacements: those are read
// from the disc on every run, and win as they always do.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace skin::store {

// What an earlier run kept for one class, and what this run painted for it.
class Shelf {
public:
    // What an earlier run kept for the class on the current disc; an empty
    // shelf when there is no state directory or nothing kept fits.
    static Shelf open(const QString& screenClass);

    // The kept picture of that name (a null image when the control is known
    // to have none); nothing when none is kept or its pixels are damaged.
    std::optional<QImage> find(const QString& name);

    // A picture painted in this run, kept for later runs by the next save.
    void put(const QString& name, const QImage& image);
    bool hasNew() const { return hasNew_; }

    // Writes everything on the shelf to the class's file, off the calling
    // thread; the file is put in place whole, so a reader never sees half.
    void save();

private:
    struct Entry {
        QImage image;  // painted in this run, or unpacked from the file
        // In the file: its packed pixels, and what holds them.
        std::shared_ptr<const void> file;
        const unsigned char* packed = nullptr;
        std::uint64_t packedBytes = 0;
        std::uint64_t hash = 0;  // of the packed pixels
        std::int32_t width = 0, height = 0, format = 0, bytesPerLine = 0;
        double devicePixelRatio = 1;
        bool checked = false;  // the packed pixels were found to match the hash
    };
    QString screenClass_;
    QString file_;
    std::string disc_;
    QByteArray key_;  // the fingerprint the shelf's pictures were painted under
    std::map<QString, Entry> entries_;
    bool hasNew_ = false;
};

// Waits until every shelf handed to save is on disc or given up.
void flush();

// Takes the fingerprint again: after fonts were registered or removed.
void reset();

// The file a class's pictures are kept in on the current disc; empty with no
// state directory.
QString fileOf(const QString& screenClass);

}  // namespace skin::store
