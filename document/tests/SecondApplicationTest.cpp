// The forms layer in a process that makes a second application object after the first has gone (a test
// runner, an embedding program): Validate with cancel works in the second as in the first. Its own
// program, since every other GUI test keeps one application for the whole run.
#include <talmeo/document/FormsEvents.h>
#include <talmeo/document/FormsTextBox.h>

#include <QApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>

namespace talmeo {
namespace {

int Argc = 1;
char Name[] = "second_application_test";
char* Argv[] = {Name, nullptr};

// A form whose first box refuses to lose the focus while it holds "no": the result of a Tab press.
std::string TabOutOfARefusingBox() {
    QWidget Form;
    MarkAsForm(&Form);
    auto* First = new FormsTextBox(&Form);
    auto* Second = new FormsTextBox(&Form);
    First->setGeometry(0, 0, 100, 20);
    Second->setGeometry(0, 30, 100, 20);
    std::string Log;
    First->OnValidate = [&](bool& Cancel) {
        Log += "V";
        Cancel = First->text() == "no";
    };
    Form.show();
    Form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
    First->setFocus();
    First->setText("no");
    QTest::keyClick(First, Qt::Key_Tab);
    Log += QApplication::focusWidget() == First ? " kept" : " left";
    return Log;
}

TEST(SecondApplication, ValidateWithCancelWorksInEach) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    {
        QApplication First(Argc, Argv);
        EXPECT_EQ(TabOutOfARefusingBox(), "V kept");
    }
    QApplication Second(Argc, Argv);
    EXPECT_EQ(TabOutOfARefusingBox(), "V kept");
}

} // namespace
} // namespace talmeo
