#pragma once

#include <QString>
#include <QWidget>

class DataFile;
class QLayout;
class QToolBar;

// The base of every result window: the widget that shows one loaded session of one session
// type. The session viewer creates one window per type, hands it its one session record on
// every load (each load is a complete refresh), moves the window's tool bar into its own top
// panel and saves through the window. A plain ExpWindow is the empty page of session types
// without a window of their own.
class ExpWindow : public QWidget
{
    Q_OBJECT

public:
    // owner: the widget that made the window (the session viewer); not owned.
    ExpWindow(QWidget* parent, QWidget* owner);
    ~ExpWindow() override;

    // Stores the session (not owned) and answers whether it can be shown. Subclasses call the
    // base first, then fill their views.
    virtual bool loadFile(DataFile* file);
    // Writes the session's document to its file name under the wait cursor; no message.
    virtual bool saveFile() const;
    // The session's new upload text after edits in the window; empty when nothing is to go
    // to the service.
    virtual QString getUpdatedDataToServer() const;
    // Moves the window's tool bar (when it has one) into the layout of the viewer's top panel,
    // with the application's icon size.
    virtual void initTopPanel(QLayout* layout);
    // The window's tool bar: the descendant named "mainToolBar", or none.
    virtual QToolBar* getToolbarWidget() const;

    // The proposed name of anything saved from the window: the session's creation time, the
    // person's name, the suffix and the extension (see DataFile::defaultSaveFileName). Empty
    // before a session was loaded.
    QString getDefaultSaveFileName(const QString& extension, const QString& suffix) const;

    DataFile* dataFile() const { return m_dataFile; }
    QWidget* owner() const { return m_owner; }

signals:
    // The user changed the session's data in the window.
    void expDataChanged(ExpWindow* sender);

private:
    DataFile* m_dataFile = nullptr;
    QWidget* m_owner;
};
