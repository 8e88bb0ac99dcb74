#pragma once

#include <QColor>
#include <QMainWindow>
#include <QMap>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <memory>

class ExtTextEdit;
class PageElement;
class QComboBox;
class QFontComboBox;
class QTextCharFormat;
class QTimer;
class Ui_EditDocumentWindow;

// The window in which a generated report is edited before it is printed, saved as PDF or
// shared: a page-mode editor showing the report as it will be printed, under a tool bar of
// clipboard, undo, character and paragraph formatting, picture and page setup commands. The
// page setup belongs to the editor's printer under the settings name and is kept for the next
// report of that kind. The window deletes itself when closed; closed after an edit that was
// neither saved nor printed, it asks first whether to save it.
class EditDocumentWindow : public QMainWindow
{
    Q_OBJECT

public:
    EditDocumentWindow(const QString& settingsName, QWidget* parent = nullptr);
    ~EditDocumentWindow() override;

    // The report's HTML; the title names the window, the document and the PDF.
    void loadHtml(const QString& html, const QString& title);
    // The report's pictures, before loadHtml.
    void addImageResources(const QMap<QUrl, QVariant>& resources);
    // The share button's content: the PDF made in memory as Base64 text, type "pdf". An empty
    // content when the PDF could not be made.
    void getDocumentShareContent(QString& title, QString& content, QString& type);

    ExtTextEdit* editor() const { return m_editor; }
    // The whole document as PDF; empty when it could not be made.
    QByteArray documentPdf() const;
    // Writes the PDF; false (see errorString) when it could not be made or written.
    bool savePdf(const QString& path);
    QString errorString() const { return m_errorString; }
    // The user changed the report since it was loaded, saved as PDF or printed.
    bool isEdited() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void cursorPositionChanged();
    void on_actionAlign_left_triggered();
    void on_actionAlign_center_triggered();
    void on_actionAlign_right_triggered();
    void on_actionAlign_justify_triggered();
    void on_actionFont_color_triggered();
    void currentCharFormatChanged(const QTextCharFormat& format);
    void on_actionBold_triggered();
    void on_actionItalic_triggered();
    void on_actionUnderline_triggered();
    void clipboardDataChanged();
    void textFamily(const QString& f);
    void textSize(const QString& p);
    void on_actionPrint_triggered();
    void on_actionBackground_triggered();
    void on_actionSave_triggered();
    void on_actionPageOptions_triggered();
    void onSingleTimer();

private:
    void mergeFormatOnWordOrSelection(const QTextCharFormat& format);
    void fontColorChanged(const QColor& color);
    void fontBgColorChanged(const QColor& color);
    void showError();
    // Asks for a PDF file and writes it; true when it was written.
    bool saveAsPdf();

    std::unique_ptr<Ui_EditDocumentWindow> ui;
    QString m_settingsName;
    QWidget* m_fontColorButton = nullptr;
    QWidget* m_backgroundButton = nullptr;
    QFontComboBox* m_familyBox = nullptr;
    QComboBox* m_sizeBox = nullptr;
    QString m_title;
    ExtTextEdit* m_editor = nullptr;
    // The last layout pass after a report was loaded; the window's own, so that whoever waits
    // for the window to be still sees it pending.
    QTimer* m_layoutPass = nullptr;
    PageElement* m_header = nullptr;
    PageElement* m_footer = nullptr;
    QString m_errorString;
};
