/*
 * Works with two images of one screen: the background as it is shown, and a painting of the same
 * scene without the listed buttons. moveOnto cuts a button out of the first and patches the gap
 * from the second; groundOnto takes a piece of ground for a cover. Widget geometries serve
 * directly as image coordinates, so widgets and background must share one origin.
 */
#include "readers/detached_art.h"

#include "platform/files.h"
#include "skin/scene.h"
#include "skin/skin.h"

#include <map>

namespace readers {

namespace {

QImage groundOf(const QString& screenClass, std::span<const platform::ControlSpec> table, const QStringList& buttons) {
    // Painted once per screen class and button list, then kept for the whole run; table is not
    // part of the key, so a class must come with the same table each time.
    static std::map<std::pair<QString, QStringList>, QImage> painted;
    const auto key = std::make_pair(screenClass, buttons);
    if (auto it = painted.find(key); it != painted.end()) return it->second;
    skin::Scene scene = skin::sceneOf(screenClass, table);
    std::erase_if(scene.elements, [&](const skin::Element& e) { return buttons.contains(e.name); });
    return painted[key] = skin::paintScene(scene, skin::Look::Rest);
}

}  // namespace

DetachedArt::DetachedArt(QWidget* screen, std::span<const platform::ControlSpec> table, const QStringList& buttons)
    : screen_(screen), background_(screen->findChild<platform::Picture*>(QStringLiteral("m1"))) {
    const std::string own = "skin\\" + screen->objectName().toStdString() + "\\m1.png";
    replaced_ = platform::discFileExists(own);
    if (!buttons.isEmpty()) ground_ = groundOf(screen->objectName(), table, buttons);
}

void DetachedArt::moveOnto(const QString& button, platform::Picture* picture) {
    if (replaced_ || ground_.isNull() || !background_ || !background_->hasPicture()) return;
    const auto* w = screen_->findChild<QWidget*>(button);
    if (!w) return;
    const QRect r = picture->geometry();
    picture->setPicture(background_->picture().copy(r));
    // Last, because it paints over the plaque just copied out.
    background_->copyRect(w->geometry(), ground_, w->geometry());
}

void DetachedArt::groundOnto(platform::Picture* picture) {
    const QRect r = picture->geometry();
    if (!replaced_ && !ground_.isNull())
        picture->setPicture(ground_.copy(r));
    else if (background_ && background_->hasPicture())
        picture->setPicture(background_->picture().copy(r));
}

}  // namespace readers
