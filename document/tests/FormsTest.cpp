// The forms layer on its own: validation with cancel and LostFocus, Click on value changes, and the
// drawing area's coordinate system. It knows nothing of triangles.
#include "DocumentFixture.h"
#include <talmeo/document/FormsCheckBox.h>
#include <talmeo/document/FormsEvents.h>
#include <talmeo/document/FormsPictureBox.h>
#include <talmeo/document/FormsTextBox.h>
#include <talmeo/trig/TrigCls.h>

#include <QApplication>
#include <QtTest/QTest>

#include <string>

namespace talmeo {
namespace {

using FormsLayer = DocumentFixture;

// A form with two text boxes and a check box; the first box refuses to lose the focus while it
// holds "no", and every event is logged.
struct SmallForm {
    QWidget Form;
    FormsTextBox* First = new FormsTextBox(&Form);
    FormsTextBox* Second = new FormsTextBox(&Form);
    FormsCheckBox* Box = new FormsCheckBox(&Form, FormsCheckBox::Look::Standard);
    std::string Log;

    SmallForm() {
        MarkAsForm(&Form);
        First->setGeometry(0, 0, 100, 20);
        Second->setGeometry(0, 30, 100, 20);
        Box->setGeometry(0, 60, 100, 20);
        First->OnValidate = [this](bool& Cancel) {
            Log += "V";
            Cancel = First->text() == "no";
        };
        First->OnLostFocus = [this] { Log += "L"; };
        First->OnGotFocus = [this] { Log += "G"; };
        Box->OnClick = [this] { Log += "C"; };
        Form.show();
        Form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
        First->setFocus();
        Log.clear();
    }
};

TEST_F(FormsLayer, ValidateCancelsEveryWayOut) {
    SmallForm F;
    F.First->setText("no");
    QTest::keyClick(F.First, Qt::Key_Tab);
    QTest::keyClick(F.First, Qt::Key_Tab, Qt::ShiftModifier);
    Click(F.Second);
    Click(F.Box);
    F.Second->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), F.First);
    EXPECT_EQ(F.Box->Value(), 0);
    EXPECT_EQ(F.Log, "VVVVV"); // no LostFocus, no GotFocus again, no Click
    F.First->setText("yes");
    Click(F.Box);
    EXPECT_EQ(QApplication::focusWidget(), F.Box);
    EXPECT_EQ(F.Box->Value(), 1);
    EXPECT_EQ(F.Log, "VVVVVVLC");
}

TEST_F(FormsLayer, CheckBoxClickFollowsEveryValueChange) {
    SmallForm F;
    F.Box->SetValue(1);
    F.Box->SetValue(1); // no change, no Click
    F.Box->SetValue(0);
    EXPECT_EQ(F.Log, "CC");
    EXPECT_DEATH(F.Box->SetValue(2), "0 or 1");
}

TEST_F(FormsLayer, DrawingAreaMapsUserCoordinates) {
    QWidget Holder;
    auto* Picture = new FormsPictureBox(&Holder);
    Picture->setGeometry(0, 0, 104, 104); // an inner area of 100 x 100 pixels inside the frame
    Picture->SetScale(-50000, 50000, 100000, -100000);
    EXPECT_EQ(Picture->ToPixels(-50000, 50000), QPointF(2, 2));
    EXPECT_EQ(Picture->ToPixels(0, 0), QPointF(52, 52));
    EXPECT_EQ(Picture->ToPixels(50000, -50000), QPointF(102, 102));
    EXPECT_EQ(Picture->ToPixels(25000, 25000), QPointF(77, 27)); // y grows upwards
    Picture->SetBackColor(0xFFFFFF);
    Picture->SetDrawWidth(3);
    Picture->Arc(0, 0, 40000, 0x0000FF, 0, TalmeoPi / 2); // the quarter from +x to +y
    const QImage& Image = Picture->Image();
    const QColor Top = Image.pixelColor(52, 12);
    EXPECT_GT(Top.red(), 200);
    EXPECT_LT(Top.green(), 100);                                // red, at the top of the circle
    EXPECT_EQ(Image.pixelColor(52, 92), QColor(255, 255, 255)); // bottom: not drawn
    EXPECT_EQ(Image.pixelColor(12, 52), QColor(255, 255, 255)); // left: not drawn
    Picture->Cls();
    EXPECT_EQ(Picture->Image().pixelColor(52, 12), QColor(255, 255, 255));
}

} // namespace
} // namespace talmeo
