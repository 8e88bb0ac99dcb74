#pragma once

#include <QRegularExpression>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

// The colours of the debug log: program starts, time stamps, picture entries (links to the
// picture), bracketed and quoted parts, collapsed service messages, device events and known
// errors.
class LogHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit LogHighlighter(QTextDocument* document);

    // Lighter colours for a dark background.
    void setDarkColors(bool dark);

    const QRegularExpression imagePattern;
    const QRegularExpression quotePattern;

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat m_separatorFormat;
    QTextCharFormat m_stampFormat;
    QTextCharFormat m_imageFormat;
    QTextCharFormat m_bracketFormat;
    QTextCharFormat m_quoteFormat;
    QTextCharFormat m_jsonLineFormat;
    QTextCharFormat m_eventFormat;
    QTextCharFormat m_errorFormat;
    const QStringList m_eventPhrases;
    const QStringList m_errorPhrases;
    const QRegularExpression m_bracketPattern;
};
