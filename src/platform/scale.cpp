#include "platform/scale.h"

#include <QAbstractNativeEventFilter>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {

namespace {

int floorDiv(int value, int factor) { return value >= 0 ? value / factor : -((-value + factor - 1) / factor); }

int snap(int value, int factor) { return floorDiv(value, factor) * factor; }

// XInput 2 pointer events as xcb hands them over: the wire layout, with
// xcb's full sequence number at byte 32. Enter and leave keep their source,
// mode and detail in the four bytes where the others keep the button, so the
// positions lie at the same offsets in all of them.
constexpr std::uint8_t kGenericEvent = 35;  // XCB_GE_GENERIC
constexpr std::size_t kXiEventType = 8, kXiRootX = 36, kXiLastField = 48;
constexpr std::uint16_t kXiButtonPress = 4, kXiLeave = 8;

void snapFixed1616(std::uint8_t* at, int factor) {
    std::int32_t v;
    std::memcpy(&v, at, sizeof v);
    const int pixel = v >> 16;  // arithmetic: the pixel the position lies in
    v = std::int32_t(std::uint32_t(snap(pixel, factor)) << 16);
    std::memcpy(at, &v, sizeof v);
}

xcb_connection_t* x11Connection() {
    if (!qGuiApp) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

std::uint8_t xInputOpcode(xcb_connection_t* c) {
    static constexpr char kName[] = "XInputExtension";
    std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(c, xcb_query_extension(c, sizeof kName - 1, kName), nullptr), &std::free);
    return reply && reply->present ? reply->major_opcode : 0;
}

class PointerSnap final : public QAbstractNativeEventFilter {
public:
    PointerSnap(int factor, std::uint8_t xiOpcode) : factor_(factor), xiOpcode_(xiOpcode) {}
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType == "xcb_generic_event_t") snapPointerEvent(message, factor_, xiOpcode_);
        return false;
    }

private:
    int factor_;
    std::uint8_t xiOpcode_;
};

}  // namespace

void prepareScale(std::optional<int> factor) {
    if (factor) {
        factor = std::clamp(*factor, kMinScale, kMaxScale);
        // The display's own factor is left out: only the one asked for counts.
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
        qunsetenv("QT_USE_PHYSICAL_DPI");
        if (*factor > 1)
            qputenv("QT_SCALE_FACTOR", QByteArray::number(*factor));
        else
            qunsetenv("QT_SCALE_FACTOR");
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

int screenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    return std::max(1, int(std::lround(ratio)));
}

void snapPointerEvent(void* xcbEvent, int factor, std::uint8_t xiOpcode) {
    if (factor <= 1 || !xcbEvent) return;
    auto* bytes = static_cast<std::uint8_t*>(xcbEvent);
    const std::uint8_t type = bytes[0] & 0x7f;
    switch (type) {
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
    case XCB_MOTION_NOTIFY:
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY: {
        // The five share their layout up to the positions.
        auto* e = static_cast<xcb_button_press_event_t*>(xcbEvent);
        e->root_x = std::int16_t(snap(e->root_x, factor));
        e->root_y = std::int16_t(snap(e->root_y, factor));
        e->event_x = std::int16_t(snap(e->event_x, factor));
        e->event_y = std::int16_t(snap(e->event_y, factor));
        return;
    }
    case kGenericEvent: {
        if (!xiOpcode || bytes[1] != xiOpcode) return;
        std::uint16_t xiType;
        std::memcpy(&xiType, bytes + kXiEventType, sizeof xiType);
        if (xiType < kXiButtonPress || xiType > kXiLeave) return;
        // root_x, root_y, event_x, event_y
        for (std::size_t at = kXiRootX; at <= kXiLastField; at += 4) snapFixed1616(bytes + at, factor);
        return;
    }
    default: return;
    }
}

void snapPointerToDesignPixels() {
    static bool installed = false;
    const int factor = screenScale();
    xcb_connection_t* c = x11Connection();
    if (installed || factor <= 1 || !c) return;
    installed = true;
    // Lives as long as the application that holds it.
    qGuiApp->installNativeEventFilter(new PointerSnap(factor, xInputOpcode(c)));
}

QPoint exactPointerPos() {
    const int factor = screenScale();
    xcb_connection_t* c = factor > 1 ? x11Connection() : nullptr;
    if (!c) return QCursor::pos();
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        root ? xcb_query_pointer_reply(c, xcb_query_pointer(c, root->root), nullptr) : nullptr, &std::free);
    if (!reply) return QCursor::pos();
    return QPoint(floorDiv(reply->root_x, factor), floorDiv(reply->root_y, factor));
}

}  // namespace platform
