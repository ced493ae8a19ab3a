#pragma once
// Masked edits, with the title's edit masks ("!90:00:00>LL;1;_" for the alarm
// times). A mask has up to three fields separated by ';': the mask itself,
// whether literals are part of the text ('0': no; otherwise, and when absent,
// yes), and the blank character ('_' when absent). Mask characters:
//   L l  letter, required / optional        A a  letter or digit
//   C c  any character                      0 9  digit, required / optional
//   #    digit or sign, optional            >    upper-case what follows
//   <    lower-case what follows            <>   no case change from here
//   \    the next character is a literal    !    blanks lead the text
//   :    time separator   /  date separator _    a space in the text
// Any other character is a literal. The edit itself is Qt's masked line
// edit; the translation, the text the screens read back, and typing a space
// into an optional place (it stays blank) are here.

#include "platform/controls/buttons.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace platform {

struct EditMask {
    enum class Kind { Literal, Digit, DigitOrSign, Letter, LetterOrDigit, AnyChar };
    enum class Case { Keep, Upper, Lower };
    struct Slot {
        Kind kind = Kind::Literal;
        bool required = false;
        QChar literal;  // for Kind::Literal
        Case letterCase = Case::Keep;
    };

    std::vector<Slot> places;  // one per character the edit shows
    QString qtInputMask;      // for QLineEdit::setInputMask
    bool saveLiterals = true;
    QChar blank = QChar('_');
    bool leadingBlanks = false;

    bool empty() const { return places.empty(); }
};

EditMask parseEditMask(QStringView mask);

// Whether c may stand in slot s (after its case change).
bool acceptsChar(const EditMask::Slot& s, QChar c);

// The text the screens read from what the edit shows: places left blank are
// spaces; without saved literals only the entered places count, with the
// blanks trimmed at the start ('!') or at the end.
QString maskedText(const EditMask& mask, QStringView editText);
// What the edit shows for a text in that form; characters a place does not
// accept leave it blank.
QString editTextFor(const EditMask& mask, QStringView text);

class MaskEdit : public Edit {
    Q_OBJECT

public:
    explicit MaskEdit(QWidget* parent = nullptr);

    void setEditMask(const QString& mask);
    QString editMask() const { return maskSource_; }
    const EditMask& mask() const { return mask_; }

    // The text as the screens read and write it (see maskedText). These hide
    // QLineEdit's own text(), which drops the blank places.
    QString text() const;
    void setText(const QString& text);
    // What the edit shows, blanks included.
    QString editText() const { return displayText(); }

protected:
    void deliverKey(QKeyEvent* e) override;

private:
    int nextInputSlot(int from) const;

    QString maskSource_;
    EditMask mask_;
};

}  // namespace platform
