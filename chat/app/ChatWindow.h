#pragma once

#include "ChatEvent.h"
#include "ChatProfile.h"
#include "IrcClient.h"
#include "LinkThrottle.h"
#include "NamesList.h"
#include "PacedSender.h"
#include "UserList.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QSplitter;
class QStatusBar;
class QTextBrowser;
class QTimer;

namespace zeph {

class InputMemo;
class LiveScoreStrip;

// The chat window: the picture strip, the hidden live-score strip, the conversation log with
// the user list beside it, the input box, the Room/Prive choice, the button bar and the status
// bar. It talks to the room through `irc1`.
// Object name "TForm3", the form's name in the Windows versions.
class ChatWindow : public QWidget {
    Q_OBJECT

  public:
    static constexpr const char* DefaultRoom = "#ticker";
    static constexpr int TimerInterval = 10000;

    explicit ChatWindow(QWidget* parent = nullptr);
    ~ChatWindow() override;

    IrcClient& Irc() { return *irc1; }
    const UserList& Users() const { return m_users; }
    const std::string& ChannelName() const { return m_channelName; }
    bool JoinedFlag() const { return m_joinedFlag; }
    bool HasNickservPassword() const { return !m_nickservPassword.isEmpty(); }
    const ChatProfile& Profile() const { return m_profile; }
    // The nickname the user goes by now.
    const std::string& OwnNick() const { return irc1->NickName(); }
    // The log as plain text, one line a log line.
    QString LogText() const;

    // Window events and commands, callable from tests.
    void FormActivate();
    void LMDShapeButton1Click(); // "Connect"
    void LMDShapeButton2Click(); // "Disconnect"
    void Timer1Timer();
    void Memo1Return();
    void N1Click();    // "Δώσε @"
    void N2Click();    // "Πάρε @"
    void Kick1Click(); // "Kick Τον Χρήστη"
    void Register1Click();
    void Identify1Click();
    void CheckBox1Click(); // "Livescores"
    void RichEdit1URLClick(const QUrl& url);

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildWindow();
    QWidget* BuildPictureStrip();
    QWidget* BuildButtonBar();
    void BuildPopupMenu();
    void ConnectControls();
    void FormCreate();
    void FormClose();

    // IRC events.
    void OnChatEvent(const ChatEvent& event);
    void irc1Connected();
    void irc1Disconnect();
    void irc1RawData(const QString& line);
    void irc1ModeLine(const IrcLine& line);
    void irc1Malformed(const QString& line, const QString& reason);
    void irc1ConnectionFailed(const QString& reason);
    void irc1On332(const ChatEvent& event);
    void irc1On353(const ChatEvent& event);
    void irc1On366(const ChatEvent& event);
    void irc1On433(const ChatEvent& event);
    void irc1JoinMsg(const ChatEvent& event);
    void irc1PartMsg(const ChatEvent& event);
    void irc1QuitMsg(const ChatEvent& event);
    void irc1MAINSEVERKick(const ChatEvent& event);
    void irc1MAINSEVERChannelMsg(const ChatEvent& event);
    void irc1PrivateMsg(const ChatEvent& event);
    void irc1NoticePrivateMsg(const ChatEvent& event);
    void irc1MAINSEVERNoticeMsg(const ChatEvent& event);
    void irc1NickChange(const ChatEvent& event);
    void irc1On432(const ChatEvent& event);
    void irc1On401(const ChatEvent& event);
    void irc1LineParsed(const IrcLine& line);
    void irc1SaslFinished(bool ok, const QString& text);

    void SendPacedLine(const QString& target, const QString& line);
    // Queues the pieces of `text` to `target`, each fitting one line, paced like a paste.
    void QueueMessage(const std::string& target, const std::string& text);
    // Logs that the text typed was not sent, and why.
    void LogNotSent(const std::string& why);
    // A message with the password to the nickname service on the services host only; over a
    // plain connection only after the player agreed. False when nothing was sent.
    bool SendToNickServ(const std::string& text, bool mayAsk);
    // The list and its widget empty (the connection ended, the room was left).
    void ClearUsers();
    // Appends a line to the log in its colour.
    void Log(const std::string& text, std::uint32_t rgb);
    void ShowStatus(const QString& text);
    // The user list's widget shows `m_users` again (entries, selection, focus).
    void ShowUsers();
    // The same a moment later, once for any number of changes (a flood of joins or names).
    void ScheduleShowUsers();
    void TakeListSelection();
    // The nickname service's password, asked for when the program does not hold it yet.
    bool EnsureNickservPassword();
    void ForgetNickservPassword();

    ChatProfile m_profile;
    std::string m_channelName;
    bool m_joinedFlag = false;
    QString m_nickservPassword; // memory only: never written, logged or shown
    UserList m_users;
    NamesList m_names;
    bool m_showingUsers = false;
    QTimer* m_usersTimer = nullptr;      // shows the list after a burst of changes
    PacedSender* m_paced = nullptr;      // the lines of a multi-line room message
    LinkThrottle m_autoShow;             // "AutoShow": one page in a while
    int m_nickAttempts = 0;              // nicknames tried on their own since "Connect"
    bool m_plainPasswordAllowed = false; // the player agreed to a password without TLS

  public:
    // Controls, named as the window's designer names them.
    IrcClient* irc1 = nullptr;
    QFrame* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Panel3 = nullptr;
    LiveScoreStrip* WebBrowser11 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QTextBrowser* RichEdit1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    InputMemo* Memo1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* RoomButton = nullptr;  // "Room"
    QRadioButton* PriveButton = nullptr; // "Prive"
    QFrame* ButtonBar = nullptr;
    QLineEdit* Edit1 = nullptr; // server
    QLineEdit* Edit5 = nullptr; // room
    QPushButton* LMDShapeButton1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* LMDShapeButton2 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QStatusBar* fcStatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Kick1 = nullptr;
    QAction* Register1 = nullptr;
    QAction* Identify1 = nullptr;
};

} // namespace zeph
