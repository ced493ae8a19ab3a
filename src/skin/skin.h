#pragma once
// The drawn default artwork of every screen, painted from the screen's
// control table: each row's role says what it is (background, button,
// highlight picture, banner strip, exit frame, narration bar …), its
// rectangle where, and its Arabic caption what is written there. The
// pictures are painted once per screen class and kept.
//
// A disc may replace any drawn picture: skin/<Class>/<control>.png under the
// disc root (say skin/TForm1/Image1.png) is used instead of the drawn one.
//
// The drawn pictures are also kept between runs in the state directory
// (skin/store.h), so that a later run shows them without painting them.

#include "platform/layout.h"
#include "skin/scene.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <span>

class QWidget;

namespace skin {

// The scene the table describes: every row that plays a part in the
// artwork, in screen coordinates.
Scene sceneOf(const QString& screenClass, std::span<const platform::ControlSpec> table);

// The picture of one control: the disc's replacement when there is one,
// else the drawn one; null for controls that have no picture of their own
// (transparent buttons, labels, panels).
QImage picture(const QString& screenClass, std::span<const platform::ControlSpec> table,
               const QString& control);

// A picture a screen draws for itself beyond what its table describes (a
// game's board, its looks over the background): drawn once per screen class
// and disc and then kept, so that opening the screen again costs nothing.
// skin/<Class>/<control>.png on the disc replaces it, as it does the drawn
// table pictures; draw is not called then. It is kept between runs too, so
// draw must depend on nothing but the program, its fonts and the pictures
// of the class (drawn or replaced).
QImage ownPicture(const QString& screenClass, const QString& control, const std::function<QImage()>& draw);

// A picture that is the same on every screen and that no disc replaces (the
// exit button's frames): drawn once and kept, between runs too.
QImage commonPicture(const QString& name, const std::function<QImage()>& draw);

// The disc's replacement for a picture a screen draws by itself (pictures
// made from what the screen reads); nothing when the disc has none.
std::optional<QImage> discPicture(const QString& screenClass, const QString& control);

// Gives every picture control of the screen that has a picture in the skin
// its picture. The screen's objectName is its class.
void dress(QWidget* screen, std::span<const platform::ControlSpec> table);

// The narration bar's seek bar in the title's colours: a gold thumb in a
// dark groove with teal arrows.
void styleSeekBar(QWidget* scrollBar);

// An upright scroll bar in the same colours (a list or column that scrolls).
void styleColumnBar(QWidget* scrollBar);

// Forgets the pictures painted so far (a new disc, new fonts); the pictures
// kept between runs are looked at again with the fonts of now.
void clearCache();

// How many pictures this run could not find kept from an earlier run (nor
// in its own cache) and drew, or took from another screen's drawing: for
// diagnostics and tests.
int picturesPainted();

// Keeps the pictures painted so far for later runs and waits until they are
// written. The program needs not call it: they are handed to the store once
// the event loop is back.
void keepPictures();

}  // namespace skin
