/*
 * Translates an edit mask into Qt's input mask and into a list of places, one for each character
 * shown, and converts text between the form callers use and the form on display. Parsing builds
 * both results in one pass, so a place's index is also its cursor position in the edit. The widget
 * hands the Qt mask to the line edit and keeps the places for reading, writing and key handling.
 * With no places it behaves as a plain edit.
 */
#include "platform/controls/mask_edit.h"

namespace platform {

namespace {

using Kind = EditMask::Kind;

// Characters with a meaning in Qt's input masks; as literals they are escaped.
constexpr QStringView kQtMeta = u"AaNnXx90DdHhBb#<>!\\;[]{}";

struct InputChar {
    Kind kind;
    bool required;
};

bool inputChar(QChar c, InputChar& out) {
    switch (c.unicode()) {
    case 'L': out = {Kind::Letter, true}; return true;
    case 'l': out = {Kind::Letter, false}; return true;
    case 'A': out = {Kind::LetterOrDigit, true}; return true;
    case 'a': out = {Kind::LetterOrDigit, false}; return true;
    case 'C': out = {Kind::AnyChar, true}; return true;
    case 'c': out = {Kind::AnyChar, false}; return true;
    case '0': out = {Kind::Digit, true}; return true;
    case '9': out = {Kind::Digit, false}; return true;
    case '#': out = {Kind::DigitOrSign, false}; return true;
    default: return false;
    }
}

QChar qtMaskChar(Kind kind, bool required) {
    // The digit codes are swapped between the two notations: a required digit is '0' in the source
    // but '9' for Qt, and an optional one the reverse.
    switch (kind) {
    case Kind::Digit: return required ? QChar('9') : QChar('0');
    case Kind::DigitOrSign: return QChar('#');
    case Kind::Letter: return required ? QChar('A') : QChar('a');
    case Kind::LetterOrDigit: return required ? QChar('N') : QChar('n');
    case Kind::AnyChar: return required ? QChar('X') : QChar('x');
    case Kind::Literal: break;
    }
    return QChar();
}

// The first ';' that is not escaped, or -1.
qsizetype fieldEnd(QStringView mask) {
    for (qsizetype i = 0; i < mask.size(); ++i) {
        // Steps over the escaped character too, so "\;" stays inside the mask field.
        if (mask[i] == QChar('\\')) {
            ++i;
        } else if (mask[i] == QChar(';')) {
            return i;
        }
    }
    return -1;
}

void addLiteral(EditMask& m, QChar c, EditMask::Case letterCase) {
    m.places.push_back({Kind::Literal, false, c, letterCase});
    // Some plain literals of the source mean something to Qt: the 'h' in "00h" would become a hex
    // digit place, so the result is "99\h".
    if (kQtMeta.contains(c)) m.qtInputMask += QChar('\\');
    m.qtInputMask += c;
}

QChar withCase(QChar c, EditMask::Case letterCase) {
    if (letterCase == EditMask::Case::Upper) return c.toUpper();
    if (letterCase == EditMask::Case::Lower) return c.toLower();
    return c;
}

}  // namespace

// For "!90:00:00>LL;1;_" this gives ten places, eight of them for input, and the Qt mask
// "09:99:99>AA;_". Case marks go into the Qt mask but take no place; each place records the case
// in force where it stands.
EditMask parseEditMask(QStringView source) {
    EditMask m;
    const qsizetype end = fieldEnd(source);
    const QStringView field = end < 0 ? source : source.left(end);
    if (end >= 0) {
        const QStringList rest = source.mid(end + 1).toString().split(QChar(';'));
        // An empty field keeps its default, so ";;*" changes only the blank character.
        if (!rest[0].isEmpty()) m.saveLiterals = rest[0][0] != QChar('0');
        if (rest.size() > 1 && !rest[1].isEmpty()) m.blank = rest[1][0];
    }
    EditMask::Case letterCase = EditMask::Case::Keep;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        InputChar in{};
        if (c == QChar('!')) {
            m.leadingBlanks = true;
        } else if (c == QChar('>')) {
            letterCase = EditMask::Case::Upper;
            m.qtInputMask += QChar('>');
        } else if (c == QChar('<') && i + 1 < field.size() && field[i + 1] == QChar('>')) {
            letterCase = EditMask::Case::Keep;
            m.qtInputMask += QChar('!');
            ++i;
        } else if (c == QChar('<')) {
            letterCase = EditMask::Case::Lower;
            m.qtInputMask += QChar('<');
        } else if (c == QChar('\\')) {
            // A backslash at the very end of the mask has nothing to escape and adds nothing.
            if (++i < field.size()) addLiteral(m, field[i], letterCase);
        } else if (c == QChar('_')) {
            addLiteral(m, QChar(' '), letterCase);
        } else if (inputChar(c, in)) {
            m.places.push_back({in.kind, in.required, QChar(), letterCase});
            m.qtInputMask += qtMaskChar(in.kind, in.required);
        } else {
            addLiteral(m, c, letterCase);  // ':' and '/' included
        }
    }
    if (!m.places.empty()) m.qtInputMask += QStringLiteral(";") + m.blank;
    return m;
}

bool acceptsChar(const EditMask::Slot& s, QChar c) {
    switch (s.kind) {
    case Kind::Digit: return c.isDigit();
    case Kind::DigitOrSign: return c.isDigit() || c == QChar('+') || c == QChar('-');
    case Kind::Letter: return c.isLetter();
    case Kind::LetterOrDigit: return c.isLetterOrNumber();
    // Spaces are refused so that a space in a text leaves the place blank.
    case Kind::AnyChar: return c.isPrint() && !c.isSpace();
    case Kind::Literal: return c == s.literal;
    }
    return false;
}

QString maskedText(const EditMask& mask, QStringView editText) {
    if (mask.empty()) return editText.toString();
    QString out;
    for (std::size_t i = 0; i < mask.places.size(); ++i) {
        const EditMask::Slot& s = mask.places[i];
        const qsizetype at = qsizetype(i);
        if (s.kind == Kind::Literal) {
            if (mask.saveLiterals) out += s.literal;
            continue;
        }
        // A display shorter than the mask counts as blank from there on. "_7:30:00AM" reads as "
        // 7:30:00AM" with literals saved; without them it is " 73000AM", and leading blanks then
        // trim it to "73000AM".
        const QChar c = at < editText.size() ? editText[at] : mask.blank;
        out += c == mask.blank ? QChar(' ') : c;
    }
    if (mask.saveLiterals) return out;
    // Only the entered places: the blanks at the open end go.
    if (mask.leadingBlanks) {
        qsizetype n = 0;
        while (n < out.size() && out[n] == QChar(' ')) ++n;
        return out.mid(n);
    }
    while (!out.isEmpty() && out.back() == QChar(' ')) out.chop(1);
    return out;
}

QString editTextFor(const EditMask& mask, QStringView text) {
    if (mask.empty()) return text.toString();
    qsizetype inputs = 0;
    for (const EditMask::Slot& s : mask.places) inputs += s.kind != Kind::Literal;
    // Without literals the text holds the entered places only, ranged to the
    // end when blanks lead.
    QString entered;
    if (!mask.saveLiterals) {
        // Cutting to the number of input places first keeps the pad length from going negative.
        // With eight input places and leading blanks, "73000AM" becomes " 73000AM", which is shown
        // as "_7:30:00AM".
        entered = text.left(inputs).toString();
        const QString pad(inputs - entered.size(), QChar(' '));
        entered = mask.leadingBlanks ? pad + entered : entered + pad;
    }
    QString shown;
    qsizetype next = 0;
    for (std::size_t i = 0; i < mask.places.size(); ++i) {
        const EditMask::Slot& s = mask.places[i];
        if (s.kind == Kind::Literal) {
            shown += s.literal;
            continue;
        }
        // With literals saved, a text character is matched by its place, and what the text holds
        // at a literal's position is ignored. Without them, only input places use up characters.
        const qsizetype at = mask.saveLiterals ? qsizetype(i) : next++;
        const QStringView from = mask.saveLiterals ? text : QStringView(entered);
        const QChar c = at < from.size() ? withCase(from[at], s.letterCase) : QChar(' ');
        // The case change comes before the test, and the result has exactly one character per
        // place, which setText relies on when it indexes it.
        shown += acceptsChar(s, c) ? c : mask.blank;
    }
    return shown;
}

MaskEdit::MaskEdit(QWidget* parent) : Edit(parent) {}

void MaskEdit::setEditMask(const QString& mask) {
    maskSource_ = mask;
    mask_ = parseEditMask(mask);
    // An empty mask string gives an empty Qt mask, which turns masking off in the line edit.
    setInputMask(mask_.qtInputMask);
}

QString MaskEdit::text() const {
    // Reads the display text because its positions match the places, literals and blanks included.
    return mask_.empty() ? QLineEdit::text() : maskedText(mask_, displayText());
}

void MaskEdit::setText(const QString& text) {
    if (mask_.empty()) {
        QLineEdit::setText(text);
        return;
    }
    const QString shown = editTextFor(mask_, text);
    bool blankRequired = false;
    for (std::size_t i = 0; i < mask_.places.size(); ++i)
        blankRequired |= mask_.places[i].required && shown[qsizetype(i)] == mask_.blank;
    if (!blankRequired) {
        QLineEdit::setText(shown);
        return;
    }
    // Qt's edit would close up the gap of a required place left blank; the
    // characters go in one at a time at their own places instead.
    QLineEdit::setText(QString());
    for (std::size_t i = 0; i < mask_.places.size(); ++i) {
        const EditMask::Slot& s = mask_.places[i];
        const QChar c = shown[qsizetype(i)];
        // Qt puts the literals in itself, and a blank place needs no character. Each insert is a
        // separate change of the text, so one call can raise several change signals.
        if (s.kind == EditMask::Kind::Literal || c == mask_.blank) continue;
        setCursorPosition(int(i));
        insert(QString(c));
    }
    setCursorPosition(0);
}

// The first input place at or after the given position, or -1 when only literals or nothing
// follow. In "90:00", a start at 2, on the colon, gives 3.
int MaskEdit::nextInputSlot(int from) const {
    for (std::size_t i = std::size_t(std::max(0, from)); i < mask_.places.size(); ++i)
        if (mask_.places[i].kind != EditMask::Kind::Literal) return int(i);
    return -1;
}

void MaskEdit::deliverKey(QKeyEvent* e) {
    // A space typed into an optional place leaves it blank and moves on.
    if (!mask_.empty() && e->text() == QStringLiteral(" ") && mask_.blank != QChar(' ') &&
        !hasSelectedText()) {
        const int slot = nextInputSlot(cursorPosition());
        if (slot >= 0 && !mask_.places[std::size_t(slot)].required) {
            // The space is replaced by a key press carrying the blank character, and its accepted
            // state is copied back so that the sender of the original event sees the outcome. A
            // space at a required place, or over a selection, goes through unchanged.
            QKeyEvent blank(QEvent::KeyPress, Qt::Key_unknown, e->modifiers(), QString(mask_.blank));
            Edit::deliverKey(&blank);
            e->setAccepted(blank.isAccepted());
            return;
        }
    }
    Edit::deliverKey(e);
}

}  // namespace platform
