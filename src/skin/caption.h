#pragma once
// Arabic captions painted into the artwork. They are ordinary UTF-8 Arabic
// drawn in the title's own faces (which shape Unicode Arabic as well as they
// map the glyph codes), so Qt joins and orders them; when the title's fonts
// are not registered, Amiri, the outlines they were built from, stands in.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace skin {

inline constexpr const char* kBodyFace = "Varo01 Zedad";
inline constexpr const char* kTitleFace = "Vado09 Razuver";
inline constexpr const char* kOrnamentFace = "Ravav002";

// Sizes are those Amiri draws at: a title face set at pixelSize draws its
// Arabic as large as Amiri would.
QFont captionFont(const QString& face, int pixelSize, bool bold = false);
// Measures the faces again (after fonts were registered or removed).
void resetCaptionMetrics();

struct CaptionStyle {
    QString face = kBodyFace;
    int pixelSize = 18;
    bool bold = true;
    QColor colour;  // invalid: ivory
    Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter;
    bool gilded = false;  // gold gradient with a dark edge, for titles
};

// Draws text in r, shrinking the size until it fits the width. Returns the
// rectangle the text took.
QRectF drawCaption(QPainter& p, const QRectF& r, const QString& text, const CaptionStyle& style);

// Short captions on small buttons: one word a line, lines lineFactor times
// the size apart, the first at top, each centred (by the style) in
// left … left + width. wordLinesHeight is the height they take.
void drawWordLines(QPainter& p, qreal left, qreal width, qreal top, const QString& text,
                   const CaptionStyle& style, qreal lineFactor);
qreal wordLinesHeight(const QString& text, const CaptionStyle& style, qreal lineFactor);

// The advance of text at that style, for laying out bands.
qreal captionWidth(const QString& text, const CaptionStyle& style);

}  // namespace skin
