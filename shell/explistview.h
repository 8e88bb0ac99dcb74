#pragma once

#include <QItemSelection>
#include <QModelIndex>
#include <QSplitter>
#include <QString>

class ExpListWidgetBase;
class ExpWindow;
class ViewExpWidget;

// A session list beside the viewer of its current session. A row that becomes current shows
// its document from the local cache at once, or queues the download and shows its progress
// until the document is there; every selected session's document is fetched as well, since the
// comparison and the scripts read documents only from the cache. It keeps the list's Compare
// action in step and stores the data a result window changed.
class ExpListView : public QSplitter
{
    Q_OBJECT

public:
    // mainWindow, when it is the main window, tells whether the comparison exists.
    ExpListView(ExpListWidgetBase* list, QWidget* mainWindow, const QString& settingsKey,
        int listWidth, QWidget* parent = nullptr);
    ~ExpListView() override;

    void updateCompareAction();
    // The loading page with the text, when the id is the current row's.
    void updateLoadingExpWithString(int id, const QString& text);

    ViewExpWidget* viewerWidget() const { return m_viewer; }
    ExpListWidgetBase* listWidget() const { return m_list; }

private slots:
    void onexpDataChanged(ExpWindow* sender);
    void currentExpRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void expSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void expdownloadstarted(int id);
    void expdownloading(int id, int percent);
    void expdownloadfinished(int id, bool iserror, const QString& errorstring);

private:
    // Shows the current row's document; queues it when it is not cached. After its own
    // download finished a missing document is reported instead of fetched again.
    void showCurrent(bool afterOwnDownload);

    ViewExpWidget* m_viewer;
    QString m_settingsKey;
    ExpListWidgetBase* m_list;
    QWidget* m_mainWindow;
};
