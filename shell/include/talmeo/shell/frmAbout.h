#pragma once
// frmAbout: the About box, modal over the main window. It shows the program's picture, title, version,
// description, disclaimer and the maker's contact lines, and offers the System Information button.
//
//   construction = Load: ApplyResourceStrings (caption and texts from the string table)
//                        --> lblVersion "Versione major.minor.revision" --> lblTitle "TALMEO"
//   cmdOK (Enter, Esc) --> closes;  cmdSysInfo --> StartSysInfo --> GetKeyValue (SystemRegistry())
//                                                              --> SystemLauncher() or the message box

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;

namespace talmeo {

// The System Information program's registry locations under HKEY_LOCAL_MACHINE.
inline constexpr const char* SysInfoPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* SysInfoPathValue = "PATH";
inline constexpr const char* SysInfoFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* SysInfoFolderValue = "MSINFO";

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Builds and loads the About box, owned by Owner (it centres over it when shown).
    explicit frmAbout(QWidget* Owner = nullptr);

    // Starts the System Information program named in the registry; when there is none, or it cannot be
    // started, shows "Informazioni sul sistema non disponibili in questa fase." and stays open.
    void StartSysInfo();

    // Reads value SubKeyRef of key KeyName under root KeyRoot. True when it was read: KeyVal is then the
    // text (REG_SZ, up to its first NUL), the decimal number (REG_DWORD), or left as it was (other types).
    // False when the key or value cannot be read: KeyVal becomes empty.
    bool GetKeyValue(std::uint32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                     QString& KeyVal);

protected:
    // Draws the etched separator (Line1(0) white, Line1(1) grey).
    void paintEvent(QPaintEvent* Event) override;
    // The box offers close only: a window manager that minimises it anyway (openbox offers that on every
    // dialog) gets it back at once, since a minimised modal box would leave the program blocked with
    // nothing to answer on screen.
    void changeEvent(QEvent* Event) override;

private:
    void BuildControls();
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    // The controls, each named (objectName) as its member.
    QLabel* picIcon = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
};

} // namespace talmeo
