#pragma once

#include "app/fingertype.h"
#include "views/fingerpanel.h"

#include <QPixmap>
#include <QVector>
#include <QWidget>

#include <memory>

class DataFile;
class Ellipse;
class OfflineFingerCache;
class QGridLayout;
class QScrollArea;

// Finger panels in a grid: the ten fingers of a full scan in two rows of five, the two ring
// fingers of a stress scan, or the pictures of a one-finger series in a row that scrolls. Each
// panel carries its index in the dynamic property "pindex": the key of its record in the
// offline finger cache, given out as one more than the largest present and never renumbered.
class FingersGridWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FingersGridWidget(QWidget* parent = nullptr);
    ~FingersGridWidget() override;

    // Handlers are null to skip; see FingerPanel::create.
    void setupFingersGrid(int columns, const QVector<FingerType::Type>& fingers, QObject* receiver,
        const FingerPanel::Handler& clicked, const FingerPanel::Handler& edit,
        const FingerPanel::Handler& remove);
    // The ten fingers in five columns: the right hand on the first row, the left on the second.
    void setupQuorGrid(QObject* receiver, const FingerPanel::Handler& clicked,
        const FingerPanel::Handler& edit = {}, const FingerPanel::Handler& remove = {});
    // Left ring finger, then right ring finger.
    void setupTwoFingersGrid(QObject* receiver, const FingerPanel::Handler& clicked,
        const FingerPanel::Handler& edit = {}, const FingerPanel::Handler& remove = {});
    // One panel per finger record of the session in one row, loaded; false when the session
    // has no loaded finger record or loading fails.
    bool setupOneFingersGrid(const DataFile* file, QObject* receiver,
        const FingerPanel::Handler& clicked, const FingerPanel::Handler& edit = {},
        const FingerPanel::Handler& remove = {});
    // One panel per record of the offline text in one row; nothing for an empty text.
    void setupOneFingersGridFromOffline(const QString& text, QObject* receiver,
        const FingerPanel::Handler& clicked, const FingerPanel::Handler& edit = {},
        const FingerPanel::Handler& remove = {});
    // A new listed panel with the next index; not placed in the layout.
    FingerPanel* addPanel(FingerType::Type finger, QObject* receiver,
        const FingerPanel::Handler& clicked, const FingerPanel::Handler& edit,
        const FingerPanel::Handler& remove);
    // Puts the grid into a new scroll area that resizes its content; the caller places it.
    QScrollArea* makeScrollable();
    // A new panel at the end of the row (row given), or in a new row at the column (row -1),
    // then scrolled into view. Without a scroll area it is listed but not placed.
    FingerPanel* addScrollPanel(int row, int column, FingerType::Type finger, QObject* receiver,
        const FingerPanel::Handler& clicked, const FingerPanel::Handler& edit,
        const FingerPanel::Handler& remove);
    FingerPanel* addToRow(int row, FingerType::Type finger, QObject* receiver,
        const FingerPanel::Handler& clicked, const FingerPanel::Handler& edit,
        const FingerPanel::Handler& remove);
    // Deletes every panel, forgets the strip's panel width and clears the offline cache.
    void clear();
    void removePanel(FingerPanel* panel);
    // Gives the one-finger strip's panels a size that shows four of them across.
    void resizeOneFingers();

    // Fills the panels from the session's finger results; see the class notes in the source.
    bool load(const DataFile* file, bool after);
    // Rebuilds the offline cache from the text and loads every panel from the record of its
    // index; a panel without a record is emptied. A ten- or two-finger grid first gives each
    // panel the index of its finger's record. True when the text loaded and some panel shows a
    // record.
    bool loadFromOfflineString(const QString& text, int firstRecord);
    QString saveToOfflineString() const;
    void setOffline(bool offline);
    bool isOffline() const { return m_offline; }
    // False when the picture could not be written: the panel's record stays as it was.
    bool replaceOffline(
        FingerPanel* panel, FingerType::Type finger, const Ellipse* ellipse, const QImage& picture);
    // The picture file and the cause when the last offline load or replacement failed because a
    // picture could not be written; empty otherwise.
    QString offlineWriteError() const { return m_offlineWriteError; }
    OfflineFingerCache* offlineCache() const { return m_cache.get(); }

    void setNoImage();
    // Marks the panel at the list position active; positions outside the list change nothing.
    void setCurrentFinger(int position);
    void setCurrentFinger(FingerPanel* panel);
    void setEditing(bool editing);
    void setShowFingerName(bool show);

    int count() const { return m_panels.size(); }
    FingerPanel* getPanel(int position) const;
    const QVector<FingerPanel*>& getPanels() const { return m_panels; }
    // The panel's "pindex"; -1 for a panel without one.
    int indexOf(const FingerPanel* panel) const;
    // The largest "pindex"; -1 without panels.
    int lastIndex() const;
    FingerPanel* findPanelByIndex(int index) const;
    QGridLayout* getLayout() const { return m_layout; }
    QScrollArea* getScroll() const { return m_scroll; }

    // The panels' pictures in rows of the layout's column count, 10 pixels apart on white.
    // listFirstOnly puts the sector list under the first panel only (one-finger windows).
    QPixmap renderToPixmap(bool listFirstOnly);
    bool saveAsPicture(const QString& path, bool listFirstOnly);

    // The rows of a grid export: pictures grouped by the column count (at least 1).
    static QVector<QVector<QPixmap>> groupRows(const QVector<QPixmap>& pictures, int columns);

private:
    void animateScroll(bool vertical);
    void placeRecordsByFinger();

    QGridLayout* m_layout;
    QVector<FingerPanel*> m_panels;
    QScrollArea* m_scroll = nullptr;
    int m_minPanelWidth = -1;
    bool m_offline = false;
    // Set up as a ten- or two-finger grid: offline records go to the panel of their finger.
    bool m_recordsByFinger = false;
    std::unique_ptr<OfflineFingerCache> m_cache;
    QString m_offlineWriteError;
};
