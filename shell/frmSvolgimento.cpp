#include <talmeo/shell/frmSvolgimento.h>

#include <talmeo/document/frmDocument.h>
#include <talmeo/shell/StringTable.h>

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace talmeo {
namespace {

QString Text(std::int16_t Number) {
    return LoadResString(Number).value_or(QString());
}

} // namespace

frmSvolgimento::frmSvolgimento(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    setObjectName(QStringLiteral("frmSvolgimento"));
    setWindowTitle(Text(2051));
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth); // long sentences stay in view
    Text1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Text1);
    resize(720, 520);
}

void frmSvolgimento::Follow(frmDocument* Document) {
    if (Document != Followed) {
        disconnect(Listening);
        Followed = Document;
        if (Document != nullptr)
            Listening = connect(Document, &frmDocument::SolutionChanged, this, &frmSvolgimento::Refresh);
    }
    Refresh();
}

void frmSvolgimento::Refresh() {
    const QString Worked = Followed ? Followed->WorkedText() : Text(2052);
    if (Worked == Text1->toPlainText())
        return; // keeps the reader's place and selection
    Text1->setPlainText(Worked);
}

} // namespace talmeo
