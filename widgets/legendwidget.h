#pragma once

#include <QListView>
#include <QPixmap>

class LegendDelegate;
class QStandardItem;
class QStandardItemModel;
class QTextDocument;

// The legend beside charts and views: one row per data set with a colour square, the name
// and an optional comment, a session's note (plain text or the note editor's HTML). Selecting a row
// tells the linked chart which data set to highlight; the chart selects the row of its current data
// set.
class LegendWidget : public QListView
{
    Q_OBJECT

public:
    static constexpr int ColorRole = Qt::UserRole + 1;
    static constexpr int CommentRole = Qt::UserRole + 2;
    static constexpr int SquareSize = 16;
    static constexpr int TextIndent = 20;
    static constexpr int MaxCommentHeight = 200;

    explicit LegendWidget(QWidget* parent = nullptr);
    ~LegendWidget() override;

    // A parentless panel with the caption "Legend" above a new legend, which comes out
    // through the argument.
    static QWidget* createLegendWidget(LegendWidget** legend);

    void clear();
    void addLegendItem(
        const QColor& color, const QString& name, const QString& comment = QString());
    // Makes the row current and selected; an index without a row changes nothing.
    void setCurrentRow(int row);
    int rowCount() const;
    QStandardItem* item(int row) const;
    // Replaces the rows by copies of the other legend's rows.
    void assign(const LegendWidget* other);
    // The height all rows take at that width.
    int suitableVertSize(int width, bool withComments) const;

    static QSize itemSize(const QStandardItem* item, int width, bool withComments);
    // The comment as the legend lays it out at that width, in the colour when one is given.
    static void layOutComment(
        QTextDocument& document, const QString& comment, int width, const QColor* color = nullptr);
    // The height of the item's comment laid out at that width, at most 200 pixels.
    static int commentsHeight(const QStandardItem* item, int width);
    static void paintItem(QPainter* painter, const QStandardItem* item, QRect rect,
        const QColor& textColor, bool withComments);
    // The rows painted one under the other on white; null for an empty legend.
    QPixmap getAsPicture(double ratio = 1.0, bool withComments = true) const;

signals:
    void currentRowChanged(int currentrow);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void emitCurrentItemChanged(const QModelIndex& current, const QModelIndex& previous);

private:
    QStandardItemModel* m_model;
    LegendDelegate* m_delegate;
    bool m_restoringRow = false;
};
