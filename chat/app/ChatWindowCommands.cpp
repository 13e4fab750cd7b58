// The chat window's commands: connect, input, the user list and its menu.
#include "ChatDesktop.h"
#include "ChatWindow.h"
#include "ConnectPlan.h"
#include "Deployment.h"
#include "InputMemo.h"
#include "InputPlan.h"
#include "LogLine.h"
#include "OperatorCommands.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace zeph {

void ChatWindow::LMDShapeButton1Click() {
    m_joinedFlag = false;
    const auto plan =
        ConnectPlan::Make(m_profile, Edit1->text().toStdString(), Edit5->text().toStdString(),
                          DeploymentValues().chatPort, DeploymentValues().makerWebAddress);
    if (!plan) {
        return; // no profile (or no server): nothing happens
    }
    irc1->SetServer(plan->host, plan->port);
    irc1->SetNickName(plan->nickName);
    irc1->SetUserName(plan->userName);
    irc1->SetRealName(plan->realName);
    irc1->SetEmailAddr(plan->emailAddr);
    irc1->SetQuitMessage(plan->quitMessage);
    m_channelName = plan->channelName;
    m_paced->Clear();
    irc1->Connect();
}

void ChatWindow::LMDShapeButton2Click() {
    m_paced->Clear();
    irc1->Disconnect();
}

void ChatWindow::Timer1Timer() {
    const std::string room = Edit5->text().trimmed().toStdString();
    if (!m_joinedFlag && !room.empty()) {
        irc1->Join(room);
    }
}

void ChatWindow::Memo1Return() {
    const QString typed = Memo1->toPlainText();
    if (typed.isEmpty()) {
        return;
    }
    if (!typed.startsWith('/') && !m_users.Empty() && !m_users.AnySelected()) {
        m_users.SelectOnly(0);
        ShowUsers();
    }
    std::optional<std::string> target = m_users.FocusedText();
    if (!target) {
        const auto selected = m_users.SelectedTexts();
        if (!selected.empty()) {
            target = selected.front();
        }
    }
    const InputMode mode = PriveButton->isChecked() ? InputMode::Prive : InputMode::Room;
    const InputPlan plan = InputPlan::Make(typed.toStdString(), mode, target);
    switch (plan.kind) {
    case InputPlan::Kind::Nothing:
        break;
    case InputPlan::Kind::Raw:
        if (!plan.raw.empty()) {
            irc1->SendRaw(plan.raw);
        }
        break;
    case InputPlan::Kind::Room: {
        QStringList lines;
        for (const std::string& line : plan.lines) {
            lines << QString::fromStdString(line);
        }
        m_paced->Enqueue(QString::fromStdString(m_channelName), lines);
        break;
    }
    case InputPlan::Kind::Private:
        irc1->SendMessage(plan.target, plan.text);
        Log("<Prive Στον : " + plan.target + "> " + plan.text, LogLine::Grey);
        break;
    case InputPlan::Kind::NoTarget:
        ShowStatus(QString::fromUtf8("Δεν υπάρχει χρήστης στη λίστα για το prive μήνυμα"));
        return; // the text stays for later
    }
    Memo1->clear();
    Memo1->setFocus();
}

void ChatWindow::SendPacedLine(const QString& target, const QString& line) {
    irc1->SendMessage(target.toStdString(), line.toStdString());
    Log("<" + OwnNick() + "> " + line.toStdString(), LogLine::Black);
}

void ChatWindow::N1Click() {
    for (const std::string& line : OperatorCommands::GiveOperator(m_users, m_channelName)) {
        irc1->SendRaw(line);
    }
    ShowUsers();
}

void ChatWindow::N2Click() {
    for (const std::string& line : OperatorCommands::TakeOperator(m_users, m_channelName)) {
        irc1->SendRaw(line);
    }
}

void ChatWindow::Kick1Click() {
    for (const std::string& line : OperatorCommands::Kick(m_users, m_channelName)) {
        irc1->SendRaw(line);
    }
}

void ChatWindow::Register1Click() {
    if (!EnsureNickservPassword()) {
        return;
    }
    irc1->SendMessage("nickserv", "REGISTER " + m_nickservPassword.toStdString() + " " +
                                      DeploymentValues().chatRegisterEmail);
}

void ChatWindow::Identify1Click() {
    if (!EnsureNickservPassword()) {
        return;
    }
    irc1->SendMessage("nickserv", "identify " + m_nickservPassword.toStdString());
}

bool ChatWindow::EnsureNickservPassword() {
    if (HasNickservPassword()) {
        return true;
    }
    const auto password = Desktop().AskPassword(
        this, QString::fromUtf8("Ο κωδικός του ονόματός σου στην υπηρεσία ονομάτων (nickserv).\n"
                                "Το πρόγραμμα τον κρατά μόνο όσο μένει ανοιχτό."));
    if (!password || password->trimmed().isEmpty()) {
        return false;
    }
    m_nickservPassword = password->trimmed();
    return true;
}

void ChatWindow::ForgetNickservPassword() {
    m_nickservPassword.fill(QChar(u'\0'));
    m_nickservPassword.clear();
}

void ChatWindow::ShowUsers() {
    m_showingUsers = true;
    ListBox1->clear();
    const auto& entries = m_users.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ListBox1->addItem(QString::fromStdString(entries[i].text));
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QListWidgetItem* item = ListBox1->item(static_cast<int>(i));
        if (entries[i].focused) {
            ListBox1->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        }
        item->setSelected(entries[i].selected);
    }
    m_showingUsers = false;
}

void ChatWindow::TakeListSelection() {
    if (m_showingUsers) {
        return;
    }
    const int current = ListBox1->currentRow();
    for (int i = 0; i < ListBox1->count(); ++i) {
        m_users.SetSelected(static_cast<std::size_t>(i), ListBox1->item(i)->isSelected());
    }
    m_users.SetFocused(current >= 0 ? std::optional<std::size_t>(current) : std::nullopt);
}

} // namespace zeph
