#pragma once

#include <QMap>
#include <QString>
#include <QUrl>
#include <QVariant>

class QWidget;

// Opens a finished report (HTML with its pictures) for the user to read, print and save, as a
// window of its own under the parent; the report's page setup is kept under the settings name.
void openReportEditor(QWidget* parent, const QString& settingsName,
    const QMap<QUrl, QVariant>& resources, const QString& html, const QString& title);
