// TFormVV: layout, the name field's limits, and OK.
#include "records/NameEntryWindow.h"

#include "platform/controls/BitBtn.h"
#include "platform/controls/Guard.h"
#include "platform/controls/Controls.h"
#include "platform/files/Cp1251.h"
#include "records/RecordsFile.h"
#include "records/RecordsWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QValidator>
#include <limits>

namespace {

// The file holds names in code page 1251: characters it cannot hold are dropped as they are
// typed or pasted, so the stored name is exactly the one shown.
class Cp1251Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            if (!FitsCp1251(input[i])) {
                input.remove(i, 1);
                if (i < pos)
                    --pos;
            }
        }
        return Acceptable;
    }
};

QSpinBox* HiddenHolder(QWidget* parent, int minimum, int maximum, int value)
{
    auto* spin = new QSpinBox(parent);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    spin->hide();
    return spin;
}

} // namespace

TFormVV::TFormVV(TControls controls)
{
    setWindowTitle(QStringLiteral("Браво !"));
    RemoveBorderIcons();
    PlaceDesigned(247, 201, 372, 138);
    MakeControls(controls, [this] { CreateControls(); });
}

void TFormVV::CreateControls()
{
    Label1 = AutoSizeLabel(Client(), "Label1", 33, 11, QStringLiteral("Label1"), font());
    Label2 = AutoSizeLabel(Client(), "Label2", 33, 42, QStringLiteral("Введите свое имя"), font());
    Edit1 = new QLineEdit(Client());
    Edit1->setGeometry(135, 38, 194, 21);
    Edit1->setMaxLength(20);
    Edit1->setValidator(new Cp1251Validator(Edit1));
    BitBtn1 = new TBitBtn(Client(), TBitBtnKind::Ok);
    BitBtn1->setGeometry(125, 72, 113, 25);
    SetDefaultButton(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, Guarded(this, &TFormVV::BitBtn1Click));
    setTabOrder(Edit1, BitBtn1);

    Spin1 = HiddenHolder(Client(), 0, std::numeric_limits<int>::max(), 0);
    Spin2 = HiddenHolder(Client(), 3, 10, 4);
}

void TFormVV::BitBtn1Click()
{
    const int size = Spin2->value();
    TFormRek* table = OpenRecordsWindow(size);
    // A failure raises here: the new window keeps its header only and this one stays open.
    table->FillRows(MergeResult(size, Edit1->text(), Spin1->value()));
    table->ShowAndFocus();
    stored_ = true;
    close();
}

void TFormVV::closeEvent(QCloseEvent* event)
{
    if (stored_)
        TForm::closeEvent(event);
    else
        event->ignore();
}
