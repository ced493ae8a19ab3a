#pragma once
// A multi-line edit of glyph text: the readers' hidden line stores and the
// search field. The text is kept as glyph-byte lines beside the display, and
// the lines it hands out are formed as a word-wrapping edit control forms
// them: the text is cut at every CR LF, and with word wrap on, a line wider
// than the text width (the inner width: the control less its borders and its
// vertical scroll bar) is broken after the last space that fits, or inside a
// word wider than the whole width. The CR LF that ends a text opens no line
// of its own; a blank line before it is a line ("A\r\n\r\n" has two).
//
// Caret and selection are counted in bytes of text(), a line break counting
// two. Typed characters become glyph bytes (below 256: the byte of that code;
// U+F000..U+F0FF: their byte); anything else is not typed.

#include "platform/controls/control.h"

#include <QPlainTextEdit>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Memo : public Control<QPlainTextEdit> {
    Q_OBJECT

public:
    enum class ScrollBars { None, Horizontal, Vertical, Both };

    // Borders and the vertical scroll bar, in pixels, as the text width counts them.
    static constexpr int kBorderWidth = 2;
    static constexpr int kScrollBarWidth = 16;

    explicit Memo(QWidget* parent = nullptr);

    Q_INVOKABLE void click() { fireClick(); }

    using QWidget::setFont;
    void setFont(const QString& face, int pixelHeight, bool bold = false);
    void setFontColor(const QColor& c);
    void setColor(const QColor& c);

    void setText(std::string_view bytes);
    std::string text() const;
    void setLines(std::vector<std::string> lines);
    void addLine(std::string_view bytes);
    void clear();
    // The text's own lines, before wrapping.
    const std::vector<std::string>& textLines() const { return hard_; }

    // The lines as formed (wrapped when word wrap is on).
    const std::vector<std::string>& lines() const;
    int lineCount() const { return int(lines().size()); }
    // An index out of range is an error, as on the title's line lists.
    const std::string& line(int index) const;

    void setWordWrap(bool on);
    bool wordWrap() const { return wordWrap_; }
    void setScrollBars(ScrollBars s);
    ScrollBars scrollBars() const { return scrollBars_; }
    void setBorder(bool on);
    bool border() const { return border_; }
    // Left, right or centre.
    void setAlignment(Qt::Alignment a);
    Qt::Alignment alignment() const { return alignment_; }
    int textWidth() const;

    int selStart();
    void setSelStart(int offset);
    int selLength();
    void setSelLength(int length);

protected:
    void deliverKey(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    void contentChanged();
    void ensureDocument();
    bool inSight() const;
    void documentEdited();
    int advance(unsigned char b) const;
    int toTextOffset(int docPos) const;
    int toDocPos(int textOffset) const;

    std::vector<std::string> hard_;
    mutable std::vector<std::string> formed_;
    mutable bool formedValid_ = false;
    mutable std::array<int, 256> advances_{};
    mutable bool advancesValid_ = false;
    bool documentValid_ = true;
    bool updating_ = false;
    bool wordWrap_ = true;
    bool border_ = true;
    ScrollBars scrollBars_ = ScrollBars::None;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};

}  // namespace platform
