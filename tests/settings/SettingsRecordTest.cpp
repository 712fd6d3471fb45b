// The settings record's bytes: field order, little-endian integers, and damaged content.
#include "settings/SettingsRecord.h"

#include <QTest>

// Checks EncodeSettings and DecodeSettings against bytes written out by hand, so an error made the
// same way in both cannot cancel out. Intact records go through both directions, damaged ones only
// through decoding. This declaration lets the data tables hold records, and toString below prints
// them when a comparison fails.
Q_DECLARE_METATYPE(SettingsRecord)

char* toString(const SettingsRecord& r)
{
    // Qt Test frees the result with delete[], which matches qstrdup. The unsigned casts print a
    // negative system colour as its eight digits, such as 8000000f.
    return qstrdup(QStringLiteral("{%1, %2, %3, %4, %5}")
                       .arg(r.BoardSize)
                       .arg(uint32_t(r.BackgroundColor), 8, 16, QChar('0'))
                       .arg(uint32_t(r.BoxColor), 8, 16, QChar('0'))
                       .arg(uint32_t(r.TileColor), 8, 16, QChar('0'))
                       .arg(uint32_t(r.NumberColor), 8, 16, QChar('0'))
                       .toUtf8());
}

namespace {

// Every byte of each colour differs, so a swapped byte or field shows.
const SettingsRecord Distinct{10, 0x08070605, 0x0C0B0A09, 0x100F0E0D, 0x14131211};
// The lowest byte comes first: 0x08070605 becomes 05 06 07 08.
const QByteArray DistinctBytes = QByteArray::fromHex("0A000000 05060708 090A0B0C 0D0E0F10 11121314");
// Drops the four size bytes, so the damaged rows can put another size in front of the same
// colours.
const QByteArray DistinctColorBytes = DistinctBytes.mid(4);

} // namespace

class SettingsRecordTest : public QObject {
    Q_OBJECT

private slots:
    void encodesFiveLittleEndianFieldsAndDecodesThemBack_data()
    {
        QTest::addColumn<SettingsRecord>("record");
        QTest::addColumn<QByteArray>("bytes");
        // The cast is needed because 0x8000000F does not fit a positive int32_t, and braces reject
        // the narrowing.
        QTest::newRow("layout defaults")
            << SettingsRecord{4, 0x00008000, 0x00808000, int32_t(0x8000000F), 0x000000FF}
            << QByteArray::fromHex("04000000 00800000 00808000 0F000080 FF000000");
        QTest::newRow("10 x 10, pure blue tiles")
            << SettingsRecord{10, 0x00008000, 0x00808000, 0x00FF0000, 0x000000FF}
            << QByteArray::fromHex("0A000000 00800000 00808000 0000FF00 FF000000");
        QTest::newRow("system colours stay system colours")
            << SettingsRecord{3, int32_t(0x80000005), int32_t(0x80000001), int32_t(0x8000000F), int32_t(0x80000008)}
            << QByteArray::fromHex("03000000 05000080 01000080 0F000080 08000080");
        QTest::newRow("distinct bytes") << Distinct << DistinctBytes;
    }

    void encodesFiveLittleEndianFieldsAndDecodesThemBack()
    {
        QFETCH(SettingsRecord, record);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EncodeSettings(record), bytes);
        const std::optional<SettingsRecord> decoded = DecodeSettings(bytes);
        // Ends the test on an empty result, which must not be dereferenced below.
        QVERIFY(decoded);
        QCOMPARE(*decoded, record);
    }

    void decodesDamagedContent_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("used");
        QTest::addColumn<SettingsRecord>("expected");
        // Fills the column in rows whose content is ignored; it is never compared.
        const SettingsRecord none{};
        const SettingsRecord sizeFourDistinctColours{4, Distinct.BackgroundColor, Distinct.BoxColor,
                                                     Distinct.TileColor, Distinct.NumberColor};
        QTest::newRow("empty: ignored") << QByteArray() << false << none;
        QTest::newRow("19 bytes: ignored") << DistinctBytes.left(19) << false << none;
        QTest::newRow("longer: first 20 count") << DistinctBytes + QByteArray::fromHex("DEADBEEF") << true << Distinct;
        // The smallest size that is accepted; the next row, 2, is already replaced by 4.
        QTest::newRow("board size 3 kept")
            << QByteArray::fromHex("03000000") + DistinctColorBytes << true
            << SettingsRecord{3, Distinct.BackgroundColor, Distinct.BoxColor, Distinct.TileColor, Distinct.NumberColor};
        QTest::newRow("board size 2: 4, colours kept")
            << QByteArray::fromHex("02000000") + DistinctColorBytes << true << sizeFourDistinctColours;
        QTest::newRow("board size 11: 4, colours kept")
            << QByteArray::fromHex("0B000000") + DistinctColorBytes << true << sizeFourDistinctColours;
        // The bytes 00 01 00 00 are 256, so the second byte counts too.
        QTest::newRow("board size 256: 4, colours kept")
            << QByteArray::fromHex("00010000") + DistinctColorBytes << true << sizeFourDistinctColours;
        QTest::newRow("board size -1: 4, colours kept")
            << QByteArray::fromHex("FFFFFFFF") + DistinctColorBytes << true << sizeFourDistinctColours;
    }

    void decodesDamagedContent()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, used);
        QFETCH(SettingsRecord, expected);
        const std::optional<SettingsRecord> decoded = DecodeSettings(bytes);
        QCOMPARE(decoded.has_value(), used);
        // An ignored record has no value to compare, so those rows end with the check above.
        if (used)
            QCOMPARE(*decoded, expected);
    }
};

// Encoding and decoding work on memory alone, so no application object is needed.
QTEST_APPLESS_MAIN(SettingsRecordTest)
#include "SettingsRecordTest.moc"

#include <QTest>
