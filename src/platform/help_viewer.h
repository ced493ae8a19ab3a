#pragma once
// The program's own help viewer, in place of the desktop's help program:
// the help jump opens the disc's help file at a topic's context string. The
// file is UTF-8 text in this program's own simple format:
//
//   ; a comment
//   [cs01]
//   title=The word game
//   The topic's text; paragraphs are separated by blank lines.
//
// The window lists every topic (a click shows it) and shows the chosen
// topic's title and text right to left; Escape or the close box closes it.
// One viewer at a time: a second jump moves the open one to its topic.

#include "platform/screen.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

class QListWidget;
class QTextBrowser;

namespace platform {

struct HelpTopic {
    std::string context;
    QString title;
    QStringList paragraphs;
};

// The topics of a help file, in file order. Text that is not UTF-8, text
// before the first topic, an empty or repeated context string, or a file of
// no topics raises the platform's error naming the file (and line).
std::vector<HelpTopic> parseHelpFile(std::string_view bytes, const std::string& fileName);

class HelpViewer final : public Screen {
    Q_OBJECT

public:
    HelpViewer(std::string helpFile, std::vector<HelpTopic> topics);

    bool onCloseRequest() override;
    void onEscape() override;

    // Shows the topic of that context string (case as the file writes it or
    // not); false when the file has none.
    bool showTopic(const std::string& context);
    const std::string& helpFile() const { return helpFile_; }
    const std::vector<HelpTopic>& topics() const { return topics_; }
    // The context string of the topic shown.
    std::string currentTopic() const;

private:
    void show(int index);

    std::string helpFile_;
    std::vector<HelpTopic> topics_;
    QListWidget* list_ = nullptr;
    QTextBrowser* text_ = nullptr;
    int current_ = -1;
};

// Reads the help file (a title name under the disc root) and shows the
// viewer at the topic, reusing the open viewer. A file that cannot be read
// or that has no such topic raises the platform's error, and no viewer
// opens for it.
HelpViewer* showHelpViewer(const std::string& helpFile, const std::string& topic);
// The viewer that is open, if any.
HelpViewer* openHelpViewer();

}  // namespace platform
