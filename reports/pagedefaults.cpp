/*
 * Supplies the fixed starting values of the page setup, which the page options dialog puts back on
 * Restore Defaults. The functions keep no state, and the millimetre sizes belong to the pictures
 * returned beside them, so a picture and its size have to be changed together.
 */
#include "reports/pagedefaults.h"

#include "reports/reportkeys.h"

QMarginsF PageDefaults::pageMargins()
{
    // The order is left, top, right, bottom. The 25 mm at the top leave room for the default
    // header, which is about 21.2 mm high.
    return QMarginsF(10, 25, 10, 10);
}

bool PageDefaults::showPageNumbers()
{
    return true;
}

Qt::Alignment PageDefaults::pageNumbersAlignment()
{
    return Qt::AlignRight | Qt::AlignBottom;
}

int PageDefaults::pageNumbersFontSize()
{
    return 9;
}

Qt::Alignment PageDefaults::headerPos()
{
    return Qt::AlignHCenter | Qt::AlignTop;
}

Qt::Alignment PageDefaults::headerAlignment()
{
    return Qt::AlignHCenter | Qt::AlignVCenter;
}

// 540 x 60 points: the built-in 1080 x 120 picture carries two pixels per point.
QSizeF PageDefaults::headerSizemm()
{
    return QSizeF(190.5, 21.16666667);
}

QImage PageDefaults::headerImage()
{
    return QImage(QString::fromLatin1(ReportKeys::HeaderPicture));
}

Qt::Alignment PageDefaults::footerPos()
{
    return Qt::AlignHCenter | Qt::AlignBottom;
}

Qt::Alignment PageDefaults::footerAlignment()
{
    return Qt::AlignHCenter | Qt::AlignVCenter;
}

QSizeF PageDefaults::footerSizemm()
{
    return QSizeF(0, 0);
}

QImage PageDefaults::footerImage()
{
    // A null picture together with the 0 x 0 size means no footer: PageElement takes no margin for
    // it and paints nothing.
    return QImage();
}

Qt::Alignment PageDefaults::logoPos()
{
    return Qt::AlignHCenter | Qt::AlignTop;
}

Qt::Alignment PageDefaults::logoAlignment()
{
    return Qt::AlignRight | Qt::AlignVCenter;
}

// 40 x 40 points for the 80 x 80 picture.
QSizeF PageDefaults::logoSizemm()
{
    return QSizeF(14.11111111, 14.11111111);
}

QImage PageDefaults::logoImage()
{
    return QImage(QString::fromLatin1(ReportKeys::LogoPicture));
}
