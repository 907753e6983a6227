/*
 * Checks the fixed palette of CustomColorDefinitions (colours, names, style strings, and the
 * fallbacks for values and names outside it) and ThemeColorSingleton, the one shared holder of the
 * applied and previewed theme. Each of its two setters emits its own signal on every call. Because
 * the holder lives for the whole process, order matters: initialState must see the defaults before
 * settersEmitEveryCall and listenersConnectBySignatureText change them.
 */
#include "widgets/customcolordefinitions.h"
#include "widgets/themecolorsingleton.h"

#include "vgrtestmain.h"

#include <QSignalSpy>

// The theme holder is process-wide: initialState runs first, before any
// setter.
class TstThemeColorSingleton : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void paletteColor_data();
    void paletteColor();
    void names();
    void colorFromName_data();
    void colorFromName();
    void settersEmitEveryCall();
    void listenersConnectBySignatureText();
};

void TstThemeColorSingleton::initialState()
{
    ThemeColorSingleton *theme = ThemeColorSingleton::instance();
    // instance() must give the same object on each call; both themes start at 1, Green.
    QCOMPARE(theme, ThemeColorSingleton::instance());
    QCOMPARE(theme->colorTheme(), 1);
    QCOMPARE(theme->previewColorTheme(), 1);
    QCOMPARE(theme->color(), QColor(82, 225, 96));
    QCOMPARE(theme->previewColor(), QColor(82, 225, 96));
}

void TstThemeColorSingleton::paletteColor_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("style");
    QTest::newRow("Bright_Green") << 0 << QColor(82, 255, 96) << "rgb(82, 255, 96)";
    QTest::newRow("Green") << 1 << QColor(82, 225, 96) << "rgb(82, 225, 96)";
    QTest::newRow("Pale_Green") << 2 << QColor(82, 190, 96) << "rgb(82, 190, 96)";
    QTest::newRow("Bright_Yellow") << 3 << QColor(215, 190, 0) << "rgb(215, 190, 0)";
    QTest::newRow("Yellow") << 4 << QColor(195, 175, 0) << "rgb(195, 175, 0)";
    QTest::newRow("Pale_Yellow") << 5 << QColor(175, 160, 0) << "rgb(175, 160, 0)";
    // Values 6 and -1 fall outside the palette and give the Bright_Green colour and style.
    QTest::newRow("above the palette") << 6 << QColor(82, 255, 96) << "rgb(82, 255, 96)";
    QTest::newRow("negative") << -1 << QColor(82, 255, 96) << "rgb(82, 255, 96)";
}

void TstThemeColorSingleton::paletteColor()
{
    QFETCH(int, value);
    QFETCH(QColor, color);
    QFETCH(QString, style);
    QCOMPARE(CustomColorDefinitions::getColor(value), color);
    QCOMPARE(CustomColorDefinitions::getColor(value).alpha(), 255);
    QCOMPARE(CustomColorDefinitions::getColorStyleString(value), style);
}

void TstThemeColorSingleton::names()
{
    const QStringList expected
        = { "Bright_Green", "Green", "Pale_Green", "Bright_Yellow", "Yellow", "Pale_Yellow" };
    QCOMPARE(CustomColorDefinitions::colorNames, expected);
    for (int value = 0; value < expected.size(); ++value)
        QCOMPARE(CustomColorDefinitions::getColorName(value), expected.at(value));
    // A value past the last name gives an empty string, not a fallback name.
    QCOMPARE(CustomColorDefinitions::getColorName(6), QString());
    QCOMPARE(CustomColorDefinitions::outOfLimitsColor, QColor(180, 180, 85, 255));
}

void TstThemeColorSingleton::colorFromName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("complains");
    QTest::newRow("Pale_Yellow") << "Pale_Yellow" << QColor(175, 160, 0) << false;
    QTest::newRow("Green") << "Green" << QColor(82, 225, 96) << false;
    // Name matching is exact and case-sensitive, so lower case, empty text and a trailing blank
    // all fall back to Bright_Green with a debug line.
    QTest::newRow("lower case") << "pale_yellow" << QColor(82, 255, 96) << true;
    QTest::newRow("empty") << "" << QColor(82, 255, 96) << true;
    QTest::newRow("trailing blank") << "Yellow " << QColor(82, 255, 96) << true;
}

void TstThemeColorSingleton::colorFromName()
{
    QFETCH(QString, name);
    QFETCH(QColor, color);
    QFETCH(bool, complains);
    if (complains) {
        // ignoreMessage silences the expected line, and the test fails if that line never appears.
        QTest::ignoreMessage(QtDebugMsg,
            "Wrong color name as argument in CustomColorDefinitions::getColorFromColorName()");
    }
    QCOMPARE(CustomColorDefinitions::getColorFromColorName(name), color);
}

void TstThemeColorSingleton::settersEmitEveryCall()
{
    ThemeColorSingleton *theme = ThemeColorSingleton::instance();
    QSignalSpy applied(theme, &ThemeColorSingleton::colorChanged);
    QSignalSpy previewed(theme, &ThemeColorSingleton::previewColorChanged);

    theme->setColorTheme(Yellow);
    // The setter has no change check: setting Yellow again emits a second time.
    theme->setColorTheme(Yellow);
    QCOMPARE(applied.count(), 2);
    // The signal argument is read back from its QVariant through the registered enum type.
    QCOMPARE(applied.at(1).at(0).value<enum_ColorPalette>(), Yellow);
    QCOMPARE(theme->colorTheme(), 4);
    QCOMPARE(theme->color(), QColor(195, 175, 0));
    QCOMPARE(previewed.count(), 0);

    // The preview setter touches neither the applied theme nor the colorChanged signal.
    theme->setPreviewColorTheme(Pale_Green);
    QCOMPARE(previewed.count(), 1);
    QCOMPARE(previewed.at(0).at(0).value<enum_ColorPalette>(), Pale_Green);
    QCOMPARE(theme->previewColor(), QColor(82, 190, 96));
    QCOMPARE(theme->colorTheme(), 4);
    QCOMPARE(applied.count(), 2);
}

// Listeners use the signature text, and queued ones need the type by name.
void TstThemeColorSingleton::listenersConnectBySignatureText()
{
    // The name registration in customcolordefinitions.cpp runs at static initialisation, before
    // any test.
    QVERIFY(QMetaType::type("enum_ColorPalette") != QMetaType::UnknownType);
    ThemeColorSingleton *theme = ThemeColorSingleton::instance();
    // String-based spies are valid only if the signature text with this exact type name matches a
    // declared signal.
    QSignalSpy applied(theme, SIGNAL(colorChanged(enum_ColorPalette)));
    QSignalSpy previewed(theme, SIGNAL(previewColorChanged(enum_ColorPalette)));
    QVERIFY(applied.isValid());
    QVERIFY(previewed.isValid());

    QObject receiver;
    enum_ColorPalette received = Bright_Green;
    // A queued call is delivered through the event loop, so the value arrives later; QTRY_COMPARE
    // waits for it, while the spy has already counted.
    QVERIFY(connect(
        theme, &ThemeColorSingleton::colorChanged, &receiver,
        [&received](enum_ColorPalette value) { received = value; }, Qt::QueuedConnection));
    theme->setColorTheme(Bright_Yellow);
    QCOMPARE(applied.count(), 1);
    QTRY_COMPARE(received, Bright_Yellow);
}

VGR_TEST_MAIN(TstThemeColorSingleton)
#include "tst_themecolorsingleton.moc"
