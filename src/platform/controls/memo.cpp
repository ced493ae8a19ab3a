#include "platform/controls/memo.h"

#include "platform/controls/line_break.h"
#include "platform/error.h"
#include "platform/glyph_text.h"

#include <QFontMetrics>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

namespace platform {

namespace {

// Lines of a text cut at CR LF; no empty line after a final CR LF.
std::vector<std::string> cutLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t br = text.find("\r\n", start);
        if (br == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, br - start));
        start = br + 2;
    }
    return lines;
}

// One line as shown: every byte its glyph, line break bytes included, so a
// block of the display is exactly one line.
QString shownLine(std::string_view bytes) {
    QString s;
    s.reserve(qsizetype(bytes.size()));
    for (char b : bytes) s += glyphChar(static_cast<unsigned char>(b));
    return s;
}

bool printable(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    return true;
}

// What a typed or pasted text becomes: glyphs only, line breaks kept.
QString asGlyphs(const QString& typed) { return glyphsToQString(glyphsFromQString(typed)); }

}  // namespace

Memo::Memo(QWidget* parent) : Control(parent, Layer::Windowed) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setScrollBars(ScrollBars::None);
    setTabChangesFocus(true);  // Tab moves on, as in the title's edits
    connect(document(), &QTextDocument::contentsChanged, this, &Memo::documentEdited);
}

void Memo::setFont(const QString& face, int pixelHeight, bool bold) {
    QWidget::setFont(controlFont(face, pixelHeight, bold));
}

void Memo::setFontColor(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Text, c);
    setPalette(pal);
}

void Memo::setColor(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, c);
    setPalette(pal);
}

void Memo::setText(std::string_view bytes) {
    hard_ = cutLines(bytes);
    contentChanged();
}

std::string Memo::text() const {
    std::string out;
    for (std::size_t i = 0; i < hard_.size(); ++i) {
        if (i) out += "\r\n";
        out += hard_[i];
    }
    return out;
}

void Memo::setLines(std::vector<std::string> lines) {
    hard_ = std::move(lines);
    contentChanged();
}

void Memo::addLine(std::string_view bytes) {
    hard_.emplace_back(bytes);
    contentChanged();
}

void Memo::clear() {
    hard_.clear();
    contentChanged();
}

void Memo::contentChanged() {
    formedValid_ = false;
    documentValid_ = false;
    if (inSight()) ensureDocument();
}

// The screens keep their line stores as memos out of the window's sight
// (below its bottom edge) rather than hidden: they are never seen, so their
// display waits until it is painted or used.
bool Memo::inSight() const { return isVisible() && !visibleRegion().isEmpty(); }

// The display is built only when it is needed: most memos are hidden line
// stores that are never shown.
void Memo::ensureDocument() {
    if (documentValid_) return;
    QStringList shown;
    shown.reserve(qsizetype(hard_.size()));
    for (const std::string& l : hard_) shown << shownLine(l);
    updating_ = true;
    setPlainText(shown.join(QChar('\n')));
    QTextOption opt = document()->defaultTextOption();
    opt.setAlignment(alignment_);
    document()->setDefaultTextOption(opt);
    updating_ = false;
    documentValid_ = true;
}

void Memo::documentEdited() {
    if (updating_ || !documentValid_) return;
    hard_.clear();
    if (!document()->isEmpty())
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
            hard_.push_back(glyphsFromQString(b.text()));
    formedValid_ = false;
}

int Memo::advance(unsigned char b) const {
    if (!advancesValid_) {
        const QFontMetrics fm(font());
        for (int i = 0; i < 256; ++i) advances_[std::size_t(i)] = fm.horizontalAdvance(glyphChar(static_cast<unsigned char>(i)));
        advancesValid_ = true;
    }
    return advances_[b];
}

int Memo::textWidth() const {
    const bool vertical = scrollBars_ == ScrollBars::Vertical || scrollBars_ == ScrollBars::Both;
    return width() - (border_ ? 2 * kBorderWidth : 0) - (vertical ? kScrollBarWidth : 0);
}

const std::vector<std::string>& Memo::lines() const {
    if (formedValid_) return formed_;
    formed_.clear();
    const int width = textWidth();
    for (const std::string& l : hard_) {
        if (!wordWrap_) {
            formed_.push_back(l);
            continue;
        }
        auto adv = [&](std::size_t i) { return advance(static_cast<unsigned char>(l[i])); };
        auto gap = [&](std::size_t i) { return l[i] == ' '; };
        for (const LinePiece& p : breakLine(l.size(), width, adv, gap, true))
            formed_.push_back(l.substr(p.begin, p.end - p.begin));
    }
    // The final line break was already dropped when the text was cut; an
    // empty line left at the end is a blank line of the text and counts.
    formedValid_ = true;
    return formed_;
}

const std::string& Memo::line(int index) const {
    const std::vector<std::string>& all = lines();
    if (index < 0 || std::size_t(index) >= all.size())
        throw Error(ErrorKind::General, "List index out of bounds (" + std::to_string(index) + ")");
    return all[std::size_t(index)];
}

void Memo::setWordWrap(bool on) {
    wordWrap_ = on;
    formedValid_ = false;
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void Memo::setScrollBars(ScrollBars s) {
    scrollBars_ = s;
    const bool h = s == ScrollBars::Horizontal || s == ScrollBars::Both;
    const bool v = s == ScrollBars::Vertical || s == ScrollBars::Both;
    setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    formedValid_ = false;
}

void Memo::setBorder(bool on) {
    border_ = on;
    setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
    formedValid_ = false;
}

void Memo::setAlignment(Qt::Alignment a) {
    alignment_ = a & Qt::AlignHorizontal_Mask;
    QTextOption opt = document()->defaultTextOption();
    opt.setAlignment(alignment_);
    document()->setDefaultTextOption(opt);
}

int Memo::toTextOffset(int docPos) const {
    const QTextBlock b = document()->findBlock(docPos);
    int offset = 0;
    for (int i = 0; i < b.blockNumber() && std::size_t(i) < hard_.size(); ++i)
        offset += int(hard_[std::size_t(i)].size()) + 2;
    return offset + (docPos - b.position());
}

int Memo::toDocPos(int textOffset) const {
    int remaining = std::max(0, textOffset);
    int pos = 0;
    for (const std::string& l : hard_) {
        const int len = int(l.size());
        if (remaining <= len) return pos + remaining;
        // An offset inside a line break stands for the end of its line.
        if (remaining < len + 2) return pos + len;
        remaining -= len + 2;
        pos += len + 1;
    }
    return std::max(0, document()->characterCount() - 1);
}

int Memo::selStart() {
    ensureDocument();
    return toTextOffset(textCursor().selectionStart());
}

void Memo::setSelStart(int offset) {
    ensureDocument();
    QTextCursor c = textCursor();
    c.setPosition(toDocPos(offset));
    setTextCursor(c);
}

int Memo::selLength() {
    ensureDocument();
    const QTextCursor c = textCursor();
    return toTextOffset(c.selectionEnd()) - toTextOffset(c.selectionStart());
}

void Memo::setSelLength(int length) {
    ensureDocument();
    QTextCursor c = textCursor();
    const int start = toTextOffset(c.selectionStart());
    c.setPosition(toDocPos(start));
    c.setPosition(toDocPos(start + std::max(0, length)), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void Memo::deliverKey(QKeyEvent* e) {
    ensureDocument();
    if (!printable(e->text())) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    // Glyphs are private-use characters, which the edit would not type itself.
    e->accept();
    if (isReadOnly()) return;
    const QString glyphs = asGlyphs(e->text());
    if (glyphs.isEmpty()) return;
    textCursor().insertText(glyphs);
    ensureCursorVisible();
}

void Memo::insertFromMimeData(const QMimeData* source) {
    ensureDocument();
    if (isReadOnly() || !source->hasText()) return;
    textCursor().insertText(asGlyphs(source->text()));
    ensureCursorVisible();
}

void Memo::showEvent(QShowEvent* e) {
    if (inSight()) ensureDocument();
    QPlainTextEdit::showEvent(e);
}

// A memo that comes into sight (moved, or a panel round it moved) shows
// what it holds from its first paint on.
bool Memo::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::Paint) ensureDocument();
    return Control::viewportEvent(e);
}

void Memo::resizeEvent(QResizeEvent* e) {
    QPlainTextEdit::resizeEvent(e);
    formedValid_ = false;
}

void Memo::changeEvent(QEvent* e) {
    QPlainTextEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        advancesValid_ = false;
        formedValid_ = false;
    }
}

}  // namespace platform
