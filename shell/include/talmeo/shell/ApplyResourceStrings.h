#pragma once
// ApplyResourceStrings: puts the string table's texts into a loaded window, in place of the numbers that
// its controls carry at design.
//
//   window Tag ---------------------------------> window caption
//   label Tag / menu caption / tab Tag ... -----> LoadResString --> the control's caption or tool tip
//
// Where a control keeps its number (the "Tag" is the dynamic property "Tag", a text):
//   the window: its Tag;  QLabel: its Tag;  menu entry (QAction of the menu bar): its own caption;
//   QTabBar: each tab's data (Tag) and tool tip;  QToolBar: each action's tool tip;
//   QTreeWidget: each header column's Qt::UserRole data (Tag);
//   any other control: the leading number of its Tag (caption: a button's text or a group box's title)
//   and the leading number of its tool tip.
// Every step that fails (a text that is not a number, a number the table does not hold, a control without
// a caption) is skipped silently; the control keeps its designed text.

class QWidget;

namespace talmeo {

// Replaces the texts of Form (a window built and ready) and of its controls from the string table.
// Document windows inside an MDI area and other top-level windows owned by Form are not touched.
void ApplyResourceStrings(QWidget* Form);

} // namespace talmeo
