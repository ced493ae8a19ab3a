#pragma once
// The drawn pictures of the topic screens that the shared skin has no part
// for: the columns' scroll tracks with their two arrows, the pressed looks
// of the arrows, and the arrow marks painted into a background under the
// transparent arrow buttons. Colours are the skin's palette.

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

namespace platform {
class Picture;
}

namespace topictree::art {

enum class Direction { Up, Down, Left, Right };

// A column's track: a groove of 15 pixels with an up arrow in rows 1 to 30
// and a down arrow in rows 103 to 132.
QImage columnTrack(int height);
// An arrow as it looks while held.
QImage pressedArrow(QSize size, Direction direction);
// An arrow at rest, for the pictures that show one of their own.
QImage restingArrow(QSize size, Direction direction);

struct ArrowMark {
    QRect rect;
    Direction direction;
};

// The background with the arrows painted under their buttons and a gilded
// frame round each of the frames (the tree's viewport, the lists).
QImage decorate(QImage background, const std::vector<ArrowMark>& arrows, const std::vector<QRect>& frames);

// A tab of the question book, chosen: a lit gilded plaque with its caption,
// painted over what lies under it (the background's part at its place).
QImage chosenTab(QImage under, const QString& caption);

struct TabMark {
    QRect rect;
    QString caption;  // UTF-8 Arabic
};

// The background with the tabs painted at rest.
QImage decorateTabs(QImage background, const std::vector<TabMark>& tabs);

// Gives the screen's background picture m1 what decoration adds to the drawn
// one (decorate(), decorateTabs()). It is painted on the first opening of
// the screen class on a disc and kept, so an opening again costs nothing; a
// disc that brings the background of its own keeps it as it is.
void decorateBackground(platform::Picture* m1, const QString& screenClass,
                        const std::function<QImage(QImage drawn)>& decoration);

}  // namespace topictree::art
