#pragma once
// The one fixture of the GUI tests: a headless QApplication, the element colours filled, and a watchdog
// that fails the test when a modal dialog shows up (none is ever expected in these windows).

#include "DocumentTestAccess.h"
#include <talmeo/document/frmDocument.h>

#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace talmeo {

class DocumentFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A new document window, shown and active, with the flash pause off (it only costs time here).
    std::unique_ptr<frmDocument> OpenDocument();

    // Keys and clicks go where a user's would: to the widget that has the focus.
    static void Key(Qt::Key KeyCode, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);
    static void Type(const QString& Text);
    static void Click(QWidget* Widget);
    static QWidget* Focused();

    // Gives element Id the value Text through the keyboard: from its mark, Enter opens the field with
    // the text selected, the typing replaces it, Enter commits it and moves to the next mark.
    static void Give(frmDocument& Doc, ElementId Id, const QString& Text);
    // The same by the element's number 1..8.
    static void Give(frmDocument& Doc, int Code, const QString& Text) {
        Give(Doc, ElementOfCode(Code), Text);
    }

private:
    QTimer* Watchdog = nullptr;
};

} // namespace talmeo
