#include "platform/fonts.h"

#include "platform/files.h"

#include <QFontDatabase>
#include <QString>

namespace platform {

namespace {
std::vector<int> loadedIds;
}

int registerFonts(const std::vector<std::string>& titleNames) {
    int loaded = 0;
    for (const auto& name : titleNames) {
        const auto path = resolveDiscPath(name);
        if (!path) continue;
        const int id = QFontDatabase::addApplicationFont(QString::fromStdString(path->string()));
        if (id < 0) continue;
        loadedIds.push_back(id);
        ++loaded;
    }
    return loaded;
}

const std::vector<int>& registeredFontIds() { return loadedIds; }

void unregisterFonts() {
    for (int id : loadedIds) QFontDatabase::removeApplicationFont(id);
    loadedIds.clear();
}

}  // namespace platform
