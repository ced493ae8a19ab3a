#pragma once
// The alarm screens' pictures the skin has no part for: the selected look of
// rows of names (a lit band over the background under them) and the name
// plates of the popup.

#include "platform/layout.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <span>
#include <vector>

class QWidget;

namespace alarms {

// The look picture at lookRect: base (what lies there, already cut to
// lookRect) with a lit band over each row (rows in the same coordinates as
// lookRect).
QImage selectedRows(QImage base, QRect lookRect, const std::vector<QRect>& rows);

// A plate of the popup naming what plays, 132 by 40.
QImage namePlate(const QString& text);

// Gives every picture row of table its skin picture, painted and replaced
// under skinClass (for a panel laid out in its own table).
void dressAs(QWidget* parent, const QString& skinClass, std::span<const platform::ControlSpec> table);

}  // namespace alarms
