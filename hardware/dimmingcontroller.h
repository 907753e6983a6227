#ifndef DIMMINGCONTROLLER_H
#define DIMMINGCONTROLLER_H

#include <QObject>
#include <QString>

// The display's backlight level, 0 to 255. The unit keeps the level itself;
// on the board every change is also written to the backlight's brightness
// file, on the desktop the level is only stored.
class DimmingController : public QObject
{
    Q_OBJECT

public:
    explicit DimmingController(QObject *parent = nullptr,
        const QString &brightnessFilePath
        = QStringLiteral("/sys/class/backlight/backlight/brightness"));

    // Sets the level to 128.
    bool init();
    // Writes the level to the brightness file as decimal text; no shell.
    bool writeBacklight();

public slots:
    int brightness() { return level; }
    // Clamped to 0..255; the current level again changes nothing.
    void setBrightness(int dimming);
    void increaseBrightness(int delta);
    void increaseBrightness() { increaseBrightness(1); }
    void decreaseBrightness(int delta);
    void decreaseBrightness() { decreaseBrightness(1); }

private:
    void storeLevel(int newLevel);

    int level = 0;
    const QString brightnessFilePath;
};

#endif // DIMMINGCONTROLLER_H
