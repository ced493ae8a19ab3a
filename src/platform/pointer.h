#pragma once
// The mouse pointer in desktop coordinates, read and moved by the screens
// that walk the pointer over their buttons from the keyboard. Tests install a
// VirtualPointer, which remembers where it was put.

#include <QPoint>

#include <vector>

namespace platform {

class Pointer {
public:
    virtual ~Pointer() = default;
    virtual QPoint pos() const = 0;
    virtual void setPos(QPoint desktopPos) = 0;
};

QPoint pointerPos();
void setPointerPos(QPoint desktopPos);
// Not owned; nullptr goes back to the system pointer.
void setPointer(Pointer* pointer);

class VirtualPointer final : public Pointer {
public:
    QPoint pos() const override { return pos_; }
    void setPos(QPoint desktopPos) override {
        pos_ = desktopPos;
        moves_.push_back(desktopPos);
    }
    // Every position the program moved the pointer to, in order.
    const std::vector<QPoint>& moves() const { return moves_; }

private:
    QPoint pos_;
    std::vector<QPoint> moves_;
};

}  // namespace platform
