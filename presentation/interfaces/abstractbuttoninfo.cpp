/*
 * Binds a runtime screen button to the property chosen for it. The constructor splits the button's
 * object name into prefix and key and connects the choice, the button's presses and the connector
 * setting. Each rebind runs unbindShownProperty, the swap of m_shownPropertyInfo, copyToButton and
 * bindShownProperty in that order, so the button listens to one property at a time and shows the
 * new one at once. The relay for presses and releases and the ButtonType meta-type are set up once
 * at load, before any button info exists.
 */
#include "presentation/interfaces/abstractbuttoninfo.h"

#include "datamodel/signalemitter.h"
#include "presentation/propertyinfo/runtimeenumpropertyinfo.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/datainfosingleton.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "widgets/runtimescreenbutton.h"

#include <QDebug>

namespace {

// Created during static initialization; every caller of buttonInfoSignalEmitter gets this same
// object.
SignalEmitter *const buttonInfoRelay = new SignalEmitter;
// Registering by name lets ButtonType travel in queued signal connections and QVariant.
const int buttonTypeMetaTypeId = qRegisterMetaType<ButtonType>("ButtonType");

} // namespace

SignalEmitter *buttonInfoSignalEmitter()
{
    return buttonInfoRelay;
}

AbstractButtonInfo::AbstractButtonInfo(
    RuntimeScreenButton *button, EnumPropertyInfo *informationChoice, QObject *parent)
    : QObject(parent), m_button(button), m_informationChoice(informationChoice)
{
    Q_ASSERT(button && informationChoice);
    // For a name such as "p_s_Choice_Page_btn_1" the prefix is "p" and the key "Choice_Page";
    // missing parts read as empty, so a name "p" gives the key "_".
    const QStringList parts = button->objectName().split(QLatin1Char('_'));
    prefix = parts.value(0);
    m_key = parts.value(2) + QLatin1Char('_') + parts.value(3);

    connect(informationChoice, &PropertyInfo::valueChanged, this,
        &AbstractButtonInfo::changePropertyInfo);
    connect(button, &RuntimeScreenButton::buttonPressed, this, &AbstractButtonInfo::buttonPressed);
    connect(
        button, &RuntimeScreenButton::buttonReleased, this, &AbstractButtonInfo::buttonReleased);
    // Where this local setting does not exist, the button keeps the default connector "1".
    EnumPropertyInfo *connectorChoice
        = DataInfoSingleton::instance()
              ->dataInfoClass()
              ->getLocalSetupDataInfo()
              ->getEnumPropertyInfo(QStringLiteral("SelectedConnectorOnRuntimeScreen"),
                  QStringLiteral("OtherLocalSettings"));
    if (connectorChoice) {
        connect(connectorChoice, &PropertyInfo::valueChanged, this,
            &AbstractButtonInfo::setCurrentButtonConnector);
    }
}

RuntimeScreenButton *AbstractButtonInfo::button() const
{
    return m_button;
}

void AbstractButtonInfo::setShownPropertyInfo(PropertyInfo *info)
{
    unbindShownProperty();
    m_shownPropertyInfo = info;
    // Any enum property shows the up and down halves here, whereas rebindToChoice also requires a
    // bidirectional change.
    if (m_button && info)
        m_button->setSingleButtonMode(!qobject_cast<EnumPropertyInfo *>(info));
    // The button is filled before the choice is written back, so it already shows the new property
    // whatever that write sets off.
    copyToButton();
    if (info)
        m_informationChoice->setCurrentValue(info->name());
    bindShownProperty();
}

void AbstractButtonInfo::rebindToChoice(bool runtimeValuesFirst, const char *failure)
{
    unbindShownProperty();
    // On a throw the old property is already unbound but m_shownPropertyInfo keeps it, so the
    // button still shows it without following its changes.
    m_shownPropertyInfo = findChosenProperty(runtimeValuesFirst, failure);
    if (m_button) {
        auto *enumInfo = qobject_cast<EnumPropertyInfo *>(m_shownPropertyInfo);
        m_button->setSingleButtonMode(!enumInfo || !enumInfo->isBidirectionalChange());
    }
    copyToButton();
    bindShownProperty();
}

PropertyInfo *AbstractButtonInfo::findChosenProperty(
    bool runtimeValuesFirst, const char *failure) const
{
    ESDataInfoClass *registry = DataInfoSingleton::instance()->dataInfoClass();
    const QString name = m_informationChoice->currentValue();
    // Runtime values come first only when asked; otherwise, or when the name is no runtime
    // property, the setup entries of the choice's source class for the current connector are
    // tried, "es" before "ls".
    if (runtimeValuesFirst) {
        if (PropertyInfo *info = registry->getRuntimePropertyInfo(name))
            return info;
    }
    // A choice of another kind has no source class, so only the runtime lookup can find its
    // property.
    if (auto *choice = qobject_cast<RuntimeEnumPropertyInfo *>(m_informationChoice)) {
        const QString className = choice->sourceClassOfCurrentItem(m_connector);
        if (PropertyInfo *info
            = registry->getSetupPropertyInfo(QStringLiteral("es"), name, className))
            return info;
        if (PropertyInfo *info
            = registry->getSetupPropertyInfo(QStringLiteral("ls"), name, className))
            return info;
    }
    qDebug().noquote() << "Property name, runtime setup name:   " + name + ", ";
    // Thrown as a const char pointer, so a handler must catch that type.
    throw failure;
}

void AbstractButtonInfo::unbindShownProperty()
{
    if (!m_shownPropertyInfo)
        return;
    // Only the three connections from bindShownProperty are cut; other receivers of the property
    // keep theirs.
    disconnect(
        m_shownPropertyInfo, &PropertyInfo::valueChanged, this, &AbstractButtonInfo::changeValue);
    disconnect(m_shownPropertyInfo, &PropertyInfo::displayedNameChanged, this,
        &AbstractButtonInfo::changeDisplayedName);
    disconnect(m_shownPropertyInfo, &PropertyInfo::integrityChanged, this,
        &AbstractButtonInfo::integrityOfPropertyChanged);
}

// Unique: writing the choice back may rebind from inside setShownPropertyInfo.
void AbstractButtonInfo::bindShownProperty()
{
    if (!m_shownPropertyInfo)
        return;
    connect(m_shownPropertyInfo, &PropertyInfo::valueChanged, this,
        &AbstractButtonInfo::changeValue, Qt::UniqueConnection);
    connect(m_shownPropertyInfo, &PropertyInfo::displayedNameChanged, this,
        &AbstractButtonInfo::changeDisplayedName, Qt::UniqueConnection);
    connect(m_shownPropertyInfo, &PropertyInfo::integrityChanged, this,
        &AbstractButtonInfo::integrityOfPropertyChanged, Qt::UniqueConnection);
}

void AbstractButtonInfo::copyToButton()
{
    // The button may already be gone with its screen, and before the first binding there is
    // nothing to copy.
    if (!m_button || !m_shownPropertyInfo)
        return;
    m_button->setValue(m_shownPropertyInfo->text());
    m_button->setName(m_shownPropertyInfo->displayedName());
    m_button->setIntegrityOk(m_shownPropertyInfo->sourceIntegrity());
}

// The text with its unit (or the alternative text) is shown, not the bare
// value the signal carries.
void AbstractButtonInfo::changeValue(QString)
{
    if (m_button && m_shownPropertyInfo)
        m_button->setValue(m_shownPropertyInfo->text());
}

void AbstractButtonInfo::changeDisplayedName(QString name_to_display)
{
    if (m_button)
        m_button->setName(name_to_display);
}

void AbstractButtonInfo::setCurrentButtonConnector(QString connector)
{
    // The connector decides which source class the choice resolves to, so the shown property is
    // looked up again under its name; with none shown an empty name is passed.
    m_connector = connector;
    changePropertyInfo(m_shownPropertyInfo ? m_shownPropertyInfo->name() : QString());
}

void AbstractButtonInfo::integrityOfPropertyChanged(bool integrity_ok)
{
    if (m_button)
        m_button->setIntegrityOk(integrity_ok);
}
