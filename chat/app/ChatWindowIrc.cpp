// The chat window's handling of what the server says.
#include "ChatDesktop.h"
#include "ChatEventMapper.h"
#include "ChatWindow.h"
#include "Deployment.h"
#include "InputMemo.h"
#include "LinkFinder.h"
#include "LogLine.h"
#include "ModeLine.h"
#include "NickRule.h"

#include <QCheckBox>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace zeph {
namespace {

// Channel names and nicknames are compared with the same rule, so both kinds of check in this file
// go through this one helper.
bool SameName(std::string_view a, std::string_view b) {
    return ChatEventMapper::SameNick(a, b);
}

} // namespace

// Each event type has its own handler. A type with no case here does nothing.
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
    case ChatEventType::NickRefused:
        irc1On432(event);
        break;
    case ChatEventType::SendFailed:
        irc1On401(event);
        break;
    }
}

void ChatWindow::irc1Connected() {
    Log("* Connected", LogLine::Red);
    Memo1->setFocus();
}

// Messages waiting in m_paced are dropped so they do not go out on a later connection. Permission
// for a plain-connection password lasts only for one connection.
void ChatWindow::irc1Disconnect() {
    // The joined flag keeps its value: a later activation does not reconnect on its own.
    m_paced->Clear();
    m_plainPasswordAllowed = false;
    ClearUsers();
    Log("* Disconnected from server ", LogLine::Red);
}

// m_names.End() with no list ends any names batch still in progress. The widget is redrawn at once
// rather than scheduled.
void ChatWindow::ClearUsers() {
    m_users.Clear();
    m_names.End();
    ShowUsers();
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

// The 005 line is not tried as a mode line. The user list is re-prefixed only when the server's
// prefix symbols differ from the list's, for example after PREFIX=(ov)@+. Every other parsed line
// goes to irc1ModeLine.
void ChatWindow::irc1LineParsed(const IrcLine& line) {
    if (line.command == "005") {
        const ServerSupport& support = irc1->Support();
        if (support.PrefixSymbols() != m_users.Symbols()) {
            m_users.SetPrefixes(support.PrefixModes(), support.PrefixSymbols());
            ScheduleShowUsers();
        }
        return;
    }
    irc1ModeLine(line);
}

void ChatWindow::irc1ModeLine(const IrcLine& line) {
    // Mode lines that arrive before the window has joined are ignored.
    if (!m_joinedFlag) {
        return;
    }
    const auto mode = ModeLine::Read(line, m_channelName, irc1->Support().PrefixModes());
    // An empty result means the line is not a mode change the window shows, so nothing is logged
    // or applied.
    if (!mode) {
        return;
    }
    Log("* " + mode->setter + " set " + mode->change, LogLine::Green);
    mode->ApplyTo(m_users);
    ScheduleShowUsers();
}

void ChatWindow::irc1SaslFinished(bool ok, const QString& text) {
    if (ok) {
        Log("* Ο διακομιστής δέχτηκε τον κωδικό σου (SASL)", LogLine::Green);
    } else {
        Log("* Ο διακομιστής δεν δέχτηκε τον κωδικό σου (SASL): " + text.toStdString(),
            LogLine::Red);
        // After a refusal, the stored password and the one the client offers for SASL are both
        // dropped.
        ForgetNickservPassword();
        irc1->SetSaslPassword({});
    }
}

void ChatWindow::irc1On332(const ChatEvent& event) {
    setWindowTitle(QString::fromStdString("* Topic is :" + event.text));
}

// The 353 text is a space-separated run of names, possibly with prefix symbols.
void ChatWindow::irc1On353(const ChatEvent& event) {
    if (!SameName(event.channel, m_channelName)) {
        return; // the names of another room
    }
    const bool wasFull = m_users.Full();
    // A positive result with a list that was not full before this line logs the warning once.
    // Later lines that also overflow find the list already full and stay quiet.
    if (m_names.Apply(m_users, event.text, OwnNick()) > 0 && !wasFull) {
        Log("* Το δωμάτιο έχει πολλούς χρήστες: η λίστα δείχνει τους πρώτους " +
                std::to_string(UserList::MaxEntries),
            LogLine::Red);
    }
    ScheduleShowUsers();
}

// The 366 line closes the names batch for this room only.
void ChatWindow::irc1On366(const ChatEvent& event) {
    if (SameName(event.channel, m_channelName)) {
        m_names.End(m_users);
        ScheduleShowUsers();
    }
}

void ChatWindow::irc1On433(const ChatEvent& event) {
    // Each fallback keeps within the server's longest nickname; a few in a row, then the
    // player chooses.
    const ServerSupport& support = irc1->Support();
    const std::string nick = NickRule::AlternativeNick(event.target, support.NickLength());
    // The counter goes up on every 433, even when no alternative exists. The first four collisions
    // send a new nickname; the fifth stops. The automatic attempts also stop when AlternativeNick
    // returns the refused name unchanged.
    if (++m_nickAttempts > 4 || nick == event.target) {
        Log("* Το όνομα " + event.target +
                " το έχει κάποιος άλλος. Γράψε /NICK και ένα άλλο όνομα.",
            LogLine::Red);
        return;
    }
    // The new nickname goes out first, so the registration does not wait on the message box.
    irc1->SendNick(nick);
    Desktop().Inform(
        this, QString::fromUtf8("Το ονομα το εχει καποιος αλλος σε βάζω μεσα με το ονομα _Inuse"));
}

void ChatWindow::irc1On432(const ChatEvent& event) {
    // Some 432 replies carry no nickname, so the window's own is assumed.
    const std::string refused = event.target.empty() ? OwnNick() : event.target;
    const std::size_t longest = irc1->Support().NickLength();
    const bool ascii = std::all_of(refused.begin(), refused.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    std::string why;
    // The reasons are checked in order: characters first (any byte of 0x80 or above counts as
    // forbidden), then length, then the server's own text. For example, "Νίκος" takes the first
    // reason. A 12-character ASCII name with NICKLEN 9 takes the second. The npos bound leaves
    // length out of the character check.
    if (!NickRule::IsValid(refused, std::string::npos) || !ascii) {
        why = "έχει χαρακτήρες που δεν επιτρέπονται (μόνο λατινικά γράμματα, ψηφία και "
              "- _ [ ] \\ ` ^ { } |, όχι ψηφίο ή - στην αρχή)";
    } else if (refused.size() > longest) {
        why = "είναι μεγαλύτερο από " + std::to_string(longest) + " χαρακτήρες";
    } else {
        why = "δεν επιτρέπεται σε αυτόν τον διακομιστή (" + event.text + ")";
    }
    std::string message = "* Ο διακομιστής δεν δέχεται το όνομα «" + refused + "»: " + why + ".";
    // Before the welcome the connection waits for a nickname: the program offers one. Later
    // the refused one was the player's own /NICK, and the old nickname stays.
    const auto fallback =
        irc1->IsRegistered() ? std::nullopt : NickRule::AcceptableNick(refused, longest);
    // The same counter as in irc1On433 is used, so the two handlers together make at most four
    // automatic tries. When there is no fallback, the && short-circuits and the counter does not
    // move.
    if (fallback && ++m_nickAttempts <= 4) {
        message += " Μπαίνεις ως «" + *fallback + "»· για άλλο όνομα γράψε /NICK και το όνομα.";
        irc1->SendNick(*fallback);
    } else {
        message += " Γράψε /NICK και ένα άλλο όνομα.";
    }
    Log(message, LogLine::Red);
    // The status bar gets the message without its leading "* ".
    ShowStatus(QString::fromStdString(message.substr(2)));
}

void ChatWindow::irc1On401(const ChatEvent& event) {
    // The wording depends on whether the target looks like a channel or a nickname.
    Log("* Το μήνυμα προς " + event.target + " δεν παραδόθηκε: " +
            (ChatEventMapper::IsChannel(event.target)
                 ? std::string("το δωμάτιο δεν το δέχεται")
                 : std::string("δεν υπάρχει χρήστης με αυτό το όνομα στον διακομιστή")) +
            " (" + event.text + ")",
        LogLine::Red);
}

void ChatWindow::irc1JoinMsg(const ChatEvent& event) {
    if (event.fromSelf) {
        Log("* Now talking in " + event.channel, LogLine::Green);
        m_joinedFlag = true;
        // For the window's own join, OwnNick is added rather than the event's nick.
        m_users.Add(OwnNick());
    } else {
        Log("* " + event.nick + " (" + event.address + ") has joined " + event.channel,
            LogLine::Green);
        m_users.Add(event.nick);
    }
    ScheduleShowUsers();
    Memo1->setFocus();
}

void ChatWindow::irc1PartMsg(const ChatEvent& event) {
    if (event.fromSelf) {
        // Leaving the room resets the same state a kick does.
        Log("* Εφυγες απο το δωμάτιο " + event.channel, LogLine::Green);
        m_joinedFlag = false;
        m_paced->Clear();
        ClearUsers();
    } else {
        Log("* " + event.nick + " (" + event.address + ") has left " + event.channel,
            LogLine::Green);
        m_users.RemoveNick(event.nick);
        ScheduleShowUsers();
    }
    Memo1->setFocus();
}

void ChatWindow::irc1QuitMsg(const ChatEvent& event) {
    // The window's own quit is handled by irc1Disconnect when the connection closes.
    if (event.fromSelf) {
        return;
    }
    Log("* " + event.nick + " (" + event.address + ") Quit (" + event.text + ")", LogLine::Green);
    m_users.RemoveNick(event.nick);
    ScheduleShowUsers();
}

void ChatWindow::irc1MAINSEVERKick(const ChatEvent& event) {
    Log("* " + event.target + " was kicked by " + event.nick + " (" + event.text + ")",
        LogLine::Red);
    // Only a kick of the window's own nickname empties the list. Any other kick removes just that
    // name.
    if (ChatEventMapper::SameNick(event.target, OwnNick())) {
        // Out of the room: nothing more goes to it until the window joins again.
        m_joinedFlag = false;
        m_paced->Clear();
        ClearUsers();
    } else {
        m_users.RemoveNick(event.target);
        ScheduleShowUsers();
    }
    Memo1->setFocus();
}

void ChatWindow::irc1MAINSEVERChannelMsg(const ChatEvent& event) {
    // AutoShow opens at most one address per message, only a web address, and only when m_autoShow
    // allows it at that moment. The flood test expects one opened page for 2000 messages.
    if (CheckBox2->isChecked()) {
        if (const auto address = LinkFinder::AutoShowAddress(event.text)) {
            if (LinkFinder::IsWebAddress(*address) &&
                m_autoShow.Allow(LinkThrottle::Clock::now())) {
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
    // Until the window has joined, every private notice triggers the identify check and a JOIN of
    // the configured room.
    if (!m_joinedFlag) {
        // The password goes to the nickname service on the services host only, whoever sent
        // the notice, and never asks: over a plain connection only when the player agreed.
        if (SameName(event.nick, "nickserv") && HasNickservPassword()) {
            SendToNickServ("identify " + m_nickservPassword.toStdString(), false);
        }
        // With no room name configured, nothing is joined.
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
    m_users.RenameNick(event.nick, event.target);
    ScheduleShowUsers();
    Memo1->setFocus();
}

void ChatWindow::RichEdit1URLClick(const QUrl& url) {
    // Pending messages run first; then the address goes to the desktop's browser.
    QTimer::singleShot(0, this, [url] {
        // A clicked link may use any scheme, so only web addresses reach the browser.
        if (LinkFinder::IsWebAddress(url.toString().toStdString())) {
            Desktop().OpenLink(url);
        }
    });
}

} // namespace zeph
