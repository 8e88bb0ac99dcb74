/*
 * Asks the user about each interrupted session in turn and carries out the answer. The list is
 * taken once, before the first question, and each box blocks until it is answered. A session that
 * can't be kept is reported, and the loop goes on with the next one.
 */
#include "capture/interruptedsessionprompt.h"

#include "capture/interruptedsessions.h"
#include "widgets/widgethelpers.h"

#include <QMessageBox>
#include <QPushButton>

int InterruptedSessionPrompt::run(QWidget* parent)
{
    const QList<InterruptedSessions::Session> sessions = InterruptedSessions::find();
    for (const InterruptedSessions::Session& session : sessions) {
        QMessageBox box(QMessageBox::Question, tr("Interrupted session"),
            InterruptedSessions::question(session), QMessageBox::NoButton, parent);
        // Names come from the user's typing: shown as they are, never as markup.
        box.setTextFormat(Qt::PlainText);
        setRTL(&box);
        box.setObjectName(QStringLiteral("InterruptedSessionBox"));
        QPushButton* keep = box.addButton(tr("Keep"), QMessageBox::AcceptRole);
        keep->setObjectName(QStringLiteral("KeepButton"));
        QAbstractButton* discard = box.addButton(QMessageBox::Discard);
        discard->setObjectName(QStringLiteral("DiscardButton"));
        box.setDefaultButton(keep);
        // Escape and the window's close button then count as a click on Keep, so the test for
        // Discard below fails.
        box.setEscapeButton(keep);
        box.exec();
        if (box.clickedButton() == discard) {
            InterruptedSessions::discard(session);
            continue;
        }
        QString error;
        if (!InterruptedSessions::keep(session, nullptr, &error)) {
            showPlainMessage(parent, QMessageBox::Warning, tr("Interrupted session"),
                tr("The interrupted session of %1 could not be kept: %2. It stays and is offered "
                   "again at the next start.")
                    .arg(session.userName, error));
        }
    }
    // Counts the questions asked, whatever the answers were and whether or not keeping worked.
    return sessions.size();
}
