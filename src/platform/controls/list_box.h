#pragma once
// A list box of glyph-byte items. The screens use it two ways: hidden, as a
// list of lines to read from; and owner-drawn, with a fixed item height and a
// draw handler that paints each visible item. A standard list shows its
// items through the glyph mapping in its font.

#include "platform/controls/control.h"

#include <QListWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

namespace platform {

class ListBox : public Control<QListWidget> {
    Q_OBJECT

public:
    // index, the item's rectangle in the list, whether it is selected. The
    // painter has the list's font, its font colour as pen, and as brush the
    // highlight for a selected item, the list's colour otherwise; the
    // handler fills the item itself.
    using DrawHandler =
        std::function<void(ListBox& list, QPainter& painter, int index, const QRect& rect, bool selected)>;

    explicit ListBox(QWidget* parent = nullptr);

    Q_INVOKABLE void click() { fireClick(); }

    using QWidget::setFont;
    void setFont(const QString& face, int pixelHeight, bool bold = false);
    void setFontColor(const QColor& c);
    QColor fontColor() const { return fontColor_; }
    void setColor(const QColor& c);
    QColor color() const { return color_; }

    const std::vector<std::string>& items() const { return items_; }
    int count() const { return int(items_.size()); }
    // The item at index; an index out of range is an error, as it is on a
    // list of the title's.
    const std::string& item(int index) const;
    void setItems(std::vector<std::string> items);
    void addItem(std::string_view bytes);
    void insertItem(int index, std::string_view bytes);
    void deleteItem(int index);
    void clear();

    // -1 when nothing is selected.
    int itemIndex() const { return currentRow(); }
    void setItemIndex(int index);
    int topIndex() const;
    void setTopIndex(int index);

    void setOwnerDraw(bool on);
    bool ownerDraw() const { return ownerDraw_; }
    void setItemHeight(int h);
    int itemHeight() const { return itemHeight_; }
    void setOnDrawItem(DrawHandler h) { onDrawItem_ = std::move(h); }

    int glyphTextWidth(std::string_view bytes) const;

    // The delegate's way in.
    void drawItem(QPainter& painter, int index, const QRect& rect, bool selected);

private:
    void refill();
    void checkIndex(int index, bool allowEnd) const;

    std::vector<std::string> items_;
    bool ownerDraw_ = false;
    int itemHeight_ = 13;
    QColor fontColor_ = Qt::black;
    QColor color_ = Qt::white;
    DrawHandler onDrawItem_;
};

}  // namespace platform
