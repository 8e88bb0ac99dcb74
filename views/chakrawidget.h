#pragma once

#include <QPixmap>
#include <QWidget>

#include <memory>

class ChakraWidgetPrivate;
class DataFile;
class LegendWidget;

// The seven chakras of one or several sessions over a body picture: the disc radius shows a
// chakra's value, its offset from the centre line its asymmetry. The current data set is drawn
// in full, the others as outlines. A simple and a colour look, each also as nervous centres.
class ChakraWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChakraWidget(QWidget* parent = nullptr);
    ~ChakraWidget() override;

    // A view with an expanding size policy, added to the parent's layout, with a legend beside
    // it in a splitter when asked for; withInfoOnClick asks for the information of a clicked
    // chakra (infoRequested).
    static ChakraWidget* createChakraWidget(QWidget* parent, bool withLegend, bool withInfoOnClick);

    void reset();
    // Appends the session's chakras (the second copy of a before/after session with after);
    // false, adding nothing, when the session has no chakra result.
    bool load(const DataFile* file, const QString& title, bool after = false);
    void prepareAll();

    void setLegendWidget(LegendWidget* legend);
    LegendWidget* getLegendWidget() const { return m_legendWidget; }
    int selectedChakraData() const;

    void setTitleText(const QString& text);
    void setShowTitle(bool show);
    void setShowBalance(bool show);
    void setShowInfo(bool show);
    void setOnlyCenters(bool on);
    void setSimpleView(bool on);
    bool onlyCenters() const;
    bool simpleView() const;

    void saveToConfig(const QString& group) const;
    void loadFromConfig(const QString& group);

    // Light colours, whatever the theme.
    void paintTo(QPainter& painter, const QRect& rect);
    // An invalid size gives 900 x 650; the linked legend's picture is joined at the right.
    QPixmap getAsPicture(QSize size, double scale = 1.0, bool legendComments = true);
    bool saveAsPicture(const QString& path, QSize size = QSize(-1, -1), bool legendComments = true);

    ChakraWidgetPrivate* d() const { return m_d.get(); }

signals:
    void clickOnChakra(int index);
    void mouseOverChakra(ChakraWidget* sender, int index);
    // The information about one chakra for the window to show: a title, an HTML text and an
    // icon.
    void infoRequested(const QString& title, const QString& text, const QPixmap& icon);

public slots:
    void currentLegendRowChanged(int currentrow);
    void showChakraInfo(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    LegendWidget* m_legendWidget = nullptr;
    std::unique_ptr<ChakraWidgetPrivate> m_d;
};
