/*
 * Loads font files into Qt's application fonts and remembers them in two parallel lists, ids and
 * paths. registerFonts appends to both together and unregisterFonts empties both, so equal
 * positions describe the same file.
 */
#include "platform/fonts.h"

#include "platform/files.h"

#include <QFontDatabase>
#include <QString>

namespace platform {

namespace {
std::vector<int> loadedIds;
std::vector<std::string> loadedFiles;
}

int registerFonts(const std::vector<std::string>& titleNames, std::vector<std::string>* notLoaded) {
    int loaded = 0;
    for (const auto& name : titleNames) {
        const auto path = resolveDiscPath(name);
        // An unresolved name takes -1, which addApplicationFont also returns on failure, so one
        // test covers both.
        const int id = path ? QFontDatabase::addApplicationFont(QString::fromStdString(path->string())) : -1;
        if (id < 0) {
            if (notLoaded) notLoaded->push_back(name);
            continue;
        }
        loadedIds.push_back(id);
        loadedFiles.push_back(path->string());
        ++loaded;
    }
    return loaded;
}

const std::vector<int>& registeredFontIds() { return loadedIds; }

const std::vector<std::string>& registeredFontFiles() { return loadedFiles; }

void unregisterFonts() {
    for (int id : loadedIds) QFontDatabase::removeApplicationFont(id);
    loadedIds.clear();
    loadedFiles.clear();
}

}  // namespace platform
