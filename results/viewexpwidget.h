#pragma once

#include "app/experimenttypes.h"

#include <QDate>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include <memory>

class CardItem;
class DataFile;
class ExpWindow;
class QAction;
class QLabel;
class QSplitter;
class QToolBar;
class QToolButton;

namespace Ui {
class ViewExpWidget;
}

// Shows one stored session at a time: loads the document into its one session record, shows
// the result window made for the session's type (one window per type, made on first use) and
// carries the window's tool bar in its top panel beside the "Full screen" button. While a
// document is fetched it shows a loading page with a progress text. Full-screen mode takes the
// viewer out of its parent splitter into a top-level window and back.
class ViewExpWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ViewExpWidget(QWidget* parent = nullptr);
    ~ViewExpWidget() override;

    // Shows the document at the path with the person's values (a document with its own person
    // header replaces them), the service's session id (-1 for a file from disk) and the
    // comments. The same path as the one shown returns true without loading again. False
    // without a message when the document does not load or no window can show it.
    bool loadFile(const QString& path, const QSharedPointer<CardItem>& card, int expId,
        const QString& comments);
    // The same with the person's values instead of a card.
    bool loadFile(const QString& path, const QString& userName, int userSex,
        const QDate& userBirthday, int expId, const QString& comments);
    // The loading page with the prefix, a blank and the progress; the next loadFile of any path
    // loads again.
    void setLoadingProgress(const QString& progress, const QString& prefix);
    // Saves the shown session through its window; nothing while no window is shown.
    // False when the session's file could not be written.
    bool save() const;
    // Asks for a new file name and saves the shown session there; false when cancelled,
    // when no window is shown or when the file could not be written (the user is told).
    bool saveAs();
    // The session's header in the properties dialog; true when it was editable and accepted
    // (the values are then in the session, not yet in the file).
    bool showProperties(bool editable);

    DataFile* dataFile() const { return m_session; }
    // The window of the shown session; none while the loading page is shown.
    ExpWindow* currentWindow() const;
    // The window made for that cache key (a session type, -1 without view rights), if any.
    ExpWindow* cachedWindow(int key) const { return m_windows.value(key); }
    QToolBar* currentToolBar() const { return m_currentToolBar; }
    QToolButton* fullViewButton() const;
    bool isFullScreenMode() const { return m_fullScreen; }
    QString currentPath() const { return m_currentPath; }

signals:
    void expDataChanged(ExpWindow* sender);

public slots:
    void onexpDataChanged(ExpWindow* sender);
    // Enters or leaves full-screen mode.
    void on_FullViewButton_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_actionExport_triggered();

private:
    ExpWindow* getExpWindow(ExperimentTypes::Type type);
    ExpWindow* createExpWindow(int key);
    void clearTopPanel();
    void addFullScreenEntries();
    void removeFullScreenEntries();
    void enterFullScreen();
    void leaveFullScreen();

    DataFile* m_session;
    std::unique_ptr<Ui::ViewExpWidget> ui;
    QLabel* m_loadingLabel;
    QString m_currentPath;
    QToolBar* m_currentToolBar = nullptr;
    QAction* m_titleAction = nullptr;
    QAction* m_spacerAction = nullptr;
    QAction* m_logoAction = nullptr;
    bool m_fullScreen = false;
    int m_splitterIndex = -1;
    QPointer<QSplitter> m_formerParent;
    QPointer<QWidget> m_placeholder;
    QMap<int, ExpWindow*> m_windows;
};
