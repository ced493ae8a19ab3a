/*
 * Steps a frame number on each timer tick and shows the matching library bitmap in the target
 * picture. The library must be loaded before the ticks for frames to appear.
 */
#include "effects/rotating_picture.h"

#include "content/pictures.h"
#include "platform/controls/picture.h"

namespace effects {

RotatingPicture::RotatingPicture(platform::Picture* target, std::string libraryName)
    : target_(target), libraryName_(std::move(libraryName)), timer_(kRotatingFrameMs) {
    timer_.setOnTick([this] { tick(); });
}

void RotatingPicture::loadLibrary() { library_ = content::ResourceLibrary::load(libraryName_); }

void RotatingPicture::releaseLibrary() { library_.release(); }

void RotatingPicture::tick() {
    frame_ = frame_ >= kRotatingFrames ? 1 : frame_ + 1;
    // The counter has already moved on, so frames keep counting after the target is gone.
    if (!target_) return;
    // A frame the library lacks is an empty frame: nothing shows this tick.
    QImage picture = content::resourceBitmap(library_, content::resourceName("ak", frame_));
    if (picture.isNull()) {
        target_->clear();
    } else {
        target_->setPicture(std::move(picture));
    }
    target_->repaint();
}

}  // namespace effects
