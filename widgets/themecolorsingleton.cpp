/*
 * Holds two theme numbers, applied and preview, and turns one into a colour through
 * CustomColorDefinitions on every read. Each setter stores its number and emits it cast to the
 * palette enum.
 */
#include "widgets/themecolorsingleton.h"

ThemeColorSingleton *ThemeColorSingleton::instance()
{
    // Created on first use on the main thread and kept until the process ends.
    static ThemeColorSingleton *const singleton = new ThemeColorSingleton;
    return singleton;
}

QColor ThemeColorSingleton::color() const
{
    return CustomColorDefinitions::getColor(m_colorTheme);
}

void ThemeColorSingleton::setColorTheme(int theme)
{
    m_colorTheme = theme;
    emit colorChanged(static_cast<enum_ColorPalette>(theme));
}

QColor ThemeColorSingleton::previewColor() const
{
    return CustomColorDefinitions::getColor(m_previewColorTheme);
}

void ThemeColorSingleton::setPreviewColorTheme(int theme)
{
    m_previewColorTheme = theme;
    emit previewColorChanged(static_cast<enum_ColorPalette>(theme));
}
