/*
 * Turns title names into paths below the disc root and settles the per-user state directory. A
 * name is split into components, which are matched one directory at a time, each match being the
 * directory searched next. The root, the lookup observer and the state directory live in
 * function-local statics that the setters replace for later calls.
 */
#include "platform/files.h"

#include <QString>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace platform {

namespace {

fs::path& rootStorage() {
    // Read once, at the first call, so a later change of the current directory does not move the
    // root.
    static fs::path root = fs::current_path();
    return root;
}

fs::path& stateStorage() {
    static fs::path dir;
    return dir;
}

// Splits a title name at backslashes and slashes; nothing when a component
// would climb out or the name is absolute.
std::optional<std::vector<std::string>> components(std::string_view name) {
    std::vector<std::string> parts;
    std::string cur;
    // Checked before splitting, because empty components are dropped there and "\data2" would pass
    // as plain data2.
    if (!name.empty() && (name.front() == '\\' || name.front() == '/')) return std::nullopt;
    if (name.size() >= 2 && name[1] == ':') return std::nullopt;
    auto flush = [&]() -> bool {
        // Doubled separators and "." add nothing: data2\\.\ram0060 gives data2 and ram0060.
        if (cur.empty() || cur == ".") {
            cur.clear();
            return true;
        }
        if (cur == "..") return false;
        parts.push_back(cur);
        cur.clear();
        return true;
    };
    for (char ch : name) {
        if (ch == '\0') return std::nullopt;
        if (ch == '\\' || ch == '/') {
            if (!flush()) return std::nullopt;
        } else {
            cur.push_back(ch);
        }
    }
    // The last component has no separator after it and is still in cur, so a closing ".." is
    // caught here.
    if (!flush()) return std::nullopt;
    if (parts.empty()) return std::nullopt;
    return parts;
}

bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
    return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// The entry of dir whose name matches part: the exact name first, since that
// is the common case and costs no directory walk. *link tells whether the
// entry is a symbolic link.
std::optional<fs::path> findEntry(const fs::path& dir, const std::string& part, bool* link) {
    std::error_code ec;
    fs::path exact = dir / part;
    // symlink_status looks at the entry itself, so a link whose target is missing still counts as
    // found and is reported as a link.
    if (const fs::file_status st = fs::symlink_status(exact, ec); fs::exists(st)) {
        *link = fs::is_symlink(st);
        return exact;
    }
    // Directory order decides between names that differ only in case. When dir is a plain file or
    // cannot be read, ec ends the walk and nothing is found.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (sameNameIgnoringCase(it->path().filename().string(), part)) {
            // An entry whose type cannot be read is treated as a link, which makes the caller
            // check where it leads.
            std::error_code linkEc;
            *link = it->is_symlink(linkEc) || linkEc;
            return it->path();
        }
    }
    return std::nullopt;
}

}  // namespace

void setDiscRoot(const fs::path& root) {
    std::error_code ec;
    fs::path abs = fs::absolute(root, ec);
    rootStorage() = ec ? root : abs;
}

fs::path discRoot() { return rootStorage(); }

// A link on the disc must not lead outside it either.
static bool staysInsideRoot(const fs::path& p) {
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(rootStorage(), ec);
    if (ec) return false;
    const fs::path real = fs::weakly_canonical(p, ec);
    if (ec) return false;
    auto r = root.begin();
    auto q = real.begin();
    // Compares whole components, not characters, so /mnt/disc2 does not pass as lying inside
    // /mnt/disc.
    for (; r != root.end(); ++r, ++q) {
        if (q == real.end() || *r != *q) return false;
    }
    return true;
}

namespace {
std::function<void(std::string_view)>& lookupObserver() {
    static std::function<void(std::string_view)> observer;
    return observer;
}
}  // namespace

void setDiscLookupObserver(std::function<void(std::string_view titleName)> observer) {
    lookupObserver() = std::move(observer);
}

std::optional<fs::path> resolveDiscPath(std::string_view titleName) {
    // Called before the name is examined, so refused names are observed too.
    if (const auto& observe = lookupObserver()) observe(titleName);
    auto parts = components(titleName);
    if (!parts) return std::nullopt;
    fs::path p = rootStorage();
    // No component is "..", so a path without links below the root cannot
    // leave it; only one with a link needs its target worked out.
    bool throughLink = false;
    for (const auto& part : *parts) {
        bool link = false;
        auto next = findEntry(p, part, &link);
        if (!next) return std::nullopt;
        throughLink |= link;
        p = *next;
    }
    if (throughLink && !staysInsideRoot(p)) return std::nullopt;
    return p;
}

bool discFileExists(std::string_view titleName) {
    auto p = resolveDiscPath(titleName);
    std::error_code ec;
    // Folders resolve as well, hence the type test; with ec a failed query gives false and does
    // not throw.
    return p && fs::is_regular_file(*p, ec);
}

std::optional<fs::path> discPathForWriting(std::string_view titleName) {
    auto parts = components(titleName);
    if (!parts) return std::nullopt;
    fs::path p = rootStorage();
    for (size_t i = 0; i < parts->size(); ++i) {
        bool link = false;
        auto next = findEntry(p, (*parts)[i], &link);
        // With DATA2 on the disc, data2\new.txt becomes DATA2/new.txt.
        p = next ? *next : p / (*parts)[i];
    }
    return p;
}

fs::path stateDir() {
    fs::path& dir = stateStorage();
    // The choice is kept until setStateDir replaces it; setting an empty path makes the next call
    // consult the environment again.
    if (dir.empty()) {
        const char* xdg = std::getenv("XDG_STATE_HOME");
        const char* home = std::getenv("HOME");
        std::error_code ec;
        if (xdg && *xdg) {
            dir = fs::path(xdg) / "tavenor";
        } else if (home && *home) {
            dir = fs::path(home) / ".local" / "state" / "tavenor";
        } else if (const fs::path temp = fs::temp_directory_path(ec); !ec) {
            dir = temp / "tavenor";
        }
    }
    if (dir.empty()) return {};
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Judged by the result, whether the directory was just made or already there. On failure dir
    // keeps its value, so the next call tries again.
    if (!fs::is_directory(dir, ec)) return {};
    return dir;
}

void setStateDir(const fs::path& dir) { stateStorage() = dir; }

}  // namespace platform
