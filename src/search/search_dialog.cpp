#include "search/search_dialog.h"

#include "search/keyboard.h"
#include "search/layouts.h"
#include "search/search_screen.h"

#include "platform/controls/buttons.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/controls/picture.h"
#include "platform/desktop.h"
#include "platform/error.h"
#include "platform/guard.h"
#include "shared/state.h"
#include "skin/skin.h"

#include <QMouseEvent>

#include <utility>

namespace search {

namespace {

// The dialog sits this far below the middle of the desktop.
constexpr int kBelowMiddle = 160;

}  // namespace

Tsear::Tsear(Tform24& screen)
    : platform::Screen(QStringLiteral("Tsear")), screen_(&screen), editor_(loadShapingTables()) {
    resize(kDialogWidth, kDialogHeight);
    platform::buildControls(this, searchDialogControls());
    skin::dress(this, searchDialogControls());
    field_ = platform::control<platform::Memo>(this, QStringLiteral("me1"));
    fromFirst_ = platform::control<platform::RadioButton>(this, QStringLiteral("rad1"));
    afterFirstRow_ = platform::control<platform::RadioButton>(this, QStringLiteral("rad2"));
    // Escape leaves the dialog as its close button does.
    setHandlesKeys(true);
    setExitControl(QStringLiteral("Label1"));
    bindControls();
    bindField();
}

void Tsear::onCreate() {
    setWindowTitle(QString::fromLatin1(platform::kProductCaption));
    setWindowState(Qt::WindowNoState);
    const QSize desktop = platform::desktopSize();
    move((desktop.width() - width()) / 2, (desktop.height() + 2 * kBelowMiddle - height()) / 2);
    fromFirst_->setChecked(true);
    for (const char* name : {"Image2", "Image3"})
        platform::controlOf(platform::control<platform::Picture>(this, QString::fromLatin1(name)))->sendToBack();
    field_->clear();
}

void Tsear::onShow() { field_->setFocus(); }

void Tsear::bindControls() {
    using platform::ControlCore;
    using platform::MouseInfo;
    auto core = [this](const char* name) {
        return platform::controlOf(platform::control<QWidget>(this, QString::fromLatin1(name)));
    };
    core("Label3")->setOnClick([this](ControlCore&) { fromFirst_->setChecked(true); });
    core("Label4")->setOnClick([this](ControlCore&) { afterFirstRow_->setChecked(true); });
    core("Label2")->setOnClick([this](ControlCore&) { search(); });
    core("Label1")->setOnClick([this](ControlCore&) { close(); });
    // Each button shows its pressed look exactly while it is held, wherever
    // the mouse is let go.
    for (auto [button, look] : {std::pair{"Label1", "Image3"}, std::pair{"Label2", "Image2"}}) {
        ControlCore* picture = core(look);
        core(button)->setOnMouseDown([picture](ControlCore&, const MouseInfo& m) {
            if (m.button == Qt::LeftButton) picture->bringToFront();
        });
        core(button)->setOnMouseUp([picture](ControlCore&, const MouseInfo&) { picture->sendToBack(); });
    }
}

// The field takes no characters from the system: every key goes through
// the editor, and what the editor gives back is written into the field.
void Tsear::bindField() {
    using platform::CharInfo;
    using platform::ControlCore;
    using platform::KeyInfo;
    field_->setWordWrap(false);
    field_->setCursorWidth(2);
    field_->setAcceptDrops(false);
    field_->setContextMenuPolicy(Qt::NoContextMenu);
    // A middle click would paste the selection of another program.
    field_->viewport()->installEventFilter(this);
    ControlCore* core = platform::controlOf(field_);
    core->setOnKeyDown([this](ControlCore&, KeyInfo& key) {
        // Pasting, cutting and undoing would change the glyphs behind the
        // shaping's back; copying and selecting all may stay. A shortcut
        // types no letter.
        commandKey_ = (key.modifiers & Qt::ControlModifier) && !(key.modifiers & Qt::AltModifier);
        if (commandKey_) {
            if (key.key != Qt::Key_C && key.key != Qt::Key_A) key.cancel = true;
            return;
        }
        if (key.key == Qt::Key_Insert) {
            key.cancel = true;
            return;
        }
        FieldState state = fieldState();
        const int vk = virtualKeyOf(key.key);
        if (vk != 0 && editor_.keyDown(vk, state)) {
            key.cancel = true;
            write(state);
        }
        // Enter in the field searches, as the search button does.
        if (key.key == Qt::Key_Return || key.key == Qt::Key_Enter) search();
    });
    core->setOnKeyPress([this](ControlCore&, CharInfo& ch) {
        ch.cancel = true;
        if (std::exchange(commandKey_, false)) return;
        FieldState state = fieldState();
        editor_.keyPress(keyCodeOf(ch.ch), state);
        write(state);
    });
}

bool Tsear::eventFilter(QObject* watched, QEvent* event) {
    if (field_ && watched == field_->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
        return true;
    return platform::Screen::eventFilter(watched, event);
}

FieldState Tsear::fieldState() {
    return {field_->text(), field_->selStart(), field_->selLength()};
}

void Tsear::write(const FieldState& state) {
    if (field_->text() != state.text) field_->setText(state.text);
    field_->setSelStart(state.caret);
    field_->setSelLength(0);
}

bool Tsear::search() {
    const std::string word = field_->text();
    if (word.empty() || !screen_) return false;
    const int start = fromFirst_->isChecked() ? 0 : shared::state.topicListTop + 1;
    const int found = findTitle(screen_->titles(), word, start);
    if (found < 0) return false;
    shared::state.topicListTop = found;
    screen_->refillRows();
    screen_->openRow(0);
    return true;
}

void Tsear::close() { setModalResult(1); }

}  // namespace search
