#include "datamodel/remotedimmingsetup.h"

#include <QStringList>

namespace {
// In the order of the dimming presets Day, Twilight, Night, Off.
const QStringList presetLetters
    = { QStringLiteral("D"), QStringLiteral("K"), QStringLiteral("N"), QStringLiteral("O") };
} // namespace

RemoteDimmingSetup::RemoteDimmingSetup(QObject *parent, const QString &name)
    : LocalSerializableClass(parent, name)
{
    // The setters compare first, so a change settles after one exchange in
    // each direction.
    connect(this, &RemoteDimmingSetup::DimmingPresetChanged, this,
        [this](const QString &letter) { setDimmingPresetEnum(presetIndex(letter)); });
    connect(this, &RemoteDimmingSetup::ColorPaletteChanged, this,
        [this](const QString &letter) { setColorPaletteEnum(presetIndex(letter)); });
    connect(this, &RemoteDimmingSetup::ColorPaletteEnumChanged, this,
        [this](int index) { setColorPalette(presetLetter(index)); });
    connect(this, &RemoteDimmingSetup::DimmingPresetEnumChanged, this,
        [this](int index) { setDimmingPreset(presetLetter(index)); });
}

int RemoteDimmingSetup::presetIndex(const QString &letter)
{
    return presetLetters.indexOf(letter);
}

QString RemoteDimmingSetup::presetLetter(int index)
{
    return presetLetters.value(index, QStringLiteral("U"));
}
