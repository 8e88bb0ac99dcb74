#pragma once

#include <QDialog>
#include <QSet>
#include <QString>

#include <memory>

class QCheckBox;

namespace Ui {
class FullReportOptionsDialog;
}

// Picks the sections of a full report before it is built. Each box remembers its state in the
// settings under the caller's prefix and the box's object name; the caller may rename or remove
// boxes for one showing. The states are stored when the dialog is destroyed, however it closed.
class FullReportOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    FullReportOptionsDialog(QWidget* parent, const QString& prefix);
    ~FullReportOptionsDialog() override;

    void setCheckText(const QString& name, const QString& text);
    // False for a name that no box has.
    bool checked(const QString& name) const;
    // Hides and unchecks the box, so it is stored unchecked.
    void removeCheck(const QString& name);
    // Hides and unchecks the box for this showing only (a section the session has nothing
    // for): the state stored for it stays for the next report.
    void withholdCheck(const QString& name);

private:
    QCheckBox* check(const QString& name) const;

    std::unique_ptr<Ui::FullReportOptionsDialog> ui;
    QString m_prefix;
    QSet<QString> m_withheld;
};
