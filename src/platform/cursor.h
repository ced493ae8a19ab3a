#pragma once
// The cursor table: controls name a cursor by number (every clickable control
// uses 2, the program's hand cursor, read from the disc at start-up). A
// number that was never set shows the standard arrow; 0 is the control's own
// default (the I-beam of an edit, the arrow elsewhere).
//
// The disc's cursor is a Windows .cur file. The reader is strict and bounded:
// a file it does not fully understand gives nothing, never a crash, and
// every length in it is checked against the bytes actually present.

#include <QCursor>
#include <QImage>
#include <QPoint>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

// Numbers with a meaning of their own.
inline constexpr int kDefaultCursor = 0;
inline constexpr int kHandCursor = 2;

void setCursor(int number, const QCursor& cursor);
// The cursor of that number: the one set, else the standard cursor the
// number stands for (negative numbers are the standard shapes: -2 arrow,
// -3 cross, -4 I-beam, -11 hourglass, -18 no, -21 pointing hand), else the
// arrow.
QCursor cursorFor(int number);
bool cursorIsSet(int number);
// Forgets every cursor set (tests).
void resetCursorTable();

struct CursorImage {
    QImage image;  // Format_ARGB32
    QPoint hotspot;
};

// The largest files the reader looks at; a cursor of 256 by 256 pixels in
// 32 bits with its mask is a little over 260 KiB.
inline constexpr std::size_t kMaxCursorFileBytes = 1 << 20;

// One image of a .cur file: the 32 by 32 one when there is one, else the
// first that decodes. Nothing for anything that is not a well-formed cursor.
std::optional<CursorImage> parseCursorFile(std::span<const std::uint8_t> bytes);
std::optional<CursorImage> readCursorFile(const std::filesystem::path& file);

// The cursor of an image as the screens show it at a scale factor: pixels
// repeated, never smoothed.
QCursor scaledCursor(const CursorImage& image, int factor);

// Reads the cursor file of a title name (e.g. "data1\\data2.cur") under the
// disc root and sets it as cursor `number`. A missing or unreadable file
// leaves the table as it was and returns false.
bool loadCursor(int number, std::string_view titleName);

}  // namespace platform
