#ifndef DIMMINGSETUPSCREEN_H
#define DIMMINGSETUPSCREEN_H

#include "widgets/customcolordefinitions.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>

class BrightnessSliderWrapper;
class EchogramColorScales;
class LocalDimmingSetup;
class LocalDimmingSetupContainer;
class QAbstractButton;
class RemoteDimmingSetup;

namespace Ui {
class DimmingSetupScreen;
}

// The remote dimming page: four tabs choose the dimming preset (Day,
// Twilight, Night, Off) to edit and preview, its backlight level with the
// brightness slider and its colour theme from a list, beside a colour bar of
// its echogram colour. Leaving the page saves the edited preset and puts the
// active preset back in force. In the background the page keeps backlight,
// colour theme and runtime echo colours in line with the active preset when
// the dimming settings change, and stores runtime echo colour changes into
// the active preset.
//
// A preset is named by its letter ("D", "K", "N", "O") or its object name;
// a text that names none (a damaged settings file) stands for the preset
// that the last valid text of the same setting named, Day before any.
class DimmingSetupScreen : public QWidget
{
    Q_OBJECT

public:
    explicit DimmingSetupScreen(QWidget *parent = nullptr);
    ~DimmingSetupScreen() override;

signals:
    // The letter of the preset now shown.
    void currentTabChanged(QString preset);
    // "(Default)" when the current brightness percentage is that of the
    // shown preset, otherwise "(Adjusted)".
    void dimmingAdjustedOrDefaultChanged(QString dimming);

public slots:
    void reloadUpAndDownArrowIcons(enum_ColorPalette color_enum);
    void presetButtonClicked(QAbstractButton *button);
    void on_theme_list_clicked(const QModelIndex &index);
    void dimmingValueChanged(int value);
    void remoteSetupForDimmingChanged(QString preset);
    void remoteSetupForColorChanged(QString preset);
    void remoteSetupForBrightnessPercentageChanged(int v);
    void echogramColorChanged_FromRuntimeScreenSetup(int value, QString page);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void fillThemeList();
    void selectPreset(QString text);
    // The preset named by the text, or the one remembered for an invalid
    // text; a valid text is remembered in `lastValid`.
    LocalDimmingSetup *presetNamed(const QString &text, QString &lastValid);
    LocalDimmingSetup *activeDimmingPreset();
    LocalDimmingSetup *activeColourPreset();
    // The wrapper's setSliderValue with the level bounded to the slider.
    void moveSlider(int level, bool forceApply, bool clampToAlarmMinimum);
    void previewTheme(const LocalDimmingSetup *preset);
    void applyPresetEchoColourToRuntimePages();
    void connectDataSignals();
    void updateColorBars();

    BrightnessSliderWrapper *sliderWrapper = nullptr;
    LocalDimmingSetupContainer *presetContainer = nullptr;
    LocalDimmingSetup *currentPreset = nullptr;
    RemoteDimmingSetup *dimmingSetup = nullptr;
    EchogramColorScales *colorScales = nullptr;
    bool ignoreNextRemoteColorChange = true;
    bool programmaticSliderChange = false;
    Ui::DimmingSetupScreen *ui;
    // The last valid letters or names of the dimming preset and of the
    // colour palette setting.
    QString lastDimmingPresetText = QStringLiteral("D");
    QString lastColorPaletteText = QStringLiteral("D");
};

#endif // DIMMINGSETUPSCREEN_H
