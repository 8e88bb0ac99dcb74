#pragma once

#include "app/fingertype.h"
#include "lists/uploadwidget.h"

#include <QDialog>

#include <memory>

class DataFile;
class FingerPanel;
class FingersGridWidget;

namespace Ui {
class EditOfflineExpDialog;
}

// Retouches the finger pictures of a session measured offline before it is uploaded: the
// pictures in a grid of finger panels, each opened in the finger image editor by a click;
// "Save changes" writes them back into the session's offline data and its file.
class EditOfflineExpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EditOfflineExpDialog(QWidget* parent = nullptr);
    ~EditOfflineExpDialog() override;

    // Builds the grid of the session's type from its offline data; false for other types or
    // pictures that do not load.
    bool load(const DataFile& file);
    // Writes the pictures into the session and saves its file; false when the file could not
    // be written.
    bool save(DataFile& file);

    FingersGridWidget* fingersGrid() const { return m_grid; }

    // The editor the upload panel opens for a row.
    static OfflineEditorFactory editorFactory();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onEditFingerClicked(FingerPanel* panel, FingerType::Type finger);

    std::unique_ptr<Ui::EditOfflineExpDialog> ui;
    FingersGridWidget* m_grid = nullptr;
};
