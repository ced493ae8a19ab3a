#pragma once
// A screen's text window wired to its controls: the transparent text label
// drawn into, the full-screen background picture the bands are restored
// from, and the hidden memo that is the line store. The row of the screen in
// the text window table gives their geometry and looks.

#include "textview/glyph_face.h"
#include "textview/window_table.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace platform {
class Label;
class Memo;
class Picture;
}  // namespace platform

namespace textview {

class TextView {
public:
    // Finds the row's label, the background m1 and the row's store on
    // screen (an error names a missing one), places the label and gives it
    // the body face, the row's colour and no caption, and sets the store up
    // out of sight. The background may be missing; bands then become clear.
    TextView(QWidget* screen, const TextWindowParams& params);
    TextView(QWidget* screen, std::string_view screenName);
    ~TextView();
    TextView(const TextView&) = delete;
    TextView& operator=(const TextView&) = delete;

    const TextWindowParams& params() const { return params_; }
    platform::Label& label() const { return *label_; }
    platform::Memo& store() const { return *store_; }

    // Replaces the store's text; nothing is drawn.
    void load(std::string_view text);
    void clear();
    int lineCount() const;

    // Draws the window from topLine (renderTextWindow) with the marks of the
    // shared state, and shows it at once. A window asked to draw what it
    // already shows (a screen draws on its showing and again on its
    // activation) is left as it is.
    void render(int topLine);

    // Binds the click of the row's hidden trigger label, by which the
    // screen's other handlers draw the window, to render(topLine()).
    void bindTrigger(std::function<int()> topLine);

private:
    const TextWindowParams& params_;
    QPointer<QWidget> screen_;
    QPointer<platform::Label> label_;
    QPointer<platform::Picture> background_;
    QPointer<platform::Memo> store_;
    QPointer<platform::Label> trigger_;

    // What the label's surface shows since the last drawing, while nothing
    // else has drawn on it or on the background.
    struct Drawn {
        qint64 surfaceKey = 0;
        qint64 backgroundKey = 0;
        QPoint labelPos, backgroundPos;
        int topLine = 0;
        QFont font;
        QColor colour;
        GlyphSet marks;
        std::vector<std::string> lines;
    };
    std::optional<Drawn> drawn_;
};

}  // namespace textview
