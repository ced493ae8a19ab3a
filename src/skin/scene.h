#pragma once
// A screen's artwork composed from its controls: every control of the table
// becomes an element with a part to play, and the screen's pictures are the
// same scene painted with the elements in one look or another. The
// background is the scene at rest; the highlight picture is the scene with
// its buttons lit, cut to the picture's rectangle; and so on. Painting every
// look from one scene keeps them aligned to the pixel, so a button copied from
// the highlight picture sits exactly on its place in the background.

#include "skin/caption.h"
#include "skin/ornament.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace skin {

enum class Part {
    None,             // nothing of its own in the artwork
    Background,       // the screen's picture; its caption is the screen's title
    HighlightLook,    // the buttons it covers, lit
    PressedLook,      // the buttons it covers, pressed
    SelectedLook,     // the buttons it covers, selected
    HoverPanel,       // a plaque raised over the button it covers
    ToggleOnLook,     // the switched-on look of the toggle it covers
    Button,           // a transparent picture button over the background
    LabelButton,      // a transparent label that acts as a button
    Toggle,           // a button switched on and off (the speaker)
    Caption,          // a transparent area over a painted caption
    BannerLabel,      // where a banner runs
    BannerStrip,      // the strip it runs through
    SideBannerStrip,  // the upright strip of a side banner
    ExitButton,       // the exit button at rest
    PictureWindow,    // a panel that shows pictures
    TextPage,         // the page under a text window: light for dark ink, dark for light ink
    NarrationBar,     // where the narration bar appears
    NarrationFace,    // the bar's face
    NarrationPressed, // the bar's pressed look
    ExitFrame,        // one of the exit animation's three frames (tag 1 to 3)
    PanelFace,        // the picture of a pop-up panel, with its rows of choices
    Tile,             // a picture that is a captioned tile of its own
    Mosaic,           // the hidden strip a screen draws its background from
};

struct Element {
    QString name;
    Part part = Part::None;
    QRect rect;  // in screen coordinates
    int tag = 0;
    QString caption;  // UTF-8 Arabic painted with it
    bool lightInk = false;  // text drawn over it is light (a text page is then dark)
    bool inked = false;     // its row names the colour of the text drawn over it
    // The pop-up panel the element lies in (painted on the panel's face, not
    // on the background); empty for the screen itself.
    QString panel;
};

struct Scene {
    QString screenClass;
    QSize size{640, 480};
    std::vector<Element> elements;

    const Element* find(const QString& name) const;
};

// The picture of one element of the scene, by its part: the background, a
// look cut to the element's rectangle, a strip, a frame … A null image for
// parts that have no picture of their own. The looks are painted over the
// scene at rest; pass it when it is at hand, so it is not painted again.
QImage paintElement(const Scene& scene, const Element& element, const QImage& rest = QImage());

// The whole scene with every button in the given look (Rest: the
// background).
QImage paintScene(const Scene& scene, Look look);

// Where the parts of a plaque (a label that acts as a button, or the panel
// raised over it) go in its rectangle r: the plate, its star, and the
// caption's word lines with the style they are set in, made to fit under
// the star.
struct PlaqueLayout {
    QRectF plate;
    qreal starY = 0;
    qreal starRadius = 0;
    QRectF caption;
    CaptionStyle captionStyle;
};
PlaqueLayout plaqueLayout(const QRectF& r, const QString& caption, Look look);

// The phrases of a banner caption: parts separated by " | ".
QStringList bannerPhrases(const QString& caption);

}  // namespace skin
