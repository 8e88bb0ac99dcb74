#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QVector>
#include <QWidget>

// One note of an ImageNotesWidget: a label joined by a line to a point of the picture.
struct ImageNoteValue
{
    QString text;
    QColor color;
    // The point as fractions of the picture's width and height.
    QPointF position;
    bool selected = false;
    // Where the label was last laid out, in widget coordinates.
    QRect labelRect;
};

// A vector picture with a column of labels down its right side, each joined by a thin line to
// a dot on the picture. Pressing a label announces its note.
class ImageNotesWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int margin READ margin WRITE setMargin NOTIFY marginChanged)

public:
    explicit ImageNotesWidget(QWidget* parent = nullptr);

    int margin() const { return m_margin; }
    void setMargin(int margin);
    void setVectorImage(const QString& path);
    void addValue(const QString& text, const QColor& color, const QPointF& position);
    // Selects that note only; an index outside the notes leaves none selected.
    void select(int index);
    void clear();
    void reloadColors();
    const QVector<ImageNoteValue>& notes() const { return m_notes; }

    void paintTo(QPainter& painter, const QRect& rect);

signals:
    void marginChanged();
    void clickedOnNote(int index);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutLabels(const QRect& content, const QFontMetrics& metrics);

    int m_margin = 6;
    QString m_path;
    QPixmap m_picture;
    QRect m_labelArea;
    QColor m_background;
    QColor m_highlight;
    QColor m_highlightedText;
    QVector<ImageNoteValue> m_notes;
};
