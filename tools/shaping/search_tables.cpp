#include "shaping/codepage.h"

#include "platform/error.h"
#include "shaping/unicode_text.h"

#include <fribidi.h>

#include <cstdio>
#include <span>
#include <vector>

namespace shaping {

namespace {

struct Key {
    char32_t code;
    std::u32string_view chars;
};

// The standard Arabic (101) keyboard, by the character code the key sends
// with the Latin layout. The vowel marks of the shifted row (Q W E R A S X
// and ~) are left out: the search field inserts a key's glyph as a letter
// that joins nothing, which would cut the word it is typed into.
constexpr Key kArabicKeyboard[] = {
    {U'`', U"\u0630"}, {U'1', U"1"}, {U'2', U"2"}, {U'3', U"3"}, {U'4', U"4"}, {U'5', U"5"},
    {U'6', U"6"}, {U'7', U"7"}, {U'8', U"8"}, {U'9', U"9"}, {U'0', U"0"}, {U'-', U"-"},
    {U'=', U"="},
    {U'q', U"\u0636"}, {U'w', U"\u0635"}, {U'e', U"\u062B"}, {U'r', U"\u0642"}, {U't', U"\u0641"},
    {U'y', U"\u063A"}, {U'u', U"\u0639"}, {U'i', U"\u0647"}, {U'o', U"\u062E"}, {U'p', U"\u062D"},
    {U'[', U"\u062C"}, {U']', U"\u062F"}, {U'\\', U"\\"},
    {U'a', U"\u0634"}, {U's', U"\u0633"}, {U'd', U"\u064A"}, {U'f', U"\u0628"}, {U'g', U"\u0644"},
    {U'h', U"\u0627"}, {U'j', U"\u062A"}, {U'k', U"\u0646"}, {U'l', U"\u0645"}, {U';', U"\u0643"},
    {U'\'', U"\u0637"},
    {U'z', U"\u0626"}, {U'x', U"\u0621"}, {U'c', U"\u0624"}, {U'v', U"\u0631"}, {U'b', U"\u0644\u0627"},
    {U'n', U"\u0649"}, {U'm', U"\u0629"}, {U',', U"\u0648"}, {U'.', U"\u0632"}, {U'/', U"\u0638"},
    {U' ', U" "},
    {U'!', U"!"}, {U'@', U"@"}, {U'#', U"#"}, {U'$', U"$"}, {U'%', U"%"}, {U'^', U"^"},
    {U'&', U"&"}, {U'*', U"*"}, {U'(', U"("}, {U')', U")"}, {U'_', U"_"}, {U'+', U"+"},
    {U'T', U"\u0644\u0625"}, {U'Y', U"\u0625"}, {U'U', U"\u2018"}, {U'I', U"\u00F7"}, {U'O', U"\u00D7"},
    {U'P', U"\u061B"}, {U'{', U"<"}, {U'}', U">"}, {U'|', U"|"},
    {U'D', U"]"}, {U'F', U"["}, {U'G', U"\u0644\u0623"}, {U'H', U"\u0623"}, {U'J', U"\u0640"},
    {U'K', U"\u060C"}, {U'L', U"/"}, {U':', U":"}, {U'"', U"\""},
    {U'Z', U"~"}, {U'C', U"}"}, {U'V', U"{"}, {U'B', U"\u0644\u0622"}, {U'N', U"\u0622"},
    {U'M', U"\u2019"}, {U'<', U","}, {U'>', U"."}, {U'?', U"\u061F"},
};

constexpr int kKeyCount = 126;

// The forms of one letter in the order a group lists them: initial,
// medial, final, isolated for a letter joining on both sides; final,
// isolated for one joining only backwards (lam-alef included).
std::vector<std::uint8_t> letterForms(std::u32string_view letter, const Codepage& codepage) {
    const Form fourForms[] = {Form::Initial, Form::Medial, Form::Final, Form::Isolated};
    const Form twoForms[] = {Form::TwoFormFinal, Form::TwoFormIsolated};
    const Form ligatureForms[] = {Form::LigatureFinal, Form::LigatureIsolated};
    auto find = [&](Form form) -> std::optional<std::uint8_t> {
        for (int code = 0; code < 256; ++code) {
            const GlyphEntry& e = codepage.entry(static_cast<std::uint8_t>(code));
            if (e.form == form && e.letter == letter) return e.code;
        }
        return std::nullopt;
    };
    auto all = [&](std::span<const Form> forms) {
        std::vector<std::uint8_t> codes;
        for (Form f : forms) {
            auto code = find(f);
            if (!code) return std::vector<std::uint8_t>{};
            codes.push_back(*code);
        }
        return codes;
    };
    for (std::span<const Form> forms : {std::span<const Form>(fourForms), std::span<const Form>(twoForms),
                                        std::span<const Form>(ligatureForms)}) {
        if (auto codes = all(forms); !codes.empty()) return codes;
    }
    if (auto code = find(Form::AllForms)) return {*code, *code, *code, *code};
    if (auto code = find(Form::NonJoining)) return {*code};
    return {};
}

// A key that types no letter inserts one glyph that joins nothing. The
// field reads right to left, so a bracket shows mirrored, as it would in
// any right-to-left text.
std::vector<std::uint8_t> symbolForm(char32_t c, const Codepage& codepage) {
    if (c >= U'0' && c <= U'9') return {codepage.digitCode(static_cast<int>(c - U'0'))};
    FriBidiChar mirrored = 0;
    if (fribidi_get_mirror_char(c, &mirrored)) c = mirrored;
    const auto code = codepage.codeFor(std::u32string_view(&c, 1));
    if (!code || codepage.entry(*code).form == Form::Mark) return {};
    return {*code};
}

std::vector<std::uint8_t> formsOfKey(char32_t key, const Codepage& codepage) {
    const std::u32string chars = arabicKeyboardCharacters(key);
    if (chars.empty()) return {};
    if (auto forms = letterForms(chars, codepage); !forms.empty()) return forms;
    if (chars.size() == 1) return symbolForm(chars.front(), codepage);
    throw platform::Error(platform::ErrorKind::General,
                          "The codepage has no glyphs for " + unicode::codePointNames(chars) + " of the keyboard");
}

void appendField(std::string& text, unsigned value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08u", value);
    text += buffer;
}

}  // namespace

std::u32string arabicKeyboardCharacters(char32_t keyCode) {
    for (const Key& key : kArabicKeyboard)
        if (key.code == keyCode) return std::u32string(key.chars);
    return {};
}

SearchTables makeSearchTables(const Codepage& codepage) {
    // Position 0 of the form list and group 0 stand for "nothing", so the
    // first real group starts at position 1.
    std::vector<std::vector<std::uint8_t>> groups{{}};
    std::vector<unsigned> keyGroups;
    for (int key = 1; key <= kKeyCount; ++key) {
        const auto forms = formsOfKey(static_cast<char32_t>(key), codepage);
        unsigned group = 0;
        if (!forms.empty()) {
            for (unsigned g = 1; g < groups.size(); ++g)
                if (groups[g] == forms) group = g;
            if (group == 0) {
                group = static_cast<unsigned>(groups.size());
                groups.push_back(forms);
            }
        }
        keyGroups.push_back(group);
    }

    SearchTables tables;
    for (unsigned group : keyGroups) appendField(tables.keyTable, group);
    appendField(tables.formList, 0);
    appendField(tables.groupTable, 0);
    appendField(tables.groupTable, 0);
    unsigned position = 1;
    for (std::size_t g = 1; g < groups.size(); ++g) {
        appendField(tables.groupTable, position);
        appendField(tables.groupTable, position + static_cast<unsigned>(groups[g].size()) - 1);
        for (std::uint8_t code : groups[g]) appendField(tables.formList, code);
        position += static_cast<unsigned>(groups[g].size());
    }
    for (std::string* text : {&tables.keyTable, &tables.groupTable, &tables.formList}) *text += "\r\n";
    return tables;
}

}  // namespace shaping
