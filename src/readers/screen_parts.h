#pragma once
// Pieces every reading screen wires the same way: the service's banner
// channels pointed at the screen's labels, and the animated exit button.

#include "readers/text_reader.h"

#include <QString>

#include <functional>
#include <vector>

namespace readers {

void startBanners(QWidget* screen, const std::vector<BannerUse>& banners);
void stopBanners(const std::vector<BannerUse>& banners);

// The exit button's click runs onExit; the pointer over it starts its
// animation.
void wireExitButton(QWidget* screen, const QString& name, std::function<void()> onExit);

}  // namespace readers
