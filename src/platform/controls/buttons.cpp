/*
 * Turns the combo box's and edit's Qt signals into handler calls, and font and colour requests
 * into widget fonts and palette roles.
 */
#include "platform/controls/buttons.h"

#include "platform/guard.h"

namespace platform {

ComboBox::ComboBox(QWidget* parent) : Control(parent, Layer::Windowed) {
    setClicksFromMouse(false);
    // activated stays silent for setItemIndex(), but fires even when the user picks the current
    // item again.
    connect(this, &QComboBox::activated, this, [this] {
        if (!fireClick()) return;
        if (onChange_) guard([this] { onChange_(*this); });
    });
}

void ComboBox::setFont(const QString& face, int pixelHeight, bool bold) {
    QWidget::setFont(controlFont(face, pixelHeight, bold));
}

void ComboBox::setItems(const QStringList& items) {
    clear();
    addItems(items);
}

Edit::Edit(QWidget* parent) : Control(parent, Layer::Windowed) {
    // setText() from code triggers this too, so a handler that alters the text re-enters itself.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange_) guard([this] { onChange_(*this); });
    });
}

void Edit::setFont(const QString& face, int pixelHeight, bool bold) {
    QWidget::setFont(controlFont(face, pixelHeight, bold));
}

void Edit::setFontColor(const QColor& c) {
    // Starting from the current palette keeps the background set by setColor().
    QPalette pal = palette();
    pal.setColor(QPalette::Text, c);
    setPalette(pal);
}

void Edit::setColor(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, c);
    setPalette(pal);
}

}  // namespace platform
