/*
 * Builds a screen's controls from a table of specs in a single pass. For each row, buildControls
 * finds the parent, has Stacking note that parent's lowest windowed child, makes the control by
 * its kind and applies the settings common to the kinds. The map it returns is also where later
 * rows look up their parents, so a parent's row must stand before those of its children.
 */
#include "platform/layout.h"

#include "platform/controls/buttons.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/mask_edit.h"
#include "platform/controls/memo.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/scroll_bar.h"
#include "platform/error.h"
#include "platform/glyph_text.h"

namespace platform {

namespace {

QString captionText(const ControlSpec& s) {
    return s.glyphCaption ? glyphsToQString(s.caption)
                          : QString::fromUtf8(s.caption.data(), qsizetype(s.caption.size()));
}

QFont specFont(const ControlSpec& s, const QFont& base) {
    QFont f = base;
    // A missing face or a pixelHeight of 0 keeps the value of base. Bold is set either way, so a
    // bold base does not carry over.
    if (s.font.face) f.setFamily(QString::fromUtf8(s.font.face));
    if (s.font.pixelHeight > 0) f.setPixelSize(s.font.pixelHeight);
    f.setBold(s.font.bold);
    return f;
}

template <class T>
void setFontColor(T* w, const ControlSpec& s) {
    // Without a colour in the row, the control keeps the one it was made with.
    if (s.font.color) w->setFontColor(QColor::fromRgb(*s.font.color));
}

template <class T>
void setColor(T* w, const ControlSpec& s) {
    if (s.color) w->setColor(QColor::fromRgb(*s.color));
}

QWidget* makePicture(const ControlSpec& s, QWidget* parent) {
    auto* w = new Picture(parent);
    w->setTransparent(s.transparent);
    w->setAutoSize(s.autoSize);
    w->setStretch(s.stretch);
    return w;
}

QWidget* makeLabel(const ControlSpec& s, QWidget* parent) {
    auto* w = new Label(parent);
    w->setTransparent(s.transparent);
    setColor(w, s);
    setFontColor(w, s);
    w->setAlignment(s.alignment);
    w->setWordWrap(s.wordWrap);
    // The label gets its font here, ahead of its caption; applyCommon therefore passes labels
    // over.
    w->setFont(specFont(s, w->font()));
    // Glyph captions are handed over as stored bytes, not as converted text.
    if (s.glyphCaption)
        w->setGlyphCaption(s.caption);
    else
        w->setCaption(captionText(s));
    return w;
}

QWidget* makePanel(const ControlSpec& s, QWidget* parent) {
    auto* w = new Panel(parent);
    w->setTransparent(s.transparent);
    setColor(w, s);
    setFontColor(w, s);
    w->setCaption(captionText(s));
    return w;
}

QWidget* makeShape(const ControlSpec& s, QWidget* parent) {
    auto* w = new Shape(parent);
    if (s.color) w->setBrushColor(QColor::fromRgb(*s.color));
    // Comes after the fill colour, so transparent wins when a row gives both. QColor() is an
    // invalid colour, standing for no fill.
    if (s.transparent) w->setBrushColor(QColor());
    if (s.penColor) w->setPenColor(QColor::fromRgb(*s.penColor));
    return w;
}

QWidget* makeListBox(const ControlSpec& s, QWidget* parent) {
    auto* w = new ListBox(parent);
    setColor(w, s);
    setFontColor(w, s);
    return w;
}

template <class T>
QWidget* makeCheck(const ControlSpec& s, QWidget* parent) {
    auto* w = new T(parent);
    setColor(w, s);
    w->setText(captionText(s));
    return w;
}

QWidget* makeEdit(const ControlSpec& s, QWidget* parent) {
    auto* w = new Edit(parent);
    setColor(w, s);
    setFontColor(w, s);
    w->setText(captionText(s));
    return w;
}

QWidget* makeMaskEdit(const ControlSpec& s, QWidget* parent) {
    auto* w = new MaskEdit(parent);
    setColor(w, s);
    setFontColor(w, s);
    w->setEditMask(QString::fromUtf8(s.editMask));
    if (!s.caption.empty()) w->setText(captionText(s));
    return w;
}

QWidget* makeMemo(const ControlSpec& s, QWidget* parent) {
    auto* w = new Memo(parent);
    setColor(w, s);
    setFontColor(w, s);
    w->setWordWrap(s.wordWrap);
    w->setAlignment(s.alignment);
    // Only a glyph caption fills a memo; a plain caption in the row is not used.
    if (s.glyphCaption) w->setText(s.caption);
    return w;
}

QWidget* makeControl(const ControlSpec& s, QWidget* parent) {
    switch (s.kind) {
    case ControlKind::Picture: return makePicture(s, parent);
    case ControlKind::Label: return makeLabel(s, parent);
    case ControlKind::Panel: return makePanel(s, parent);
    case ControlKind::Shape: return makeShape(s, parent);
    case ControlKind::ScrollBar: return new ScrollBar(parent, s.orientation);
    case ControlKind::ListBox: return makeListBox(s, parent);
    case ControlKind::ComboBox: return new ComboBox(parent);
    case ControlKind::CheckBox: return makeCheck<CheckBox>(s, parent);
    case ControlKind::RadioButton: return makeCheck<RadioButton>(s, parent);
    case ControlKind::Edit: return makeEdit(s, parent);
    case ControlKind::MaskEdit: return makeMaskEdit(s, parent);
    case ControlKind::Memo: return makeMemo(s, parent);
    }
    // Reached only by a value without a case above. With no default in the switch, compilers can
    // warn when a new kind is not handled.
    throw Error(ErrorKind::General, std::string("Unknown control kind of ") + s.name);
}

// The lowest windowed child of each parent a table builds into. Kept as the
// rows are built, it spares every row a scan of all its siblings: a
// windowed row goes on top, so it is the lowest only where there was none,
// and a graphic row goes under the lowest, which stays the lowest.
class Stacking {
public:
    // Before the row's control is made, while its parent holds only the
    // children made before it.
    void prepare(QWidget* parent) {
        // Asks for the key and not the value, since null is a valid entry: it records that the
        // parent was scanned and had no windowed child.
        if (lowest_.contains(parent)) return;
        QWidget* found = nullptr;
        // Qt keeps child widgets in stacking order from the bottom up, so the first match is the
        // lowest. Windows of their own are skipped, as they do not stack among the siblings.
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && isWindowedWidget(w)) {
                found = w;
                break;
            }
        }
        lowest_.insert(parent, found);
    }
    // The control just made goes on top of its layer.
    void place(QWidget* parent, ControlCore* c) {
        // A reference, so the assignment below updates the stored entry. For rows label, edit,
        // label under an empty parent, lowest is null for the first two, then becomes the edit,
        // and the last label goes beneath it.
        QWidget*& lowest = lowest_[parent];
        c->bringToFrontUnder(lowest);
        if (!lowest && c->layer() == ControlCore::Layer::Windowed) lowest = c->widget();
    }

private:
    QHash<QWidget*, QWidget*> lowest_;
};

// What every kind shares: name, place, font, tag, hint, cursor, visibility.
void applyCommon(QWidget* w, const ControlSpec& s, Stacking& stacking) {
    w->setObjectName(QString::fromUtf8(s.name));
    if (s.kind != ControlKind::Label) w->setFont(specFont(s, w->font()));
    w->setGeometry(s.rect);
    ControlCore* c = controlOf(w);
    // Passes the address of the table row, not a copy, so the table must outlive any use the
    // control makes of it.
    c->setSpec(&s);
    c->setTag(s.tag);
    // hint is read without a null test, so a row without one needs an empty string; name and
    // parent follow the same rule.
    if (*s.hint) {
        c->setHint(QString::fromUtf8(s.hint));
        c->setShowHint(true);
    }
    c->setCursorNumber(s.cursor);
    if (auto* label = qobject_cast<Label*>(w)) label->setAutoSize(s.autoSize);
    stacking.place(w->parentWidget(), c);
    // Needed even for ordinary visible rows: a child added to a parent that is already showing
    // stays hidden until told otherwise.
    w->setVisible(s.visible);
}

}  // namespace

ControlMap buildControls(QWidget* screen, std::span<const ControlSpec> table) {
    ControlMap built;
    Stacking stacking;
    for (const ControlSpec& s : table) {
        const QString name = QString::fromUtf8(s.name);
        // Names are the keys by which later rows find their parent, so each must be present and
        // unique.
        if (name.isEmpty() || built.contains(name))
            throw Error(ErrorKind::General, std::string("Control name used twice or empty: ") + s.name);
        QWidget* parent = screen;
        // An empty parent name puts the control directly on the screen.
        if (*s.parent) {
            // value gives null for a name not built yet, so a parent listed further down is
            // refused like an unknown one.
            parent = built.value(QString::fromUtf8(s.parent));
            if (!parent)
                throw Error(ErrorKind::General,
                            std::string("Control ") + s.name + " names an unknown parent " + s.parent);
        }
        // Has to precede makeControl: construction adds the new widget to the parent's children,
        // and a scan after that could take it for the lowest one.
        stacking.prepare(parent);
        QWidget* w = makeControl(s, parent);
        applyCommon(w, s, stacking);
        // If a later row throws, the controls made so far remain children of the screen, which
        // deletes them with itself.
        built.insert(name, w);
    }
    return built;
}

void throwMissingControl(const QWidget* screen, const QString& name) {
    throw Error(ErrorKind::General, "Control " + name.toStdString() + " not found on " +
                                        (screen ? screen->objectName().toStdString() : std::string("nothing")));
}

}  // namespace platform
