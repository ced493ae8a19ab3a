/*
 * Keeps the fixed geometry and looks of the text windows in one constant table and finds a row by
 * its screen's name. Lookups hand out references into the table, and the whole of it goes out as a
 * span, so both stay valid while the program runs. A row's font entry becomes a usable font
 * through toQFont().
 */
#include "textview/window_table.h"

#include "platform/error.h"

#include <array>
#include <string>

namespace textview {

namespace {

// The leading ff is the alpha byte: fully opaque.
constexpr QRgb kNavy = 0xff000080;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kYellow = 0xffffff00;

constexpr FontSpec kSmallBody{"Varo01 Zedad", 11};
// The stores that were set in a system face with the Arabic character set;
// Qt picks the script from the text, so only the face and size remain.
constexpr FontSpec kSmallArial{"Arial", 11};

// The values follow the field order of TextWindowParams. In form17 the label lies at 148, 139 and
// measures 396 by 236; with a right margin of 5 the pen starts at 396 - 5 = 391.
const std::array<TextWindowParams, 14> kTable{{
    {"form17", "lmtn", {148, 139, 396, 236}, kNavy, 9, 5, 25, "me3", {601, 65}, kSmallBody, false, "labmtn"},
    {"form19", "lmtn", {201, 176, 396, 273}, kNavy, 9, 5, 25, "me3", {607, 39}, kSmallArial, true, "labmtn"},
    {"form20", "lmtn", {24, 189, 396, 272}, kNavy, 9, 5, 25, "me3", {607, 39}, kSmallArial, true, "labmtn"},
    {"form25", "lmtn", {158, 141, 369, 232}, kBlack, 9, 1, 25, "me3", {601, 65}, kSmallBody, false, "labmtn"},
    {"form26", "lmtn", {32, 128, 401, 241}, kNavy, 9, 5, 25, "me3", {607, 39}, kSmallArial, true, "labmtn"},
    {"form28", "lmtn", {142, 135, 395, 231}, kNavy, 9, 5, 25, "me3", {601, 65}, kSmallBody, false, "labmtn"},
    {"form30", "lmtn", {159, 107, 368, 237}, kNavy, 9, 5, 30, "me1", {593, 39}, {"Varo01 Zedad", 27}, true, "Label1"},
    {"form32", "l7", {174, 136, 411, 233}, kNavy, 8, 5, 25, "me1", {489, 33}, {"Varo01 Zedad", 19}, true, "Label1"},
    {"form47", "lmtn", {32, 128, 401, 241}, kNavy, 9, 5, 25, "me3", {607, 39}, kSmallArial, true, "labmtn"},
    {"form48", "lmtn", {140, 133, 397, 229}, kNavy, 9, 5, 25, "me3", {607, 39}, kSmallArial, true, "labmtn"},
    {"form51", "lmtn", {51, 136, 382, 249}, kNavy, 9, 5, 25, "me3", {607, 39}, kSmallArial, true, "labmtn"},
    {"form53", "lmtn", {126, 120, 393, 257}, kNavy, 9, 5, 25, "me3", {607, 39}, kSmallArial, true, "labmtn"},
    {"form24", "lmtn", {24, 151, 382, 151}, kNavy, 8, 5, 25, "me3", {601, 65}, kSmallBody, false, "labmtn"},
    {"form33", "lmtn", {23, 290, 316, 167}, kYellow, 6, 5, 25, "me3", {737, 31}, {"Varo01 Zedad", 13}, true, "labmtn"},
}};

}  // namespace

QFont toQFont(const FontSpec& spec) {
    // A string_view need not end in a zero byte, so its length goes along.
    QFont font(QString::fromUtf8(spec.face.data(), qsizetype(spec.face.size())));
    // Set in pixels, the height does not change with the screen's dots per inch, as points would.
    font.setPixelSize(spec.pixelHeight);
    return font;
}

std::span<const TextWindowParams> textWindowTable() { return kTable; }

// The match is exact, case included. TextView keeps the returned reference as a member, so it must
// point into the table and not to a local copy.
const TextWindowParams& textWindowParams(std::string_view screen) {
    for (const auto& row : kTable)
        if (row.screen == screen) return row;
    throw platform::Error(platform::ErrorKind::General,
                          "No text window on " + std::string(screen));
}

}  // namespace textview
