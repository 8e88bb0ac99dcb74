#pragma once

#include <QIcon>
#include <QString>

class QObject;

// Icons drawn in the colours of the theme in force each time they are painted: a one-colour
// (grey) picture is drawn in the theme's icon colour for the mode (the style decides, see
// ThemeProxyStyle), so that it stands out on the dark theme too. Qt's own icon engines hand only
// the disabled, active and selected looks to the style; these hand the normal one too.
QIcon themeIcon(const QString& path);
QIcon themeIcon(const QIcon& icon);
// Gives every action and button under root (root included) its icon drawn so.
void themeIcons(QObject* root);
