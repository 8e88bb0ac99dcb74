#pragma once

#include <QImage>
#include <QMarginsF>
#include <QSizeF>
#include <Qt>

// The built-in page model: margins, page numbers and the places, sizes and pictures of the
// header, footer and logo.
class PageDefaults
{
public:
    static QMarginsF pageMargins();
    static bool showPageNumbers();
    static Qt::Alignment pageNumbersAlignment();
    static int pageNumbersFontSize();

    static Qt::Alignment headerPos();
    static Qt::Alignment headerAlignment();
    static QSizeF headerSizemm();
    // Loaded afresh at each call.
    static QImage headerImage();

    static Qt::Alignment footerPos();
    static Qt::Alignment footerAlignment();
    static QSizeF footerSizemm();
    static QImage footerImage();

    static Qt::Alignment logoPos();
    static Qt::Alignment logoAlignment();
    static QSizeF logoSizemm();
    static QImage logoImage();
};
