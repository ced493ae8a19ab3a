#include "readers/screen_parts.h"

#include "effects/service.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "platform/error.h"

namespace readers {

namespace {

effects::BannerDriver& driver(Channel channel) {
    auto& service = effects::service();
    switch (channel) {
    case Channel::Title: return service.titleBanner;
    case Channel::Side: return service.sideBanner;
    case Channel::Short: break;
    }
    return service.shortBanner;
}

}  // namespace

void startBanners(QWidget* screen, const std::vector<BannerUse>& banners) {
    for (const BannerUse& use : banners)
        driver(use.channel).start(platform::control<platform::Label>(screen, use.label),
                                  platform::control<platform::Picture>(screen, use.strip));
}

void stopBanners(const std::vector<BannerUse>& banners) {
    for (const BannerUse& use : banners) driver(use.channel).stop();
}

void wireExitButton(QWidget* screen, const QString& name, std::function<void()> onExit) {
    auto* exitButton = platform::control<platform::Picture>(screen, name);
    exitButton->setOnClick([onExit = std::move(onExit)](platform::ControlCore&) { onExit(); });
    exitButton->setOnMouseMove([exitButton](platform::ControlCore&, const platform::MouseInfo&) {
        effects::service().exitAnimation.start(exitButton);
    });
}

std::string printableText(std::string_view text) {
    std::string shown(text);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    return shown;
}

int discField(std::string_view text, const char* file, int width, int n, int k) {
    try {
        return content::recordField(text, width, n, k);
    } catch (const platform::Error& e) {
        throw platform::Error(e.kind(),
                              printableText(e.what()) + " (" + file + ", record " + std::to_string(n) + ")");
    }
}

std::string discRecord(std::string_view index, const char* indexFile, const content::RecordFile& records, int n) {
    constexpr int kWidth = 16;
    return content::readRecordAt(records, discField(index, indexFile, kWidth, n, 1),
                                 discField(index, indexFile, kWidth, n, 2));
}

}  // namespace readers
