/*
 * A gtest fixture. SetUp skips the test when no ngircd executable is found; otherwise it starts a
 * fresh server. A test first calls OpenWindow, which writes a profile folder with the nickname and
 * an example.gr e-mail, points the window at the server and starts watching for the 001 welcome.
 * It then calls ConnectWindow, and adds people with Person. The helpers that read the log, the
 * user list or the input box all use m_window, so they need OpenWindow first. TearDown destroys
 * the window before stopping the server. Waits poll the event loop for up to five seconds.
 */
#pragma once
// The chat window against a real IRC server (ngircd) started for each test, with scripted
// people in the room.
#include "ChatFolder.h"
#include "ChatWindow.h"
#include "InputMemo.h"
#include "NgircdServer.h"
#include "RecordingDesktop.h"
#include "ScriptedClient.h"

#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zeph {

// These are the lowercase #rrggbb strings that ColourOf returns, one for each log colour.
inline const QString kGreen = "#008000";
inline const QString kRed = "#ff0000";
inline const QString kGrey = "#808080";
inline const QString kBlack = "#000000";

class ChatServer : public testing::Test {
  protected:
    void SetUp() override {
        if (NgircdServer::Executable().isEmpty()) {
            GTEST_SKIP() << NgircdServer::MissingMessage().toStdString();
        }
        QString error;
        ASSERT_TRUE(m_server.Start(&error)) << error.toStdString();
    }
    void TearDown() override {
        // The window goes away while its server is still running.
        m_window.reset();
        m_server.Stop();
    }

    void OpenWindow(const std::string& nick) {
        m_folder = std::make_unique<ChatFolder>(nick, nick + "@example.gr");
        m_window = std::make_unique<ChatWindow>();
        m_window->Edit1->setText(m_server.Address());
        QObject::connect(&m_window->Irc(), &IrcClient::lineParsed, [this](const IrcLine& line) {
            // Once a 001 has been seen, m_registered stays true.
            m_registered = m_registered || line.command == "001";
        });
    }
    // Connect, wait for the server's welcome, and (with `join`) the timer's JOIN.
    void ConnectWindow(bool join) {
        m_window->LMDShapeButton1Click();
        ASSERT_TRUE(WaitLog("* Connected"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_registered; }, 5000));
        if (join) {
            // The JOIN timer is fired directly instead of waiting for its interval.
            m_window->Timer1Timer();
            ASSERT_TRUE(WaitLog("* Now talking in #ticker"));
        }
    }
    ScriptedClient& Person(const QString& nick, bool join) {
        m_people.push_back(std::make_unique<ScriptedClient>());
        ScriptedClient& person = *m_people.back();
        EXPECT_TRUE(person.Register(m_server.Port(), nick));
        if (join) {
            person.Send("JOIN #ticker");
            // Waiting for the end of the names list makes the person a room member before the test
            // continues.
            EXPECT_FALSE(person.WaitFor(" 366 ").isEmpty());
        }
        return person;
    }

    // Waits until the log holds `line` (`times` times).
    bool WaitLog(const QString& line, qsizetype times = 1) {
        // A log line must match in full, and at least `times` copies satisfy the wait.
        return QTest::qWaitFor([&] { return LogLines().count(line) >= times; }, 5000);
    }
    QStringList LogLines() const { return m_window->LogText().split('\n'); }
    // The colour of the log line `line`.
    QString ColourOf(const QString& line) const {
        for (QTextBlock b = m_window->RichEdit1->document()->begin(); b.isValid(); b = b.next()) {
            if (b.text() == line) {
                // Only the first fragment of the first matching block is read.
                return b.begin().fragment().charFormat().foreground().color().name();
            }
        }
        return "not in the log";
    }
    QStringList Users() const {
        QStringList users;
        for (int i = 0; i < m_window->ListBox1->count(); ++i) {
            users << m_window->ListBox1->item(i)->text();
        }
        return users;
    }
    bool WaitUsers(const QStringList& users) {
        return QTest::qWaitFor([&] { return Users() == users; }, 5000);
    }
    // A click on a user-list entry, as the user makes it.
    void Select(const QString& entry) {
        const auto items = m_window->ListBox1->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << entry.toStdString();
        // ClearAndSelect replaces any earlier selection, as a mouse click does.
        m_window->ListBox1->setCurrentItem(items[0], QItemSelectionModel::ClearAndSelect);
    }
    void Type(const QString& text) {
        m_window->Memo1->setPlainText(text);
        // The Return key makes InputMemo emit returnPressed, so the text is sent as if typed.
        QTest::keyClick(m_window->Memo1, Qt::Key_Return);
    }

    NgircdServer m_server;
    RecordingDesktop m_desktop;
    std::unique_ptr<ChatFolder> m_folder;
    std::unique_ptr<ChatWindow> m_window;
    std::vector<std::unique_ptr<ScriptedClient>> m_people;
    bool m_registered = false;
};

} // namespace zeph
