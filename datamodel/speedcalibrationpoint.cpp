/*
 * Holds one speed calibration point with three candidate pairs of real and measured speed:
 * default, sea trial and manual. It exposes the pair in use as RealStw and MeasStw. PointSource is
 * the source asked for, and selectActivePoint decides the source actually in use, falling back to
 * Default when the asked source lacks complete data. Sea-trial and manual setters reselect only
 * when their source is asked or in use, while default setters copy straight through while Default
 * is in use. Every setter emits, even when the value is unchanged.
 */
#include "datamodel/speedcalibrationpoint.h"

namespace {
// Below this a speed counts as not entered.
constexpr double minimumSpeed = 0.001;
} // namespace

SpeedCalibrationPoint::SpeedCalibrationPoint(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }

int SpeedCalibrationPoint::sourceInUse() const
{
    return source;
}

// This is true when the source is only asked, so completing the second manual speed activates
// Manual.
bool SpeedCalibrationPoint::isSourceAskedOrInUse(Source asked) const
{
    return source == asked || m_PointSource == asked;
}

// This overwrites the active value without changing the source; the next reselection replaces it.
void SpeedCalibrationPoint::setRealStw(const double &value)
{
    m_RealStw = value;
    emit RealStwChanged(m_RealStw);
}

void SpeedCalibrationPoint::setMeasStw(const double &value)
{
    m_MeasStw = value;
    emit MeasStwChanged(m_MeasStw);
}

void SpeedCalibrationPoint::setOffsetDeg(const double &value)
{
    m_OffsetDeg = value;
    emit OffsetDegChanged(m_OffsetDeg);
}

void SpeedCalibrationPoint::setStRealStw(const double &value)
{
    m_StRealStw = value;
    emit StRealStwChanged(m_StRealStw);
    if (isSourceAskedOrInUse(SeaTest))
        selectActivePoint();
}

void SpeedCalibrationPoint::setStMeasStw(const double &value)
{
    m_StMeasStw = value;
    emit StMeasStwChanged(m_StMeasStw);
    if (isSourceAskedOrInUse(SeaTest))
        selectActivePoint();
}

void SpeedCalibrationPoint::setStMeasOffsetDeg(const double &value)
{
    m_StMeasOffsetDeg = value;
    emit StMeasOffsetDegChanged(m_StMeasOffsetDeg);
}

void SpeedCalibrationPoint::setStResultStatus(const int &value)
{
    m_StResultStatus = value;
    emit StResultStatusChanged(m_StResultStatus);
    // The offset shown depends on whether the sea trial gave a result.
    emit StMeasOffsetDegChanged(m_StMeasOffsetDeg);
    if (isSourceAskedOrInUse(SeaTest))
        selectActivePoint();
}

void SpeedCalibrationPoint::setManRealStw(const double &value)
{
    m_ManRealStw = value;
    emit ManRealStwChanged(m_ManRealStw);
    if (isSourceAskedOrInUse(Manual))
        selectActivePoint();
}

void SpeedCalibrationPoint::setManMeasStw(const double &value)
{
    m_ManMeasStw = value;
    emit ManMeasStwChanged(m_ManMeasStw);
    if (isSourceAskedOrInUse(Manual))
        selectActivePoint();
}

void SpeedCalibrationPoint::setDefRealStw(const double &value)
{
    m_DefRealStw = value;
    emit DefRealStwChanged(m_DefRealStw);
    // Defaults need no reselection: Default is the fallback and needs no complete data.
    if (source == Default) {
        m_RealStw = m_DefRealStw;
        emit RealStwChanged(m_RealStw);
    }
}

void SpeedCalibrationPoint::setDefMeasStw(const double &value)
{
    m_DefMeasStw = value;
    emit DefMeasStwChanged(m_DefMeasStw);
    if (source == Default) {
        m_MeasStw = m_DefMeasStw;
        emit MeasStwChanged(m_MeasStw);
    }
}

void SpeedCalibrationPoint::setPointSource(const int &value)
{
    m_PointSource = value;
    emit PointSourceChanged(m_PointSource);
    selectActivePoint();
}

void SpeedCalibrationPoint::selectActivePoint()
{
    source = Default;
    m_RealStw = m_DefRealStw;
    // With ManMeasStw 5.0 and ManRealStw 0, the point stays on Default and RealStw is DefRealStw.
    // Setting ManRealStw to 5.2 reselects, and the point switches to Manual.
    if (m_PointSource == Manual) {
        if (m_ManMeasStw > minimumSpeed && m_ManRealStw > minimumSpeed) {
            source = Manual;
            m_RealStw = m_ManRealStw;
        }
    } else if (m_PointSource != Default) {
        if (m_StResultStatus != 0 && m_StMeasStw > minimumSpeed && m_StRealStw > minimumSpeed) {
            source = SeaTest;
            m_RealStw = m_StRealStw;
        }
    }
    emit RealStwChanged(m_RealStw);
    // MeasStw follows the same source as RealStw, so the pair always comes from one source.
    m_MeasStw = source == Manual ? m_ManMeasStw : source == SeaTest ? m_StMeasStw : m_DefMeasStw;
    emit MeasStwChanged(m_MeasStw);
}
