/*
 * Tests the per-property validity state of ValidatedObject: the defaults for unknown names,
 * setting everything valid when only recorded entries change, tree-wide calls on DemoSetup that
 * reach the leaf objects only, and counter ticks that age a valid property into an invalid one.
 */
#include "datamodel/validatedobject.h"
#include "demodataobjects.h"

#include "vgrtestmain.h"

// Gives the test access to the counter slot.
class CountedSub : public DemoSub
{
    Q_OBJECT

public:
    // No parent and the name Counted; the using-declaration below makes the inherited counter call
    // public.
    CountedSub() : DemoSub(nullptr, QStringLiteral("Counted")) { }
    using DemoSub::increaseValidityCounters;
};

class TstValidatedObject : public QObject
{
    Q_OBJECT

private slots:
    void emptyTables();
    void setAllCreatesNoEntries();
    void treeWalksReachLeavesOnly();
    void validityCounters();
};

void TstValidatedObject::emptyTables()
{
    ValidatedObject object(nullptr, QStringLiteral("Object"));
    // An unknown name is checked by default but never valid.
    QVERIFY(object.isValidityChecked("Anything"));
    QVERIFY(!object.isPropertyValid("Anything"));
    object.setValidityChecked("A", false);
    QVERIFY(!object.isValidityChecked("A"));
    QVERIFY(object.isValidityChecked("B"));
}

void TstValidatedObject::setAllCreatesNoEntries()
{
    ValidatedObject object(nullptr, QStringLiteral("Object"));
    // Setting all valid changes only names that already have an entry, so A stays invalid until it
    // is set once.
    object.setAllPropertiesValid(true);
    QVERIFY(!object.isPropertyValid("A"));
    object.setPropertyValid("A", false);
    object.setAllPropertiesValid(true);
    QVERIFY(object.isPropertyValid("A"));
    QVERIFY(!object.isPropertyValid("B"));
}

void TstValidatedObject::treeWalksReachLeavesOnly()
{
    DemoSetup setup;
    // On the root, initValidity reaches Sub's properties but not the root's own Gain;
    // setAllValidityChecked behaves the same way.
    setup.initValidity(true);
    QVERIFY(setup.Sub()->isPropertyValid("Mode"));
    QVERIFY(setup.Sub()->isPropertyValid("Note"));
    QVERIFY(!setup.isPropertyValid("Gain"));
    setup.setAllValidityChecked(false);
    QVERIFY(!setup.Sub()->isValidityChecked("Note"));
    QVERIFY(setup.isValidityChecked("Gain"));
    // A leaf started on walks itself.
    setup.Sub()->initValidity(false);
    QVERIFY(!setup.Sub()->isPropertyValid("Mode"));
}

void TstValidatedObject::validityCounters()
{
    CountedSub sub;
    sub.setPropertyValid("Mode", true);
    QSignalSpy spy(&sub, &DemoSub::ModeChanged);
    // Ten ticks after a value was marked valid still leave it valid, and no change signal is sent.
    for (int call = 0; call < 10; ++call)
        sub.increaseValidityCounters();
    QVERIFY(sub.isPropertyValid("Mode"));
    QCOMPARE(spy.count(), 0);
    // A fresh value starts the count again.
    sub.setPropertyValid("Mode", true);
    for (int call = 0; call < 10; ++call)
        sub.increaseValidityCounters();
    QVERIFY(sub.isPropertyValid("Mode"));
    // The eleventh tick since the fresh value makes Mode invalid and emits ModeChanged once; Note,
    // never valid, stays invalid.
    sub.increaseValidityCounters();
    QVERIFY(!sub.isPropertyValid("Mode"));
    QCOMPARE(spy.count(), 1);
    QVERIFY(!sub.isPropertyValid("Note"));
}

VGR_TEST_MAIN(TstValidatedObject)
#include "tst_validatedobject.moc"
