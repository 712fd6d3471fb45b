// The 28-byte entry: exact bytes, names in code page 1251, and what a reader makes of foreign bytes.
#include "RecordsFixtures.h"
#include "records/ResultEntry.h"

#include <QTest>

namespace {

// Pins the stored form of an entry in both directions: a length byte, up to 21 name bytes, filler
// up to byte 23, and the seconds in bytes 24 to 27, lowest byte first. Expected bytes are spelled
// out through Bytes, so an error made alike in encoding and decoding cannot cancel itself out.
// Further tests cover names that are too long, entries with arbitrary bytes, and data that ends in
// the middle of an entry.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    // Values above 127, such as 0xA8, keep their bit pattern even where char is signed.
    for (const int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

} // namespace

class ResultEntryTest : public QObject {
    Q_OBJECT

private slots:
    void encodesTheExactLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QByteArray>("head");     // bytes 0 up to the end of the name
        QTest::addColumn<QByteArray>("seconds4"); // bytes 24 to 27
        // Four letters take four bytes, one each, after the length 4; 65 seconds are 0x41.
        QTest::newRow("cyrillic name, small time") << QStringLiteral("Ёжик") << 65
                                                   << Bytes({4, 0xA8, 0xE6, 0xE8, 0xEA}) << Bytes({0x41, 0, 0, 0});
        // Four different bytes make a wrong byte order visible, which a small number would not do
        // fully.
        QTest::newRow("empty name, bytes little-endian") << QString() << 0x12345678 << Bytes({0})
                                                        << Bytes({0x78, 0x56, 0x34, 0x12});
        // -2 is stored in two's complement, hence FE followed by three FF.
        QTest::newRow("negative time") << QStringLiteral("a") << -2 << Bytes({1, 'a'}) << Bytes({0xFE, 0xFF, 0xFF, 0xFF});
    }

    void encodesTheExactLayout()
    {
        QFETCH(QString, name);
        QFETCH(int, seconds);
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, seconds4);
        const QByteArray bytes = EncodeEntry({MakeResultName(name), seconds});
        QCOMPARE(bytes.size(), EntrySize);
        QCOMPARE(bytes.left(head.size()), head);
        // Unused name bytes and the filler are written as zeros.
        QCOMPARE(bytes.mid(head.size(), 24 - head.size()), QByteArray(24 - head.size(), '\0'));
        QCOMPARE(bytes.mid(24), seconds4);
        // Decoding must give back both the name and the seconds, negative ones included.
        QCOMPARE(DecodeEntry(bytes.constData()), (ResultEntry{MakeResultName(name), seconds}));
    }

    void namesKeepAtMost21Bytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("20 characters, the longest the name field takes")
            << QStringLiteral("Абвгдежзийклмнопрсту") << QStringLiteral("Абвгдежзийклмнопрсту");
        // The cut comes at 21, the capacity of the stored name, one more than the name field lets
        // through.
        QTest::newRow("25 characters lose the last 4") << QString(25, QLatin1Char('x')) << QString(21, QLatin1Char('x'));
        // None of these signs exists in Latin-1, but each has a single byte in code page 1251, so
        // the text comes back whole.
        QTest::newRow("signs of the code page") << QStringLiteral("№ €‰ ґЇ") << QStringLiteral("№ €‰ ґЇ");
    }

    void namesKeepAtMost21Bytes()
    {
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        const ResultName name = MakeResultName(text);
        // Length counts bytes and size() counts characters; they agree because the code page uses
        // one byte per character.
        QCOMPARE(int(name.Length), readBack.size());
        QCOMPARE(ResultNameText(name), readBack);
    }

    void foreignBytesReadSafely_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("seconds");
        // Filling with a visible letter instead of zeros makes any byte read beyond the length
        // show up in the name.
        QByteArray full(EntrySize, 'Z');
        full[0] = 3;
        full.replace(24, 4, Bytes({5, 0, 0, 0}));
        QTest::newRow("bytes after the name and the filler are ignored") << full << QStringLiteral("ZZZ") << 5;
        QByteArray overlong = full;
        overlong[0] = char(200);
        QTest::newRow("length byte above 21 reads as 21") << overlong << QString(21, QLatin1Char('Z')) << 5;
        QByteArray negative(EntrySize, '\0');
        // Only the top bit of the last byte is set, which makes the lowest int.
        negative.replace(24, 4, Bytes({0, 0, 0, 0x80}));
        QTest::newRow("most negative time") << negative << QString() << int(0x80000000u);
    }

    void foreignBytesReadSafely()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(int, seconds);
        const ResultEntry entry = DecodeEntry(bytes.constData());
        // The limit must hold in the decoded entry itself, not just in the text made from it, as
        // other code may rely on Length.
        QVERIFY(entry.Name.Length <= NameCapacity);
        QCOMPARE(ResultNameText(entry.Name), name);
        QCOMPARE(entry.Seconds, seconds);
    }

    void onlyWholeEntriesCount_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("entries");
        QTest::newRow("0 bytes") << 0 << 0;
        QTest::newRow("27 bytes") << 27 << 0;
        QTest::newRow("30 bytes: the last 2 ignored") << 30 << 1;
        QTest::newRow("280 bytes") << 280 << 10;
    }

    void onlyWholeEntriesCount()
    {
        QFETCH(int, size);
        QFETCH(int, entries);
        // Eleven entries give 308 bytes, enough to cut every size in the table from; 30 bytes hold
        // one entry of 28 and a rest of 2.
        const QByteArray bytes = EntryBytes(Numbered({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})).left(size);
        const std::vector<ResultEntry> decoded = DecodeEntries(bytes);
        QCOMPARE(int(decoded.size()), entries);
        // Encoding again must reproduce the whole entries byte for byte, so neither their order
        // nor their content may change.
        QCOMPARE(EncodeEntries(decoded), bytes.left(entries * EntrySize));
    }
};

QTEST_APPLESS_MAIN(ResultEntryTest)
#include "ResultEntryTest.moc"
