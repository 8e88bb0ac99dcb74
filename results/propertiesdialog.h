#pragma once

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QString>

#include <memory>

class QAbstractButton;

namespace Ui {
class PropertiesDialog;
}

// The header of one session: proposed file name, times, the person's name, sex, birthday and
// the note. It opens read-only; when editing is allowed, Edit unlocks the person fields and the
// note and turns the buttons into Save and Cancel. The session viewer hands in the header and
// reads it back.
class PropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    // What the dialog shows: the file name and the times as they are, the person and the
    // note (plain text), which the user may edit.
    struct Header
    {
        QString fileName;
        QDateTime created;
        QDateTime modified;
        QString name;
        // 0 male, 1 female.
        int sex = 0;
        QDate birthday;
        QString comments;
    };

    explicit PropertiesDialog(QWidget* parent = nullptr);
    ~PropertiesDialog() override;

    // Shows the header; only the person's own sex can be chosen until Edit.
    void setHeader(const Header& header);
    // The header with the person and the note as the fields hold them now.
    Header header() const;
    // Enables or disables the Edit button only.
    void setEditable(bool editable);

private slots:
    void on_EditButton_clicked();
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    std::unique_ptr<Ui::PropertiesDialog> ui;
    Header m_header;
};
