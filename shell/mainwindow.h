#pragma once

#include "app/experimenttypes.h"

#include <QMainWindow>
#include <QModelIndex>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <memory>

class CardItem;
class CardListWidget;
class CompareWindow;
class ExpItem;
class ExpLastWidget;
class ExpListView;
class ExpListWidget;
class ExpListWidgetBase;
class ExpRecvWidget;
class NewExpWidget;
class QAction;
class QActionGroup;
class QMenu;
class QSplitter;
class QUrl;
class TrackerWidget;
class UploadWidget;
class VideoListWindow;

namespace Ui {
class MainWindow;
}

// The application's window after login: a tool bar of pages (the person cards with their
// sessions, the recent and the received sessions, each beside a viewer of the selected session;
// comparison, upload, capture, recorded videos and tracker), the account menu and the buttons
// that start a measurement for the selected person. It is the only place where the lists hear
// of each other's changes.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The exit code of "Log out": the login loop shows a new login window.
    static constexpr int LogoutExitCode = 1000;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens a session document in a window of its own. When it does not open the user is told
    // (over the parent when given); false then.
    static bool openFileFromDisk(const QString& path, QWidget* messageParent = nullptr);
    // Whether an address from the account table may go to the browser: http and https only.
    static bool isOpenableAddress(const QUrl& url);

    void gotoDatabaseTab();
    bool isCompareWindowCreated() const { return m_compareWindow != nullptr; }
    // Made on the first call.
    CompareWindow* getCompareWindow();
    // The capture screen, made on the first call.
    NewExpWidget* getExperimentWidget();
    // True when closing must be refused now; the user has been told why.
    bool canCloseOrPrompt();
    // Closes every other window of the program; false when one stays open (its user chose to
    // keep unsaved work).
    bool closeOtherWindows();
    // Before the window closes or logs out: asks about the unsaved notes of the session lists,
    // then closes the other windows. False when the user keeps some work (or a note could not
    // be saved).
    bool leaveUnsavedWork();
    // Before the window closes or logs out: the measurement on the capture page asks about
    // what it captured and did not store; a running calibration refuses. False when the
    // capture page stays.
    bool leaveMeasurement();

    // Open to the tests and the screenshots.
    CardListWidget* cardList() const { return m_cardsList; }
    CardListWidget* trackerCardList() const { return m_trackerCardsList; }
    ExpListWidget* databaseSessions() const { return m_expListWidget; }
    ExpLastWidget* recentSessions() const { return m_expLastWidget; }
    ExpRecvWidget* receivedSessions() const { return m_expRecvWidget; }
    ExpListView* databaseView() const { return m_expListView; }
    ExpListView* recentView() const { return m_lastScansView; }
    ExpListView* receivedView() const { return m_receivedScansView; }
    UploadWidget* uploadPanel() const { return m_uploadWidget; }
    VideoListWindow* videoList() const { return m_videoListWindow; }
    TrackerWidget* tracker() const { return m_trackerWidget; }
    NewExpWidget* experimentWidget() const { return m_newExpWidget; }
    QMenu* accountMenu() const { return m_accountMenu; }
    QAction* action(const char* objectName) const;

public slots:
    // A start-up or later program start: "##########" between its arguments; one argument
    // (other than "-d") is a document to open.
    void handleMessage(const QString& message);

    void beginNewExperiment(ExperimentTypes::Type mode);
    void expEnded(bool iscalc, bool cancel);
    void updateScanActions();
    void updateCounterIcons();
    void updateUploadButton();
    void endUploading();
    void updateAvailable(const QString& newVersion);

signals:
    void needToShow();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private slots:
    void currentCardsRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void expListChanged();
    void expLastChanged();
    void expRecvChanged();
    void expListLabelListChanged();
    void expLastLabelListChanged();
    void expRecvLabelListChanged();
    void expDropped(int expid, int destcardid);
    void onVideoRemoved();

    void compareClicked(QWidget* button, QAction* action, QSharedPointer<CardItem> citem,
        QVector<QSharedPointer<ExpItem>> expitems);
    void compareRowsChanged();
    void compareRowsRemoved(int id);
    // The comparison follows the rows of the list whose data changed.
    void updateCompareData(const ExpListWidgetBase* list);
    void currentTrackerCardsRowChanged(const QModelIndex& current, const QModelIndex& previous);

    void on_actionNewEnergyField_triggered();
    void on_actionNewParameters_triggered();
    void on_actionNewEnv_triggered();
    void on_actionNewOneFingerScan_triggered();
    void on_actionCalibration_triggered();
    void on_actionImportOldFiles_triggered();

    void on_actionDatabase_triggered();
    void on_actionRecent_triggered();
    void on_actionCompare_triggered();
    void on_actionReceived_triggered();
    void on_actionUpload_triggered();
    void on_actionVideo_triggered();
    void on_actionTracker_triggered();

    void on_actionHelp_triggered();
    void on_actionMy_Account_triggered();
    void on_actionLog_out_triggered();
    void on_actionExpOpen_triggered();
    void on_actionSaveDebugInfo_triggered();
    void on_actionViewDebugInfo_triggered();
    void on_actionTuneDevice_triggered();
    void on_actionSettings_triggered();

private:
    // The form's least size, within what the screen the window is on leaves.
    QSize leastSize();
    void setUpToolBar();
    void setUpDatabasePage();
    void setUpSessionPage(ExpListWidgetBase* list, void (MainWindow::*changed)(),
        void (MainWindow::*labelsChanged)());
    void setUpTrackerPage();
    void uploadLeftOverJournal();
    void drawReceivedCounter();
    // The account's address of the option under "urls", opened only for http and https.
    void openAccountAddress(const char* option);
    // Whether the window may start an action now: not while a blocking call or a nested event
    // loop of the shell runs.
    static bool isIdle();
    // Whether one of the session lists has shown the session in this window: cut sessions
    // are pasted after their list moved on to another card or page.
    bool sessionIsListed(int id) const;
    void rememberListedSessions(const ExpListWidgetBase* list);
    // The person of the current row of the checked page's table, for a new measurement; false
    // when there is none.
    bool currentPerson(int& cardId, QString& name, int& sex, QDate& birthday) const;

    CardListWidget* m_cardsList = nullptr;
    std::unique_ptr<Ui::MainWindow> ui;
    CompareWindow* m_compareWindow = nullptr;
    QSplitter* m_cardsSplitter = nullptr;
    ExpListView* m_expListView = nullptr;
    ExpListWidget* m_expListWidget = nullptr;
    ExpListView* m_lastScansView = nullptr;
    ExpLastWidget* m_expLastWidget = nullptr;
    ExpListView* m_receivedScansView = nullptr;
    ExpRecvWidget* m_expRecvWidget = nullptr;
    NewExpWidget* m_newExpWidget = nullptr;
    UploadWidget* m_uploadWidget = nullptr;
    CardListWidget* m_trackerCardsList = nullptr;
    TrackerWidget* m_trackerWidget = nullptr;
    QSplitter* m_trackerSplitter = nullptr;
    QString m_servicePasswordEntry;
    VideoListWindow* m_videoListWindow = nullptr;

    QSet<int> m_listedSessions;
    QActionGroup* m_tabGroup = nullptr;
    QMenu* m_accountMenu = nullptr;
};
