/*
 * Measures and lays out single glyph codes on first request and keeps the results in one shared
 * face per matched font. Measuring and drawing both go through the same lazy step, which fills the
 * mutable tables of a const face.
 */
#include "textview/glyph_face.h"

#include "platform/glyph_text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <map>
#include <memory>

namespace textview {

namespace {

QString glyphString(std::uint8_t c) { return QString(platform::glyphChar(c)); }

// The face actually matched goes into the key: a font asked for by a family
// that is registered only later must not keep the fallback's metrics.
QString faceKey(const QFont& font) {
    const QFontInfo info(font);
    return font.key() + u'|' + info.family() + u'|' + info.styleName() + u'|' +
           QString::number(info.pixelSize());
}

}  // namespace

GlyphSet standardMarkGlyphs() {
    GlyphSet marks;
    // Both ends are included, so 28 codes are set.
    for (int c = 195; c <= 222; ++c) marks.set(c);
    return marks;
}

GlyphFace::GlyphFace(const QFont& font) : font_(font), ascent_(QFontMetrics(font).ascent()) {
    advances_.fill(0);
}

const GlyphFace& GlyphFace::of(const QFont& font) {
    static std::map<QString, std::unique_ptr<GlyphFace>> faces;
    const QString key = faceKey(font);
    auto it = faces.find(key);
    // Faces are never erased, so references handed out earlier stay valid as the map grows.
    if (it == faces.end()) it = faces.emplace(key, std::make_unique<GlyphFace>(font)).first;
    return *it->second;
}

const QStaticText& GlyphFace::text(std::uint8_t c) const {
    if (!prepared_.test(c)) {
        QStaticText& t = texts_[c];
        t.setText(glyphString(c));
        t.setTextFormat(Qt::PlainText);
        t.prepare(QTransform(), font_);
        advances_[c] = QFontMetrics(font_).horizontalAdvance(glyphString(c));
        prepared_.set(c);
    }
    return texts_[c];
}

int GlyphFace::advance(std::uint8_t c) const {
    // Called for its side effect: advances_[c] stays 0 until text() has prepared c.
    text(c);
    return advances_[c];
}

void GlyphFace::draw(QPainter& painter, int x, int y, std::uint8_t c) const {
    // drawStaticText takes the top-left corner, so no ascent is added.
    painter.drawStaticText(QPointF(x, y), text(c));
}

}  // namespace textview
