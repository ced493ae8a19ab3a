#pragma once
// The one palette of the title: night blue and deep teal grounds, gold for
// lines and lit things, ivory for text. Every drawn picture takes its colours
// from here so the screens read as one work.

#include <QColor>

namespace skin::palette {

inline const QColor night{0x0a, 0x16, 0x33};       // ground of every screen
inline const QColor nightDeep{0x05, 0x0b, 0x1d};   // shadows, recesses
inline const QColor nightLift{0x17, 0x2c, 0x5a};   // raised panels
inline const QColor teal{0x0b, 0x46, 0x52};        // button wells, bands
inline const QColor tealLight{0x16, 0x6e, 0x7a};   // lit wells
inline const QColor gold{0xd4, 0xaf, 0x37};        // lines and ornament
inline const QColor goldLight{0xf3, 0xdb, 0x85};   // highlights on gold
inline const QColor goldDark{0x7d, 0x5c, 0x16};    // gold in shadow
inline const QColor ivory{0xf6, 0xef, 0xd9};       // captions
inline const QColor ivoryDim{0xc9, 0xbf, 0xa3};    // captions at rest on dark
inline const QColor parchment{0xf7, 0xf0, 0xdc};   // the page texts are read on
inline const QColor parchmentDeep{0xec, 0xe0, 0xc2};

inline QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

}  // namespace skin::palette
