#ifndef THEMECOLORSINGLETON_H
#define THEMECOLORSINGLETON_H

#include "widgets/customcolordefinitions.h"

#include <QObject>

// The applied colour theme and the theme previewed while the user browses.
// Every setter call is announced, also when the value does not change, so a
// listener can use it to redraw. Listeners connect by signature text, hence
// the registered parameter type name enum_ColorPalette.
class ThemeColorSingleton : public QObject
{
    Q_OBJECT

public:
    static ThemeColorSingleton *instance();

    int colorTheme() const { return m_colorTheme; }
    QColor color() const;
    void setColorTheme(int theme);

    int previewColorTheme() const { return m_previewColorTheme; }
    QColor previewColor() const;
    void setPreviewColorTheme(int theme);

signals:
    void colorChanged(enum_ColorPalette theme);
    void previewColorChanged(enum_ColorPalette theme);

private:
    ThemeColorSingleton() = default;

    int m_colorTheme = Green;
    int m_previewColorTheme = Green;
};

#endif // THEMECOLORSINGLETON_H
