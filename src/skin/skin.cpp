#include "skin/skin.h"

#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/files.h"
#include "skin/caption.h"
#include "skin/palette.h"
#include "skin/store.h"

#include <QCoreApplication>
#include <QHash>
#include <QWidget>

#include <xxhash.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace skin {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Role;

QString nameOf(const ControlSpec& row) { return QString::fromUtf8(row.name); }

// A row's rectangle in screen coordinates: its own plus its parents'.
QRect screenRect(std::span<const ControlSpec> table, const ControlSpec& row) {
    QRect r = row.rect;
    const char* parent = row.parent;
    for (int depth = 0; parent && *parent && depth < 16; ++depth) {
        const ControlSpec* found = nullptr;
        for (const auto& other : table)
            if (std::string_view(other.name) == parent) found = &other;
        if (!found) break;
        r.translate(found->rect.topLeft());
        parent = found->parent;
    }
    return r;
}

bool hasPictureChild(std::span<const ControlSpec> table, const ControlSpec& panel) {
    for (const auto& row : table)
        if (std::string_view(row.parent) == panel.name && row.kind == ControlKind::Picture) return true;
    return false;
}

// A pop-up panel: a panel whose face is a background picture of its own.
bool isPopup(std::span<const ControlSpec> table, std::string_view name) {
    for (const auto& row : table)
        if (std::string_view(row.parent) == name && row.role == Role::Background) return true;
    return false;
}

// The pop-up panel a row lies in, if any.
QString popupOf(std::span<const ControlSpec> table, const ControlSpec& row) {
    const char* parent = row.parent;
    for (int depth = 0; parent && *parent && depth < 16; ++depth) {
        if (isPopup(table, parent)) return QString::fromUtf8(parent);
        const ControlSpec* found = nullptr;
        for (const auto& other : table)
            if (std::string_view(other.name) == parent) found = &other;
        if (!found) break;
        parent = found->parent;
    }
    return {};
}

// The part each row plays. Most follow from the role alone; a few from the
// rows around them: a label is a button's caption when a button carries its
// tag, a switch when a selected look lies over it, otherwise a button of its
// own; a highlight picture over one such label button is the panel that
// rises over it.
Part firstPart(std::span<const ControlSpec> table, const ControlSpec& row) {
    switch (row.role) {
    case Role::Background:
        // A panel's own background is its face; a hidden one is a strip the
        // screen draws its background from.
        if (*row.parent) return Part::PanelFace;
        return row.visible ? Part::Background : Part::Mosaic;
    case Role::Button: return row.kind == ControlKind::Label ? Part::LabelButton : Part::Button;
    case Role::HighlightPicture: return Part::HighlightLook;
    case Role::PressedPicture: return Part::PressedLook;
    case Role::SelectedPicture: return Part::SelectedLook;
    case Role::BannerLabel: return Part::BannerLabel;
    case Role::BannerStrip:
        return row.rect.height() > row.rect.width() ? Part::SideBannerStrip : Part::BannerStrip;
    case Role::ExitButton: return Part::ExitButton;
    case Role::ExitFrame: return Part::ExitFrame;
    case Role::NarrationBar: return Part::NarrationBar;
    case Role::NarrationFace: return Part::NarrationFace;
    case Role::NarrationPressed: return Part::NarrationPressed;
    case Role::Caption: return Part::Caption;
    case Role::TextWindow: return Part::TextPage;
    case Role::Item:
        if (row.kind == ControlKind::Picture && !row.transparent) return Part::Tile;
        return row.kind == ControlKind::Label ? Part::LabelButton
               : row.kind == ControlKind::Picture ? Part::Button
                                                   : Part::None;
    case Role::None:
    case Role::Other:
        if (row.kind == ControlKind::Panel && isPopup(table, row.name)) return Part::None;
        if (row.kind == ControlKind::Panel && hasPictureChild(table, row)) return Part::PictureWindow;
        return Part::None;
    default: return Part::None;
    }
}

void settleParts(Scene& scene) {
    auto buttonWithTag = [&](int tag) {
        for (const auto& e : scene.elements)
            if (e.part == Part::Button && e.tag == tag) return true;
        return false;
    };
    auto covers = [](const Element& over, const Element& under) { return over.rect.contains(under.rect); };
    for (auto& e : scene.elements) {
        if (e.part != Part::LabelButton || !e.panel.isEmpty()) continue;
        if (e.tag != 0 && buttonWithTag(e.tag)) {
            e.part = Part::Caption;
            continue;
        }
        for (const auto& look : scene.elements)
            if (look.part == Part::SelectedLook && covers(look, e) && e.caption.isEmpty()) e.part = Part::Toggle;
    }
    for (auto& look : scene.elements) {
        if (look.part == Part::SelectedLook) {
            for (const auto& e : scene.elements)
                if (e.part == Part::Toggle && covers(look, e)) look.part = Part::ToggleOnLook;
        }
        if (look.part != Part::HighlightLook) continue;
        int buttons = 0, labelButtons = 0;
        for (const auto& e : scene.elements) {
            if (!covers(look, e)) continue;
            buttons += e.part == Part::Button;
            labelButtons += e.part == Part::LabelButton;
        }
        if (buttons == 0 && labelButtons == 1) look.part = Part::HoverPanel;
    }
    // Exit frames without a tag take their place in the table's order.
    int frame = 0;
    for (auto& e : scene.elements)
        if (e.part == Part::ExitFrame && (e.tag < 1 || e.tag > 3)) e.tag = frame++ % 3 + 1;
}

// While a screen is being dressed, the disc cannot change beneath it: one
// look whether the disc has a folder of pictures for the class tells that
// none of its pictures has a replacement, without a look for each.
struct DressScope {
    const QString* screenClass = nullptr;
    bool hasFolder = true;
};
DressScope& dressing() {
    static DressScope scope;
    return scope;
}

std::string skinFolder(const QString& screenClass) { return "skin\\" + screenClass.toStdString(); }

// The disc's replacement for a picture, if any.
std::optional<QImage> replacement(const QString& screenClass, const QString& control) {
    const DressScope& scope = dressing();
    if (scope.screenClass && *scope.screenClass == screenClass && !scope.hasFolder) return std::nullopt;
    const std::string name = skinFolder(screenClass) + "\\" + control.toStdString() + ".png";
    const auto path = platform::resolveDiscPath(name);
    if (!path) return std::nullopt;
    QImage image;
    if (!image.load(QString::fromStdString(path->string()), "PNG")) return std::nullopt;
    return image;
}

// What a screen class has in this run: its scene (from the first table
// asked for), the pictures handed out, and the shelf of pictures kept between
// runs, opened when the class is first asked for a picture.
struct ScreenCache {
    std::optional<Scene> scene;
    QString sceneTag;  // names the kept table pictures after the scene they were painted from
    QImage rest;  // the scene at rest, under every look
    std::map<QString, QImage> pictures;
    std::map<QString, QImage> own;
    std::optional<store::Shelf> shelf;
};

std::map<std::pair<std::string, QString>, ScreenCache>& cache() {
    static std::map<std::pair<std::string, QString>, ScreenCache> c;  // by disc and class
    return c;
}

// Everything of the scene a picture is painted from.
QString tagOf(const Scene& scene) {
    QByteArray bytes = scene.screenClass.toUtf8();
    auto add = [&bytes](auto value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
    auto addText = [&](const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        add(utf8.size());
        bytes += utf8;
    };
    add(scene.size.width());
    add(scene.size.height());
    for (const auto& e : scene.elements) {
        addText(e.name);
        add(int(e.part));
        add(e.rect.x());
        add(e.rect.y());
        add(e.rect.width());
        add(e.rect.height());
        add(e.tag);
        addText(e.caption);
        add(e.lightInk);
        add(e.inked);
        addText(e.panel);
    }
    return QString::number(qulonglong(XXH3_64bits(bytes.constData(), std::size_t(bytes.size()))), 16);
}

ScreenCache& classCache(const QString& screenClass) {
    return cache()[std::make_pair(platform::discRoot().string(), screenClass)];
}

ScreenCache& cacheFor(const QString& screenClass, std::span<const ControlSpec> table) {
    ScreenCache& c = classCache(screenClass);
    if (!c.scene) {
        c.scene = sceneOf(screenClass, table);
        c.sceneTag = tagOf(*c.scene);
    }
    return c;
}

using CacheKey = std::pair<std::string, QString>;

// The classes that painted pictures since their shelves were last saved.
std::vector<CacheKey>& unsaved() {
    static std::vector<CacheKey> classes;
    return classes;
}

void saveShelves() {
    for (const CacheKey& key : std::exchange(unsaved(), {})) {
        auto it = cache().find(key);
        if (it != cache().end() && it->second.shelf) it->second.shelf->save();
    }
}

store::Shelf& shelfOf(const QString& screenClass, ScreenCache& c) {
    if (!c.shelf) c.shelf = store::Shelf::open(screenClass);
    return *c.shelf;
}

int painted = 0;

// A picture just painted goes on the shelf; the shelves are written once the
// event loop is back, after the screen that asked for it has been built and
// shown, and by another thread.
void keep(const QString& screenClass, ScreenCache& c, const QString& name, const QImage& image) {
    ++painted;
    shelfOf(screenClass, c).put(name, image);
    const CacheKey key{platform::discRoot().string(), screenClass};
    if (std::find(unsaved().begin(), unsaved().end(), key) != unsaved().end()) return;
    unsaved().push_back(key);
    if (unsaved().size() > 1) return;
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { saveShelves(); }, Qt::QueuedConnection);
    else
        saveShelves();
}

// Pictures that depend on nothing of their screen but their part, size,
// caption and frame: the banner strips, the exit frames, the narration bar's
// looks, tiles and mosaics look the same on every screen that has them, so a
// screen opened for the first time finds most of them painted already.
bool sharedAcrossScreens(Part part) {
    switch (part) {
    case Part::BannerStrip:
    case Part::SideBannerStrip:
    case Part::ExitFrame:
    case Part::NarrationFace:
    case Part::NarrationPressed:
    case Part::Tile:
    case Part::Mosaic: return true;
    default: return false;
    }
}

using SharedKey = std::tuple<int, int, int, QString, int>;

std::map<SharedKey, QImage>& sharedCache() {
    static std::map<SharedKey, QImage> c;
    return c;
}

QImage paintShared(const Scene& scene, const Element& e, const QImage& rest) {
    const SharedKey key{int(e.part), e.rect.width(), e.rect.height(), e.caption, e.tag};
    if (auto it = sharedCache().find(key); it != sharedCache().end()) return it->second;
    return sharedCache()[key] = paintElement(scene, e, rest);
}

// The kept picture of that name, else drawn now and kept.
QImage keptOrDrawn(const QString& screenClass, ScreenCache& c, const QString& name,
                   const std::function<QImage()>& draw) {
    if (auto kept = shelfOf(screenClass, c).find(name)) return *kept;
    QImage image = draw();
    keep(screenClass, c, name, image);
    return image;
}

}  // namespace

Scene sceneOf(const QString& screenClass, std::span<const ControlSpec> table) {
    Scene scene;
    scene.screenClass = screenClass;
    for (const auto& row : table) {
        // A button the screen keeps hidden is not painted under it.
        if (row.role == Role::Button && !row.visible) continue;
        Element e;
        e.name = nameOf(row);
        e.part = firstPart(table, row);
        e.rect = screenRect(table, row);
        e.tag = row.tag;
        e.caption = QString::fromUtf8(row.arabicCaption);
        if (row.font.color) {
            e.inked = true;
            e.lightInk = QColor(*row.font.color).lightnessF() > 0.5;
        }
        e.panel = popupOf(table, row);
        if (e.part == Part::Background && !e.rect.isEmpty()) scene.size = e.rect.size();
        if (e.part != Part::None) scene.elements.push_back(std::move(e));
    }
    settleParts(scene);
    return scene;
}

QImage picture(const QString& screenClass, std::span<const ControlSpec> table, const QString& control) {
    ScreenCache& c = cacheFor(screenClass, table);
    if (auto it = c.pictures.find(control); it != c.pictures.end()) return it->second;
    const QString keptName = c.sceneTag + '/' + control;
    QImage image;
    if (auto kept = shelfOf(screenClass, c).find(keptName)) {
        image = *kept;
    } else {
        const Element* e = c.scene->find(control);
        const bool shared = e && sharedAcrossScreens(e->part);
        if (e && !shared && c.rest.isNull()) c.rest = paintScene(*c.scene, Look::Rest);
        image = !e ? QImage() : shared ? paintShared(*c.scene, *e, c.rest) : paintElement(*c.scene, *e, c.rest);
        if (e) keep(screenClass, c, keptName, image);
    }
    if (!image.isNull()) {
        if (auto other = replacement(screenClass, control)) image = *other;
    }
    c.pictures.emplace(control, image);
    return image;
}

QImage ownPicture(const QString& screenClass, const QString& control, const std::function<QImage()>& draw) {
    ScreenCache& c = classCache(screenClass);
    if (auto it = c.own.find(control); it != c.own.end()) return it->second;
    QImage image;
    if (auto other = replacement(screenClass, control)) {
        image = *other;
    } else {
        image = keptOrDrawn(screenClass, c, QStringLiteral("own/") + control, draw);
    }
    c.own.emplace(control, image);
    return image;
}

QImage commonPicture(const QString& name, const std::function<QImage()>& draw) {
    // A shelf of its own, under a name no screen class has.
    const QString shelf = QStringLiteral("Common");
    ScreenCache& c = classCache(shelf);
    if (auto it = c.own.find(name); it != c.own.end()) return it->second;
    const QImage image = keptOrDrawn(shelf, c, name, draw);
    c.own.emplace(name, image);
    return image;
}

std::optional<QImage> discPicture(const QString& screenClass, const QString& control) {
    return replacement(screenClass, control);
}

void dress(QWidget* screen, std::span<const ControlSpec> table) {
    const QString screenClass = screen->objectName();
    const DressScope outer = std::exchange(
        dressing(), DressScope{&screenClass, platform::resolveDiscPath(skinFolder(screenClass)).has_value()});
    struct Restore {
        DressScope outer;
        ~Restore() { dressing() = outer; }
    } restore{outer};
    for (const auto& row : table) {
        if (row.kind != ControlKind::Picture) continue;
        auto* target = screen->findChild<platform::Picture*>(nameOf(row));
        if (!target) continue;
        const QImage image = picture(screenClass, table, nameOf(row));
        if (!image.isNull()) target->setPicture(image);
    }
    for (const auto& row : table) {
        if (row.role == Role::SeekBar) styleSeekBar(screen->findChild<QWidget*>(nameOf(row)));
        // The bar's panel shows at its edges around the face.
        if (row.role == Role::NarrationBar)
            if (auto* bar = screen->findChild<platform::Panel*>(nameOf(row))) bar->setColor(palette::nightDeep);
    }
}

namespace {

// Qt works a style sheet out when it is set and, on a bar not yet polished,
// a second time when the bar is first shown and polished. Polished first,
// the bar has its sheet worked out once and looks the same.
void polishForSheet(QWidget* scrollBar) { scrollBar->ensurePolished(); }

}  // namespace

void styleSeekBar(QWidget* scrollBar) {
    if (!scrollBar) return;
    polishForSheet(scrollBar);
    scrollBar->setStyleSheet(QStringLiteral(
        "QScrollBar:horizontal { background: #050b1d; border: 1px solid #7d5c16; height: 10px; margin: 0 11px; }"
        "QScrollBar::handle:horizontal { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #f3db85, stop:1 #7d5c16); border-radius: 3px; min-width: 14px; }"
        "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { background: #0b4652;"
        " border: 1px solid #7d5c16; width: 10px; subcontrol-origin: margin; }"
        "QScrollBar::add-line:horizontal { subcontrol-position: right; }"
        "QScrollBar::sub-line:horizontal { subcontrol-position: left; }"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }"));
}

void styleColumnBar(QWidget* scrollBar) {
    if (!scrollBar) return;
    polishForSheet(scrollBar);
    scrollBar->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: #050b1d; border: 1px solid #7d5c16; width: 16px; margin: 15px 0; }"
        "QScrollBar::handle:vertical { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
        " stop:0 #f3db85, stop:1 #7d5c16); border-radius: 3px; min-height: 20px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { background: #0b4652;"
        " border: 1px solid #7d5c16; height: 14px; subcontrol-origin: margin; }"
        "QScrollBar::add-line:vertical { subcontrol-position: bottom; }"
        "QScrollBar::sub-line:vertical { subcontrol-position: top; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
}

int picturesPainted() { return painted; }

void keepPictures() {
    saveShelves();
    store::flush();
}

void clearCache() {
    // What was painted but not yet handed to the store is let go with the
    // rest; what is being written is waited for, so nothing is written
    // under a state directory the caller is about to remove.
    unsaved().clear();
    store::flush();
    store::reset();
    cache().clear();
    sharedCache().clear();
    resetCaptionMetrics();
}

}  // namespace skin
