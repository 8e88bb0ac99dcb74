#pragma once

#include <QWidget>

#include <memory>

class LogViewer;

namespace Ui {
class ViewLogsWindow;
}

// The debug log for service staff: the log as it is on disk when the window opens, with a
// text search, a list of events to jump to (it opens on this run's start, the log's last) and
// "Clear all", which empties the log file. The window deletes itself when closed; the main
// window opens it application-modal and maximised, behind the service password.
class ViewLogsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ViewLogsWindow(QWidget* parent = nullptr);
    ~ViewLogsWindow() override;

    LogViewer* viewer() const;

private slots:
    void on_SearchEdit_returnPressed();
    void on_SearchDownButton_clicked();
    void on_SearchUpButton_clicked();
    void on_ClearAllButton_clicked();

private:
    void fitNavigationWidth();

    std::unique_ptr<Ui::ViewLogsWindow> ui;
};
