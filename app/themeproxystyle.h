#pragma once

#include <QHash>
#include <QProxyStyle>

// The platform's default style, with one-colour icons recoloured so that they stay readable
// on the dark theme and on selections. A tool bar's overflow button (the one that holds the
// actions that do not fit) is a button of the bar's own size with the program's "more"
// chevron, pointing the way the bar reads, and the tool tip "More".
class ThemeProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ThemeProxyStyle();

    QPixmap generatedIconPixmap(
        QIcon::Mode iconMode, const QPixmap& pixmap, const QStyleOption* option) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The overflow buttons' icons by their picture files.
    mutable QHash<QString, QIcon> m_standardIcons;
};
