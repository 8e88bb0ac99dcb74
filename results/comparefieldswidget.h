#pragma once

#include <QPixmap>
#include <QSize>
#include <QVector>
#include <QWidget>

#include <memory>

class AuraWidget;
class ChakraWidget;
class DataFile;
class MultiImagePanel;
class QButtonGroup;

namespace Ui {
class CompareFieldsWidget;
}

// Result sets side by side, three to a row: per set a panel with the left, front and right
// energy-field projections and a chakra view. The buttons at the right switch every panel to
// one projection or show the chakra views; either grid can be saved as one picture. A load
// cycle is reset, add per set (with correctAuraData after a corrected energy) and prepareAll.
class CompareFieldsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CompareFieldsWidget(QWidget* parent = nullptr);
    ~CompareFieldsWidget() override;

    // Appends one set: its chakra view drawn from the session (the "after" copy with after)
    // and, when aura is given, the projections of aura's selected data set, which must be this
    // set's energy field. Without it the set's panel stays empty, so no set shows another
    // set's pictures and the sets keep their places in the grid.
    void add(const DataFile* file, AuraWidget* aura, bool onlyCenters, bool after);
    // The front caption of the last set after its energy was corrected in the aura view.
    void correctAuraData(AuraWidget* aura);
    // Gives the pictures of one projection one size and opens the start page.
    void prepareAll();
    // Removes every set; the buttons and the start page choice stay.
    void reset();

    void setVisibleChakras(bool visible);
    // Shows or hides the projection buttons; without them prepareAll opens the chakra page.
    void setVisibleEfield(bool visible);
    void setOnlyCenters(bool onlyCenters);

    bool isEmpty() const { return m_chakras.isEmpty(); }
    int count() const { return m_chakras.size(); }
    bool isChakrasSelected() const;
    // The chakra view's or the picture panel's picture of set index (below count()).
    QPixmap getImage(int index, QSize size, double scale, bool chakras) const;
    // The chakra grid or the projection grid as one PNG file; false without sets or when the
    // file cannot be written.
    bool saveAsPicture(const QString& path, bool chakras) const;
    // The picture of the grid saveAsPicture writes; null without sets.
    QImage gridPicture(bool chakras) const;

    ChakraWidget* chakraView(int index) const { return m_chakras.value(index); }
    MultiImagePanel* picturePanel(int index) const { return m_panels.value(index); }

private slots:
    void on_CompareEFieldProjLeftButton_clicked();
    void on_CompareEFieldProjFrontButton_clicked();
    void on_CompareEFieldProjRightButton_clicked();
    void on_CompareEFieldChakrasButton_clicked();

private:
    void showProjection(int projection);

    std::unique_ptr<Ui::CompareFieldsWidget> ui;
    QButtonGroup* m_buttons;
    QVector<ChakraWidget*> m_chakras;
    QVector<MultiImagePanel*> m_panels;
    int m_row = 0;
    int m_column = 0;
    bool m_efieldEnabled = true;
};
