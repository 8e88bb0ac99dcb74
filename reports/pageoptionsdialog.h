#pragma once

#include <QDialog>
#include <QMarginsF>
#include <QPixmap>
#include <QSizeF>
#include <QString>

#include <memory>

class QAbstractButton;
class QSpinBox;
class Ui_PageOptionsDialog;

// "Page setup" of the report editor: the page format and size, margins, page numbers and the
// header and footer pictures with their sizes and positions. All sizes are whole millimetres,
// each shown in inches beside it; a picture's width and height keep its aspect ratio. The
// dialog holds no setup of its own: the caller fills it and reads it back after OK.
class PageOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PageOptionsDialog(QWidget* parent = nullptr);
    ~PageOptionsDialog() override;

    // The format's name and the page size; the size spin boxes are limited by it.
    void setPageInformation(const QString& formatName, const QSizeF& pageSize);

    QMarginsF pageMargins() const;
    void setPageMargins(const QMarginsF& margins);
    bool showPageNumbers() const;
    void setShowPageNumbers(bool show);
    Qt::Alignment pageNumbersAlignment() const;
    void setPageNumbersAlignment(Qt::Alignment alignment);
    int pageNumbersFontSize() const;
    void setPageNumbersFontSize(int size);

    Qt::Alignment headerAlignment() const;
    void setHeaderAlignment(Qt::Alignment alignment);
    Qt::Alignment footerAlignment() const;
    void setFooterAlignment(Qt::Alignment alignment);
    QSizeF headerSizemm() const;
    void setHeaderSizemm(const QSizeF& size);
    QSizeF footerSizemm() const;
    void setFooterSizemm(const QSizeF& size);
    // Setting a picture clears its changed flag.
    QPixmap headerPixmap() const;
    void setHeaderPixmap(const QPixmap& pixmap);
    QPixmap footerPixmap() const;
    void setFooterPixmap(const QPixmap& pixmap);
    // Loaded, cleared or restored since it was last set.
    bool headerPixmapChanged() const { return m_headerChanged; }
    bool footerPixmapChanged() const { return m_footerChanged; }

    // Shows the picture file as the header's or footer's, reduced to 2000 pixels a side, and
    // sizes it by its resolution; false, with why telling the cause, for a file that is not
    // taken (loadPictureFile).
    bool loadPixmapFile(bool footer, const QString& path, QString* why = nullptr);

protected:
    // Asks for a picture file and loads it; false when cancelled or not taken (which a box
    // tells).
    bool loadPixmap(bool footer);

private slots:
    void on_HeaderLoadPictureButton_clicked();
    void on_HeaderClearPictureButton_clicked();
    void on_FooterLoadPictureButton_clicked();
    void on_FooterClearPictureButton_clicked();
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    // A size field changed: its inch label follows, and a picture's other side keeps its
    // proportions.
    void valueChanged(const QSpinBox* spin, int i);

    std::unique_ptr<Ui_PageOptionsDialog> ui;
    bool m_headerChanged = false;
    bool m_footerChanged = false;
    bool m_updating = false;
};
