// The information windows as laid out: captions, places, sizes, fonts and the exact texts.
#include "support/TestMain.h"

#include "platform/controls/ClassicFrame.h"
#include "platform/files/Cp1251.h"
#include "platform/controls/Panel.h"
#include "windows/AboutBox.h"
#include "windows/HelpWindow.h"
#include "windows/ProjectWindow.h"

#include <QLabel>
#include <QTextLayout>
#include <memory>

namespace {

// The values index Kinds, so both must keep the same order: a row stores int(About), which is 1,
// and the test function builds its window through Kinds[1].
enum Kind { Help, About, Project };

// What differs between the windows as a whole. The colour and fixedSize are compared only in rows
// that name no control; make serves every data-driven test here.
struct WindowKind {
    // Gives the caller a fresh window to own, so a failed check, which returns from the test
    // function at once, still destroys it.
    std::unique_ptr<TForm> (*make)();
    TColor color;
    bool fixedSize;
};

const WindowKind Kinds[] = {
    {[] { return std::unique_ptr<TForm>(new TFormHelp); }, clWindow, false},
    {[] { return std::unique_ptr<TForm>(new TAboutBox); }, clBtnFace, true},
    {[] { return std::unique_ptr<TForm>(new TForm2); }, clBtnFace, false},
};

// The control's text lines as the label wraps them.
QStringList WrappedLines(const QLabel* label)
{
    // Laid out again from the label's own text and font, because QLabel does not tell where it
    // broke its lines.
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // createLine gives an invalid line once the text is used up. Each line needs its width before
    // the next is created, since the width decides where the next one starts.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->width());
        // The spaces at which a line breaks count as part of that line. Untrimmed, the line would
        // end in "класси- " and a test for the ending "класси-" would fail.
        lines.append(label->text().mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

class InfoLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // A window row has no control name: its bounds are the outer frame (client area for a fixed
    // window; x < 0: not placed) and its text the caption. A bounds size of 0 x 0 means sized to
    // the text. Font 0: not checked.
    void controlsStandWhereTheLayoutPutsThem_data()
    {
        // QFETCH finds a column by name and type at run time, so a mismatch with the names and
        // types here shows only when the test runs.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<bool>("bold");

        QTest::newRow("help window") << int(Help) << "" << QRect(281, 142, 313, 310) << "Помощь" << 11 << false;
        QTest::newRow("help Image1") << int(Help) << "Image1" << QRect(16, 8, 49, 33) << "" << 0 << false;
        QTest::newRow("help Label2") << int(Help) << "Label2" << QRect(88, 8, 0, 0) << "Вексо - 15" << 19 << true;
        // An empty text is not compared; this label's wording is checked in longTextsAreExact.
        QTest::newRow("help Label1") << int(Help) << "Label1" << QRect(8, 48, 281, 81) << "" << 13 << false;
        QTest::newRow("help Label3") << int(Help) << "Label3" << QRect(8, 128, 287, 105) << "" << 13 << false;
        QTest::newRow("help BitBtn1") << int(Help) << "BitBtn1" << QRect(92, 248, 121, 25) << "Закрыть" << 0 << false;

        QTest::newRow("about window") << int(About) << "" << QRect(-1, -1, 298, 182) << "О программе" << 11 << false;
        QTest::newRow("about Panel1") << int(About) << "Panel1" << QRect(8, 8, 281, 129) << "" << 0 << false;
        QTest::newRow("about ProgramIcon") << int(About) << "ProgramIcon" << QRect(16, 16, 65, 57) << "" << 0 << false;
        QTest::newRow("about ProductName") << int(About) << "ProductName" << QRect(104, 24, 0, 0) << "Вексо - 15" << 13 << true;
        QTest::newRow("about Label1") << int(About) << "Label1" << QRect(104, 48, 0, 0) << "Классическая игра-головоломка" << 11 << false;
        QTest::newRow("about Label2") << int(About) << "Label2" << QRect(16, 80, 17, 23) << "" << 19 << true;
        QTest::newRow("about Label3") << int(About) << "Label3" << QRect(45, 86, 188, 19) << "" << 11 << true;
        QTest::newRow("about OKButton") << int(About) << "OKButton" << QRect(111, 148, 75, 25) << "OK" << 0 << false;

        QTest::newRow("project window") << int(Project) << "" << QRect(260, 121, 339, 216) << "Zorbalex" << 11 << false;
        QTest::newRow("project Image1") << int(Project) << "Image1" << QRect(88, 0, 161, 41) << "" << 0 << false;
        QTest::newRow("project Button1") << int(Project) << "Button1" << QRect(132, 148, 75, 25) << "OK" << 0 << false;
        QTest::newRow("project InfoPanel") << int(Project) << "InfoPanel" << QRect(8, 45, 315, 89) << "" << 0 << false;
        QTest::newRow("project InfoLabel") << int(Project) << "InfoLabel" << QRect(7, 12, 300, 64) << "" << 13 << false;
    }

    void controlsStandWhereTheLayoutPutsThem()
    {
        QFETCH(int, kind);
        QFETCH(QString, control);
        QFETCH(QRect, bounds);
        QFETCH(QString, text);
        QFETCH(int, fontPixels);
        QFETCH(bool, bold);

        const std::unique_ptr<TForm> window = Kinds[kind].make();
        // Stays the window itself in a row without a control name, so the font check further down
        // serves windows and controls alike.
        QWidget* w = window.get();
        if (control.isEmpty()) {
            QCOMPARE(window->windowTitle(), text);
            QCOMPARE(window->Color(), Kinds[kind].color);
            // A window whose minimum and maximum sizes are equal cannot be resized. Comparing the
            // two truth values also fails a window that is fixed but should not be.
            QCOMPARE(window->minimumSize() == window->maximumSize(), Kinds[kind].fixedSize);
            // Offscreen there is no frame: a fixed window's bounds are its client area, the others'
            // the outer size the classic frame the layout assumes would make.
            const int border = Kinds[kind].fixedSize ? 0 : ClassicFrame::SizeableBorder;
            const int caption = Kinds[kind].fixedSize ? 0 : ClassicFrame::Caption;
            // For the about box both additions are 0 and the client area itself must be 298 x 182.
            // For the help window the client area plus two borders must be 313 wide, and plus the
            // caption and two borders 310 high.
            QCOMPARE(window->size() + QSize(2 * border, caption + 2 * border), bounds.size());
            if (bounds.x() >= 0)
                QCOMPARE(window->frameGeometry().topLeft(), bounds.topLeft());
        } else {
            // The search goes through nested children too, while pos() is relative to the direct
            // parent: InfoLabel's 7, 12 is counted from InfoPanel's corner.
            w = window->findChild<QWidget*>(control);
            QVERIFY(w);
            QCOMPARE(w->pos(), bounds.topLeft());
            QCOMPARE(w->size(), bounds.size().isEmpty() ? w->sizeHint() : bounds.size());
            // Read as a property, so labels and buttons need no cast to their own class.
            if (!text.isEmpty())
                QCOMPARE(w->property("text").toString(), text);
        }
        if (fontPixels) {
            // pixelSize() is -1 for a font set in points, so such a font fails here whatever its
            // height on the screen.
            QCOMPARE(w->font().pixelSize(), fontPixels);
            QCOMPARE(w->font().bold(), bold);
        }
        // Null for the window and for buttons. For labels, plain text means that nothing in the
        // wording can be taken for markup.
        if (auto* label = qobject_cast<QLabel*>(w))
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    void longTextsAreExact_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("control");
        // Checked after the text itself, the length catches a change made to the label and the
        // expected text together, such as a lost space in one of the padded runs.
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("text");

        QTest::newRow("help intro") << int(Help) << "Label1" << 187 << QStringLiteral(
            "     Программа представляет собой класси- ческу игру в пятнашки. Передвигая шашеч- ки  с числами,  пользуясь  при этом  одной свободной клеткой, нужно установить их в правильном порядке. ");
        QTest::newRow("help sizes") << int(Help) << "Label3" << 255 << QStringLiteral(
            "    В  отличие  от  традиционных  пятнашек с размером коробки  4 x 4, данная программа поддерживает  и  другие  размеры  (от 3 x 3 до 10 x 10).   Шашечки  передвигаются  с  по- мощью \"мыши\".  Все задачи разрешимы.               Удачи Вам в решении задач !");
        QTest::newRow("project") << int(Project) << "InfoLabel" << 177 << QStringLiteral(
            "  Проект Zorbalex - это набор логических игр и головоломок, как известных, так и не очень, реализованных    в    виде    компьютерных программ.   Данная программа - одна из них.");
    }

    void longTextsAreExact()
    {
        QFETCH(int, kind);
        QFETCH(QString, control);
        QFETCH(int, length);
        QFETCH(QString, text);

        const std::unique_ptr<TForm> window = Kinds[kind].make();
        const auto* label = window->findChild<QLabel*>(control);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->text().size(), length);
        // By now the label's text equals the expected one, so checking the latter covers both.
        QVERIFY(std::all_of(text.begin(), text.end(), FitsCp1251));
        QVERIFY(label->wordWrap());
        // The height the text needs when wrapped at the label's own width: for the help window's
        // Label1, at 281 wide, no more than 81.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), "wrapped text overflows its label");
    }

    // The texts are hyphenated by hand for their label's width: each hyphen must end a line.
    void handHyphensEndTheirLines_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("lineEnds");
        QTest::newRow("help intro") << int(Help) << "Label1" << QStringList{"класси-", "шашеч-"};
        // "разрешимы." has no hyphen: the long run of spaces after it fills up its line, so that
        // the closing wish starts on the next.
        QTest::newRow("help sizes") << int(Help) << "Label3" << QStringList{"по-", "разрешимы."};
    }

    void handHyphensEndTheirLines()
    {
        QFETCH(int, kind);
        QFETCH(QString, control);
        QFETCH(QStringList, lineEnds);

        const std::unique_ptr<TForm> window = Kinds[kind].make();
        const QStringList lines = WrappedLines(window->findChild<QLabel*>(control));
        // Each ending may be on any line; their order is not checked. A failure prints all the
        // lines, parted by "|".
        for (const QString& end : lineEnds)
            QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.endsWith(end); }),
                     qPrintable(lines.join(QLatin1Char('|'))));
    }

    // Checks the parents that the layout rows take for granted: with the panel at 8, 45 in the
    // client area and the label at 7, 12 in the panel, the text block starts at 15, 57.
    void projectTextBlockIsBuiltInsideItsFrame()
    {
        TForm2 window;
        QCOMPARE(window.InfoPanel->parentWidget(), window.Client());
        QCOMPARE(window.InfoLabel->parentWidget(), window.InfoPanel);
        QVERIFY(window.InfoLabel->wordWrap());
        // wordWrap() alone would also hold for a text that fits on one line; this shows that the
        // text really breaks at the label's width.
        QVERIFY(WrappedLines(window.InfoLabel).size() > 1);
    }
};

VEKSO_TEST_MAIN(InfoLayoutTest)
#include "InfoLayoutTest.moc"
