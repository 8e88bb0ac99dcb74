/*
 * Ties the Qt application object to its QtLocalPeer: the running check and the sending are passed
 * on to the peer, and a text that arrives comes back through onMessage. That slot republishes it
 * and, if setActivationWindow asked for it, brings the window to the front.
 */
#include "platform/qtsingleapplication.h"

#include "platform/qtlocalpeer.h"

#include <QWidget>

QtSingleApplication::QtSingleApplication(const QString& id, int& argc, char** argv)
    : QApplication(argc, argv)
    , m_peer(new QtLocalPeer(id, this))
{
    connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::onMessage);
}

QtSingleApplication::~QtSingleApplication() = default;

QString QtSingleApplication::id() const
{
    return m_peer->applicationId();
}

bool QtSingleApplication::isRunning()
{
    return m_peer->isClient();
}

bool QtSingleApplication::sendMessage(const QString& message, int timeout)
{
    return m_peer->sendMessage(message, timeout);
}

QString QtSingleApplication::serverName() const
{
    return m_peer->socketName();
}

bool QtSingleApplication::sendMessageTo(
    const QString& serverName, const QString& message, int timeout)
{
    return QtLocalPeer::sendTo(serverName, message, timeout);
}

void QtSingleApplication::setActivationWindow(QWidget* aw, bool activateOnMessage)
{
    m_activationWindow = aw;
    m_activateOnMessage = activateOnMessage;
}

QWidget* QtSingleApplication::activationWindow() const
{
    return m_activationWindow;
}

void QtSingleApplication::activateWindow()
{
    // The QPointer turns null when the window is destroyed, so a late message finds nothing to
    // raise.
    if (!m_activationWindow)
        return;
    // Clears only the minimized flag; a maximized window stays maximized.
    m_activationWindow->setWindowState(m_activationWindow->windowState() & ~Qt::WindowMinimized);
    m_activationWindow->raise();
    m_activationWindow->activateWindow();
}

void QtSingleApplication::onMessage(const QString& message)
{
    // Directly connected handlers run before the window is raised, so they can still change the
    // activation window.
    emit messageReceived(message);
    if (m_activateOnMessage)
        activateWindow();
}
