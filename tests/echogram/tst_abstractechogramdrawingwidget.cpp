/*
 * Checks AbstractEchogramDrawingWidget through PlainEchogram, a subclass that exposes the base's
 * protected members and implements its pure virtual slot. The tests cover the values a new widget
 * starts with, how selectChannel looks up a store in the shared transducers buffer by channel and
 * range name, and how checkIfUnitChanged reacts to the depth-scale option. init puts that option
 * back to 0 before each test, because the option lives in the shared setup and would otherwise
 * carry over between tests.
 */
#include "datamodel/esdataclass.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "echogram/abstractechogramdrawingwidget.h"
#include "echogram/echogramcolorscales.h"
#include "echogram/multiplees_transducersbuffer.h"

#include "vgrtestmain.h"

namespace {

// The least echogram: it shows the base's members to the test.
class PlainEchogram : public AbstractEchogramDrawingWidget
{
public:
    using AbstractEchogramDrawingWidget::AbstractEchogramDrawingWidget;
    using AbstractEchogramDrawingWidget::checkIfUnitChanged;

    // Records the index, so the test can see that a call through the meta-object reached this
    // override.
    void slotChangeDepthRange(int range_enum_index) override { lastRange = range_enum_index; }
    void setRangeName(const QString &name) { rangeName = name; }
    // Sets all three flags together to stand for draft, offset and range all having arrived after
    // a unit change.
    void setReceived(bool received)
    {
        draftReceived = received;
        offsetReceived = received;
        rangeApplied = received;
    }
    // Order is draft, offset, range, matching the expected lists in unitChangeIsNoticedOnce.
    QList<bool> received() const { return { draftReceived, offsetReceived, rangeApplied }; }
    EchosounderDataBuffer *store() const { return dataBuffer; }

    int lastRange = -1;

    // Every member with its value at construction, as one text to compare.
    QString initialState() const
    {
        // Members are joined by spaces in the order listed. rangeName "10 min" therefore adds two
        // tokens to the expected text, and booleans appear as 1 or 0.
        return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                   .arg(alarmValue)
                   .arg(alarmLineY)
                   .arg(offset)
                   .arg(depthShift)
                   .arg(pixelOffset)
                   .arg(canvasHeight)
                   .arg(canvasWidth)
                   .arg(alarmOffset)
                   .arg(rangeName)
            + QStringLiteral(" %1 %2 %3 %4 %5 %6 %7 %8 %9")
                  .arg(timeScaleInMinutes)
                  .arg(m_channel)
                  .arg(alarmLineShown)
                  .arg(depthLineColor.name())
                  .arg(depthLineWidth)
                  .arg(depthRangeInDefaultUnit)
                  .arg(depthRangeInUnit)
                  .arg(rangeIndex)
                  .arg(depthUnit)
            + QStringLiteral(" %1 %2 %3 %4 %5")
                  .arg(depthValid)
                  .arg(adjacentDepthDistLimit)
                  .arg(draftReceived)
                  .arg(offsetReceived)
                  .arg(rangeApplied);
    }
    // The 600 x 500 sizes match the initial canvasWidth and canvasHeight; the line image is one
    // column of 500 pixels.
    bool hasInitialPictures() const
    {
        return displayedImage.size() == QSize(600, 500)
            && displayedImage.format() == QImage::Format_RGB32 && lineImage.size() == QSize(1, 500)
            && lineImage.format() == QImage::Format_Indexed8
            && canvasIndexedImage.size() == QSize(600, 500)
            && canvasIndexedImage.format() == QImage::Format_Indexed8;
    }
    // True only while the widget uses the hub's shared colour scales and has no marks widget.
    bool hasHubScales() const
    {
        return colorScales == ESDataClass::instance()->getColorScales() && !marksWidget;
    }
};

ESOptionsSetup *options()
{
    return ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
}

} // namespace

class TstAbstractEchogramDrawingWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void construction();
    void selectChannelAttachesStore_data();
    void selectChannelAttachesStore();
    void unitChangeIsNoticedOnce();
};

void TstAbstractEchogramDrawingWidget::init()
{
    // Runs before each test, so every widget is built with depth-scale option 0.
    options()->setScalesDepth(0);
}

void TstAbstractEchogramDrawingWidget::construction()
{
    PlainEchogram echogram(1);
    // Read in order, e.g. alarmValue 50, canvasHeight 500, canvasWidth 600, timeScaleInMinutes 10,
    // rangeIndex -1 and adjacentDepthDistLimit 300, ending with the three received flags set.
    QCOMPARE(echogram.initialState(),
        QStringLiteral("50 100 0 0 0 500 600 0 10 min 10 0 1 #000000 3 500 500 -1 0 0 300 1 1 1"));
    QVERIFY(echogram.hasInitialPictures());
    QVERIFY(echogram.hasHubScales());
    // The channel argument is not used: the channel comes with selectChannel.
    QCOMPARE(echogram.channel(), 0);
    QVERIFY(!echogram.store());
    QCOMPARE(echogram.accessibleDescription(), QStringLiteral("ExcludeFromCL"));
    QVERIFY(echogram.testAttribute(Qt::WA_OpaquePaintEvent));

    // The pure virtual slot is reached through the meta-object too.
    QVERIFY(QMetaObject::invokeMethod(&echogram, "slotChangeDepthRange", Q_ARG(int, 4)));
    QCOMPARE(echogram.lastRange, 4);
}

void TstAbstractEchogramDrawingWidget::selectChannelAttachesStore_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("rangeName");
    QTest::addColumn<bool>("attached");

    // A null name means setRangeName is never called, so the store is looked up under the widget's
    // default "10 min".
    QTest::newRow("channel 1, default range") << 0 << QString() << true;
    QTest::newRow("channel 2, shortest range") << 1 << QStringLiteral("5 min") << true;
    QTest::newRow("longest range") << 0 << QStringLiteral("24 hr") << true;
    // A name that is not one of the buffer's ranges leaves the widget with no store.
    QTest::newRow("range name not a store") << 0 << QStringLiteral("7 min") << false;
    // Unlike the null name of the first row, an empty string is set as the range name and finds no
    // store.
    QTest::newRow("empty range name") << 1 << QStringLiteral("") << false;
}

void TstAbstractEchogramDrawingWidget::selectChannelAttachesStore()
{
    QFETCH(int, channel);
    QFETCH(QString, rangeName);
    QFETCH(bool, attached);

    PlainEchogram echogram(0);
    if (!rangeName.isNull())
        echogram.setRangeName(rangeName);
    echogram.selectChannel(channel);
    QCOMPARE(echogram.channel(), channel);
    const MultipleES_TransducersBuffer *stores = ESDataClass::instance()->getTransducersBuffer();
    const QString expectedRange = rangeName.isNull() ? QStringLiteral("10 min") : rangeName;
    // Checks that the widget holds the very store the buffer returns for this channel and range,
    // not merely some store.
    QCOMPARE(echogram.store(), attached ? stores->dataBuffer(channel, expectedRange) : nullptr);
    QCOMPARE(echogram.store() != nullptr, attached);
}

void TstAbstractEchogramDrawingWidget::unitChangeIsNoticedOnce()
{
    PlainEchogram echogram(0);
    // With the option unchanged since construction, no change is reported and the flags stay set.
    QVERIFY(!echogram.checkIfUnitChanged());
    QCOMPARE(echogram.received(), QList<bool>({ true, true, true }));

    options()->setScalesDepth(1);
    // A change is reported once, and all three flags are cleared until new data arrives.
    QVERIFY(echogram.checkIfUnitChanged());
    QCOMPARE(echogram.received(), QList<bool>({ false, false, false }));

    echogram.setReceived(true);
    // A second check with no further option change reports nothing, and the flags set by hand stay
    // as they are.
    QVERIFY(!echogram.checkIfUnitChanged());
    QCOMPARE(echogram.received(), QList<bool>({ true, true, true }));

    // Each step (to 2, then back to 0) counts as a change against the last unit seen; only the
    // repeated check at 0 reports none.
    options()->setScalesDepth(2);
    QVERIFY(echogram.checkIfUnitChanged());
    options()->setScalesDepth(0);
    QVERIFY(echogram.checkIfUnitChanged());
    QVERIFY(!echogram.checkIfUnitChanged());
}

VGR_TEST_MAIN(TstAbstractEchogramDrawingWidget)
#include "tst_abstractechogramdrawingwidget.moc"
