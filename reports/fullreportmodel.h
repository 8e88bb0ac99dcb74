#pragma once

#include <QMap>
#include <QPair>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVector>

#include <functional>

class AnalysisParams;
class DataFile;
class OrgansParams;
class PvFullReport;

// What the full report of a full-scan session prints, made of plain values: the session, the
// sections the user chose, the window's captions, what its products page shows and the
// pictures its views drew. The full-scan window asks for the sections, draws the pictures and
// opens the result in the editor; the texts, values and flags come from here, so a report is
// built (and tested) from a session alone. The organ tree and the meridian list of the window
// show the same item texts as the report. Texts are translated in the context
// "EnergyWindowLogic", which they share with the window's pages.
namespace FullReportModel {

// The window draws the pictures this big in logical pixels, at this scale; the template's
// image sizes decide the printed size.
inline constexpr QSize PictureSize(540, 360);
inline constexpr QSize BalanceSize(540, 460);
inline constexpr double PictureScale = 3.0;

// The pictures of the report as the views drew them, at the sizes above.
struct Pictures
{
    QPixmap logo;
    QPixmap aura;
    QPixmap chakras;
    // The summary bars; its height sets the height the template shows it at.
    QPixmap params;
    // The same for the doshas.
    QPixmap doshas;
    // The balance of all systems, without its legend (the report prints that as text).
    QPixmap balance;
    QPixmap areaDiagram;
    QPixmap energyDiagram;
    // Used only when the person's birthday is valid.
    QPixmap biorhythms;
    // In the order of the session's meridian list.
    QVector<QPixmap> meridians;
};

// What the user and the window decided.
struct Choices
{
    // Whether the section box of that object name is checked; none is without it.
    std::function<bool(const QString&)> checked;
    // The chakra view names the nervous-system centres.
    bool onlyCenters = false;
    QString chakrasCaption;
    // The account's caption of the analysis; a blank one leaves the template's heading.
    QString analysisCaption;
    // The HTML of the products page and the pictures it downloaded, when it showed the
    // session's products; both empty otherwise.
    QString products;
    QMap<QUrl, QVariant> productPictures;
};

// Gives the report the session, the sections and every value and picture it prints.
void fill(
    PvFullReport& report, DataFile* session, const Choices& choices, const Pictures& pictures);

// The template flags in the order they are set, from the section boxes (checked by object
// name) and the chakra view's mode.
QVector<QPair<QString, bool>> flags(
    const std::function<bool(const QString&)>& checked, bool onlyCenters);

// Rounded to the nearest integer, halves upwards (-0.5 gives 0, 0.5 gives 1).
int roundHalfUp(double value);

// "name (value/balance%)" of a tree or list item; without a balance "name (value)".
QString itemText(const QString& name, double value, bool hasBalance, double balance);

// Every system with its organs as an HTML table, each system naming an organ once; the texts
// are those of the window's organ tree.
QString organsTable(const OrgansParams* organs);

// The meridians with their pictures "meridian<i>.png" as an HTML table, four to a row; as many
// as there are meridians and pictures.
QString meridianList(const OrgansParams* organs, int pictures);

// The legend of the balance of all systems as its view labels it: the paired organs numbered
// from 1, "1. name  2. name".
QString balanceLegend(const OrgansParams* organs);

// The conclusions of the full report: the organs (of the organ list) and systems with the
// lowest energy and those with the largest difference between the sides, as HTML lists (at
// most three each). With the analysis the number of organs in disbalance is the one the
// analysis page shows (left and right); none in disbalance lists no imbalance. Without it,
// the pairs whose sides differ by more than 20%.
QString conclusions(const OrgansParams* organs, const AnalysisParams* analysis);

} // namespace FullReportModel
