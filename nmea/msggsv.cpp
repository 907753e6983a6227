/*
 * Constructs GSV messages and turns their satellite blocks into flat records. satelliteBlockCount
 * derives the block count from the comma-separated parameter text. satelliteRecords uses that
 * count to recover a signal id that was parsed into a satellite-id slot and to mark the unused
 * slots invalid. It then packs each valid block as five ints.
 */
#include "nmea/msggsv.h"

MsgGsv::MsgGsv(const QString &talker) : NmeaMessage(talker, QStringLiteral("GSV"))
{
    initializeProperties(this);
}

namespace {
// Three header fields plus the trailing signal id: the parts that belong to no block.
constexpr int partsBeforeBlocks = 4;
constexpr int partsPerBlock = 4;
constexpr int blocksPerSentence = 4;
} // namespace

int MsgGsv::satelliteBlockCount() const
{
    const int parts = getParameters().split(QLatin1Char(',')).size();
    // Example: 12 parts give (12 - 4) / 4 = 2 blocks; 1 to 7 parts truncate to 0, so the result
    // does not go negative.
    return (parts - partsBeforeBlocks) / partsPerBlock;
}

QList<int> MsgGsv::satelliteRecords()
{
    ValidatedIntProperty *const ids[]
        = { m_GSV_SatelliteID_1, m_GSV_SatelliteID_2, m_GSV_SatelliteID_3, m_GSV_SatelliteID_4 };
    ValidatedIntProperty *const elevations[]
        = { m_GSV_Elevation_1, m_GSV_Elevation_2, m_GSV_Elevation_3, m_GSV_Elevation_4 };
    ValidatedIntProperty *const azimuths[]
        = { m_GSV_Azimuth_1, m_GSV_Azimuth_2, m_GSV_Azimuth_3, m_GSV_Azimuth_4 };
    ValidatedIntProperty *const snrs[] = { m_GSV_SNR_1, m_GSV_SNR_2, m_GSV_SNR_3, m_GSV_SNR_4 };

    // A sentence with fewer than four blocks carries its signal id where the
    // next block's satellite id would stand.
    const int blocks = satelliteBlockCount();
    if (blocks < blocksPerSentence) {
        if (blocks >= 1)
            m_GSV_SignalID->setValue(ids[blocks]->getValue());
        // Marks every slot from the first unused one onward invalid, so the packing loop skips it;
        // with zero blocks, all four go.
        for (int block = qMax(blocks, 0); block < blocksPerSentence; ++block)
            ids[block]->setValid(false);
    }
    QList<int> records;
    for (int block = 0; block < blocksPerSentence; ++block) {
        if (!ids[block]->isValid())
            continue;
        // Only the id's validity gates a block; the elevation, azimuth and SNR values are appended
        // as they stand, followed by the shared signal id.
        records << ids[block]->getValue() << elevations[block]->getValue()
                << azimuths[block]->getValue() << snrs[block]->getValue()
                << m_GSV_SignalID->getValue();
    }
    return records;
}
