/*
 * Builds the super-group tool window around a SuperGroupEditor that works on the given table, and
 * hands each control change to that editor. ShowEditor reloads the ticks, the member total and
 * both limits from the editor with the controls' signals blocked, so reloading never feeds back
 * into the handlers. Choosing a super-group or changing ticks reloads everything. Typing in a
 * limit only stores the text, so what is typed stays as typed. Exodos only closes the window, and
 * without delete-on-close that hides it.
 */
#include "SuperGroupsWindow.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zeph {
namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// "Από" and "Εώς": only digits pass (backspace and Enter always do).
QLineEdit* LimitEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // The validator admits digits only, at most 4 of them, so a limit stays within 0..9999. An
    // empty text also passes and reaches the editor as an empty string.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    edit->setMaxLength(4);
    edit->setFixedWidth(60);
    return edit;
}

void SetText(QLineEdit* edit, const std::string& text) {
    // Blocked so that setting the text does not emit textChanged and re-enter Edit1Change or
    // Edit2Change.
    const QSignalBlocker block(edit);
    edit->setText(Text(text));
}

} // namespace

SuperGroupsWindow::SuperGroupsWindow(SuperGroupTable& table, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_editor(table) {
    setObjectName("TYperomades");
    setWindowTitle(QString::fromUtf8("Υπερομάδες Ομάδων"));

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    for (int item = 0; item < SuperGroupEditor::Choices; ++item) {
        ListBox1->addItem(Text(SuperGroupEditor::ChoiceText(item)));
    }
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName("CheckListBox1");
    for (int item = 0; item < SuperGroupEditor::GroupBoxes; ++item) {
        auto* box = new QListWidgetItem(Text(SuperGroupEditor::GroupText(item)), CheckListBox1);
        // Without ItemIsSelectable a click only toggles the tick, and each toggle emits
        // itemChanged.
        box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        box->setCheckState(Qt::Unchecked);
    }
    // Sizes both lists to show every row without scrolling. With a font height of 16, rows are 22
    // pixels, so 4 choices take 94.
    const int rowHeight = ListBox1->fontMetrics().height() + 6;
    ListBox1->setFixedSize(130, SuperGroupEditor::Choices * rowHeight + 6);
    CheckListBox1->setFixedSize(130, SuperGroupEditor::GroupBoxes * rowHeight + 6);

    Edit3 = new QLineEdit(this);
    Edit3->setObjectName("Edit3");
    Edit3->setReadOnly(true);
    Edit3->setFixedWidth(60);
    Edit1 = LimitEdit("Edit1", this);
    Edit2 = LimitEdit("Edit2", this);
    auto* members = new QFormLayout;
    members->addRow(QString::fromUtf8("Σύνολο Ομάδων"), Edit3);
    auto* limits = new QGroupBox(QString::fromUtf8("Ορια Υπερόμιλου"), this);
    auto* limitRows = new QFormLayout(limits);
    limitRows->addRow(QString::fromUtf8("Από"), Edit1);
    limitRows->addRow(QString::fromUtf8("Εώς"), Edit2);

    Midenismos = new QPushButton(QString::fromUtf8("Μηδενισμός"), this);
    Midenismos->setObjectName("Midenismos");
    Exodos = new QPushButton(QString::fromUtf8("Εξοδος"), this);
    Exodos->setObjectName("Exodos");

    auto* right = new QVBoxLayout;
    right->addLayout(members);
    right->addWidget(limits);
    right->addStretch(1);
    right->addWidget(Midenismos);
    right->addWidget(Exodos);
    auto* lists = new QVBoxLayout;
    lists->addWidget(ListBox1);
    lists->addWidget(CheckListBox1);
    lists->addStretch(1);
    auto* row = new QHBoxLayout(this);
    row->addLayout(lists);
    row->addLayout(right);

    connect(ListBox1, &QListWidget::currentRowChanged, this, &SuperGroupsWindow::ListBox1Click);
    connect(CheckListBox1, &QListWidget::itemChanged, this,
            &SuperGroupsWindow::CheckListBox1ClickCheck);
    connect(Edit1, &QLineEdit::textChanged, this, &SuperGroupsWindow::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &SuperGroupsWindow::Edit2Change);
    connect(Midenismos, &QPushButton::clicked, this, &SuperGroupsWindow::MidenismosClick);
    connect(Exodos, &QPushButton::clicked, this, &QWidget::close);

    // The first super-group is chosen at creation.
    {
        // Blocked so this first row change does not reach ListBox1Click; ShowEditor below fills
        // the controls directly.
        const QSignalBlocker block(ListBox1);
        ListBox1->setCurrentRow(0);
    }
    ShowEditor();
}

void SuperGroupsWindow::ShowEditor() {
    {
        // Without the blocker each setCheckState would emit itemChanged and call
        // CheckListBox1ClickCheck, which calls ShowEditor again.
        const QSignalBlocker block(CheckListBox1);
        for (int item = 0; item < SuperGroupEditor::GroupBoxes; ++item) {
            CheckListBox1->item(item)->setCheckState(
                m_editor.GroupTicks()[static_cast<std::size_t>(item)] ? Qt::Checked
                                                                      : Qt::Unchecked);
        }
    }
    Edit3->setText(Text(m_editor.MembersText()));
    SetText(Edit1, m_editor.LowerText());
    SetText(Edit2, m_editor.UpperText());
}

void SuperGroupsWindow::ListBox1Click() {
    m_editor.Choose(ListBox1->currentRow());
    ShowEditor();
}

void SuperGroupsWindow::CheckListBox1ClickCheck() {
    SuperGroupEditor::Ticks ticks = {};
    // All boxes are read, not just the clicked one, so the editor always gets the whole set of
    // ticks.
    for (int item = 0; item < SuperGroupEditor::GroupBoxes; ++item) {
        ticks[static_cast<std::size_t>(item)] =
            CheckListBox1->item(item)->checkState() == Qt::Checked;
    }
    m_editor.SetTicks(ticks);
    // Reloads so the controls show the editor's result, including the new total in Edit3.
    ShowEditor();
}

void SuperGroupsWindow::Edit1Change() {
    m_editor.SetLowerText(Edit1->text().toStdString());
}

void SuperGroupsWindow::Edit2Change() {
    m_editor.SetUpperText(Edit2->text().toStdString());
}

// Clears the editor, then reloads every control from it.
void SuperGroupsWindow::MidenismosClick() {
    m_editor.Reset();
    ShowEditor();
}

} // namespace zeph
