/*
 * Colours each log line by its layout first and its content second. A separator line or a
 * collapsed JSON line gets one format and is finished; other lines go through picture, bracket,
 * quote, event and error passes in that order. setFormat() replaces what an earlier pass set, so
 * where matches overlap the later pass wins and the order of the passes is part of the result. The
 * formats are members prepared in the constructor, and setDarkColors() changes their colours.
 */
#include "tools/loghighlighter.h"

#include "app/htmlsafety.h"

#include <QColor>

namespace {
// A log line: the 23-character time stamp, "|" and the message.
const int StampLength = 23;
const int MessageStart = 24;
} // namespace

LogHighlighter::LogHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
    , imagePattern(QStringLiteral("Image\\: (.*\\.png)"))
    , quotePattern(QStringLiteral("(\\\".*\\\")"))
    , m_eventPhrases({QStringLiteral("Calibration complete"), QStringLiteral("Calibration started"),
          QStringLiteral("Calibration stopped"), QStringLiteral("Sending 0xc1"),
          QStringLiteral("Sending 0xc2"), QStringLiteral("Sending 0xce"),
          QStringLiteral("Sending GetDeviceState2Command"),
          QStringLiteral("Sending GetDeviceStateCommand"),
          QStringLiteral("Sending GetFirmwareCommand"),
          QStringLiteral("Sending GetImageSizeCommand"),
          QStringLiteral("Sending GetProtocolVersionCommand"),
          QStringLiteral("Sending GetSerialNumber2Command"),
          QStringLiteral("Sending SetDischargeEnergyCommand"),
          QStringLiteral("Sending SetPulseParametersCommand"),
          QStringLiteral("Sending StartCommand"), QStringLiteral("GetCoilVoltageCommand"),
          QStringLiteral("SetVideoCameraParametersCommand"),
          QStringLiteral("GetEnvironmentCommand"), QStringLiteral("Receive inbound command"),
          QStringLiteral("Read response")})
    , m_errorPhrases(
          {QStringLiteral("Can't get serial number:"), QStringLiteral("Can't open Serial device:"),
              QStringLiteral("List empty"), QStringLiteral("No suitable devices found.")})
    , m_bracketPattern(QStringLiteral("\\[.*\\]"))
{
    // Weight, underline and anchor are set once here; setDarkColors() touches only the
    // foregrounds, so these survive a change of colours.
    m_separatorFormat.setFontWeight(QFont::Bold);
    m_imageFormat.setAnchor(true);
    m_imageFormat.setFontUnderline(true);
    m_jsonLineFormat.setFontUnderline(true);
    m_errorFormat.setFontWeight(QFont::Bold);
    setDarkColors(false);
}

void LogHighlighter::setDarkColors(bool dark)
{
    m_separatorFormat.setForeground(dark ? QColor(0xff, 0x5a, 0x5a) : QColor(Qt::red));
    m_stampFormat.setForeground(dark ? QColor(0x8c, 0x8c, 0x8c) : QColor(Qt::gray));
    m_imageFormat.setForeground(dark ? QColor(0x5a, 0x9b, 0xd5) : QColor(Qt::blue));
    m_bracketFormat.setForeground(dark ? QColor(0x7a, 0xa6, 0xf0) : QColor(Qt::darkBlue));
    m_quoteFormat.setForeground(dark ? QColor(0x7c, 0xc4, 0x7c) : QColor(Qt::darkGreen));
    m_jsonLineFormat.setForeground(dark ? QColor(0x7c, 0xc4, 0x7c) : QColor(Qt::darkGreen));
    m_eventFormat.setForeground(dark ? QColor(0xd0, 0x80, 0xd0) : QColor(Qt::darkMagenta));
    m_errorFormat.setForeground(dark ? QColor(0xff, 0x70, 0x70) : QColor(Qt::darkRed));
    // Text that is already coloured keeps its old formats until every block is highlighted again.
    rehighlight();
}

void LogHighlighter::highlightBlock(const QString& text)
{
    // With more than 23 characters, at(23) below is in range. A line of exactly 24 has an empty
    // message, which matches neither the dashes nor the JSON test.
    if (text.length() > StampLength) {
        if (text.midRef(MessageStart, 3) == QLatin1String("---")) {
            setFormat(0, text.length(), m_separatorFormat);
            return;
        }
        if (text.at(StampLength) == QLatin1Char('|'))
            setFormat(0, MessageStart, m_stampFormat);
        // LogViewer::load() puts this word at the start of the message when it collapses a service
        // message.
        if (text.midRef(MessageStart, 4) == QLatin1String("JSON")) {
            setFormat(MessageStart, text.length() - MessageStart, m_jsonLineFormat);
            return;
        }
    }

    // Only the file name in the capture becomes the link: "Image: a.png" underlines "a.png" and
    // uses it as the address.
    for (auto it = imagePattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QTextCharFormat format = m_imageFormat;
        format.setAnchorHref(match.captured(1));
        format.setToolTip(HtmlSafety::plainToHtml(match.captured(1)));
        setFormat(match.capturedStart(1), match.capturedLength(1), format);
    }
    // The pattern is greedy, so "[a] b [c]" is one match from the first bracket to the last, with
    // the b coloured too. Quotes below behave the same way.
    for (auto it = m_bracketPattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        setFormat(match.capturedStart(), match.capturedLength(), m_bracketFormat);
    }
    for (auto it = quotePattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        setFormat(match.capturedStart(), match.capturedLength(), m_quoteFormat);
    }
    // The search is case-sensitive and colours only the first occurrence of each phrase in the
    // line.
    for (const QString& phrase : m_eventPhrases) {
        const int at = text.indexOf(phrase);
        if (at >= 0)
            setFormat(at, phrase.length(), m_eventFormat);
    }
    for (const QString& phrase : m_errorPhrases) {
        const int at = text.indexOf(phrase);
        if (at >= 0)
            setFormat(at, phrase.length(), m_errorFormat);
    }
}
