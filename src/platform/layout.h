#pragma once
// A screen's controls are declared once, as a table, and built from it:
//
//   static const platform::ControlSpec kControls[] = {
//       {.name = "m1", .kind = ControlKind::Picture, .rect = {0, 0, 640, 480},
//        .role = Role::Background},
//       {.name = "Img1", .kind = ControlKind::Picture, .rect = {17, 296, 97, 30}, .tag = 1,
//        .transparent = true, .cursor = 2, .role = Role::Button,
//        .arabicCaption = "..."},
//   };
//   auto controls = platform::buildControls(this, kControls);
//
// The skin paints the screen's default artwork from the same rows (role and
// Arabic caption). Rows are built in order: a parent before its children,
// and within each layer (controls.h) the later row lies on top.

#include "platform/controls/control.h"

#include <QColor>
#include <QHash>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

enum class ControlKind {
    Picture,
    Label,
    Panel,
    Shape,
    ScrollBar,
    ListBox,
    ComboBox,
    CheckBox,
    RadioButton,
    Edit,
    MaskEdit,
    Memo,
};

// What a control is for, as the skin draws it.
enum class Role {
    None,
    Background,        // the full-screen picture with the painted captions
    Button,            // a transparent picture button over the background
    HighlightPicture,  // hidden picture of every button in its highlighted look
    PressedPicture,    // hidden picture of buttons in their pressed look
    SelectedPicture,   // hidden picture of items in their selected look
    BannerLabel,       // the label a banner strip slides in
    BannerStrip,       // the hidden strip picture of a banner
    ExitButton,        // the animated exit button
    ExitFrame,         // a frame of the exit animation
    NarrationBar,      // the narration bar's panel
    NarrationFace,     // the bar's face picture
    NarrationPressed,  // the bar's pressed-state picture
    NarrationButton,   // play or pause
    NarrationTime,     // a time label of the bar
    SeekBar,
    TextWindow,        // a transparent label the text is drawn into
    LineStore,         // a hidden memo holding a text's lines
    HiddenList,        // a hidden list box
    Operation,         // a hidden label that carries an operation
    Caption,           // a label showing a title or caption
    Item,              // a clickable label or picture of a list or menu
    Field,             // an edit the user types into
    Other,
};

// Colours are QRgb, 0xRRGGBB; the title's own colour numbers are 0xBBGGRR
// and go through titleColor().
constexpr QRgb titleColor(std::uint32_t bgr) {
    return 0xff000000u | (bgr & 0xffu) << 16 | (bgr & 0xff00u) | (bgr >> 16 & 0xffu);
}

struct FontSpec {
    const char* face = nullptr;  // nullptr: the platform's default face
    int pixelHeight = 0;         // character height; 0: the default size
    bool bold = false;
    std::optional<QRgb> color{};  // the text colour
};

// Every member has an initializer, so rows may name only what they set.
struct ControlSpec {
    const char* name = "";
    ControlKind kind = ControlKind::Picture;
    QRect rect{};
    const char* parent = "";  // empty: the screen
    int tag = 0;
    FontSpec font{};
    std::optional<QRgb> color{};     // fill of labels, panels, lists; a shape's brush
    std::optional<QRgb> penColor{};  // a shape's outline
    // The caption: glyph bytes when glyphCaption, else UTF-8.
    std::string_view caption{};
    bool glyphCaption = false;
    bool visible = true;
    bool transparent = false;
    bool autoSize = false;
    bool stretch = false;
    int cursor = 0;
    const char* hint = "";  // UTF-8; shown as a tooltip when not empty
    Role role = Role::None;
    const char* arabicCaption = "";  // UTF-8, painted under the control by the skin
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    Qt::Orientation orientation = Qt::Horizontal;  // scroll bars
    const char* editMask = "";                     // mask edits
};

using ControlMap = QHash<QString, QWidget*>;

// Creates the controls of the table on screen and returns them by name. A
// row naming an unknown parent, or a name used twice, is a fault of the
// table and raises an error before anything of that row is built.
ControlMap buildControls(QWidget* screen, std::span<const ControlSpec> table);

[[noreturn]] void throwMissingControl(const QWidget* screen, const QString& name);

// The control of that name and type on screen (searched among all its
// descendants); an error when there is none.
template <class T>
T* control(const QWidget* screen, const QString& name) {
    T* found = screen->findChild<T*>(name);
    if (!found) throwMissingControl(screen, name);
    return found;
}

}  // namespace platform
