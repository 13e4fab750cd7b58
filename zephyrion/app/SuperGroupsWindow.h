#pragma once

#include "SuperGroupEditor.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zeph {

// "Υπερομάδες Ομάδων", the super-groups tool window: a super-group is chosen in `ListBox1`,
// its member groups are ticked in `CheckListBox1`, and its limits are typed in "Από" (`Edit1`)
// and "Εώς" (`Edit2`). Changes apply at once; the window is created hidden at start-up.
// Object name "TYperomades", the form's name in the Windows versions.
class SuperGroupsWindow : public QWidget {
    Q_OBJECT

  public:
    explicit SuperGroupsWindow(SuperGroupTable& table, QWidget* parent = nullptr);

    const SuperGroupEditor& Editor() const { return m_editor; }

    // Events and commands.
    void ListBox1Click();
    void CheckListBox1ClickCheck();
    void Edit1Change();
    void Edit2Change();
    void MidenismosClick(); // "Μηδενισμός"

    QListWidget* ListBox1 = nullptr;      // "Υπερόμιλος-1" .. "Υπερόμιλος-4"
    QListWidget* CheckListBox1 = nullptr; // "Group -1" .. "Group -6"
    QLineEdit* Edit3 = nullptr;           // "Σύνολο Ομάδων"
    QLineEdit* Edit1 = nullptr;           // "Από"
    QLineEdit* Edit2 = nullptr;           // "Εώς"
    QPushButton* Midenismos = nullptr;
    QPushButton* Exodos = nullptr;

  private:
    // The controls from the editor, without their change events.
    void ShowEditor();

    SuperGroupEditor m_editor;
};

} // namespace zeph
