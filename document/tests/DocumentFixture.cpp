/*
 * Sets up the GUI test fixture. There is one QApplication per process, run offscreen unless
 * QT_QPA_PLATFORM names a platform. Each test gets a 20 ms timer that records any modal dialog as
 * a failure and closes it. TearDown checks once more before deleting that timer. The input helpers
 * always act on the focused widget, so Give first moves the focus to the element's mark.
 */
#include "DocumentFixture.h"

#include <QApplication>
#include <QtTest/QTest>

namespace talmeo {

namespace {
void FailOnModal() {
    // Closing the dialog after the failure is recorded lets the blocked test go on instead of
    // hanging.
    if (QWidget* Modal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "unexpected modal dialog: " << Modal->metaObject()->className() << " \""
                      << Modal->windowTitle().toStdString() << "\"";
        Modal->close();
    }
}
} // namespace

void DocumentFixture::SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
        // Headless unless a platform is asked for explicitly.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // These are static because QApplication keeps a reference to argc and uses argv for its
        // whole lifetime.
        static int Argc = 1;
        static char Name[] = "document_tests";
        static char* Argv[] = {Name, nullptr};
        // This is never deleted, so later suites find it through instance().
        new QApplication(Argc, Argv);
    }
}

void DocumentFixture::SetUp() {
    Watchdog = new QTimer();
    QObject::connect(Watchdog, &QTimer::timeout, &FailOnModal);
    Watchdog->start(20);
}

void DocumentFixture::TearDown() {
    // This catches a dialog opened after the timer's last tick.
    FailOnModal();
    delete Watchdog;
    Watchdog = nullptr;
}

std::unique_ptr<frmDocument> DocumentFixture::OpenDocument() {
    auto Doc = std::make_unique<frmDocument>();
    frmDocumentAccess::SetFlashPause(*Doc, std::chrono::milliseconds(0));
    Doc->show();
    Doc->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Doc.get()));
    return Doc;
}

QWidget* DocumentFixture::Focused() {
    return QApplication::focusWidget();
}

void DocumentFixture::Key(Qt::Key KeyCode, Qt::KeyboardModifiers Modifiers) {
    QWidget* Target = Focused();
    ASSERT_NE(Target, nullptr);
    QTest::keyClick(Target, KeyCode, Modifiers);
}

void DocumentFixture::Type(const QString& Text) {
    QWidget* Target = Focused();
    ASSERT_NE(Target, nullptr);
    QTest::keyClicks(Target, Text);
}

void DocumentFixture::Click(QWidget* Widget) {
    QTest::mouseClick(Widget, Qt::LeftButton, Qt::NoModifier, Widget->rect().center());
}

void DocumentFixture::Give(frmDocument& Doc, ElementId Id, const QString& Text) {
    Doc.Check1(Id)->setFocus();
    Key(Qt::Key_Return);
    // Enter on the mark must have moved the focus into the element's field; otherwise the typing
    // would go to the wrong widget.
    ASSERT_EQ(Focused(), Doc.Text1(Id));
    Type(Text);
    Key(Qt::Key_Return);
}

} // namespace talmeo
