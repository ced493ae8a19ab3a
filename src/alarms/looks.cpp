/*
 * Paints lit row bands and name plates with QPainter, and hands skin pictures to the child
 * controls named in a table. The three functions share no state and need no order among
 * themselves. The two painters return finished images by value, while dressAs changes existing
 * children of the parent it is given, so those must be built first.
 */
#include "alarms/looks.h"

#include "platform/controls/picture.h"
#include "skin/caption.h"
#include "skin/palette.h"
#include "skin/skin.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace alarms {

namespace palette = skin::palette;

QImage selectedRows(QImage base, QRect lookRect, const std::vector<QRect>& rows) {
    if (base.isNull()) {
        // Without a base the bands go over a plain night-coloured image of lookRect's size.
        base = QImage(lookRect.size(), QImage::Format_RGB32);
        base.fill(palette::night);
    }
    QPainter p(&base);
    p.setRenderHint(QPainter::Antialiasing);
    for (const QRect& row : rows) {
        // Moves the row into the image's own coordinates: with lookRect at 456,155 a row at
        // 456,183 lands at 0,28. The 1.5 inset keeps the 1.2 wide outline, half of which falls
        // outside the path, within the row.
        const QRectF r = QRectF(row.translated(-lookRect.topLeft())).adjusted(1.5, 1.5, -1.5, -1.5);
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0.0, palette::withAlpha(palette::goldLight, 20));
        g.setColorAt(1.0, palette::withAlpha(palette::goldLight, 95));
        QPainterPath band;
        band.addRoundedRect(r, 5, 5);
        p.fillPath(band, g);
        p.setPen(QPen(palette::goldLight, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(band);
    }
    return base;
}

QImage namePlate(const QString& text) {
    QImage image(132, 40, QImage::Format_RGB32);
    // The format has no alpha, so this colour is what shows outside the plate's rounded corners.
    image.fill(palette::nightDeep);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(1.5, 1.5, 129, 37), 7, 7);
    QLinearGradient g(0, 0, 0, 40);
    g.setColorAt(0, palette::tealLight);
    g.setColorAt(1, palette::teal);
    p.fillPath(plate, g);
    p.setPen(QPen(palette::gold, 1.6));
    p.drawPath(plate);
    skin::CaptionStyle style;
    style.pixelSize = 20;
    style.align = Qt::AlignCenter;
    style.colour = palette::ivory;
    skin::drawCaption(p, QRectF(6, 2, 120, 36), text, style);
    return image;
}

void dressAs(QWidget* parent, const QString& skinClass, std::span<const platform::ControlSpec> table) {
    for (const auto& row : table) {
        if (row.kind != platform::ControlKind::Picture) continue;
        auto* target = parent->findChild<platform::Picture*>(QString::fromUtf8(row.name));
        // A row without a matching child, or without a skin picture, is passed over and its
        // control keeps what it had.
        if (!target) continue;
        const QImage image = skin::picture(skinClass, table, QString::fromUtf8(row.name));
        if (!image.isNull()) target->setPicture(image);
    }
}

}  // namespace alarms
