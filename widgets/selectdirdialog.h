#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class SelectDirDialog;
}
class QAbstractButton;
class QFileSystemModel;
class QLineEdit;
class QToolButton;

// The application's folder chooser: a tree of the file system with a "New folder" button in
// its corner. It opens at the folder chosen last (the documents folder at first, and again
// when the one chosen last is gone, as the file dialogs do); with a file-name filter it shows
// only matching files and accepts only a folder holding one.
class SelectDirDialog : public QDialog
{
    Q_OBJECT

public:
    // The chosen folder, or an empty text when the dialog was cancelled.
    static QString path(const QString& title, const QString& filter, QWidget* parent = nullptr);

    explicit SelectDirDialog(QWidget* parent = nullptr);
    // Remembers the current folder for the next dialog.
    ~SelectDirDialog() override;

    // Call once before showing the dialog.
    void setFilter(const QString& filter);
    QString resultPath() const { return m_resultPath; }
    QString currentPath() const { return m_currentPath; }

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);
    void createDirClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeNewFolderButton();
    // Centres the remembered folder while the view follows it.
    void followCurrent();
    void refuse();
    // The field shows the folder chosen in the tree; a folder typed there is shown in the tree.
    void showChosenPath();
    void followTypedPath();

    QString m_resultPath;
    std::unique_ptr<Ui::SelectDirDialog> ui;
    QString m_currentPath;
    QFileSystemModel* m_model;
    QString m_filter;
    QToolButton* m_newFolderButton;
    QLineEdit* m_pathEdit;
    // Until the user clicks, scrolls or types, the view keeps the remembered folder centred.
    bool m_following = false;
};
