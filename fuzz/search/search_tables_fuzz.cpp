// The three shaping tables from any bytes (the input cut in three at its
// first two 0xFF bytes), and, when they are accepted, the rest of the input
// typed into the editor as keys: whatever the tables say, the caret stays in
// the text and the selection is gone after every key.
#include "search/shaping_editor.h"

#include "platform/error.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string_view parts[3];
    for (int i = 0; i < 2; ++i) {
        const auto cut = bytes.find('\xff');
        if (cut == std::string_view::npos) return 0;
        parts[i] = bytes.substr(0, cut);
        bytes.remove_prefix(cut + 1);
    }
    const auto keysAt = bytes.find('\xff');
    parts[2] = bytes.substr(0, keysAt);
    const std::string_view keys = keysAt == std::string_view::npos ? std::string_view() : bytes.substr(keysAt + 1);

    search::ShapingTables tables;
    try {
        tables = search::parseShapingTables(parts[0], parts[1], parts[2]);
    } catch (const platform::Error&) {
        return 0;
    }
    search::ShapingEditor editor(tables);
    search::FieldState field;
    for (std::size_t i = 0; i + 1 < keys.size(); i += 2) {
        const auto kind = static_cast<std::uint8_t>(keys[i]);
        const auto code = static_cast<std::uint8_t>(keys[i + 1]);
        if (kind < 32) {
            if (!editor.keyDown(kind % 8 == 0 ? 8 : 34 + kind % 13, field)) editor.keyPress(code, field);
        } else if (kind < 48) {
            // A selection made with the mouse.
            field.caret = code % (field.text.size() + 1);
            field.selection = kind - 32;
        } else {
            editor.keyPress(code, field);
        }
        if (field.caret < 0 || field.caret > static_cast<int>(field.text.size())) __builtin_trap();
        if (field.selection != 0 && kind >= 48) __builtin_trap();
    }
    return 0;
}
