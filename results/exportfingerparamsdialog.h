#pragma once

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <memory>

class QAbstractButton;
class QListWidget;
class QListWidgetItem;

namespace Ui {
class ExportFingerParamsDialog;
}

// Chooses the finger values and the picture sectors of a one-finger CSV export. Every row
// starts checked; a click anywhere on a row toggles it. Given no sector names, both lists stay
// empty (the caller then exports everything without asking).
class ExportFingerParamsDialog : public QDialog
{
    Q_OBJECT

public:
    ExportFingerParamsDialog(const QStringList& sectorNames, QWidget* parent = nullptr);
    ~ExportFingerParamsDialog() override;

    // The property names of the checked values, in catalogue order.
    QStringList selectedParameters() const;
    // The checked sectors: -1 the whole picture, then the sectors counted from 0.
    QVector<int> selectedSectors() const;

    QListWidget* sectorsList() const;
    QListWidget* paramsList() const;

private slots:
    void onItemClicked(QListWidgetItem* item);
    void on_SelectAllSectorsButton_clicked();
    void on_UnselectAllSectorsButton_clicked();
    void on_SelectAllParamsButton_clicked();
    void on_UnselectAllParamsButton_clicked();
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    static void addCheckItem(QListWidget* list, const QString& text);
    static void fitToRows(QListWidget* list);
    static void setAllChecked(QListWidget* list, bool checked);

    std::unique_ptr<Ui::ExportFingerParamsDialog> ui;
    QStringList m_propertyNames;
};
