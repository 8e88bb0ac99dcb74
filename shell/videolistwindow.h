#pragma once

#include <QItemSelection>
#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <memory>

class CustomMessageForm;
class QFileSystemModel;

namespace Ui {
class VideoListWindow;
}

// The page of recorded series videos: every file of the local video folder with its size and
// date, their count, total size and the free disk space; selected videos are saved to another
// folder, exported frame by frame, deleted, or opened in the desktop's player.
class VideoListWindow : public QWidget
{
    Q_OBJECT

public:
    explicit VideoListWindow(QWidget* parent = nullptr);
    ~VideoListWindow() override;

    // Reads the folder again.
    void refresh();

    QString videoFolder() const { return m_videoPath; }
    QFileSystemModel* fileModel() const { return m_model; }
    CustomMessageForm* waitPanel() const { return m_waitMessage; }
    // Whether the player may open the file: only videos the recorder writes.
    static bool isPlayable(const QString& path);

signals:
    void videoRemoved();

private slots:
    void on_FileListTableView_doubleClicked(const QModelIndex& index);
    void on_ExportButton_clicked();
    void on_DeleteButton_clicked();
    void on_ExportFramesButton_clicked();
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void updateInfo();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QStringList selectedFiles() const;

    std::unique_ptr<Ui::VideoListWindow> ui;
    QString m_videoPath;
    QFileSystemModel* m_model;
    CustomMessageForm* m_waitMessage;
    // Frames are being exported; the buttons stay off until the export ends.
    bool m_exporting = false;
};
