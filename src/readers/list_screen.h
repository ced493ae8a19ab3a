#pragma once
// What the recording list and the deeds screen share: a screen of lists
// without a text window, built from its control table, with both banners, a
// narration bar that plays the screen's narration on activation, and an
// animated exit button that Escape and a close request press too.

#include "media/narration_bar.h"
#include "platform/layout.h"
#include "platform/screen.h"
#include "readers/text_reader.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace readers {

struct ListScreenParts {
    std::span<const platform::ControlSpec> controls;
    QString narrationPanel;
    std::string narrationFile;
    QString exitButton;
};

class ListScreen : public platform::Screen {
    Q_OBJECT

public:
    ~ListScreen() override;

    void onActivate() override;
    void onDeactivate() override;
    bool onCloseRequest() override;
    void stopNarrationTimer() override;
    void stopBannerTimers() override;

    void exit();
    media::NarrationBar& narration() { return *bar_; }

protected:
    ListScreen(const QString& className, const ListScreenParts& parts);

private:
    platform::ControlMap controls_;
    std::unique_ptr<media::NarrationBar> bar_;
    std::vector<BannerUse> banners_;
};

}  // namespace readers
