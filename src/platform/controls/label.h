#pragma once
// A label: a caption in any face (glyph bytes through the one glyph mapping,
// or plain text), transparent or filled with its colour, aligned left, right
// or centred and to the top, centre or bottom, optionally sized to its text
// and word-wrapped.
//
// A label is also a drawing surface: an image of the label's size,
// transparent at first, that callers draw on (the text windows, the banners)
// and that keeps what was drawn until clearSurface(). It is painted over the
// caption. Nothing drawn outside the label's rectangle shows.

#include "platform/controls/control.h"

#include <QColor>
#include <QImage>

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Label : public Control<QWidget> {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    Q_INVOKABLE void click() { fireClick(); }

    using QWidget::setFont;
    void setFont(const QString& face, int pixelHeight, bool bold = false);

    void setCaption(const QString& text);
    void setGlyphCaption(std::string_view bytes);
    // The caption as drawn (glyph captions mapped).
    QString caption() const { return caption_; }
    // The bytes of a glyph caption; empty for a plain one.
    const std::string& glyphCaption() const { return glyphs_; }
    bool hasGlyphCaption() const { return glyphCaption_; }

    void setFontColor(const QColor& c);
    QColor fontColor() const { return fontColor_; }
    void setColor(const QColor& c);
    QColor color() const { return color_; }
    void setTransparent(bool on);
    bool transparent() const { return transparent_; }
    // Horizontal (left, right, centre) and vertical (top, centre, bottom) flags.
    void setAlignment(Qt::Alignment a);
    Qt::Alignment alignment() const { return alignment_; }
    void setAutoSize(bool on);
    bool autoSize() const { return autoSize_; }
    void setWordWrap(bool on);
    bool wordWrap() const { return wordWrap_; }

    // The advance of a text in the label's font, one character at a time.
    int textWidth(const QString& text) const;
    int glyphTextWidth(std::string_view bytes) const;

    // The drawing surface, created transparent at the label's size.
    QImage& surface();
    bool hasSurface() const { return !surface_.isNull() || !pieces_.empty(); }
    // A new opaque surface made of pieces of one picture that together cover
    // the label, copied only as the label is painted: a surface replaced
    // whole on every tick (a banner's) then costs one copy, onto the screen,
    // instead of two. The label repaints `changed` at once. surface() turns
    // the pieces into a plain surface (RGB32) again.
    struct Piece {
        QPoint at;   // in the label
        QRect from;  // in the picture
    };
    void showPieces(const QImage& picture, std::vector<Piece> pieces, const QRect& changed);
    // Shows the surface at once (the whole label for an empty rect).
    void updateSurface(const QRect& r = QRect());
    void clearSurface();
    // Source-copy onto the surface (canvas.h); shown when the event loop
    // next runs, or at once with updateSurface.
    void copyRect(const QRect& destRect, const QImage& source, const QRect& sourceRect);

    // The caption's lines as laid out at the label's width.
    std::vector<QString> captionLines() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void adjustSize();

    QString caption_;
    std::string glyphs_;
    bool glyphCaption_ = false;
    QColor fontColor_ = Qt::black;
    QColor color_ = QColor(240, 240, 240);
    bool transparent_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    QImage surface_;
    QImage piecesPicture_;
    std::vector<Piece> pieces_;
};

}  // namespace platform
