// A small host that shows one document window, for trying it out until the main window exists.
//   talmeo-document-host                      shows the window
//   talmeo-document-host --shot FILE SCENE    plays a scene and saves the window as a PNG
// Scenes: solved, red, half-turn, half-turn-esc, failure, two, two-second, right-b, obtuse.
#include "DocumentTestAccess.h"

#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdio>
#include <cstring>

namespace {

using talmeo::frmDocument;

void Give(frmDocument& Doc, std::int16_t Id, const char* Text) {
    Doc.Check1(talmeo::ElementOfCode(Id))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(Text));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void Play(frmDocument& Doc, const char* Scene) {
    if (std::strcmp(Scene, "red") == 0) {
        Doc.Text1(talmeo::ElementOfCode(2))->setFocus();
        Doc.Text1(talmeo::ElementOfCode(2))->selectAll();
        QTest::keyClicks(Doc.Text1(talmeo::ElementOfCode(2)), QStringLiteral("12a"));
        QTest::keyClick(Doc.Text1(talmeo::ElementOfCode(2)), Qt::Key_Tab);
    } else if (std::strcmp(Scene, "half-turn") == 0 || std::strcmp(Scene, "half-turn-esc") == 0) {
        // Deg, 3-4-5; 180 typed in Alfa and Tab: red, with the limit; then Esc gives back the angle.
        QTest::mouseClick(Doc.Option1(talmeo::AngleUnit::Deg), Qt::LeftButton);
        Give(Doc, 1, "3");
        Give(Doc, 2, "4");
        Give(Doc, 3, "5");
        talmeo::FormsTextBox* Alfa = Doc.Text1(talmeo::ElementId::Alfa);
        Alfa->setFocus();
        Alfa->selectAll();
        QTest::keyClicks(Alfa, QStringLiteral("180"));
        QTest::keyClick(Alfa, Qt::Key_Tab);
        if (std::strcmp(Scene, "half-turn-esc") == 0)
            QTest::keyClick(Alfa, Qt::Key_Escape);
    } else if (std::strcmp(Scene, "failure") == 0) {
        Give(Doc, 1, "1");
        Give(Doc, 2, "2");
        Give(Doc, 3, "3");
    } else if (std::strcmp(Scene, "two") == 0) {
        QTest::mouseClick(Doc.Option1(talmeo::AngleUnit::Deg), Qt::LeftButton);
        Give(Doc, 1, "6");
        Give(Doc, 2, "8");
        Give(Doc, 4, "30");
    } else if (std::strcmp(Scene, "two-second") == 0) {
        Play(Doc, "two");
        QTest::mouseClick(Doc.Check2(), Qt::LeftButton);
    } else if (std::strcmp(Scene, "right-b") == 0) {
        Give(Doc, 1, "3");
        Give(Doc, 2, "5");
        Give(Doc, 3, "4");
    } else if (std::strcmp(Scene, "obtuse") == 0) {
        Give(Doc, 1, "10");
        Give(Doc, 2, "7");
        Give(Doc, 3, "5");
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    frmDocument Doc;
    Doc.setWindowTitle(QStringLiteral("Talmeo  1"));
    Doc.show();
    Doc.activateWindow();
    if (argc == 4 && std::strcmp(argv[1], "--shot") == 0) {
        if (!QTest::qWaitForWindowActive(&Doc))
            std::fprintf(stderr, "the window did not become active\n");
        Play(Doc, argv[3]);
        QTest::qWait(100);
        const bool Saved = Doc.grab().save(QString::fromLocal8Bit(argv[2]));
        std::printf("%s: %s\n", argv[2], Saved ? "saved" : "not saved");
        return Saved ? 0 : 1;
    }
    return App.exec();
}
