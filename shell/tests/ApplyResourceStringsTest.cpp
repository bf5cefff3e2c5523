// ApplyResourceStrings on each kind of control, and the string table behind it.
#include "ShellTestFixture.h"
#include <talmeo/shell/ApplyResourceStrings.h>
#include <talmeo/shell/StringTable.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>

namespace talmeo {
namespace {

using ApplyResourceStringsTest = ShellTest;

// LoadResString yields a text for numbers in the table and nothing for any other, including 0,
// negatives and numbers right beside used entries.
TEST(StringTableTest, HoldsTheUsedEntriesAndNothingElse) {
    EXPECT_EQ(LoadResString(1000), "&File");
    EXPECT_EQ(LoadResString(1034), "&Informazioni su ");
    EXPECT_EQ(LoadResString(1069), "Informazioni su TALMEO");
    // Only the first 22 characters of the long description are compared; fromUtf8 is needed for
    // the accented letter.
    EXPECT_EQ(LoadResString(1075)->left(22), QString::fromUtf8("TALMEO è una calcolatr"));
    // The cast is there because the string number is a 16-bit value.
    for (const int Missing : {0, 20, 21, 999, 1002, 1076, -1000})
        EXPECT_FALSE(LoadResString(static_cast<std::int16_t>(Missing)).has_value()) << Missing;
}

// Creates a control with its design-time text on Form, which owns it, and sets the Tag property
// ApplyResourceStrings reads the string number from.
template <typename Control>
Control* AddControl(QWidget* Form, const QString& DesignText, const QString& Tag) {
    auto* Added = new Control(DesignText, Form);
    Added->setProperty("Tag", Tag);
    return Added;
}

TEST_F(ApplyResourceStringsTest, LabelsAndButtonsTakeTheTextTheirTagNames) {
    struct Case {
        const char* Tag;
        const char* LabelText;  // a label: the whole Tag must be a number of the table
        const char* ButtonText; // any other control: the Tag's leading number, when above 0
    };
    // A label takes a text only when its whole Tag, after trimming, is a number in the table ("
    // 1071 " works, "1071 pulsante" does not); other controls use the leading number, so "1070.4"
    // gives 1070, while 0, negatives, leading letters and numbers outside the table keep the
    // design text.
    const Case Cases[] = {
        {"", "Progetto", "Progetto"},
        {"1071", "OK", "OK"},
        {" 1071 ", "OK", "OK"},
        {"0", "Progetto", "Progetto"},
        {"abc", "Progetto", "Progetto"},
        {"x1071", "Progetto", "Progetto"},
        {"1071 pulsante", "Progetto", "OK"},
        {"1070.4", "Progetto", "&System Info..."},
        {"-1071", "Progetto", "Progetto"},
        {"1002", "Progetto", "Progetto"}, // not in the table
        {"99999", "Progetto", "Progetto"},
    };
    for (const Case& Each : Cases) {
        QWidget Form;
        auto* Caption = AddControl<QLabel>(&Form, "Progetto", Each.Tag);
        auto* Button = AddControl<QPushButton>(&Form, "Progetto", Each.Tag);
        ApplyResourceStrings(&Form);
        EXPECT_EQ(Caption->text(), QString::fromUtf8(Each.LabelText)) << "Tag \"" << Each.Tag << "\"";
        EXPECT_EQ(Button->text(), QString::fromUtf8(Each.ButtonText)) << "Tag \"" << Each.Tag << "\"";
    }
}

TEST_F(ApplyResourceStringsTest, WindowCaptionToolTipsFramesAndControlsWithoutCaption) {
    QWidget Form;
    Form.setWindowTitle("Progetto");
    Form.setProperty("Tag", "1069");
    // A group box takes its title from its Tag, as a caption does.
    auto* Frame = new QGroupBox("Cornice", &Form);
    Frame->setProperty("Tag", "1074");
    auto* Button = new QPushButton("Progetto", Frame);
    // On a button the tooltip itself holds the number and is replaced; the text box below keeps a
    // tooltip that is no number, and its Tag leaves its text alone.
    Button->setToolTip("1070");
    auto* Edit = new QLineEdit("testo", &Form);
    Edit->setProperty("Tag", "1071");
    Edit->setToolTip("suggerimento");
    QFont Bold = Form.font();
    Bold.setBold(true);
    Bold.setPointSize(Bold.pointSize() + 6);
    // A bold, larger font set on purpose, so that the check can show it replaced by the window's
    // font.
    auto* Caption = new QLabel("Titolo", &Form);
    Caption->setFont(Bold);

    ApplyResourceStrings(&Form);
    EXPECT_EQ(Form.windowTitle(), "Informazioni su TALMEO");
    EXPECT_EQ(Frame->title(), "TALMEO");
    EXPECT_EQ(Button->text(), "Progetto");
    EXPECT_EQ(Button->toolTip(), "&System Info...");
    EXPECT_EQ(Edit->text(), "testo") << "a text box has no caption";
    EXPECT_EQ(Edit->toolTip(), "suggerimento");
    EXPECT_EQ(Caption->font(), Form.font()) << "every control shares the window's font";

    // A window without a Tag keeps its title.
    QWidget Untagged;
    Untagged.setWindowTitle("Progetto");
    ApplyResourceStrings(&Untagged);
    EXPECT_EQ(Untagged.windowTitle(), "Progetto");
}

TEST_F(ApplyResourceStringsTest, MenusTabsAndToolbarsTakeTheirTexts) {
    QMainWindow Form;
    // Menu titles and entry texts hold the number in the text itself, not in a Tag; submenus are
    // walked too, while the separator and the non-numeric "Voce" stay as they are.
    QMenu* Menu = Form.menuBar()->addMenu("1019");
    QAction* Entry = Menu->addAction("1021");
    QAction* Separator = Menu->addSeparator();
    QAction* Plain = Menu->addAction("Voce");
    QMenu* Submenu = Menu->addMenu("1025");
    QAction* Nested = Submenu->addAction("1027");

    auto* Tabs = new QTabBar(&Form);
    Tabs->addTab("Scheda");
    // A tab takes its text from the number in its data and its tooltip from the number in its
    // tooltip; the tab without data keeps "Altra".
    Tabs->setTabData(0, "1000");
    Tabs->setTabToolTip(0, "1001");
    Tabs->addTab("Altra");
    QToolBar* Toolbar = Form.addToolBar("Strumenti");
    QAction* Tool = Toolbar->addAction("Strumento");
    // A toolbar entry's tooltip holding a number is replaced by that string.
    Tool->setToolTip("1003");
    Form.setCentralWidget(Tabs);

    ApplyResourceStrings(&Form);
    EXPECT_EQ(Menu->title(), "&Visualizza");
    EXPECT_EQ(Entry->text(), "&Barra di stato");
    EXPECT_TRUE(Separator->isSeparator());
    EXPECT_TRUE(Separator->text().isEmpty());
    EXPECT_EQ(Plain->text(), "Voce");
    EXPECT_EQ(Submenu->title(), "Fi&nestra");
    EXPECT_EQ(Nested->text(), "&Sovrapponi");
    EXPECT_EQ(Tabs->tabText(0), "&File");
    EXPECT_EQ(Tabs->tabToolTip(0), "Nu&ovo");
    EXPECT_EQ(Tabs->tabText(1), "Altra");
    EXPECT_EQ(Tool->toolTip(), "&Chiudi");
}

} // namespace
} // namespace talmeo
