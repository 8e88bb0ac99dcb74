#pragma once

#include <QApplication>
#include <QPointer>

class QtLocalPeer;

// An application object of which one process per user and id runs: a later start hands its
// message (the joined command line) to the running one and ends.
class QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    QtSingleApplication(const QString& id, int& argc, char** argv);
    ~QtSingleApplication() override;

    QString id() const;
    bool isRunning();
    bool sendMessage(const QString& message, int timeout = 5000);
    // Where later starts reach this instance once it found none running.
    QString serverName() const;
    // Hands the message to the instance listening under that name.
    static bool sendMessageTo(
        const QString& serverName, const QString& message, int timeout = 5000);

    void setActivationWindow(QWidget* aw, bool activateOnMessage = true);
    QWidget* activationWindow() const;

public slots:
    void activateWindow();

signals:
    void messageReceived(const QString& message);

private:
    void onMessage(const QString& message);

    QtLocalPeer* m_peer = nullptr;
    QPointer<QWidget> m_activationWindow;
    bool m_activateOnMessage = false;
};
