/*
 * Turns a face name and a nominal size into a font and paints text with it as filled outlines over
 * a dark edge. captionFont is where a size becomes a font, multiplied by a per-face scale that is
 * measured once and kept in a static hash. captionWidth and drawCaption both go through it, so a
 * width measured beforehand agrees with the first size drawCaption tries. Since scales are
 * remembered, resetCaptionMetrics has to run after the registered fonts change and before the next
 * measurement.
 */
#include "skin/caption.h"

#include "skin/palette.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace skin {

namespace {

// How much larger a face must be set to draw Arabic as large as Amiri does
// at the same size: the title's faces keep Amiri's outlines on a smaller
// scale, fitted to their glyph codes. Sizes in the skin are Amiri's.
QHash<QString, qreal>& faceScales() {
    static QHash<QString, qreal> scales;
    return scales;
}

// The scale is a ratio of ink heights at 100 pixels: a sample 50 high against 80 for Amiri gives
// 1.6, so a nominal 18 is set at 29. An unregistered face falls through to Amiri, measures the
// same and is stored as 1.0 until the hash is cleared.
qreal faceScale(const QString& face) {
    auto& scales = faceScales();
    if (auto it = scales.constFind(face); it != scales.constEnd()) return *it;
    auto inkHeight = [](const QStringList& families) {
        QFont f;
        f.setFamilies(families);
        f.setPixelSize(100);
        return QFontMetricsF(f).tightBoundingRect(QString::fromUtf8("شهر رمضان")).height();
    };
    const qreal own = inkHeight({face, QStringLiteral("Amiri")});
    const qreal reference = inkHeight({QStringLiteral("Amiri")});
    const qreal scale = own > 1 && reference > 1 ? std::clamp(reference / own, 0.5, 3.0) : 1.0;
    scales.insert(face, scale);
    return scale;
}

}  // namespace

void resetCaptionMetrics() { faceScales().clear(); }

QFont captionFont(const QString& face, int pixelSize, bool bold) {
    QFont f;
    f.setFamilies({face, QStringLiteral("Amiri")});
    f.setPixelSize(std::max(int(std::lround(pixelSize * faceScale(face))), 6));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

qreal captionWidth(const QString& text, const CaptionStyle& style) {
    return QFontMetricsF(captionFont(style.face, style.pixelSize, style.bold)).horizontalAdvance(text);
}

QRectF drawCaption(QPainter& p, const QRectF& r, const QString& text, const CaptionStyle& style) {
    if (text.isEmpty() || r.isEmpty()) return {};
    int size = style.pixelSize;
    QFont font = captionFont(style.face, size, style.bold);
    // The loop stops at 8 even when the text is still too wide; right-aligned text then runs out
    // past the left side of r.
    while (size > 8 && QFontMetricsF(font).horizontalAdvance(text) > r.width()) {
        font = captionFont(style.face, --size, style.bold);
    }
    QFontMetricsF fm(font);
    const qreal w = fm.horizontalAdvance(text);
    qreal x = r.left();
    if (style.align & Qt::AlignRight)
        x = r.right() - w;
    else if (style.align & Qt::AlignHCenter)
        x = r.left() + (r.width() - w) / 2;
    // Centres the ascent-to-descent box: with height 30, ascent 14 and descent 6 the baseline lies
    // 19 below the top, leaving 5 free above and below.
    qreal baseline = r.top() + (r.height() + fm.ascent() - fm.descent()) / 2;
    if (style.align & Qt::AlignTop) baseline = r.top() + fm.ascent();
    if (style.align & Qt::AlignBottom) baseline = r.bottom() - fm.descent();

    QPainterPath path;
    path.addText(QPointF(x, baseline), font, text);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A soft dark edge keeps the caption legible over any ornament.
    p.setPen(QPen(palette::withAlpha(palette::nightDeep, 200), std::max(2.0, size / 7.0),
                  Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path.translated(0.6, 1.0));
    p.setPen(Qt::NoPen);
    if (style.gilded) {
        QLinearGradient g(0, baseline - fm.ascent(), 0, baseline + fm.descent());
        g.setColorAt(0.0, palette::ivory);
        g.setColorAt(0.35, palette::goldLight);
        g.setColorAt(0.7, palette::gold);
        g.setColorAt(1.0, palette::goldDark);
        p.setBrush(g);
    } else {
        p.setBrush(style.colour.isValid() ? style.colour : palette::ivory);
    }
    p.drawPath(path);
    p.restore();
    return QRectF(x, baseline - fm.ascent(), w, fm.height());
}

namespace {
QStringList wordsOf(const QString& text) { return text.split(QLatin1Char(' '), Qt::SkipEmptyParts); }
}  // namespace

// Two words at size 10 and factor 1.2 take 24, whether or not drawCaption has to shrink one of
// them.
qreal wordLinesHeight(const QString& text, const CaptionStyle& style, qreal lineFactor) {
    return wordsOf(text).size() * style.pixelSize * lineFactor;
}

void drawWordLines(QPainter& p, qreal left, qreal width, qreal top, const QString& text,
                   const CaptionStyle& style, qreal lineFactor) {
    const qreal lineHeight = style.pixelSize * lineFactor;
    for (const QString& word : wordsOf(text)) {
        drawCaption(p, QRectF(left, top, width, lineHeight), word, style);
        top += lineHeight;
    }
}

}  // namespace skin
