#pragma once

#include <QHash>
#include <QProxyStyle>

// The platform's default style, with one-colour icons recoloured so that they stay readable
// on the dark theme and on selections.
class ThemeProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ThemeProxyStyle();

    QPixmap generatedIconPixmap(
        QIcon::Mode iconMode, const QPixmap& pixmap, const QStyleOption* option) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;

private:
    // The tool bar extension icons by icon, direction and icon theme.
    mutable QHash<QString, QIcon> m_standardIcons;
};
