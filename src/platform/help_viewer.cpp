/*
 * Parses a help file into topics and shows them in one reusable window. showHelpViewer reads,
 * parses and looks for the topic before it touches a window, so a failure leaves an open viewer as
 * it was. Inside the window, both a click in the list and showTopic end in show, which renders the
 * topic and records it in current_.
 */
#include "platform/help_viewer.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/guard.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QStringDecoder>
#include <QTextBrowser>

#include <fstream>
#include <iterator>
#include <set>

namespace platform {

namespace {

// Becomes null by itself when the widget is destroyed. A released viewer may still exist until
// then, so isReleased is asked as well.
QPointer<HelpViewer> viewer;

[[noreturn]] void fail(const std::string& message) { throw Error(ErrorKind::General, message); }

// Folds ASCII letters only and leaves the other bytes alone, so UTF-8 sequences stay intact and
// the locale plays no part.
std::string lowered(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

std::string readHelpFile(const std::string& helpFile) {
    const auto path = resolveDiscPath(helpFile);
    if (!path) throw Error(ErrorKind::File, "Cannot open the help file " + helpFile);
    std::ifstream in(*path, std::ios::binary);
    if (!in) throw Error(ErrorKind::File, "Cannot open the help file " + helpFile);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A face that has the Arabic letters, for Qt to shape and lay out.
QFont readingFont(int pixels, bool bold = false) {
    QFont font;
    // The first family installed wins; with none of them, Qt's default font stays.
    for (const char* family : {"Amiri", "Noto Naskh Arabic", "DejaVu Sans"})
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            font = QFont(QString::fromLatin1(family));
            break;
        }
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

// Works line by line: a bracketed line opens a topic, a title line may follow it, and other text
// gathers in paragraph until a blank line, the next topic or the end stores it.
std::vector<HelpTopic> parseHelpFile(std::string_view bytes, const std::string& fileName) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    // Must come after the assignment to text: the decoder converts only when its result becomes a
    // string, and errors are known only then.
    if (decoder.hasError()) fail("The help file " + fileName + " is not UTF-8 text.");
    std::vector<HelpTopic> topics;
    std::set<std::string> contexts;
    QString paragraph;
    bool titleAllowed = false;
    auto endParagraph = [&] {
        // Does nothing for an empty paragraph, so several blank lines in a row add no empty
        // entries.
        if (!paragraph.isEmpty() && !topics.empty()) topics.back().paragraphs.push_back(paragraph);
        paragraph.clear();
    };
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::string where = fileName + ", line " + std::to_string(i + 1);
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        // A byte order mark left in place would hide a ';' or '[' at the start of the first line.
        if (i == 0 && line.startsWith(QChar(0xFEFF))) line.remove(0, 1);
        // Tested on the untrimmed line, so an indented ';' is ordinary text. A comment neither
        // ends the paragraph nor uses up the chance of a title.
        if (line.startsWith(QLatin1Char(';'))) continue;
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            endParagraph();
            const std::string context = trimmed.mid(1, trimmed.size() - 2).trimmed().toStdString();
            if (context.empty()) fail(where + ": a topic without its context string");
            // Compared in lower case because showTopic ignores case: with both cs01 and CS01, the
            // second could never be reached.
            if (!contexts.insert(lowered(context)).second) fail(where + ": topic " + context + " appears twice");
            // The context string serves as the title until a title line with some text replaces
            // it.
            topics.push_back({context, QString::fromStdString(context), {}});
            titleAllowed = true;
            continue;
        }
        // Accepted only before any blank or text line of the topic; further down, "title=" is part
        // of the text.
        if (titleAllowed && trimmed.startsWith(QLatin1String("title="))) {
            const QString title = trimmed.mid(6).trimmed();
            if (!title.isEmpty()) topics.back().title = title;
            titleAllowed = false;
            continue;
        }
        titleAllowed = false;
        if (trimmed.isEmpty()) {
            endParagraph();
            continue;
        }
        if (topics.empty()) fail(where + ": text before the first topic");
        if (!paragraph.isEmpty()) paragraph += QLatin1Char(' ');
        paragraph += trimmed;
    }
    endParagraph();
    if (topics.empty()) fail("The help file " + fileName + " holds no topics.");
    return topics;
}

HelpViewer::HelpViewer(std::string helpFile, std::vector<HelpTopic> topics)
    : Screen(QStringLiteral("HelpViewer")), helpFile_(std::move(helpFile)), topics_(std::move(topics)) {
    setFramed(true);
    setLayoutDirection(Qt::RightToLeft);
    resize(600, 440);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("topics"));
    list_->setFont(readingFont(17));
    list_->setFixedWidth(150);
    // Rows are added in the order of topics_, so a row number is also an index into it.
    for (const HelpTopic& t : topics_) list_->addItem(t.title);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("text"));
    text_->setFont(readingFont(18));
    text_->setOpenLinks(false);
    // Right to left: the topic list stands at the right, the text beside it.
    layout->addWidget(list_);
    layout->addWidget(text_, 1);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        guard([&] { show(row); });
    });
    // Escape from the list or the text reaches the window as an unhandled key.
    setHandlesKeys(true);
}

void HelpViewer::onEscape() { close(); }

bool HelpViewer::onCloseRequest() {
    release();
    return true;
}

bool HelpViewer::showTopic(const std::string& context) {
    const std::string wanted = lowered(context);
    for (std::size_t i = 0; i < topics_.size(); ++i)
        if (lowered(topics_[i].context) == wanted) {
            list_->setCurrentRow(int(i));
            // setCurrentRow signals only when the row changes, so show is also called directly; if
            // the signal has already shown the topic, this call returns at once.
            show(int(i));
            return true;
        }
    return false;
}

std::string HelpViewer::currentTopic() const {
    return current_ < 0 ? std::string() : topics_[std::size_t(current_)].context;
}

void HelpViewer::show(int index) {
    // Qt reports row -1 when the list has no current item.
    if (index < 0 || index >= int(topics_.size()) || index == current_) return;
    current_ = index;
    const HelpTopic& t = topics_[std::size_t(index)];
    // Title and paragraphs are escaped, so a '<' in the help file appears as a character and is
    // not read as markup.
    QString html = QStringLiteral("<div dir=\"rtl\" align=\"right\"><h2>") + t.title.toHtmlEscaped() +
                   QStringLiteral("</h2>");
    for (const QString& p : t.paragraphs)
        html += QStringLiteral("<p style=\"line-height:140%\">") + p.toHtmlEscaped() + QStringLiteral("</p>");
    html += QStringLiteral("</div>");
    text_->setHtml(html);
    setWindowTitle(QString::fromLatin1(kProductCaption) + QStringLiteral(" - ") + t.title);
}

HelpViewer* showHelpViewer(const std::string& helpFile, const std::string& topic) {
    std::vector<HelpTopic> topics = parseHelpFile(readHelpFile(helpFile), helpFile);
    bool found = false;
    for (const HelpTopic& t : topics) found = found || lowered(t.context) == lowered(topic);
    if (!found) fail("The help file " + helpFile + " has no topic \"" + topic + "\".");
    // An open viewer with the same file name and topic count is kept, and the topics just parsed
    // then served only for the check above. They are moved from only where a new viewer is made.
    if (!viewer || viewer->isReleased()) {
        viewer = new HelpViewer(helpFile, std::move(topics));
    } else if (viewer->helpFile() != helpFile || viewer->topics().size() != topics.size()) {
        viewer->release();
        viewer = new HelpViewer(helpFile, std::move(topics));
    }
    viewer->showTopic(topic);
    if (viewer->isVisible()) {
        viewer->raise();
        viewer->activateWindow();
    } else {
        viewer->showScreen();
    }
    return viewer;
}

HelpViewer* openHelpViewer() { return viewer && !viewer->isReleased() ? viewer.data() : nullptr; }

}  // namespace platform
