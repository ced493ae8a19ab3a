#pragma once
// The book viewer's three index pickers: small bordered windows, always on
// top, each one picture of plates with a transparent cell over every plate.
//   TForm43  the 114 suras, four to a row, in a column that scrolls;
//   TForm44  the 60 hizbs, ten to a row;
//   TForm45  the 30 juz, ten to a row.
// A click on a cell moves the open viewer to the start of that division,
// running its steps in the viewer's order, and releases the picker. The
// close box only hides it. The viewer sets the picker's open flag when it
// creates one; the picker clears it when it is chosen from or closed.

#include "platform/layout.h"
#include "platform/screen.h"

#include <QSize>

#include <span>

namespace bookpages {

class Tform16;

struct PickerKind {
    const char* className;
    std::span<const platform::ControlSpec> (*controls)();
    QSize client;
    bool* openFlag;
    // Characters from one division's entry to the next in data2\ram0099;
    // 0 for the sura picker, which reads the sura tables instead.
    int divisionStride;
};

class IndexPicker : public platform::Screen {
    Q_OBJECT

public:
    void onCreate() override;
    void onShow() override;
    bool onCloseRequest() override;
    void onEscape() override { close(); }

    // The action of cell n.
    void choose(int n);
    // The sura picker's scroll position (0 for the others).
    int scrollPosition() const;
    void setScrollPosition(int position);

protected:
    explicit IndexPicker(const PickerKind& kind);
    void wheelEvent(QWheelEvent* event) override;

private:
    void drawPlates();
    Tform16* viewer() const;

    const PickerKind& kind_;
    platform::ControlMap controls_;
};

class TForm43 final : public IndexPicker {
    Q_OBJECT

public:
    TForm43();
};

class TForm44 final : public IndexPicker {
    Q_OBJECT

public:
    TForm44();
};

class TForm45 final : public IndexPicker {
    Q_OBJECT

public:
    TForm45();
};

}  // namespace bookpages
