// Qt's own texts in Italian: after start-up the standard buttons, a text field's context menu and the
// properties panel's dock buttons read Italian whatever the system's locale; without the catalogue the
// program still starts.
#include "shell/QtTranslations.h"
#include "shell/TrianglePropertiesPanel.h"
#include "shell/frmMain.h"
#include "shell/tests/ShellTestFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace talmeo {
namespace {

class QtTranslationsTest : public ShellTest {};

// A caption as it is read: no mnemonic mark, no shortcut after a tab.
QString Read(QString Caption) {
    Caption = Caption.section(QLatin1Char('\t'), 0, 0);
    return Caption.remove(QLatin1Char('&'));
}

TEST_F(QtTranslationsTest, TheCatalogueIsInstalledFromQtsTranslationsFolder) {
    ASSERT_TRUE(QFileInfo::exists(QtTranslationsFolder() + QStringLiteral("/qtbase_it.qm")))
        << "Qt's Italian catalogue is missing (scripts/deps.sh installs qt6-translations-l10n)";
    StartMainWindow();
    EXPECT_EQ(QLocale().language(), QLocale::Italian);
    // A standard button reads as the theme names it, through the catalogue.
    QDialogButtonBox Buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    EXPECT_EQ(Read(Buttons.button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Annulla"));
    EXPECT_EQ(Read(Buttons.button(QDialogButtonBox::Close)->text()), QStringLiteral("Chiudi"));
}

TEST_F(QtTranslationsTest, AFieldsContextMenuIsItalian) {
    StartMainWindow();
    QLineEdit Field(QStringLiteral("100"));
    const std::unique_ptr<QMenu> Menu(Field.createStandardContextMenu());
    QStringList Entries;
    for (const QAction* Entry : Menu->actions())
        if (!Entry->isSeparator())
            Entries << Read(Entry->text());
    EXPECT_EQ(Entries,
              (QStringList{"Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina", "Seleziona tutto"}))
        << Entries.join(QLatin1Char('|')).toStdString();
}

TEST_F(QtTranslationsTest, TheDockButtonsAreNamedInItalian) {
    frmMain* Main = StartMainWindow();
    auto* Panel = Main->findChild<TrianglePropertiesPanel*>();
    ASSERT_NE(Panel, nullptr);
    auto* Close = Panel->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_closebutton"));
    auto* Float = Panel->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_floatbutton"));
    ASSERT_NE(Close, nullptr);
    ASSERT_NE(Float, nullptr);
    EXPECT_EQ(Close->accessibleName(), QStringLiteral("Chiudi"));
    EXPECT_EQ(Float->accessibleName(), QStringLiteral("Fluttua"));
}

TEST_F(QtTranslationsTest, WithoutTheCatalogueTheProgramStartsAnyway) {
    QTemporaryDir Empty;
    ASSERT_TRUE(Empty.isValid());
    EXPECT_FALSE(InstallQtTranslations(Empty.path()));
    EXPECT_EQ(QLocale().language(), QLocale::Italian);
    frmMain* Main = StartMainWindow();
    EXPECT_TRUE(Main->isVisible());
}

} // namespace
} // namespace talmeo
