#pragma once

#include "document/datafile.h"

#include <QDate>
#include <QPair>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

class PvCompareReport;

// What the comparison report of full-scan sessions prints, made of plain values: the sessions,
// the sections the user chose and the pictures the comparison window's views drew. The window
// asks for the sections, draws the pictures and opens the result in the editor; the flags and
// the pictures' names and heights come from here, so a report is built (and tested) from the
// sessions alone.
namespace CompareReportModel {

// The window draws the pictures this big in logical pixels, at this scale; the template's
// image sizes decide the printed size. The summary bars are as high as they need at this width.
inline constexpr QSize AuraSize(180, 360);
inline constexpr QSize ChakraSize(240, 160);
inline constexpr int ParamsWidth = 540;
inline constexpr QSize BiorhythmsSize(540, 360);
inline constexpr double PictureScale = 3.0;

// The pictures of the report as the views drew them, at the sizes above.
struct Pictures
{
    // The energy field and the chakras of each compared set, in the order of the sets.
    QVector<QPixmap> auras;
    QVector<QPixmap> chakras;
    // The summary bars of the sessions and the logical height they were drawn at.
    QPixmap params;
    int paramsHeight = 0;
    // The biorhythms of biorhythmsBirthday(); used only when that date is valid.
    QPixmap biorhythms;
};

// The birthday the biorhythm page is drawn for: the last session's; invalid without sessions.
QDate biorhythmsBirthday(const DataFileList& sessions);

// The template flags in the order they are set, from the section boxes (checked by object
// name).
QVector<QPair<QString, bool>> flags(const std::function<bool(const QString&)>& checked);

// Gives the report the sessions, the pictures and the flags.
void fill(PvCompareReport& report, const DataFileList& sessions,
    const std::function<bool(const QString&)>& checked, const Pictures& pictures);

} // namespace CompareReportModel
