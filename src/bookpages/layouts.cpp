// The viewer's and the pickers' controls, bottom of the stacking order
// first. The hover look of the navigation buttons lies under the viewer's
// background; the pickers' cells lie over their plates, inside the panel
// that carries the picture, so they scroll with it.
#include "bookpages/layouts.h"

#include "platform/cursor.h"

#include <array>
#include <cstdio>
#include <vector>

// Rows name only the fields they set; every other field keeps its default.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace bookpages {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Role;

constexpr QRgb kNavy = 0xff000080;
constexpr QRgb kLeafShadow = 0xff050b1d;

constexpr ControlSpec navButton(const char* name, QRect rect, int tag, const char* caption) {
    return {.name = name, .kind = ControlKind::Picture, .rect = rect, .tag = tag, .transparent = true,
            .cursor = platform::kHandCursor, .role = Role::Button, .arabicCaption = caption};
}

constexpr ControlSpec caption(const char* name, QRect rect, const char* text) {
    return {.name = name, .kind = ControlKind::Label, .rect = rect, .transparent = true, .role = Role::Caption,
            .arabicCaption = text};
}

const ControlSpec kViewer[] = {
    {.name = "Image1", .kind = ControlKind::Picture, .rect = {554, 39, 86, 248}, .role = Role::HighlightPicture},
    {.name = "m1", .kind = ControlKind::Picture, .rect = {0, 0, 640, 495}, .role = Role::Background},

    {.name = "Panel1", .kind = ControlKind::Panel, .rect = {80, 60, 400, 358}, .color = kLeafShadow},
    {.name = "Panel2", .kind = ControlKind::Panel, .rect = {0, 0, 400, 358}, .parent = "Panel1",
     .color = kLeafShadow},
    {.name = "mpic", .kind = ControlKind::Picture, .rect = {0, 0, 400, 358}, .parent = "Panel2", .autoSize = true},
    {.name = "shp1", .kind = ControlKind::Picture, .rect = {0, 0, 20, 17}, .parent = "Panel2", .transparent = true},

    // The sura's name and the page number stand on small leaves of their own.
    {.name = "Label3", .kind = ControlKind::Label, .rect = {223, 6, 111, 36},
     .font = {.face = "Varo01 Zedad", .pixelHeight = 32, .color = kNavy}, .transparent = true,
     .role = Role::TextWindow, .alignment = Qt::AlignHCenter | Qt::AlignVCenter},
    {.name = "Label5", .kind = ControlKind::Label, .rect = {223, 449, 111, 36},
     .font = {.pixelHeight = 19, .bold = true, .color = kNavy}, .transparent = true, .role = Role::TextWindow,
     .alignment = Qt::AlignHCenter | Qt::AlignVCenter},

    navButton("Image9", {577, 55, 41, 26}, 1, "الأحزاب"),
    navButton("Image10", {577, 100, 40, 30}, 2, "الأجزاء"),
    navButton("Image8", {578, 147, 41, 31}, 5, "الفهرس"),
    // Right to left: the previous sura and page lie on the right.
    navButton("Image2", {615, 191, 23, 29}, 6, "»"),
    navButton("Image3", {557, 191, 23, 28}, 7, "«"),
    navButton("Image4", {614, 237, 25, 33}, 8, "»"),
    navButton("Image5", {559, 237, 22, 30}, 9, "«"),
    caption("capsura", {580, 193, 35, 24}, "سورة"),
    caption("cappage", {581, 241, 33, 24}, "صفحة"),
    caption("capverse", {563, 300, 62, 24}, "الآية"),

    {.name = "Com2", .kind = ControlKind::ComboBox, .rect = {563, 327, 62, 28},
     .font = {.pixelHeight = 16, .bold = true}, .cursor = platform::kHandCursor},
    navButton("Image6", {594, 382, 37, 33}, 0, "▶"),
    navButton("Image7", {563, 383, 32, 32}, 0, "■"),
    {.name = "m2", .kind = ControlKind::Picture, .rect = {590, 431, 50, 50}, .cursor = platform::kHandCursor,
     .role = Role::ExitButton},
    {.name = "ListBox1", .kind = ControlKind::ListBox, .rect = {0, 600, 100, 40}, .visible = false,
     .role = Role::HiddenList},
};

// A picker: the clip (outer panel), the carrier of the picture (inner
// panel), the picture and the cells over its plates. The cells' rectangles
// are in the picture's coordinates.
struct PickerTable {
    std::vector<ControlSpec> rows;
    std::vector<std::array<char, 8>> names;  // the cells' names, kept alive for the rows
};

ControlSpec cell(const char* name, QRect rect, int tag) {
    return {.name = name, .kind = ControlKind::Label, .rect = rect, .parent = "Panel2", .tag = tag,
            .transparent = true, .cursor = platform::kHandCursor, .role = Role::Item};
}

template <class Place>
PickerTable pickerTable(QSize picture, QSize clip, int cells, Place place, bool scrolls) {
    PickerTable t;
    t.names.resize(std::size_t(cells));
    t.rows.push_back({.name = "Panel1", .kind = ControlKind::Panel, .rect = {0, 0, clip.width(), clip.height()},
                      .color = kLeafShadow});
    t.rows.push_back({.name = "Panel2", .kind = ControlKind::Panel,
                      .rect = {0, 0, picture.width(), picture.height()}, .parent = "Panel1"});
    t.rows.push_back({.name = "Image1", .kind = ControlKind::Picture,
                      .rect = {0, 0, picture.width(), picture.height()}, .parent = "Panel2", .role = Role::Other});
    for (int n = 1; n <= cells; ++n) {
        auto& name = t.names[std::size_t(n - 1)];
        std::snprintf(name.data(), name.size(), "L%d", n);
        t.rows.push_back(cell(name.data(), place(n), n));
    }
    if (scrolls)
        t.rows.push_back({.name = "ScrollBar1", .kind = ControlKind::ScrollBar, .rect = {clip.width(), 0, 16,
                          clip.height()}, .cursor = platform::kHandCursor, .orientation = Qt::Vertical});
    return t;
}

// Sura n: four to a row, right to left; the first row a few pixels off the
// others, the last holding 113 and 114.
QRect suraCell(int n) {
    if (n >= 113) return {n == 113 ? 287 : 197, 1619, 79, 33};
    const int row = (n - 1) / 4, column = (n - 1) % 4;
    static constexpr int kFirstRow[] = {288, 200, 111, 23};
    static constexpr int kRows[] = {292, 201, 112, 23};
    const int x = row == 0 ? kFirstRow[column] : kRows[column];
    // 28 steps of about 56 pixels from the first row (55) to the last (1619).
    return {x, 55 + (row * 1564 + 14) / 28, 79, 33};
}

// Hizb and juz n: ten to a row, right to left.
QRect numberCell(int n, int firstTop) {
    const int row = (n - 1) / 10, column = (n - 1) % 10;
    return {328 - 32 * column, firstTop + 56 * row, 25, 24};
}

}  // namespace

std::span<const platform::ControlSpec> viewerControls() { return kViewer; }

std::span<const platform::ControlSpec> suraPickerControls() {
    static const PickerTable t = pickerTable({392, 1750}, {392, 273}, 114, suraCell, true);
    return t.rows;
}

std::span<const platform::ControlSpec> hizbPickerControls() {
    static const PickerTable t = pickerTable({392, 480}, {392, 391}, 60, [](int n) { return numberCell(n, 73); },
                                             false);
    return t.rows;
}

std::span<const platform::ControlSpec> juzPickerControls() {
    static const PickerTable t = pickerTable({392, 233}, {392, 232}, 30, [](int n) {
        // Cell 1 stands a pixel higher than its row.
        QRect r = numberCell(n, 57);
        if (n == 1) r.moveTop(56);
        return r;
    }, false);
    return t.rows;
}

}  // namespace bookpages
