#pragma once
// A reader opened over a plain caller screen on a fixture disc, with the
// service's banner channels and the title's fonts when they have been built.
// The disc's texts are glyph lines that differ from line to line.

#include "shared/screens.h"
#include "shared/state.h"
#include "discwrite/text_writer.h"
#include "effects/service.h"
#include "platform/screen_stack.h"
#include "readers/readers.h"
#include "skin/skin.h"
#include "support/ui.h"

#include <QFontDatabase>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace readertest {

// The screen a reader is opened from.
class Caller final : public platform::Screen {
public:
    Caller() : platform::Screen(QStringLiteral("TForm9")) { resize(640, 480); }
    void onActivate() override { ++activations; }
    int activations = 0;
};

// Line i of a text: beh, teh, jeem forms and alefs, a space and a mark,
// arranged differently for every i.
inline std::string glyphLine(int i) {
    std::string line;
    line += char(40 + i % 4);
    line += char(48 + (i / 4) % 4);
    line += char(30);
    line += char(32);
    line += char(56 + i % 3);
    line += char(200);  // a mark, drawn on the letter that follows it
    line += char(41 + (i / 3) % 3);
    return line;
}

inline std::vector<std::string> glyphLines(int count, int first = 0) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(glyphLine(first + i));
    return lines;
}

// The lines of a text as the readers store them: CR LF after each.
inline std::string glyphText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

class ReaderFixture : public ui::ScreenFixture {
protected:
    void SetUp() override {
        ui::ScreenFixture::SetUp();
        ui::registerBuiltFonts();
        skin::clearCache();
        service = std::make_unique<effects::ServiceEffects>();
        for (int n = 1; n <= 40; ++n) shared::state.textTitleList.push_back(glyphLine(100 + n));
    }
    void TearDown() override {
        ui::ScreenFixture::TearDown();
        service.reset();
    }

    // Text store record n (from 1) is texts[n - 1].
    void writeTextStore(const std::vector<std::string>& texts) {
        discwrite::RecordFileWriter writer;
        for (const auto& t : texts) writer.add(t);
        discFile(readers::kTextStoreRecords, writer.bytes());
        discFile(readers::kTextStoreIndex, discwrite::indexText(writer.indexRecords()));
    }
    // Records of one field (the member list) or of two (the group index).
    void writeIndex(const char* name, const std::vector<std::vector<std::int64_t>>& records) {
        discFile(name, discwrite::indexText(records));
    }
    // Text store record n holds a text of `lines` lines that starts with
    // line 20·n, so every record's text is its own.
    static std::vector<std::string> storeLines(int n, int lines = 3) { return glyphLines(lines, 20 * n); }
    static std::string storeText(int n, int lines = 3) { return glyphText(storeLines(n, lines)); }
    std::vector<std::string> storeTexts(int count, int lines = 3) {
        std::vector<std::string> texts;
        for (int n = 1; n <= count; ++n) texts.push_back(storeText(n, lines));
        return texts;
    }

public:
    // Opens a reader of class T over the caller, as a menu item does.
    template <class T>
    T* open() {
        caller = shared::createScreen<Caller>();
        caller->showScreen();
        T* reader = shared::openScreen<T>(caller.data());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(reader));
        screen = reader;
        return reader;
    }

protected:

    template <class W = QWidget>
    W* control(const char* name) {
        return ui::findControl<W>(screen, QString::fromUtf8(name));
    }
    void key(Qt::Key k) { ui::pressKey(screen, k); }
    QPoint centreOf(const char* name) {
        QWidget* w = control(name);
        const QRect g = w->geometry();
        return screen->mapToGlobal(QPoint(g.left() + g.width() / 2, g.top() + g.height() / 2));
    }
    int count(const std::string& entry) const {
        return int(std::count(player.log().begin(), player.log().end(), entry));
    }
    bool released() const { return !screen || screen->isReleased(); }

    std::unique_ptr<effects::ServiceEffects> service;
    QPointer<Caller> caller;
    QPointer<readers::TextReader> screen;
};

}  // namespace readertest
