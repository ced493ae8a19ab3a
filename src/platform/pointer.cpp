/*
 * Routes pointer reads and moves through one replaceable object, initially the system pointer.
 */
#include "platform/pointer.h"

#include "platform/scale.h"

#include <QCursor>

namespace platform {

namespace {

class SystemPointer final : public Pointer {
public:
    QPoint pos() const override { return exactPointerPos(); }
    void setPos(QPoint desktopPos) override { QCursor::setPos(desktopPos); }
};

SystemPointer systemPointer;
Pointer* current = &systemPointer;

}  // namespace

QPoint pointerPos() { return current->pos(); }

void setPointerPos(QPoint desktopPos) { current->setPos(desktopPos); }

// Only the address is kept, so an installed pointer must outlive its use here.
void setPointer(Pointer* pointer) { current = pointer ? pointer : &systemPointer; }

}  // namespace platform
