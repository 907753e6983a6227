/*
 * Keeps the backlight level and writes it to the brightness file on Linux. Every setter funnels
 * into storeLevel, which writes the file only when the stored value really changes. Stepping and
 * setting both clamp the level to 0..255.
 */
#include "hardware/dimmingcontroller.h"

#include "core/systeminformation.h"

#include <QDebug>
#include <QFile>

DimmingController::DimmingController(QObject *parent, const QString &brightnessFilePath)
    : QObject(parent), brightnessFilePath(brightnessFilePath)
{ }

bool DimmingController::init()
{
    // Goes through storeLevel so that the starting level of 128 is also written to the board.
    storeLevel(128);
    return true;
}

void DimmingController::setBrightness(int dimming)
{
    // The unclamped request is compared here. At level 255, setBrightness(300) passes this check,
    // clamps to 255, and storeLevel sees no change and writes nothing.
    if (dimming == level)
        return;
    storeLevel(qBound(0, dimming, 255));
}

void DimmingController::increaseBrightness(int delta)
{
    // Steps past an end clamp: at 254, increaseBrightness(5) gives 255.
    setBrightness(level + delta);
}

void DimmingController::decreaseBrightness(int delta)
{
    setBrightness(level - delta);
}

void DimmingController::storeLevel(int newLevel)
{
    const bool changed = newLevel != level;
    level = newLevel;
    // The level reaches the backlight only here, so the brightness slider
    // and the alarm dimming of the screens take effect on the board.
    if (changed && SystemInformation::instance().isLinux)
        writeBacklight();
}

bool DimmingController::writeBacklight()
{
    QFile file(brightnessFilePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug().noquote() << "Backlight not written: " + file.errorString();
        return false;
    }
    // Level 128 is written as the four bytes "128\n". A shorter write counts as a failure.
    const QByteArray text = QByteArray::number(level) + '\n';
    if (file.write(text) != text.size()) {
        qDebug().noquote() << "Backlight not written: " + file.errorString();
        return false;
    }
    return true;
}
