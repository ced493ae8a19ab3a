#pragma once
// Buttons that come and go with their pictures. The skin paints every
// button's plaque into the screen's background; a button that can be hidden
// (a mode button over an empty group) needs its plaque on a picture of its
// own instead, with the bare ground left in the background, and a cover
// that hides buttons (the topic arrows of a short list) is a piece of that
// ground. The ground is the drawn scene without those buttons.

#include "platform/controls/picture.h"
#include "platform/layout.h"

#include <QImage>
#include <QPointer>
#include <QStringList>

#include <span>

namespace readers {

class DetachedArt {
public:
    DetachedArt(QWidget* screen, std::span<const platform::ControlSpec> table, const QStringList& buttons);

    // The plaque of button, as the background shows it, goes onto picture,
    // and the background there shows the ground.
    void moveOnto(const QString& button, platform::Picture* picture);
    // picture shows the ground at its place.
    void groundOnto(platform::Picture* picture);

private:
    QPointer<QWidget> screen_;
    QPointer<platform::Picture> background_;
    QImage ground_;
    // A background the disc replaced keeps its plaques: its own ground is
    // not known.
    bool replaced_ = false;
};

}  // namespace readers
