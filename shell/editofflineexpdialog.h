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
// "Save changes" writes them back into the session's offline data and its file, and closes
// the dialog only when the file was written (otherwise it says what could not be written and
// keeps the edits). Closing it with edited pictures asks whether to save them.
class EditOfflineExpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EditOfflineExpDialog(QWidget* parent = nullptr);
    ~EditOfflineExpDialog() override;

    // Builds the grid of the session's type from its offline data; false for other types or
    // pictures that do not load. "Save changes" saves into this session, which must outlive
    // the dialog's run.
    bool load(DataFile& file);
    // Writes the pictures into the session and saves its file; false when the file could not
    // be written, with the cause in error.
    bool save(DataFile& file, QString* error = nullptr);

    FingersGridWidget* fingersGrid() const { return m_grid; }
    // A picture was edited since the session was loaded.
    bool isEdited() const { return m_edited; }

    // Saves the loaded session first: a file that could not be written keeps the dialog open.
    void accept() override;
    // Leaving with edited pictures asks first whether to save them.
    void reject() override;

    // The editor the upload panel opens for a row.
    static OfflineEditorFactory editorFactory();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onEditFingerClicked(FingerPanel* panel, FingerType::Type finger);

    std::unique_ptr<Ui::EditOfflineExpDialog> ui;
    FingersGridWidget* m_grid = nullptr;
    DataFile* m_session = nullptr;
    bool m_edited = false;
};
