/*
 * Keeps a text in a line store and draws the lines from a given top line onto a label, over the
 * screen's background picture if there is one. Construction sets up the label and the store, load
 * fills the store, and render draws. A click on the bound trigger also renders, asking its
 * callback for the top line.
 */
#include "textview/text_view.h"

#include "textview/line_store.h"
#include "textview/render.h"

#include "shared/state.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/controls/picture.h"
#include "platform/layout.h"

namespace textview {

namespace {

QString qName(std::string_view name) {
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

}  // namespace

TextView::TextView(QWidget* screen, std::string_view screenName)
    : TextView(screen, textWindowParams(screenName)) {}

TextView::TextView(QWidget* screen, const TextWindowParams& params)
    : params_(params),
      screen_(screen),
      label_(platform::control<platform::Label>(screen, qName(params.label))),
      background_(screen->findChild<platform::Picture*>(qName(kBackground))),
      store_(platform::control<platform::Memo>(screen, qName(params.store))) {
    // Later renders read font and colour back from the label, so these calls set only the starting
    // values.
    label_->setGeometry(params.labelRect);
    label_->setFont(qName(kTextFont.face), kTextFont.pixelHeight);
    label_->setFontColor(QColor::fromRgb(params.colour));
    label_->setTransparent(true);
    label_->setCaption(QString());
    configureLineStore(*store_, params);
}

// The trigger may outlive the view: it must not call back into it.
TextView::~TextView() {
    if (trigger_) trigger_->setOnClick({});
}

void TextView::load(std::string_view text) { store_->setText(text); }

void TextView::clear() { store_->clear(); }

int TextView::lineCount() const { return store_->lineCount(); }

void TextView::render(int topLine) {
    QImage& surface = label_->surface();
    // The background is optional; without a picture the canvas gets a null pointer and a zero
    // position.
    const bool hasBackground = background_ && background_->hasPicture();
    // Label and background positions are both expressed in the screen's coordinates, so that they
    // can be related to each other.
    const WindowCanvas canvas{
        &surface, label_->mapTo(screen_, QPoint(0, 0)),
        hasBackground ? &background_->picture() : nullptr,
        hasBackground ? background_->mapTo(screen_, background_->pictureRect().topLeft()) : QPoint()};
    WindowStyle style = windowStyle(params_);
    style.font = label_->font();
    style.colour = label_->fontColor();
    const qint64 backgroundKey = hasBackground ? background_->picture().cacheKey() : 0;
    const auto& lines = store_->lines();
    const auto& marks = shared::state.markGlyphSet;
    // Drawing is skipped only if every recorded input is unchanged. The surface key is among them,
    // so a surface altered by something else is drawn again.
    if (drawn_ && !surface.isNull() && drawn_->surfaceKey == surface.cacheKey() &&
        drawn_->backgroundKey == backgroundKey && drawn_->labelPos == canvas.labelPos &&
        drawn_->backgroundPos == canvas.backgroundPos && drawn_->topLine == topLine && drawn_->font == style.font &&
        drawn_->colour == style.colour && drawn_->marks == marks && drawn_->lines == lines)
        return;
    label_->updateSurface(renderTextWindow(canvas, style, lines, topLine, marks));
    // The surface is read again because its key may have changed with the update; the old key
    // would defeat the check above.
    const QImage& after = label_->surface();
    drawn_ = Drawn{after.cacheKey(), backgroundKey, canvas.labelPos, canvas.backgroundPos, topLine, style.font,
                   style.colour, marks, lines};
}

void TextView::bindTrigger(std::function<int()> topLine) {
    trigger_ = platform::control<platform::Label>(screen_, qName(params_.drawTrigger));
    trigger_->setOnClick([this, topLine = std::move(topLine)](platform::ControlCore&) {
        // The callback is asked at each click, so the drawing follows the current position and not
        // the one at binding.
        render(topLine());
    });
}

}  // namespace textview
