// The chat window's handling of what the server says.
#include "ChatDesktop.h"
#include "ChatEventMapper.h"
#include "ChatWindow.h"
#include "InputMemo.h"
#include "LinkFinder.h"
#include "LogLine.h"
#include "ModeLine.h"
#include "NickRule.h"

#include <QCheckBox>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

namespace zeph {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    return ChatEventMapper::SameNick(a, b);
}

} // namespace

void ChatWindow::OnChatEvent(const ChatEvent& event) {
    switch (event.type) {
    case ChatEventType::Connected:
        irc1Connected();
        break;
    case ChatEventType::Disconnected:
        irc1Disconnect();
        break;
    case ChatEventType::Topic:
        irc1On332(event);
        break;
    case ChatEventType::Names:
        irc1On353(event);
        break;
    case ChatEventType::EndOfNames:
        irc1On366(event);
        break;
    case ChatEventType::NickInUse:
        irc1On433(event);
        break;
    case ChatEventType::Join:
        irc1JoinMsg(event);
        break;
    case ChatEventType::Part:
        irc1PartMsg(event);
        break;
    case ChatEventType::Quit:
        irc1QuitMsg(event);
        break;
    case ChatEventType::Kick:
        irc1MAINSEVERKick(event);
        break;
    case ChatEventType::ChannelMessage:
        irc1MAINSEVERChannelMsg(event);
        break;
    case ChatEventType::PrivateMessage:
        irc1PrivateMsg(event);
        break;
    case ChatEventType::PrivateNotice:
        irc1NoticePrivateMsg(event);
        break;
    case ChatEventType::ServerNotice:
        irc1MAINSEVERNoticeMsg(event);
        break;
    case ChatEventType::NickChange:
        irc1NickChange(event);
        break;
    }
}

void ChatWindow::irc1Connected() {
    Log("* Connected", LogLine::Red);
    Memo1->setFocus();
}

void ChatWindow::irc1Disconnect() {
    // The joined flag keeps its value: a later activation does not reconnect on its own.
    m_paced->Clear();
    Log("* Disconnected from server ", LogLine::Red);
}

void ChatWindow::irc1ConnectionFailed(const QString& reason) {
    Log("* Η σύνδεση με τον " + irc1->Host() + " δεν έγινε: " + reason.toStdString(), LogLine::Red);
}

void ChatWindow::irc1RawData(const QString& line) {
    ShowStatus("* " + line);
}

void ChatWindow::irc1Malformed(const QString& line, const QString& reason) {
    ShowStatus(QString::fromUtf8("* Γραμμή του διακομιστή που δεν διαβάζεται (") + reason +
               "): " + line);
}

void ChatWindow::irc1ModeLine(const IrcLine& line) {
    if (!m_joinedFlag) {
        return;
    }
    const auto mode = ModeLine::Read(line, m_channelName);
    if (!mode) {
        return;
    }
    Log("* " + mode->setter + " set " + mode->change, LogLine::Green);
    mode->ApplyTo(m_users);
    ShowUsers();
}

void ChatWindow::irc1On332(const ChatEvent& event) {
    setWindowTitle(QString::fromStdString("* Topic is :" + event.text));
}

void ChatWindow::irc1On353(const ChatEvent& event) {
    if (!SameName(event.channel, m_channelName)) {
        return; // the names of another room
    }
    m_names.Apply(m_users, event.text, OwnNick());
    ShowUsers();
}

void ChatWindow::irc1On366(const ChatEvent&) {
    m_names.End();
}

void ChatWindow::irc1On433(const ChatEvent& event) {
    // The new nickname goes out first, so the registration does not wait on the message box.
    irc1->SendNick(NickRule::AlternativeNick(event.target));
    Desktop().Inform(
        this, QString::fromUtf8("Το ονομα το εχει καποιος αλλος σε βάζω μεσα με το ονομα _Inuse"));
}

void ChatWindow::irc1JoinMsg(const ChatEvent& event) {
    if (event.fromSelf) {
        Log("* Now talking in " + event.channel, LogLine::Green);
        m_joinedFlag = true;
        m_users.Add(OwnNick());
    } else {
        Log("* " + event.nick + " (" + event.address + ") has joined " + event.channel,
            LogLine::Green);
        m_users.Add(event.nick);
    }
    ShowUsers();
    Memo1->setFocus();
}

void ChatWindow::irc1PartMsg(const ChatEvent& event) {
    if (event.fromSelf) {
        Log("* Εφυγες απο το δωμάτιο " + event.channel, LogLine::Green);
        m_joinedFlag = false;
    } else {
        Log("* " + event.nick + " (" + event.address + ") has left " + event.channel,
            LogLine::Green);
        m_users.RemoveNick(event.nick);
        ShowUsers();
    }
    Memo1->setFocus();
}

void ChatWindow::irc1QuitMsg(const ChatEvent& event) {
    if (event.fromSelf) {
        return;
    }
    Log("* " + event.nick + " (" + event.address + ") Quit (" + event.text + ")", LogLine::Green);
    m_users.RemoveNick(event.nick);
    ShowUsers();
}

void ChatWindow::irc1MAINSEVERKick(const ChatEvent& event) {
    Log("* " + event.target + " was kicked by " + event.nick + " (" + event.text + ")",
        LogLine::Red);
    m_users.RemoveNick(event.target);
    ShowUsers();
    Memo1->setFocus();
}

void ChatWindow::irc1MAINSEVERChannelMsg(const ChatEvent& event) {
    if (CheckBox2->isChecked()) {
        if (const auto address = LinkFinder::AutoShowAddress(event.text)) {
            if (LinkFinder::IsWebAddress(*address)) {
                Desktop().OpenLink(QUrl(QString::fromStdString(*address)));
            }
        }
    }
    Log("<" + event.nick + "> " + event.text, LogLine::Black);
    Memo1->setFocus();
}

void ChatWindow::irc1PrivateMsg(const ChatEvent& event) {
    Log("<prive απο τον " + event.nick + "> " + event.text, LogLine::Grey);
    Memo1->setFocus();
}

void ChatWindow::irc1NoticePrivateMsg(const ChatEvent& event) {
    Log("<prive απο τον " + event.nick + "> " + event.text, LogLine::Grey);
    if (!m_joinedFlag) {
        // The password goes to the nickname service only, never to whoever sent a notice.
        if (SameName(event.nick, "nickserv") && HasNickservPassword()) {
            irc1->SendMessage("nickserv", "identify " + m_nickservPassword.toStdString());
        }
        if (!m_channelName.empty()) {
            irc1->Join(m_channelName);
        }
    }
    Memo1->setFocus();
}

void ChatWindow::irc1MAINSEVERNoticeMsg(const ChatEvent& event) {
    Log(event.nick + "  notice msg   " + event.text, LogLine::Red);
    Memo1->setFocus();
}

void ChatWindow::irc1NickChange(const ChatEvent& event) {
    Log("* " + event.nick + " is now known as " + event.target, LogLine::Green);
    m_users.Rename(event.nick, event.target);
    m_users.Rename("@" + event.nick, "@" + event.target);
    ShowUsers();
    Memo1->setFocus();
}

void ChatWindow::RichEdit1URLClick(const QUrl& url) {
    // Pending messages run first; then the address goes to the desktop's browser.
    QTimer::singleShot(0, this, [url] {
        if (LinkFinder::IsWebAddress(url.toString().toStdString())) {
            Desktop().OpenLink(url);
        }
    });
}

} // namespace zeph
