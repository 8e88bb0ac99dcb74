/*
 * Turns a log file into a shortened plain text plus two side tables, and opens popups from it.
 * load() reads the file line by line, collapses service messages and cuts long lines, and fills
 * m_events and m_jsonBlocks with line numbers of the shown text, not of the file. Those numbers
 * equal block numbers because wrapping is off, so a mouse press can look up the JSON by the
 * clicked block and scrollToEvent() can jump to a line. The LogHighlighter colours the same text
 * and lends its picture pattern to the mouse handler.
 */
#include "tools/logviewer.h"

#include "app/jsontext.h"
#include "tools/fontzoom.h"
#include "tools/loghighlighter.h"
#include "widgets/simpleimagepanel.h"
#include "widgets/windowplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// A log line: the 23-character time stamp, "|" and the message; lines after the first of a
// message carry no stamp.
const int StampLength = 23;
const int MessageStart = 24;

// Only the length and the "|" at index 23 are tested, not the stamp itself. A true result means
// that MessageStart is at most the line's length, so the message can be cut out, though it may be
// empty.
bool hasStamp(const QString& line)
{
    return line.length() > StampLength && line.at(StampLength) == QLatin1Char('|');
}

// A service message of a log line: "sending: {...}" or "received: {...}", as the service
// client logs them (older logs have them after "Qt <level>: ", from the toolkit). The JSON
// is compact on one line; an object that continues on the following lines starts with a lone
// "{".
struct ServiceMessage
{
    bool valid = false;
    bool sent = false;
    QString body; // from the opening brace to the end of the line
};

ServiceMessage serviceMessage(const QString& line)
{
    ServiceMessage message;
    if (!hasStamp(line))
        return message;
    QString text = line.mid(MessageStart);
    // Drops a prefix such as "Qt Debug: ", so that both forms of the log reach the same test
    // below.
    static const QRegularExpression level(QStringLiteral("^Qt [A-Za-z]+: "));
    const QRegularExpressionMatch levelMatch = level.match(text);
    if (levelMatch.hasMatch())
        text.remove(0, levelMatch.capturedLength());
    for (const bool sent : {true, false}) {
        const QLatin1String prefix(sent ? "sending:" : "received:");
        if (!text.startsWith(prefix))
            continue;
        const QString body = text.mid(prefix.size()).trimmed();
        // A known prefix followed by anything but an object leaves the message invalid, and the
        // line is then shown as ordinary text.
        if (body.startsWith(QLatin1Char('{'))) {
            message.valid = true;
            message.sent = sent;
            message.body = body;
        }
        break;
    }
    return message;
}

// The end (one past the closing brace) of the JSON object at the start of the text; -1 when
// it does not close.
int jsonObjectEnd(const QString& text)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (int i = 0; i < text.length(); ++i) {
        const QChar ch = text.at(i);
        if (inString) {
            if (escaped)
                escaped = false;
            else if (ch == QLatin1Char('\\'))
                escaped = true;
            else if (ch == QLatin1Char('"'))
                inString = false;
            continue;
        }
        if (ch == QLatin1Char('"')) {
            inString = true;
        } else if (ch == QLatin1Char('{') || ch == QLatin1Char('[')) {
            ++depth;
        } else if (ch == QLatin1Char('}') || ch == QLatin1Char(']')) {
            if (--depth == 0)
                return i + 1;
        }
    }
    return -1;
}

// The message's JSON indented; the text as it stands when it is no complete object (a
// message cut by the log's length limit).
QString indentedJson(const QString& body)
{
    const int end = jsonObjectEnd(body);
    if (end > 0) {
        // Only the object itself is parsed; text after its closing brace would make the document
        // invalid and is not shown in the indented form.
        const QJsonDocument document = JsonText::read(body.left(end).toUtf8());
        if (document.isObject())
            return QString::fromUtf8(document.toJson(QJsonDocument::Indented)).trimmed();
    }
    return body;
}

// Log text as rich text: every character escaped, blanks kept, quoted strings coloured.
QString jsonToRichText(const QString& text, const QString& quoteColor)
{
    QString out;
    out.reserve(text.size() * 2);
    bool inString = false;
    bool escaped = false;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('"') && (!inString || !escaped)) {
            if (inString) {
                out += QLatin1String("&quot;</font>");
            } else {
                out += QStringLiteral("<font color=\"%1\">&quot;").arg(quoteColor);
            }
            inString = !inString;
            escaped = false;
            continue;
        }
        // A second backslash clears the flag, so in \\" the quote ends the string, while in \" it
        // falls through to the switch as an ordinary character.
        escaped = inString && ch == QLatin1Char('\\') && !escaped;
        switch (ch.unicode()) {
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case ' ':
            // Rich text collapses runs of blanks, which would lose the indentation of the JSON.
            out += QLatin1String("&nbsp;");
            break;
        case '\t':
            out += QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;");
            break;
        case '\n':
            out += QLatin1String("<br>");
            break;
        default:
            out += ch;
        }
    }
    // A string still open at the end, as in a cut message, must not leave its font tag open for
    // text appended later.
    if (inString)
        out += QLatin1String("</font>");
    return out;
}

} // namespace

LogViewer::LogViewer(QWidget* parent)
    : QPlainTextEdit(parent)
{
    // The highlighter starts with light colours, so only a dark palette needs a call further down.
    m_highlighter = new LogHighlighter(document());
    setReadOnly(true);
    setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // One text line per block, so line numbers are block numbers.
    setLineWrapMode(NoWrap);
    QFont viewerFont = font();
    viewerFont.setFamily(QStringLiteral("Monospace"));
    setFont(viewerFont);
    m_darkColors = isDark();
    if (m_darkColors)
        m_highlighter->setDarkColors(true);
}

bool LogViewer::isDark() const
{
    // Judges by the background the text is drawn on: a lightness of 0 to 127 counts as dark.
    return palette().color(QPalette::Base).lightness() < 128;
}

void LogViewer::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() != QEvent::PaletteChange && event->type() != QEvent::StyleChange)
        return;
    // Colouring the whole log again is slow for a large file, so it happens only when the palette
    // crosses between light and dark.
    if (isDark() != m_darkColors) {
        m_darkColors = isDark();
        m_highlighter->setDarkColors(m_darkColors);
    }
}

bool LogViewer::load(const QString& fileName, const QString& folder)
{
    QFile file(fileName);
    // The old events, JSON and text are dropped only after the file has opened, which keeps the
    // view intact on failure.
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    m_logFolder = folder;
    m_events.clear();
    m_jsonBlocks.clear();
    const QString quoteColor = isDark() ? QStringLiteral("#7cc47c") : QStringLiteral("green");
    const QStringList calibration {QStringLiteral("Calibration started"),
        QStringLiteral("Calibration stopped"), QStringLiteral("Calibration complete")};

    QTextStream in(&file);
    in.setCodec("UTF-8");
    QString result;
    QString json;
    bool inJson = false;
    int n = 0; // lines shown so far
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (inJson) {
            if (!hasStamp(line)) {
                json += jsonToRichText(line + QLatin1Char('\n'), quoteColor);
                continue;
            }
            m_jsonBlocks.insert(n - 1, json);
            inJson = false;
        }

        QString shown = line.left(MaxLineLength);
        // The event is named by its stamp and StartEvent, not by the text of the separator line.
        if (shown.contains(QLatin1String("|---")))
            m_events.append({shown.left(MessageStart) + QLatin1String(StartEvent), n + 1});
        // The search runs on the cut text, so a phrase beyond MaxLineLength gives no event. The
        // break keeps a line with two phrases from being listed twice.
        for (const QString& phrase : calibration) {
            if (shown.contains(phrase)) {
                m_events.append({shown, n});
                break;
            }
        }
        // The cut may have removed a closing quote, and the highlighter's quote pattern needs a
        // pair. A line of 250 characters is shown as 200 and the added quote.
        if (line.length() > MaxLineLength)
            shown += QLatin1Char('"');

        // Parses the full line, not the cut one, so a long message keeps all of its JSON.
        const ServiceMessage message = serviceMessage(line);
        if (message.valid) {
            // The message must begin with "JSON" at MessageStart: both the highlighter and
            // mousePressEvent() recognise a collapsed line by that.
            shown = line.left(MessageStart)
                + (message.sent ? QStringLiteral("JSON sent (click to view)")
                                : QStringLiteral("JSON received (click to view)"));
            const QString head
                = message.sent ? QStringLiteral("sending:  ") : QStringLiteral("received:  ");
            // A lone brace opens an object whose following lines are collected as they were
            // logged; an object on one line is indented and stored at once.
            if (message.body == QLatin1String("{")) {
                inJson = true;
                json = jsonToRichText(head + QStringLiteral("{\n"), quoteColor);
            } else {
                m_jsonBlocks.insert(
                    n, jsonToRichText(head + indentedJson(message.body), quoteColor));
            }
        }
        result += shown + QLatin1Char('\n');
        ++n;
    }
    // The file may end within an object, with no stamped line to store it.
    if (inJson)
        m_jsonBlocks.insert(n - 1, json);
    setPlainText(result);
    return true;
}

QStringList LogViewer::getEvents() const
{
    QStringList names;
    for (const auto& event : m_events)
        names << event.first;
    return names;
}

// When several events share a name, the last one wins, because the loop does not stop at the first
// match.
int LogViewer::eventLine(const QString& name) const
{
    int line = -1;
    for (const auto& event : m_events) {
        if (event.first == name)
            line = event.second;
    }
    return line;
}

void LogViewer::scrollToEvent(const QString& name)
{
    const int line = eventLine(name);
    if (line < 0)
        return;
    // From the end upwards, so the line ends up at the top of the view.
    moveCursor(QTextCursor::End);
    setTextCursor(QTextCursor(document()->findBlockByLineNumber(line)));
}

bool LogViewer::findString(const QString& text, bool backward, bool caseSensitive, bool wholeWords)
{
    QTextDocument::FindFlags flags;
    if (backward)
        flags |= QTextDocument::FindBackward;
    if (caseSensitive)
        flags |= QTextDocument::FindCaseSensitively;
    if (wholeWords)
        flags |= QTextDocument::FindWholeWords;

    // Wrapping moves the cursor to one end of the text before the second search, so the old
    // position and selection are kept to be restored if that fails as well.
    const QTextCursor before = textCursor();
    if (find(text, flags))
        return true;
    moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
    if (find(text, flags))
        return true;
    setTextCursor(before);
    return false;
}

QString LogViewer::picturePath(const QString& name) const
{
    // A log line names a picture the log wrote next to itself; nothing else is opened.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    const QDir folder(m_logFolder);
    // Comparing canonical folders resolves symbolic links: a link in the log folder that points to
    // a file elsewhere is refused, while a log folder that is itself reached through a link still
    // matches.
    const QFileInfo info(folder.filePath(name));
    if (!info.isFile() || info.canonicalPath() != folder.canonicalPath())
        return QString();
    return info.absoluteFilePath();
}

void LogViewer::openPicture(const QString& name, const QPoint& globalPos)
{
    const QString path = picturePath(name);
    if (path.isEmpty())
        return;
    const QPixmap picture(path);
    if (picture.isNull())
        return;
    // The popup deletes itself when it closes, so no pointer to it is kept.
    auto* popup = new QWidget(this, Qt::Popup);
    popup->setObjectName(QStringLiteral("picturePopup"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new SimpleImagePanel(popup);
    panel->setPicture(picture);
    panel->setZoom(2);
    layout->addWidget(panel);
    popup->resize(panel->sizeHint());
    // Size and click position are set first, because positionWindowFitDesktop() is given only the
    // popup to work from.
    popup->move(globalPos);
    popup->move(positionWindowFitDesktop(popup));
    popup->show();
}

void LogViewer::openJson(int line, const QPoint& globalPos)
{
    auto* popup = new QWidget(this, Qt::Popup);
    popup->setObjectName(QStringLiteral("jsonPopup"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setProperty("class", QStringLiteral("tooltipclass"));
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* scroll = new QScrollArea(popup);
    scroll->setObjectName(QStringLiteral("popupScroll"));
    scroll->setStyleSheet(QStringLiteral("#popupScroll{ border: 0; }"));
    auto* label = new QLabel(scroll);
    label->setTextFormat(Qt::RichText);
    // Text, font and wrapping are set before setWidget(), since the scroll area sizes the label by
    // its hint at that moment.
    label->setText(m_jsonBlocks.value(line));
    label->setFont(font());
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(label);
    layout->addWidget(scroll);
    const QSize hint = label->sizeHint();
    // The popup follows the label up to 800 by 500 pixels, and the rest is scrolled: a label of
    // 300 by 900 gives 340 by 500.
    popup->resize(qMin(hint.width() + 40, 800), qMin(hint.height() + 30, 500));
    popup->move(globalPos);
    popup->move(positionWindowFitDesktop(popup));
    popup->show();
}

void LogViewer::mousePressEvent(QMouseEvent* event)
{
    const QTextCursor cursor = cursorForPosition(event->pos());
    const QString line = cursor.block().text();
    // Uses the pattern that draws the links, so what looks like a link and what opens a picture
    // agree. A press anywhere on the line counts, not just one on the name.
    const QRegularExpressionMatch picture = m_highlighter->imagePattern.match(line);
    if (picture.hasMatch()) {
        openPicture(picture.captured(1), event->globalPos());
        event->accept();
        return;
    }
    // The block number is the key under which load() stored the JSON. Unlike a picture press, this
    // one also goes on to the base class.
    if (line.midRef(MessageStart, 4) == QLatin1String("JSON"))
        openJson(cursor.blockNumber(), event->globalPos());
    QPlainTextEdit::mousePressEvent(event);
}

void LogViewer::wheelEvent(QWheelEvent* event)
{
    if (!zoomFontByWheel(this, event))
        QPlainTextEdit::wheelEvent(event);
}
