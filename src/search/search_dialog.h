#pragma once
// Tsear, the search dialog of Tform24: a small modal window 160 pixels
// below the middle of the desktop, with the shaping field me1, the options
// rad1 (from the first title) and rad2 (after the title in the first row),
// the search button Label2 and the close button Label1. A search looks for
// the first title holding the field's glyphs, scrolls the screen's list so
// that it is first and opens it; the dialog stays open for the next search.

#include "search/shaping_editor.h"

#include "platform/screen.h"

#include <QPointer>

namespace platform {
class Memo;
class RadioButton;
}  // namespace platform

namespace search {

class Tform24;

class Tsear final : public platform::Screen {
    Q_OBJECT

public:
    // Reads the three shaping tables; a missing or broken one is an error
    // raised here, before the dialog exists.
    explicit Tsear(Tform24& screen);

    void onCreate() override;
    void onShow() override;

    // The search button's click; returns whether a title was found.
    bool search();
    void close();

    ShapingEditor& editor() { return editor_; }
    platform::Memo& field() const { return *field_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindControls();
    void bindField();
    FieldState fieldState();
    void write(const FieldState& state);

    QPointer<Tform24> screen_;
    ShapingEditor editor_;
    QPointer<platform::Memo> field_;
    QPointer<platform::RadioButton> fromFirst_;
    QPointer<platform::RadioButton> afterFirstRow_;
    bool commandKey_ = false;  // the key down was a shortcut
};

}  // namespace search
