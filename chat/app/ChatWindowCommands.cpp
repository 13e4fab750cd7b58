// The chat window's commands: connect, input, the user list and its menu.
#include "ChatDesktop.h"
#include "ChatEventMapper.h"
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
    // The flag is cleared even when no plan follows, so Timer1Timer and FormActivate treat the
    // window as not in a room.
    m_joinedFlag = false;
    const auto plan =
        ConnectPlan::Make(m_profile, Edit1->text().toStdString(), Edit5->text().toStdString(),
                          DeploymentValues().chatPort, DeploymentValues().makerWebAddress,
                          DeploymentValues().chatTls);
    if (!plan) {
        return; // no profile (or no server): nothing happens
    }
    irc1->SetServer(plan->host, plan->port);
    irc1->SetTls(plan->tls);
    irc1->SetNickName(plan->nickName);
    irc1->SetUserName(plan->userName);
    irc1->SetRealName(plan->realName);
    irc1->SetEmailAddr(plan->emailAddr);
    irc1->SetQuitMessage(plan->quitMessage);
    m_channelName = plan->channelName;
    // Per-connection state is reset: queued lines, nickname attempts, consent to a plain-text
    // password, and the user list.
    m_paced->Clear();
    m_nickAttempts = 0;
    m_plainPasswordAllowed = false;
    ClearUsers();
    irc1->Connect();
}

void ChatWindow::LMDShapeButton2Click() {
    m_paced->Clear();
    irc1->Disconnect();
}

void ChatWindow::Timer1Timer() {
    const std::string room = Edit5->text().trimmed().toStdString();
    // Before the server's welcome a JOIN is refused ("not registered"): the timer waits.
    if (!m_joinedFlag && !room.empty() && irc1->IsRegistered()) {
        irc1->Join(room);
    }
}

void ChatWindow::Memo1Return() {
    const QString typed = Memo1->toPlainText();
    if (typed.isEmpty()) {
        return;
    }
    // For ordinary text with users listed but none selected, the first user is selected and shown,
    // so a Prive message has a target.
    if (!typed.startsWith('/') && !m_users.Empty() && !m_users.AnySelected()) {
        m_users.SelectOnly(0);
        ShowUsers();
    }
    // The focused entry wins, and otherwise the first selected one is used.
    std::optional<std::string> target = m_users.FocusedText();
    if (!target) {
        const auto selected = m_users.SelectedTexts();
        if (!selected.empty()) {
            target = selected.front();
        }
    }
    if (target) {
        target = m_users.Bare(*target); // "+dave" is dave
    }
    const InputMode mode = PriveButton->isChecked() ? InputMode::Prive : InputMode::Room;
    const InputPlan plan = InputPlan::Make(typed.toStdString(), mode, target);
    switch (plan.kind) {
    case InputPlan::Kind::Nothing:
        break;
    case InputPlan::Kind::Raw:
        if (!irc1->IsConnected()) {
            LogNotSent("δεν υπάρχει σύνδεση με τον διακομιστή");
            // An early return skips the clear at the end, so the typed text stays in the box.
            return; // the text stays for later
        }
        if (!plan.raw.empty()) {
            irc1->SendRaw(plan.raw);
        }
        break;
    case InputPlan::Kind::Room:
        if (!irc1->IsConnected()) {
            LogNotSent("δεν υπάρχει σύνδεση με τον διακομιστή");
            return;
        }
        if (!m_joinedFlag) {
            LogNotSent("δεν είσαι στο δωμάτιο " + m_channelName);
            return;
        }
        // Each line from the plan is queued to the room on its own, and each may split further
        // into pieces.
        for (const std::string& line : plan.lines) {
            QueueMessage(m_channelName, line);
        }
        break;
    case InputPlan::Kind::Private:
        if (!irc1->IsConnected()) {
            LogNotSent("δεν υπάρχει σύνδεση με τον διακομιστή");
            return;
        }
        QueueMessage(plan.target, plan.text);
        break;
    case InputPlan::Kind::NoTarget:
        ShowStatus(QString::fromUtf8("Δεν υπάρχει χρήστης στη λίστα για το prive μήνυμα"));
        return; // the text stays for later
    }
    // Reached after Nothing or after a successful send, so the box is only emptied when nothing
    // remains to retry.
    Memo1->clear();
    Memo1->setFocus();
}

void ChatWindow::QueueMessage(const std::string& target, const std::string& text) {
    QStringList pieces;
    // SplitMessage breaks the text into pieces that each fit one line to `target`.
    for (const std::string& piece : irc1->SplitMessage(target, text)) {
        pieces << QString::fromStdString(piece);
    }
    m_paced->Enqueue(QString::fromStdString(target), pieces);
}

void ChatWindow::LogNotSent(const std::string& why) {
    Log("* Δεν στάλθηκε: " + why, LogLine::Red);
}

void ChatWindow::SendPacedLine(const QString& target, const QString& line) {
    const std::string to = target.toStdString();
    // Only the log format and the joined-room check depend on whether the target is a channel.
    const bool room = ChatEventMapper::IsChannel(to);
    // The connection or the room may have gone since the line was queued.
    if (!irc1->IsConnected() || (room && !m_joinedFlag)) {
        LogNotSent((room ? "<" + OwnNick() + "> " : "<Prive Στον : " + to + "> ") +
                   line.toStdString());
        // The rest of the queue is dropped, so later lines cannot arrive without the earlier ones.
        m_paced->Clear();
        return;
    }
    irc1->SendMessage(to, line.toStdString());
    if (room) {
        Log("<" + OwnNick() + "> " + line.toStdString(), LogLine::Black);
    } else {
        Log("<Prive Στον : " + to + "> " + line.toStdString(), LogLine::Grey);
    }
}

void ChatWindow::ScheduleShowUsers() {
    // A running timer is not restarted, so under a steady flood the list still refreshes every 100
    // ms instead of being put off forever.
    if (!m_usersTimer->isActive()) {
        m_usersTimer->start();
    }
}

void ChatWindow::N1Click() {
    for (const std::string& line : OperatorCommands::GiveOperator(m_users, m_channelName)) {
        irc1->SendRaw(line);
    }
    // Only giving operator status redraws the list at once; the other two commands leave it as it
    // is.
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
    // The REGISTER line carries the password and the deployment's e-mail. The user may be asked
    // before it goes out in plain text.
    SendToNickServ("REGISTER " + m_nickservPassword.toStdString() + " " +
                       DeploymentValues().chatRegisterEmail,
                   true);
}

void ChatWindow::Identify1Click() {
    if (!EnsureNickservPassword()) {
        return;
    }
    if (irc1->Tls() && irc1->SaslOffered()) {
        // The server takes the password itself, inside TLS, while the connection registers.
        irc1->SetSaslPassword(m_nickservPassword.toStdString());
        Log("* Ο κωδικός δίνεται στον διακομιστή με SASL: νέα σύνδεση", LogLine::Green);
        // Connect builds a new plan and reconnects, so registration carries the SASL password.
        LMDShapeButton1Click();
        return;
    }
    SendToNickServ("identify " + m_nickservPassword.toStdString(), true);
}

bool ChatWindow::SendToNickServ(const std::string& text, bool mayAsk) {
    const std::string& host = DeploymentValues().chatServicesHost;
    if (host.empty()) {
        Log("* Ο κωδικός δεν στάλθηκε: το δίκτυο δεν έχει υπηρεσία ονομάτων "
            "(chat_services_host στο zephyrion.ini)",
            LogLine::Red);
        return false;
    }
    if (!irc1->IsConnected()) {
        Log("* Ο κωδικός δεν στάλθηκε: δεν υπάρχει σύνδεση με τον διακομιστή", LogLine::Red);
        return false;
    }
    // Consent is asked at most once per connection, because Connect clears m_plainPasswordAllowed.
    if (!irc1->Tls() && !m_plainPasswordAllowed) {
        // With mayAsk false, a plain connection is refused without asking.
        if (!mayAsk ||
            !Desktop().Confirm(
                this, QString::fromUtf8("Η σύνδεση με τον διακομιστή δεν είναι κρυπτογραφημένη "
                                        "(TLS): ο κωδικός θα περάσει από το δίκτυο ως απλό "
                                        "κείμενο.\nΝα σταλεί;"))) {
            Log("* Ο κωδικός δεν στάλθηκε: η σύνδεση δεν είναι κρυπτογραφημένη", LogLine::Red);
            return false;
        }
        m_plainPasswordAllowed = true; // for this connection
    }
    // "NickServ@host" reaches NickServ only on the services host: a person who took the
    // nickname on an ordinary server never receives it.
    irc1->SendMessage("NickServ@" + host, text);
    return true;
}

bool ChatWindow::EnsureNickservPassword() {
    if (HasNickservPassword()) {
        return true;
    }
    const auto password = Desktop().AskPassword(
        this, QString::fromUtf8("Ο κωδικός του ονόματός σου στην υπηρεσία ονομάτων (nickserv).\n"
                                "Το πρόγραμμα τον κρατά μόνο όσο μένει ανοιχτό."));
    // Cancelling, or entering only spaces, stores nothing and stops the command.
    if (!password || password->trimmed().isEmpty()) {
        return false;
    }
    m_nickservPassword = password->trimmed();
    return true;
}

void ChatWindow::ForgetNickservPassword() {
    // The characters are overwritten with zeros before the string is emptied.
    m_nickservPassword.fill(QChar(u'\0'));
    m_nickservPassword.clear();
}

void ChatWindow::ShowUsers() {
    // A pending delayed refresh is cancelled, since this call already shows the current list.
    m_usersTimer->stop();
    m_showingUsers = true;
    // Painting is held off while the items are replaced, and turned back on at the end.
    ListBox1->setUpdatesEnabled(false);
    ListBox1->clear();
    const auto entries = m_users.Entries();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(entries.size()));
    for (const UserList::Entry& entry : entries) {
        texts << QString::fromStdString(entry.text);
    }
    ListBox1->addItems(texts);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // After clear() and addItems every item starts unselected, so only selected or focused
        // entries need work.
        if (!entries[i].selected && !entries[i].focused) {
            continue;
        }
        QListWidgetItem* item = ListBox1->item(static_cast<int>(i));
        if (entries[i].focused) {
            // NoUpdate makes the item current without touching the selection, which the next line
            // sets on its own.
            ListBox1->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        }
        item->setSelected(entries[i].selected);
    }
    ListBox1->setUpdatesEnabled(true);
    m_showingUsers = false;
}

void ChatWindow::TakeListSelection() {
    // Selection signals raised by ShowUsers itself are ignored, so the widget does not write back
    // a half-built list.
    if (m_showingUsers) {
        return;
    }
    // By nickname: the widget may still show the list as it was a moment ago.
    for (int i = 0; i < ListBox1->count(); ++i) {
        const QListWidgetItem* item = ListBox1->item(i);
        m_users.SetSelectedNick(item->text().toStdString(), item->isSelected());
    }
    const QListWidgetItem* current = ListBox1->currentItem();
    const std::string focused = current != nullptr ? current->text().toStdString() : std::string();
    // With no current item, the focus in m_users is cleared.
    m_users.SetFocusedNick(current != nullptr ? std::optional<std::string_view>(focused)
                                              : std::nullopt);
}

} // namespace zeph
