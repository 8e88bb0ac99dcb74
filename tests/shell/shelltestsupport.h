#pragma once

#include "../lists/liststestsupport.h"
#include "server/userdata.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QDataStream>
#include <QJsonObject>
#include <QMimeData>
#include <QVector>
#include <QWidget>

// Helpers of the shell tests: the account switches, and a list widget shown at a size so that
// its table sets the page size and the first page loads.
namespace ShellTestSupport {

// The account's switches: editing of the database and records that are objects.
inline void useAccount(bool canEdit, bool objects = false)
{
    QJsonObject database;
    if (canEdit)
        database.insert(QStringLiteral("can_edit"), 1);
    QJsonObject scan {{QStringLiteral("full_scan"), 1}};
    if (objects)
        scan.insert(QStringLiteral("one_finger_not_finger"), 1);
    const QJsonObject functions {
        {QStringLiteral("database"), database}, {QStringLiteral("scan"), scan}};
    UserData::instance()->parseFunctions({{QStringLiteral("functions"), functions}});
}

// Shows the widget at the size and waits until the model has a page size and nothing queued.
inline bool showLoaded(QWidget& widget, const JSONModel& model, QSize size = QSize(420, 360))
{
    widget.resize(size);
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget, TestSupport::PatienceMs))
        return false;
    if (!QTest::qWaitFor([&model] { return model.getNumLines() > 0; }, TestSupport::PatienceMs))
        return false;
    return ListsTestSupport::settle(model);
}

// Cut sessions as the clipboard carries them.
inline QMimeData* sessionIdsData(const QVector<qint32>& ids)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (qint32 id : ids)
        stream << id;
    auto* data = new QMimeData();
    data->setData(QStringLiteral("application/jsondata.list"), bytes);
    return data;
}

// The tolerated platform noise of shown windows.
inline void tolerateWindowNoise()
{
    TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
    TestSupport::tolerateMessage(
        QRegularExpression(QStringLiteral("This plugin does not support")));
}

} // namespace ShellTestSupport
