#pragma once
// The standard controls the screens use as they are: combo box, check box,
// radio button and the single-line edit. Their clicks come from the widget
// itself: a check box clicks whenever it becomes checked or unchecked, a
// radio button whenever it becomes checked, by the user or by code, as the
// title's did; a combo box clicks and changes when the user picks an item.

#include "platform/controls/control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace platform {

class ComboBox : public Control<QComboBox> {
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);

    using QWidget::setFont;
    void setFont(const QString& face, int pixelHeight, bool bold = false);

    int itemIndex() const { return currentIndex(); }
    void setItemIndex(int index) { setCurrentIndex(index); }
    QString text() const { return currentText(); }
    void setItems(const QStringList& items);

    void setOnChange(Handler h) { onChange_ = std::move(h); }

private:
    Handler onChange_;
};

// What the check box and the radio button share.
template <class Base>
class CheckControl : public Control<Base> {
public:
    CheckControl(QWidget* parent, bool clickWhenUnchecked)
        : Control<Base>(parent, ControlCore::Layer::Windowed) {
        this->setClicksFromMouse(false);
        QObject::connect(this, &QAbstractButton::toggled, this, [this, clickWhenUnchecked](bool on) {
            if (on || clickWhenUnchecked) this->fireClick();
        });
    }

    using QWidget::setFont;
    void setFont(const QString& face, int pixelHeight, bool bold = false) {
        QWidget::setFont(controlFont(face, pixelHeight, bold));
    }
    // The colour behind the box and its caption.
    void setColor(const QColor& c) {
        QPalette pal = this->palette();
        pal.setColor(QPalette::Window, c);
        pal.setColor(QPalette::Button, c);
        this->setPalette(pal);
        this->setAutoFillBackground(true);
    }
};

class CheckBox : public CheckControl<QCheckBox> {
    Q_OBJECT

public:
    explicit CheckBox(QWidget* parent = nullptr) : CheckControl(parent, true) {}
};

// Radio buttons of one parent exclude one another.
class RadioButton : public CheckControl<QRadioButton> {
    Q_OBJECT

public:
    explicit RadioButton(QWidget* parent = nullptr) : CheckControl(parent, false) {}
};

// A single-line edit; onChange runs on every change of its text.
class Edit : public Control<QLineEdit> {
    Q_OBJECT

public:
    explicit Edit(QWidget* parent = nullptr);

    Q_INVOKABLE void click() { fireClick(); }

    using QWidget::setFont;
    void setFont(const QString& face, int pixelHeight, bool bold = false);
    void setFontColor(const QColor& c);
    void setColor(const QColor& c);

    void setOnChange(Handler h) { onChange_ = std::move(h); }

private:
    Handler onChange_;
};

}  // namespace platform
