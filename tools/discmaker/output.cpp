/*
 * Names disc files, writes them and remembers which recipe made them. A caller hashes a product's
 * inputs with KeyBuilder, asks the manifest whether that key and its outputs still stand, and
 * otherwise writes the files through DiscFolder and records the new entry. Recorded entries last
 * beyond the run only once save is called.
 */
#include "discmaker/output.h"

#include "discmaker/sources.h"

#include "platform/error.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

namespace discmaker {

KeyBuilder& KeyBuilder::add(std::string_view part) {
    // The parts "ab" and "c" are stored as "2:ab1:c", while "a" and "bc" give "1:a2:bc".
    data_ += std::to_string(part.size());
    data_ += ':';
    data_ += part;
    return *this;
}

KeyBuilder& KeyBuilder::add(long long number) { return add(std::to_string(number)); }

KeyBuilder& KeyBuilder::addFile(const std::filesystem::path& file) {
    // The name without its folder goes into the key too, so renaming a source changes the key but
    // moving it does not.
    add(file.filename().string());
    return add(readFileBytes(file));
}

std::string KeyBuilder::hex() const {
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray::fromRawData(data_.data(), static_cast<qsizetype>(data_.size())),
        QCryptographicHash::Sha256);
    return digest.toHex().toStdString();
}

std::filesystem::path DiscFolder::pathOf(std::string_view titleName) const {
    std::filesystem::path path = root_;
    std::string part;
    auto flush = [&] {
        // An empty part comes from a leading, doubled or trailing separator, or from an empty
        // name, and is refused like the dot names.
        if (part.empty() || part == "." || part == "..")
            throw platform::Error(platform::ErrorKind::General,
                                  "Bad disc file name: " + std::string(titleName));
        path /= part;
        part.clear();
    };
    for (const char c : titleName) {
        if (c == '\\' || c == '/') flush();
        else part.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    flush();
    return path;
}

void DiscFolder::write(std::string_view titleName, std::string_view bytes) const {
    const auto target = pathOf(titleName);
    std::filesystem::create_directories(target.parent_path());
    auto temporary = target;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw platform::Error(platform::ErrorKind::File, "Cannot write " + temporary.string());
    }
    // The block above has closed the stream by now; the rename then replaces an earlier file of
    // that name.
    std::filesystem::rename(temporary, target);
}

bool DiscFolder::exists(std::string_view titleName) const {
    std::error_code ec;
    // With the error code, a failed query counts as a missing file, though a bad name still throws
    // from pathOf.
    return std::filesystem::is_regular_file(pathOf(titleName), ec);
}

Manifest Manifest::load(const std::filesystem::path& file) {
    Manifest m;
    std::ifstream in(file);
    std::string line;
    // product <TAB> key <TAB> output <TAB> output ...
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        std::string cell;
        while (std::getline(row, cell, '\t')) cells.push_back(cell);
        // Two cells are enough: a product may have no outputs. Blank or cut lines are skipped, so
        // their products are built again.
        if (cells.size() < 2) continue;
        Entry e{cells[1], {cells.begin() + 2, cells.end()}};
        m.entries_[cells[0]] = std::move(e);
    }
    return m;
}

void Manifest::save(const std::filesystem::path& file) const {
    std::ostringstream out;
    // Nothing is escaped, so products, keys and outputs must hold no tab or newline. The map's
    // sorted order makes equal manifests equal files.
    for (const auto& [product, e] : entries_) {
        out << product << '\t' << e.key;
        for (const auto& o : e.outputs) out << '\t' << o;
        out << '\n';
    }
    std::filesystem::create_directories(file.parent_path());
    auto temporary = file;
    temporary += ".part";
    {
        std::ofstream f(temporary, std::ios::binary | std::ios::trunc);
        f << out.str();
        if (!f) throw platform::Error(platform::ErrorKind::File, "Cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, file);
}

bool Manifest::upToDate(const std::string& product, const std::string& key,
                        const DiscFolder& disc) const {
    const auto it = entries_.find(product);
    if (it == entries_.end() || it->second.key != key) return false;
    // For an entry without outputs this is true, and the key alone decides.
    return std::all_of(it->second.outputs.begin(), it->second.outputs.end(),
                       [&](const std::string& o) { return disc.exists(o); });
}

std::set<std::string> Manifest::outputsNotIn(const std::set<std::string>& products) const {
    std::set<std::string> stale;
    for (const auto& [product, e] : entries_)
        if (!products.count(product)) stale.insert(e.outputs.begin(), e.outputs.end());
    return stale;
}

}  // namespace discmaker
