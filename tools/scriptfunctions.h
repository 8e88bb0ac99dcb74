#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The JavaScript built-ins the script window offers in its Insert menu: groups ("Global",
// "Object", ... "JSON") in menu order, each with its entries, the texts inserted as they stand.
QVector<QPair<QString, QStringList>> scriptFunctionGroups();
