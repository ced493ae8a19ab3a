#pragma once
// The search field's tables as the disc maker writes them for the sample
// disc, and key sequences to type into the editor: characters as the
// standard Arabic keyboard sends them, and the editing keys by name.

#include "search/shaping_editor.h"
#include "shaping/codepage.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace searchtest {

inline std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("TAVENOR_SOURCE_DIR")) return dir;
    return TAVENOR_DEFAULT_SOURCE_DIR;
}

inline const shaping::Codepage& codepage() {
    static const shaping::Codepage page = shaping::Codepage::load(sourceDir() / "disc" / "codepage.tsv");
    return page;
}

// The three table texts of the sample disc, read back as the dialog reads them.
inline const search::ShapingTables& sampleTables() {
    static const search::ShapingTables tables = [] {
        const auto t = shaping::makeSearchTables(codepage());
        return search::parseShapingTables(t.keyTable, t.groupTable, t.formList);
    }();
    return tables;
}

// One step of a key sequence: a character code, or an editing key.
struct Key {
    enum Kind { Char, Backspace, Delete, Home, End, Left, Right } kind = Char;
    int code = 0;
};
inline constexpr Key BS{Key::Backspace}, DEL{Key::Delete}, HOME{Key::Home}, END{Key::End},
    LEFT{Key::Left}, RIGHT{Key::Right};

class Keys {
public:
    Keys() = default;
    Keys(const char* typed) { add(typed); }  // NOLINT: a sequence reads as its keys
    Keys(std::initializer_list<Key> keys) : keys_(keys) {}
    Keys& add(std::string_view typed) {
        for (char c : typed) keys_.push_back({Key::Char, static_cast<unsigned char>(c)});
        return *this;
    }
    Keys operator+(const Keys& more) const {
        Keys k = *this;
        k.keys_.insert(k.keys_.end(), more.keys_.begin(), more.keys_.end());
        return k;
    }
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

// Each key as the field delivers it: key down, and the character it types
// unless the key down cancelled it (Delete types none).
inline void press(search::ShapingEditor& editor, search::FieldState& field, const Key& key) {
    using search::VirtualKey;
    switch (key.kind) {
    case Key::Char:
        editor.keyPress(key.code, field);
        return;
    case Key::Backspace:
        if (!editor.keyDown(search::kVkBackspace, field)) editor.keyPress(8, field);
        return;
    case Key::Delete: editor.keyDown(search::kVkDelete, field); return;
    case Key::Home: editor.keyDown(search::kVkHome, field); return;
    case Key::End: editor.keyDown(search::kVkEnd, field); return;
    case Key::Left: editor.keyDown(search::kVkLeft, field); return;
    case Key::Right: editor.keyDown(search::kVkRight, field); return;
    }
}

inline search::FieldState type(const Keys& keys, search::FieldState field = {}) {
    search::ShapingEditor editor(sampleTables());
    for (const Key& k : keys.keys()) press(editor, field, k);
    return field;
}

inline std::string bytes(std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes) s += static_cast<char>(c);
    return s;
}

inline std::vector<int> codesOf(std::string_view s) {
    std::vector<int> v;
    for (char c : s) v.push_back(static_cast<unsigned char>(c));
    return v;
}

}  // namespace searchtest
