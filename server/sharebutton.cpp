/*
 * Builds a tool button with a menu of share targets and runs one share from the click to its
 * result. The constructor ties each menu action to the shared routine, which asks for an address
 * if needed, fetches the content from the owner's callback, blocks the window and waits for the
 * helper. Network targets then open a page in the browser, while e-mail ends with a message.
 */
#include "server/sharebutton.h"

#include "app/colortable.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "widgets/overlaywidget.h"
#include "widgets/windowplacement.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

ShareButton::ShareButton(QWidget* parent, ContentCallback callback)
    : QToolButton(parent)
    , m_callback(std::move(callback))
{
    // With InstantPopup a press opens the menu at once, and the button has no action of its own.
    setPopupMode(QToolButton::InstantPopup);
    setIcon(loadIconFromResource(QStringLiteral(":/images/icons/share-variant.svg")));
    setIconSize(QSize(24, 24));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setToolTip(tr("Share picture"));

    auto* menu = new QMenu(this);
    const struct
    {
        QString text;
        const char* icon;
        ShareHelper::ShareType type;
    } targets[] = {
        {QStringLiteral("Facebook"), ":/images/icons/facebook.svg", ShareHelper::Facebook},
        {QStringLiteral("Twitter"), ":/images/icons/twitter.svg", ShareHelper::Twitter},
        {QStringLiteral("Telegram"), ":/images/icons/telegram.svg", ShareHelper::Telegram},
        {tr("E-Mail"), ":/images/icons/email.svg", ShareHelper::EMail},
    };
    for (const auto& target : targets) {
        QAction* action
            = menu->addAction(loadIconFromResource(QLatin1String(target.icon)), target.text);
        action->setData(int(target.type));
        action->setShortcut(QKeySequence());
        // The type is captured by value because the targets array is gone once the constructor
        // returns, while the connection lives on.
        connect(action, &QAction::triggered, this, [this, type = target.type] { shareTo(type); });
    }
    setMenu(menu);
}

void ShareButton::shareTo(ShareHelper::ShareType type)
{
    // The address comes first, so that a cancelled question makes no document.
    QString address;
    // An empty answer covers both a cancelled and an invalid address. The user has already been
    // told of an invalid one, so nothing more is shown here.
    if (type == ShareHelper::EMail) {
        address = askEmailAddress();
        if (address.isEmpty())
            return;
    }
    QString title;
    QString content;
    QString contentType;
    // Without a callback the content stays empty and takes the same error path as content that
    // could not be made.
    if (m_callback)
        m_callback(title, content, contentType);
    if (content.isEmpty()) {
        showMessage(true, tr("Error sharing."));
        return;
    }

    // The overlay belongs to the window, which may be destroyed while the share waits in its event
    // loop. The guarded pointer then becomes null, and the delete at the end does nothing. Without
    // a parent widget there is no overlay at all.
    QPointer<OverlayWidget> overlay;
    if (QWidget* window = parentWidget() ? getTopParentWindow(parentWidget()) : nullptr) {
        overlay = new OverlayWidget(window);
        overlay->setAlpha(196);
        overlay->setBgColor(ProgramColors::POffWhite);
        // A grey cloud: the layer is nearly white.
        overlay->setIcon(
            loadIconFromResource(QStringLiteral(":/images/icons/cloud-upload_grey.svg")));
        // Clicks stop here while the share runs.
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        overlay->show();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Events are still handled during the wait, so the disabled button keeps a second share from
    // being started from its menu.
    setEnabled(false);
    QUrl page;
    bool ok;
    {
        // The block destroys the helper, and the worker it owns, before any message box opens or
        // the browser is called.
        ShareHelper helper;
        ok = helper.share(title, content, contentType, type, address, &page);
    }
    setEnabled(true);
    if (!ok) {
        showMessage(true, tr("Error sharing."));
        QApplication::restoreOverrideCursor();
    } else {
        // Override cursors form a stack, so each branch must restore exactly once for the single
        // one set above.
        QApplication::restoreOverrideCursor();
        // The page is empty for e-mail, which is why the type decides before the validity of the
        // page is looked at.
        if (type == ShareHelper::EMail)
            showMessage(false, tr("Message sent."));
        else if (page.isValid())
            QDesktopServices::openUrl(page);
    }
    delete overlay;
}

QString ShareButton::askEmailAddress()
{
    bool accepted = false;
    const QString address = QInputDialog::getText(this, tr("Please enter email address"),
        tr("Please enter recipient email address."), QLineEdit::Normal, QString(), &accepted)
                                .trimmed();
    // Cancelling and confirming a blank field are treated alike and pass without a message.
    if (!accepted || address.isEmpty())
        return QString();
    // One address and nothing else: the service would send to whatever it finds.
    if (!isEmailAddress(address)) {
        showMessage(true, tr("Invalid email address."));
        return QString();
    }
    return address;
}

void ShareButton::showMessage(bool critical, const QString& text)
{
    if (critical)
        QMessageBox::critical(this, QString(), text, QMessageBox::Ok);
    else
        QMessageBox::information(this, QString(), text, QMessageBox::Ok);
}
