/*
 * Spreads a slice of a title list over a fixed set of labels. fill writes each title and stores
 * its entry number in the label's tag, which the click handler reads back, so the owner is told an
 * entry number and not a position. select and deselect share selected_ for the red colour;
 * overflowCheck and hideStrip share stripShows_, which spares the strip a rebuild while the
 * pointer stays on one label.
 */
#include "readers/topic_labels.h"

#include "platform/layout.h"

namespace readers {

namespace {

const QColor kSelected = Qt::red;

}  // namespace

TopicLabels::TopicLabels(QWidget* screen, const std::vector<QString>& labelNames, const QString& strip,
                         TopicLabelOptions options, std::function<void(platform::Label&, int)> onClick)
    : options_(options) {
    if (!strip.isEmpty()) {
        strip_ = platform::control<platform::Label>(screen, strip);
        strip_->setAutoSize(false);
        strip_->move(strip_->x(), options_.stripRestTop);
    }
    for (const QString& name : labelNames) {
        auto* label = platform::control<platform::Label>(screen, name);
        labels_.emplace_back(label);
        label->setFontColor(options_.normal);
        // The tag is read at the moment of the click, so fill can change what a label shows
        // without wiring it again.
        label->setOnClick([label, onClick](platform::ControlCore& core) { onClick(*label, core.tag()); });
        if (options_.overflowCheck)
            label->setOnMouseMove(
                [this, label](platform::ControlCore&, const platform::MouseInfo&) { overflowCheck(label); });
    }
}

void TopicLabels::fill(const std::vector<TopicEntry>& entries, int top) {
    std::size_t next = 0;
    // Positions outside the list are passed over without using up a label. With three labels and
    // top -1, i runs over -1, 0 and 1: the first two labels show entries 0 and 1 and the third is
    // hidden below.
    for (int i = top; i < top + size() && next < labels_.size(); ++i) {
        if (i < 0 || i >= int(entries.size())) continue;
        platform::Label* label = labels_[next++];
        label->show();
        label->setGlyphCaption(entries[std::size_t(i)].title);
        label->setTag(entries[std::size_t(i)].number);
        label->repaint();
    }
    for (; next < labels_.size(); ++next) labels_[next]->hide();
    deselect();
}

void TopicLabels::select(platform::Label* label) {
    if (selected_ && selected_ != label) {
        selected_->setFontColor(options_.normal);
        selected_->repaint();
    }
    selected_ = label;
    label->setFontColor(kSelected);
    label->repaint();
    if (strip_) strip_->setFontColor(kSelected);
}

void TopicLabels::deselect() {
    if (!selected_) return;
    selected_->setFontColor(options_.normal);
    selected_->repaint();
    selected_ = nullptr;
}

// The strip lies under the label with their right edges together, so the
// title runs on to the left of the label; the label stays in front and keeps
// taking the pointer.
void TopicLabels::overflowCheck(platform::Label* label) {
    if (!strip_) return;
    const int wide = label->glyphTextWidth(label->glyphCaption());
    if (wide <= label->width()) {
        strip_->setCaption(QString());
        strip_->setTransparent(true);
        stripShows_ = nullptr;
        return;
    }
    if (stripShows_ == label) return;
    strip_->setFontColor(label->fontColor());
    strip_->setFont(label->font());
    strip_->setTransparent(false);
    strip_->setAlignment(label->alignment());
    strip_->setGlyphCaption(label->glyphCaption());
    // Growing leftward from the label's right edge: a label at x 463, 139 wide, with a title 180
    // wide puts the strip at 463 + 139 - 180 = 422.
    strip_->setGeometry(label->x() + label->width() - wide, label->y(), wide, label->height());
    stripShows_ = label;
    platform::controlOf(strip_)->bringToFront();
    platform::controlOf(label)->bringToFront();
}

void TopicLabels::hideStrip() {
    if (!strip_) return;
    if (strip_->y() != options_.stripRestTop) strip_->move(strip_->x(), options_.stripRestTop);
    stripShows_ = nullptr;
}

}  // namespace readers
