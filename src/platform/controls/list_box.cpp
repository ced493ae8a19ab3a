/*
 * Keeps a list of byte strings next to a Qt list widget that shows the same items as glyph text,
 * with row i of the widget standing for element i of the strings. Each change of content updates
 * both sides, and counts and range checks go by the strings. Painting passes through a delegate,
 * which uses Qt's own drawing for a standard list and otherwise calls back into the list, where
 * the draw handler or a plain fallback paints the row.
 */
#include "platform/controls/list_box.h"

#include "platform/error.h"
#include "platform/glyph_text.h"
#include "platform/guard.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace platform {

namespace {

// Paints owner-drawn items through the list's draw handler and gives every
// item the list's fixed height.
class ItemDelegate final : public QStyledItemDelegate {
public:
    explicit ItemDelegate(ListBox* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!list_->ownerDraw()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The list sets its own font, pen and brush on this shared painter, so its state is put
        // back before the next row is drawn.
        painter->save();
        list_->drawItem(*painter, index.row(), option.rect, option.state & QStyle::State_Selected);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        if (list_->ownerDraw()) s.setHeight(list_->itemHeight());
        return s;
    }

private:
    ListBox* list_;
};

}  // namespace

ListBox::ListBox(QWidget* parent) : Control(parent, Layer::Windowed) {
    setItemDelegate(new ItemDelegate(this));
    // Qt may measure one row and use its size for the rest, which holds only while the delegate
    // gives all rows one height.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Makes the scroll bar count rows rather than pixels; topIndex and setTopIndex depend on that.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void ListBox::setFont(const QString& face, int pixelHeight, bool bold) {
    QWidget::setFont(controlFont(face, pixelHeight, bold));
}

void ListBox::setFontColor(const QColor& c) {
    fontColor_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Text, c);
    setPalette(pal);
}

void ListBox::setColor(const QColor& c) {
    color_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, c);
    setPalette(pal);
}

void ListBox::checkIndex(int index, bool allowEnd) const {
    // With three items the limit is 2, or 3 when inserting at the end is allowed. On an empty list
    // only an insertion at 0 passes.
    const int limit = allowEnd ? count() : count() - 1;
    if (index < 0 || index > limit)
        throw Error(ErrorKind::General, "List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& ListBox::item(int index) const {
    checkIndex(index, false);
    return items_[std::size_t(index)];
}

void ListBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    refill();
}

void ListBox::addItem(std::string_view bytes) { insertItem(count(), bytes); }

void ListBox::insertItem(int index, std::string_view bytes) {
    checkIndex(index, true);
    items_.insert(items_.begin() + index, std::string(bytes));
    QListWidget::insertItem(index, glyphsToQString(bytes));
}

void ListBox::deleteItem(int index) {
    checkIndex(index, false);
    items_.erase(items_.begin() + index);
    // takeItem hands over ownership of the row, so it must be deleted here.
    delete takeItem(index);
}

void ListBox::clear() {
    items_.clear();
    QListWidget::clear();
}

void ListBox::refill() {
    QListWidget::clear();
    QStringList shown;
    shown.reserve(qsizetype(items_.size()));
    for (const std::string& s : items_) shown << glyphsToQString(s);
    QListWidget::addItems(shown);
}

void ListBox::setItemIndex(int index) {
    // Unlike item(), an index out of range is no error here but removes the selection.
    if (index < 0 || index >= count()) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(index);
}

int ListBox::topIndex() const { return count() == 0 ? 0 : verticalScrollBar()->value(); }

void ListBox::setTopIndex(int index) { verticalScrollBar()->setValue(index); }

void ListBox::setOwnerDraw(bool on) {
    ownerDraw_ = on;
    // Row heights come from the delegate's size hint, which depends on this flag, so the rows are
    // laid out again.
    doItemsLayout();
    viewport()->update();
}

void ListBox::setItemHeight(int h) {
    itemHeight_ = h > 0 ? h : 1;
    doItemsLayout();
    viewport()->update();
}

int ListBox::glyphTextWidth(std::string_view bytes) const { return glyphTextAdvance(font(), bytes); }

void ListBox::drawItem(QPainter& painter, int index, const QRect& rect, bool selected) {
    painter.setFont(font());
    painter.setPen(selected ? palette().color(QPalette::HighlightedText) : fontColor_);
    painter.setBrush(selected ? palette().color(QPalette::Highlight) : color_);
    if (!onDrawItem_) {
        // Without a handler the row is filled and its text drawn here, in the colours just set.
        painter.fillRect(rect, painter.brush());
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, glyphsToQString(items_.at(std::size_t(index))));
        return;
    }
    guard([&] { onDrawItem_(*this, painter, index, rect, selected); });
}

}  // namespace platform
