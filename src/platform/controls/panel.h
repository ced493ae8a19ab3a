#pragma once
// A panel: a container filled with its colour, without a bevel, that clips
// its children (the narration bar, pop-up panels, moving strips). An optional
// caption is drawn centred.

#include "platform/controls/control.h"

#include <QColor>

#include <string>
#include <string_view>

namespace platform {

class Panel : public Control<QWidget> {
    Q_OBJECT

public:
    explicit Panel(QWidget* parent = nullptr);

    Q_INVOKABLE void click() { fireClick(); }

    using QWidget::setFont;
    void setFont(const QString& face, int pixelHeight, bool bold = false);

    void setColor(const QColor& c);
    QColor color() const { return color_; }
    // Unfilled: what lies behind shows through.
    void setTransparent(bool on);
    bool transparent() const { return transparent_; }
    void setCaption(const QString& text);
    void setGlyphCaption(std::string_view bytes);
    QString caption() const { return caption_; }
    void setFontColor(const QColor& c);
    QColor fontColor() const { return fontColor_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor color_ = QColor(240, 240, 240);
    QColor fontColor_ = Qt::black;
    bool transparent_ = false;
    QString caption_;
};

// A shape: a rectangle or rounded rectangle with a pen and a brush, drawn as
// the title's shapes are (corners of a quarter of the shorter side).
class Shape : public Control<QWidget> {
    Q_OBJECT

public:
    enum class Kind { Rectangle, RoundRect };

    explicit Shape(QWidget* parent = nullptr);

    Q_INVOKABLE void click() { fireClick(); }

    void setKind(Kind k);
    Kind kind() const { return kind_; }
    void setPenColor(const QColor& c);
    QColor penColor() const { return pen_; }
    void setPenWidth(int w);
    int penWidth() const { return penWidth_; }
    // An invalid colour is a clear brush.
    void setBrushColor(const QColor& c);
    QColor brushColor() const { return brush_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Kind kind_ = Kind::RoundRect;
    QColor pen_ = Qt::black;
    QColor brush_ = Qt::white;
    int penWidth_ = 1;
};

}  // namespace platform
