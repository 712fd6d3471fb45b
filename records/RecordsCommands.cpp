// The records commands of the main window: the name entry of a solved game and "Рекорды".
#include "app/MainWindow.h"
#include "board/GameState.h"
#include "platform/controls/Application.h"
#include "platform/files/FileStream.h"
#include "platform/controls/MessageBox.h"
#include "records/NameEntryWindow.h"
#include "records/RecordsFile.h"
#include "records/RecordsTable.h"
#include "records/RecordsTexts.h"
#include "records/RecordsWindow.h"
#include "records/TimeTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

void TForm1::VvImya()
{
    auto* entry = Application->OpenForm<TFormVV>();
    entry->Spin1->setValue(ElapsedSeconds);
    entry->Spin2->setValue(BoardSize);
    entry->Label1->setText(TimeMessage(ElapsedSeconds));
    entry->Label1->adjustSize();
    entry->ShowAndFocus();
    entry->Edit1->setFocus();
}

void TForm1::N3Click()
{
    const int32_t size = BoardSize;
    const QString fileName = RecordsFileName(size);
    if (!FileExists(fileName)) {
        ShowMessageBox(NoRecordsNotice(size), QString());
        return;
    }
    TFormRek* table = OpenRecordsWindow(size);
    // Only read: a read-only records file can still be viewed. A failure leaves the header only.
    table->FillRows(ReadEntries(fileName, MaxEntries));
    table->ShowAndFocus();
}
