// Tform31, the picture viewer: the pictures of one item, one at a time,
// centred in the frame under the item's title; the upper arrow steps back,
// the lower one forward.
#include "readers/section_readers.h"

#include "content/pictures.h"
#include "content/records.h"
#include "content/lists.h"
#include "effects/service.h"
#include "platform/error.h"
#include "readers/screen_parts.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "shared/screens.h"
#include "shared/state.h"
#include "skin/art.h"
#include "skin/skin.h"

namespace readers {

namespace {

using shared::state;

constexpr int kGalleryWidth = 16;
constexpr int kNumberWidth = 8;
// The frame the pictures are centred in.
constexpr QRect kFrame{41, 96, 450, 340};

platform::Picture* picture(const QWidget* screen, const char* name) {
    return platform::control<platform::Picture>(screen, QString::fromLatin1(name));
}

}  // namespace

Tform31::Tform31() : platform::Screen(QStringLiteral("Tform31")) {
    resize(640, 510);
    platform::buildControls(this, form31Controls());
    skin::dress(this, form31Controls());
    // A gallery picture covers mpic wholly (it is sized to it, and JPEG has
    // no transparency): nothing beneath needs painting when it changes.
    picture(this, "mpic")->setAttribute(Qt::WA_OpaquePaintEvent);
    bindControls();
    if (effects::service().exitAnimation.frames()[0].isNull())
        effects::service().exitAnimation.setFrames(skin::art::exitFrames());
}

void Tform31::bindControls() {
    using platform::ControlCore;
    using platform::MouseInfo;
    struct Arrow {
        const char* label;
        const char* look;
        void (Tform31::*step)();
    };
    for (const Arrow& a : {Arrow{"l5", "m5", &Tform31::previous}, Arrow{"l6", "m6", &Tform31::next}}) {
        QWidget* label = platform::control<platform::Label>(this, QString::fromLatin1(a.label));
        platform::Picture* look = picture(this, a.look);
        auto* core = platform::controlOf(label);
        core->setOnClick([this, step = a.step](ControlCore&) { (this->*step)(); });
        // The pressed look comes forward under the arrow while it is held.
        core->setOnMouseDown([look, label](ControlCore&, const MouseInfo& m) {
            if (m.button != Qt::LeftButton) return;
            platform::controlOf(look)->bringToFront();
            platform::controlOf(label)->bringToFront();
        });
        core->setOnMouseUp([look](ControlCore&, const MouseInfo&) { platform::controlOf(look)->sendToBack(); });
    }
    wireExitButton(this, QStringLiteral("m2"), [this] { exit(); });
    platform::controlOf(picture(this, "m1"))->setOnMouseMove([](ControlCore&, const MouseInfo&) {
        effects::service().exitAnimation.stop();
    });
}

void Tform31::onCreate() {
    galleries_ = content::loadIndexFile(kGalleryIndex);
    numbers_ = content::loadIndexFile(kGalleryPictures);
    loaded_ = true;
}

// The item's picture numbers, in file order; an item of more than fifty
// shows its first fifty, and one whose last lies before its first has none.
void Tform31::onShow() {
    shared::placeScreen(this);
    pictures_.clear();
    index_ = 0;
    platform::control<platform::Label>(this, QStringLiteral("Label3"))->setGlyphCaption(state.screenTitle);
    // Files that could not be read were reported when the screen was made.
    if (!loaded_) return;
    const int first = galleries_.field(kGalleryWidth, state.itemSelector, 1);
    const int last = galleries_.field(kGalleryWidth, state.itemSelector, 2);
    if (first != 0 || last != 0)
        for (int p = first; p <= last && int(pictures_.size()) < kMaxPictures; ++p)
            pictures_.push_back(numbers_.field(kNumberWidth, p + 1, 1));
    // The library stays mapped while the viewer is open: stepping through a
    // gallery then costs the decoding of each picture and little more.
    if (!pictures_.empty()) library_ = content::ResourceLibrary::load(kGalleryLibrary);
    if (pictures_.empty()) {
        // An empty frame: without a picture, mpic must not cover it.
        picture(this, "mpic")->clear();
        picture(this, "mpic")->hide();
        return;
    }
    index_ = 1;
    showPicture(pictures_.front());
}

void Tform31::onActivate() {
    for (const char* look : {"m5", "m6"}) platform::controlOf(picture(this, look))->sendToBack();
}

bool Tform31::onCloseRequest() {
    exit();
    return true;
}

void Tform31::showPicture(int n) {
    QImage image;
    try {
        image = content::libraryPicture(library_, "ak", n, content::DecodeMode::ByFileType);
    } catch (const platform::Error& e) {
        // The library's own message names neither the file nor the picture.
        throw platform::Error::inFile(std::string(kGalleryLibrary) + ", picture " + content::resourceName("ak", n), 0,
                                      e);
    }
    auto* mpic = picture(this, "mpic");
    mpic->setPicture(image);
    // Integer halves that round toward zero: a picture larger than the
    // frame spreads evenly beyond it.
    mpic->move((kFrame.width() - image.width()) / 2 + kFrame.left(),
               (kFrame.height() - image.height()) / 2 + kFrame.top());
    mpic->show();
    mpic->repaint();
}

// A step counts once its picture is on show: a picture that cannot be read
// leaves the viewer where it was.
void Tform31::previous() {
    if (pictures_.empty() || index_ - 1 < 1) return;
    showPicture(pictures_[std::size_t(index_ - 2)]);
    --index_;
}

void Tform31::next() {
    if (pictures_.empty() || index_ + 1 > int(pictures_.size())) return;
    showPicture(pictures_[std::size_t(index_)]);
    ++index_;
}

void Tform31::exit() {
    library_.release();
    if (auto& stop = shared::screenHooks().stopExitAnimation) stop();
    release();
}

}  // namespace readers
