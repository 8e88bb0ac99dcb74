/*
 * Wraps account permission checks and message boxes for the result windows. The switches are
 * looked up again on each call, so nothing is cached here.
 */
#include "results/resultwindowhelpers.h"

#include "app/utils.h"
#include "server/accountkeys.h"
#include "server/userdata.h"
#include "widgets/widgethelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

namespace ResultWindows {

bool viewSwitch(const char* option)
{
    return UserData::instance()->checkPermission(
        AccountKeys::key(AccountKeys::FunctionView), AccountKeys::key(option));
}

bool objectsMode()
{
    return UserData::instance()->checkPermission(AccountKeys::key(AccountKeys::FunctionScan),
        AccountKeys::key(AccountKeys::OptionOneFingerNotFinger));
}

void showViewInformation(
    QWidget* parent, const QString& title, const QString& text, const QPixmap& icon)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    // The text is read as HTML, so plain text put into it has to be escaped by the caller.
    box.setTextFormat(Qt::RichText);
    box.setText(text);
    if (!icon.isNull())
        box.setIconPixmap(icon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void reportUnwritten(QWidget* parent, const QString& title, const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    QStringList names;
    for (const QString& path : paths)
        names << shownPath(path);
    // The names are joined first and inserted by a single arg(), so a "%1" inside a file name
    // isn't replaced. Two failed files read "Can't write a.png, b.png."
    showPlainMessage(parent, QMessageBox::Warning, title,
        QCoreApplication::translate("ResultWindows", "Can't write %1.")
            .arg(names.join(QStringLiteral(", "))));
}

// Names no file, unlike reportUnwritten().
void reportCSVUnwritten(QWidget* parent)
{
    QMessageBox::warning(parent, QCoreApplication::translate("ResultWindows", "Export to CSV"),
        QCoreApplication::translate("ResultWindows", "The CSV file could not be written."));
}

} // namespace ResultWindows
