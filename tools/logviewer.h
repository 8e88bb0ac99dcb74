#pragma once

#include <QHash>
#include <QPair>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QVector>

class LogHighlighter;

// The debug log as a read-only text: every service message collapsed into one clickable line
// that opens the message's JSON, picture entries that open the picture, long lines cut, and a
// list of notable events (program starts, calibrations) to jump to.
class LogViewer : public QPlainTextEdit
{
    Q_OBJECT

public:
    // The longest line shown; longer ones are cut and end with a double quote.
    static constexpr int MaxLineLength = 200;
    // How the name of each program start in the log ends (after its time stamp).
    static constexpr char StartEvent[] = "Start application";

    explicit LogViewer(QWidget* parent = nullptr);

    // Reads the log; folder is where its pictures are. False when the file does not exist or
    // cannot be read (the view is then left as it was).
    bool load(const QString& fileName, const QString& folder);
    QStringList getEvents() const;
    // The line (from 0) an event names; -1 when there is none of that name.
    int eventLine(const QString& name) const;
    // The JSON of a collapsed line as rich text; empty for other lines.
    QString jsonBlock(int line) const { return m_jsonBlocks.value(line); }
    // The file of a logged picture: only a plain file name inside the log folder is opened;
    // empty for any other name or a missing file.
    QString picturePath(const QString& name) const;

    // Searches from the cursor, wrapping round once; false (cursor kept) when not found.
    bool findString(const QString& text, bool backward, bool caseSensitive, bool wholeWords);

public slots:
    void scrollToEvent(const QString& name);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool isDark() const;
    void openPicture(const QString& name, const QPoint& globalPos);
    void openJson(int line, const QPoint& globalPos);

    LogHighlighter* m_highlighter;
    QVector<QPair<QString, int>> m_events;
    QString m_logFolder;
    QHash<int, QString> m_jsonBlocks;
    bool m_darkColors = false;
};
