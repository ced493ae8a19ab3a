#pragma once
// The artwork of the picture menus beyond the main menu's: captioned tablet
// buttons, the pop-up panels with their rows of choices, the occasion tiles
// and the mosaic that moves behind them. Painted by the scene (scene.cpp).

#include "skin/ornament.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace skin::menuart {

// A wide button with its caption: a gilded cartouche with a star at its
// right end, the caption beside it.
void paintTablet(QPainter& p, const QRectF& r, const QString& caption, Look look);

// A pop-up panel's plate (the face under its rows), filling r.
void paintPanelPlate(QPainter& p, const QRectF& r);
// One row of a pop-up panel.
void paintPanelRow(QPainter& p, const QRectF& r, const QString& caption, Look look);

// A large rosette for the open ground of a menu, centred on c.
void paintEmblem(QPainter& p, QPointF c, qreal radius);

// An occasion tile: a framed plaque with the occasion's name.
QImage occasionTile(QSize size, const QString& caption);

// The mosaic strip: slices of `slice` pixels, of which 1 to the last form a
// circle that joins without a seam (slice 0 is never shown). A night sky
// over a skyline of domes and minarets.
QImage mosaicStrip(QSize size, int slice);

}  // namespace skin::menuart
