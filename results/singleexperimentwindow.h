#pragma once

#include <QMainWindow>
#include <QString>

#include <memory>

class ViewExpWidget;

namespace Ui {
class SingleExperimentWindow;
}

// One session document from disk in a window of its own, apart from the session lists: the
// session viewer with its result window, "Save" (under a new name) and "Info" (the session's
// header, editable and written at once). Any number may be open; each deletes itself when
// closed and the last one closed leaves its geometry for the next.
class SingleExperimentWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit SingleExperimentWindow(QWidget* parent = nullptr);
    ~SingleExperimentWindow() override;

    // A new window showing the document at the path, or none when it does not load (error,
    // when given, then tells why). The window owns itself.
    static SingleExperimentWindow* open(const QString& path, QString* error = nullptr);

    // Shows the document with the person of the document itself; the title becomes the file's
    // name.
    bool loadFile(const QString& path);

    ViewExpWidget* viewer() const { return m_viewer; }

protected:
    // The session's result window is closed first: one holding unsaved edits asks about them,
    // and kept open it keeps this window.
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_actionSave_triggered();
    void on_actionInfo_triggered();

private:
    void showFileName();

    std::unique_ptr<Ui::SingleExperimentWindow> ui;
    ViewExpWidget* m_viewer;
};
