// frmMain's menu commands and the arranging of its document windows.
#include <talmeo/document/frmDocument.h>
#include <talmeo/shell/frmAbout.h>
#include <talmeo/shell/frmMain.h>
#include <talmeo/shell/frmSvolgimento.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>

#include <algorithm>

namespace talmeo {

void frmMain::mnuFileNew_Click() {
    if (ActiveDocument() == nullptr)
        mnuFileClose->setEnabled(true);
    OpenNewDocument();
}

void frmMain::mnuWindowNewWindow_Click() {
    mnuFileNew_Click();
}

void frmMain::mnuFileClose_Click() {
    QMdiSubWindow* Active = ActiveDocument();
    if (Active == nullptr)
        return;
    Active->close();
    if (ActiveDocument() == nullptr)
        mnuFileClose->setEnabled(false);
}

void frmMain::mnuFileExit_Click() {
    close();
}

void frmMain::mnuViewStatusBar_Click() {
    // The checkable entry has already inverted its mark when this runs.
    sbStatusBar->setVisible(mnuViewStatusBar->isChecked());
}

void frmMain::mnuViewSvolgimento_Click() {
    if (!Svolgimento_)
        Svolgimento_ = new frmSvolgimento(this);
    FollowActiveDocument();
    Svolgimento_->show();
    Svolgimento_->raise();
    Svolgimento_->activateWindow();
}

void frmMain::FollowActiveDocument() {
    if (!Svolgimento_)
        return;
    // The area's current child stays the last active one while another top-level window is active.
    QMdiSubWindow* Child = ActiveDocument();
    Svolgimento_->Follow(Child != nullptr ? qobject_cast<frmDocument*>(Child->widget()) : nullptr);
}

void frmMain::BuildHistoryMenus() {
    // At the head of Modifica, in a group of their own.
    QAction* First = mnuEdit->actions().value(0);
    mnuEditUndo = new QAction(QStringLiteral("2105"), mnuEdit);
    mnuEditUndo->setObjectName(QStringLiteral("mnuEditUndo"));
    mnuEditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuEditRedo = new QAction(QStringLiteral("2106"), mnuEdit);
    mnuEditRedo->setObjectName(QStringLiteral("mnuEditRedo"));
    mnuEditRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    mnuEdit->insertAction(First, mnuEditUndo);
    mnuEdit->insertAction(First, mnuEditRedo);
    mnuEdit->insertSeparator(First);
    connect(mnuEditUndo, &QAction::triggered, this, &frmMain::mnuEditUndo_Click);
    connect(mnuEditRedo, &QAction::triggered, this, &frmMain::mnuEditRedo_Click);
    connect(MdiArea, &QMdiArea::subWindowActivated, this, &frmMain::FollowHistory);
    FollowHistory();
}

void frmMain::FollowHistory() {
    disconnect(FollowedHistory_);
    if (frmDocument* Document = ActiveFrmDocument())
        FollowedHistory_ = connect(Document, &frmDocument::HistoryChanged, this, &frmMain::ShowHistoryState);
    ShowHistoryState();
}

void frmMain::ShowHistoryState() {
    const frmDocument* Document = ActiveFrmDocument();
    mnuEditUndo->setEnabled(Document != nullptr && Document->CanUndo());
    mnuEditRedo->setEnabled(Document != nullptr && Document->CanRedo());
}

void frmMain::mnuEditUndo_Click() {
    // A document control with the focus takes the keys itself (a field with an uncommitted edit undoes
    // its typing); the entry, and its keys elsewhere, act on the active document's givens.
    if (frmDocument* Document = ActiveFrmDocument())
        Document->Undo();
}

void frmMain::mnuEditRedo_Click() {
    if (frmDocument* Document = ActiveFrmDocument())
        Document->Redo();
}

void frmMain::mnuWindowCascade_Click() {
    Arrange(Arrangement::Cascade);
}

void frmMain::mnuWindowTileVertical_Click() {
    Arrange(Arrangement::TileVertical);
}

void frmMain::mnuWindowArrangeIcons_Click() {
    Arrange(Arrangement::Icons);
}

void frmMain::mnuHelpAbout_Click() {
    frmAbout About(this);
    About.exec();
    // Not every platform gives the activation back to the owner when a modal dialog closes.
    activateWindow();
}

void frmMain::Arrange(Arrangement How) {
    switch (How) {
    case Arrangement::Cascade:
        MdiArea->cascadeSubWindows();
        break;
    case Arrangement::TileVertical:
        TileSideBySide();
        break;
    case Arrangement::Icons:
        ArrangeMinimisedAlongBottom();
        break;
    }
}

// The open, not minimised document windows stand in one row from the left edge, each in an equal share of
// the area's width. A document window has a fixed size: one wider than its share keeps its width and
// pushes the next one along, so that none covers another (the area scrolls).
void frmMain::TileSideBySide() {
    QList<QMdiSubWindow*> Row;
    for (QMdiSubWindow* Child : OpenDocuments()) {
        if (!Child->isMinimized())
            Row << Child;
    }
    if (Row.isEmpty())
        return;
    const QSize Area = MdiArea->viewport()->size();
    const int Share = Area.width() / static_cast<int>(Row.size());
    int Left = 0;
    for (QMdiSubWindow* Child : Row) {
        if (Child->isMaximized())
            Child->showNormal();
        const bool Sizable = Child->minimumSize() != Child->maximumSize();
        if (Sizable)
            Child->setGeometry(Left, 0, Share, Area.height());
        else
            Child->move(Left, 0);
        Left += std::max(Share, Child->width());
    }
}

// Minimised document windows lie in rows along the bottom edge, from the left, the first row lowest.
void frmMain::ArrangeMinimisedAlongBottom() {
    const QSize Area = MdiArea->viewport()->size();
    int Left = 0;
    int Bottom = Area.height();
    int RowHeight = 0;
    for (QMdiSubWindow* Child : OpenDocuments()) {
        if (!Child->isMinimized())
            continue;
        const QSize Icon = Child->size();
        if (Left > 0 && Left + Icon.width() > Area.width()) {
            Left = 0;
            Bottom -= RowHeight;
            RowHeight = 0;
        }
        Child->move(Left, Bottom - Icon.height());
        Left += Icon.width();
        RowHeight = std::max(RowHeight, Icon.height());
    }
}

} // namespace talmeo
