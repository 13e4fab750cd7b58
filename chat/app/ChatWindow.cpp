// The chat window: its controls, their places and the window's own events.
#include "ChatWindow.h"

#include "ChatDesktop.h"
#include "Deployment.h"
#include "InputMemo.h"
#include "LiveScoreStrip.h"
#include "LogLine.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace zeph {
namespace {

// Starting size of the window.
constexpr int kWidth = 640;
constexpr int kHeight = 544;
// Fixed height of the live-score strip.
constexpr int kLiveScoreHeight = 57;
// Starting width of the user list. The log gets the rest: 640 - 121 = 519.
constexpr int kUserListWidth = 121;

// The shape buttons of the button bar: white text on dark blue, lighter under the mouse.
constexpr const char* kShapeButtonStyle =
    "QPushButton { color: white; background: #004080; border: 1px solid #002850;"
    " border-radius: 4px; padding: 3px 12px; font-weight: bold; }"
    "QPushButton:hover { background: #98A6E9; }"
    "QPushButton:pressed { background: #0000FF; }";

// Makes a styled bar button. NoFocus means a click leaves keyboard focus where it was, for example
// in the input box.
QPushButton* ShapeButton(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    button->setStyleSheet(kShapeButtonStyle);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The selector matches only the widget's own object name, so children keep their own backgrounds.
// The name must be set before the call, as ButtonBar's is.
void Paint(QWidget* widget, const char* rgb) {
    widget->setStyleSheet(QString("#%1 { background: %2; }").arg(widget->objectName(), rgb));
}

} // namespace

ChatWindow::ChatWindow(QWidget* parent) : QWidget(parent) {
    setObjectName("TForm3");
    // The IRC client is a child of the window. These server and name settings hold only until
    // Connect replaces them from the ConnectPlan.
    irc1 = new IrcClient(this);
    irc1->setObjectName("irc1");
    irc1->SetServer(DeploymentValues().chatServer, DeploymentValues().chatPort);
    irc1->SetTls(DeploymentValues().chatTls);
    irc1->SetUserName("test");
    irc1->SetRealName("test");
    irc1->SetVersionReply(DeploymentValues().makerWebAddress);
    irc1->SetQuitMessage(DeploymentValues().makerWebAddress);
    // The paced sender is a child of the window. It releases queued message lines one at a time
    // through lineDue.
    m_paced = new PacedSender(this);

    BuildWindow();
    BuildPopupMenu();
    // Connecting must come after both builds, because it needs every control, the popup menu and
    // both timers to exist.
    ConnectControls();
    // The profile is loaded last, once every control exists.
    FormCreate();
}

ChatWindow::~ChatWindow() {
    // The password is overwritten before the window goes away.
    ForgetNickservPassword();
}

void ChatWindow::BuildWindow() {
    setObjectName("Form3");
    setWindowTitle("Chat");
    resize(kWidth, kHeight);
    // With no primary screen the window stays where it was placed. Otherwise its centre is moved
    // onto the centre of the free screen area.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(BuildPictureStrip());

    Panel3 = new QFrame(this);
    Panel3->setObjectName("Panel3");
    Panel3->setFixedHeight(kLiveScoreHeight);
    auto* strip = new QHBoxLayout(Panel3);
    strip->setContentsMargins(0, 0, 0, 0);
    WebBrowser11 = new LiveScoreStrip(Panel3);
    WebBrowser11->setObjectName("WebBrowser11");
    strip->addWidget(WebBrowser11);
    // The strip stays hidden until "Livescores" is ticked.
    Panel3->hide();
    column->addWidget(Panel3);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setChildrenCollapsible(false);
    RichEdit1 = new QTextBrowser(Splitter1);
    RichEdit1->setObjectName("RichEdit1");
    // Link clicks are not followed inside the log. They arrive through anchorClicked at
    // RichEdit1URLClick.
    RichEdit1->setOpenLinks(false);
    RichEdit1->setOpenExternalLinks(false);
    RichEdit1->setStyleSheet("QTextBrowser { background: #E9E9E9; }");
    // Once the log passes LogLine::MaxLines blocks, the oldest lines are dropped.
    RichEdit1->document()->setMaximumBlockCount(LogLine::MaxLines);
    ListBox1 = new QListWidget(Splitter1);
    ListBox1->setObjectName("ListBox1");
    // Several nicknames can be selected at once for the popup menu's commands.
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A right-click raises customContextMenuRequested, which opens PopupMenu1.
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListBox1->setStyleSheet("QListWidget { background: #FBE375; }");
    ListBox1->setMinimumWidth(60);
    Splitter1->addWidget(RichEdit1);
    Splitter1->addWidget(ListBox1);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    // The log takes all resizing, while the user list keeps 121 pixels unless dragged.
    Splitter1->setSizes({kWidth - kUserListWidth, kUserListWidth});
    column->addWidget(Splitter1, 1);

    Memo1 = new InputMemo(this);
    Memo1->setObjectName("Memo1");
    Memo1->setStyleSheet("QPlainTextEdit { background: #D3E9F5; }");
    column->addWidget(Memo1);

    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName("RadioGroup1");
    auto* modes = new QHBoxLayout(RadioGroup1);
    modes->setContentsMargins(8, 2, 8, 2);
    RoomButton = new QRadioButton("Room", RadioGroup1);
    RoomButton->setObjectName("RoomButton");
    PriveButton = new QRadioButton("Prive", RadioGroup1);
    PriveButton->setObjectName("PriveButton");
    // Room is the starting mode; Memo1Return reads PriveButton to pick the mode.
    RoomButton->setChecked(true);
    modes->addWidget(RoomButton, 1);
    modes->addWidget(PriveButton, 1);
    column->addWidget(RadioGroup1);

    column->addWidget(BuildButtonBar());

    fcStatusBar1 = new QStatusBar(this);
    fcStatusBar1->setObjectName("fcStatusBar1");
    fcStatusBar1->setSizeGripEnabled(false);
    column->addWidget(fcStatusBar1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(TimerInterval);
    // The timer runs for the whole life of the window and fires every 10 seconds. Timer1Timer uses
    // it to retry the JOIN.
    Timer1->start();

    m_usersTimer = new QTimer(this);
    m_usersTimer->setSingleShot(true);
    // The single-shot 100 ms timer is only started when idle, so a burst of list changes leads to
    // one ShowUsers call.
    m_usersTimer->setInterval(100);
}

QWidget* ChatWindow::BuildPictureStrip() {
    Image1 = new QFrame(this);
    Image1->setObjectName("Image1");
    Image1->setFixedHeight(44);
    Image1->setStyleSheet("#Image1 { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                          " stop:0 #002850, stop:0.6 #004080, stop:1 #98A6E9); }"
                          "#Image1 QLabel { color: white; font-weight: bold; }");
    auto* row = new QHBoxLayout(Image1);
    row->setContentsMargins(12, 4, 12, 4);
    // The label joins the fixed hint with the maker's web address from the deployment values.
    Label1 =
        new QLabel(QString::fromUtf8("Πατήστε Connect και υα συνδεθείτε στο Δωμάτιο Βοηθειας") +
                       " " + QString::fromStdString(DeploymentValues().makerWebAddress),
                   Image1);
    Label1->setObjectName("Label1");
    row->addWidget(Label1);
    return Image1;
}

QWidget* ChatWindow::BuildButtonBar() {
    ButtonBar = new QFrame(this);
    ButtonBar->setObjectName("ButtonBar");
    Paint(ButtonBar, "#EBE7B2");
    auto* row = new QHBoxLayout(ButtonBar);
    row->setContentsMargins(6, 5, 6, 5);
    row->setSpacing(6);
    // The box is prefilled with the deployment's server, and Connect reads whatever it holds then.
    Edit1 = new QLineEdit(QString::fromStdString(DeploymentValues().chatServer), ButtonBar);
    Edit1->setObjectName("Edit1");
    Edit1->setMinimumWidth(130);
    // Room box with the default "#ticker" and at most 100 characters. Timer1Timer joins whatever
    // it holds.
    Edit5 = new QLineEdit(DefaultRoom, ButtonBar);
    Edit5->setObjectName("Edit5");
    Edit5->setMaxLength(100);
    Edit5->setFixedWidth(90);
    LMDShapeButton1 = ShapeButton("LMDShapeButton1", "Connect", ButtonBar);
    CheckBox1 = new QCheckBox("Livescores", ButtonBar);
    CheckBox1->setObjectName("CheckBox1");
    LMDShapeButton2 = ShapeButton("LMDShapeButton2", "Disconnect", ButtonBar);
    CheckBox2 = new QCheckBox("AutoShow", ButtonBar);
    CheckBox2->setObjectName("CheckBox2");
    row->addWidget(Edit1, 1);
    row->addWidget(Edit5);
    row->addWidget(LMDShapeButton1);
    row->addWidget(CheckBox1);
    row->addWidget(LMDShapeButton2);
    row->addWidget(CheckBox2);
    return ButtonBar;
}

void ChatWindow::BuildPopupMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // Each menu entry gets an object name and is wired straight to its member handler.
    auto add = [this](const char* name, const char* caption, void (ChatWindow::*handler)()) {
        QAction* action = PopupMenu1->addAction(QString::fromUtf8(caption));
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    N1 = add("N1", "Δώσε @", &ChatWindow::N1Click);
    N2 = add("N2", "Πάρε @", &ChatWindow::N2Click);
    Kick1 = add("Kick1", "Kick Τον Χρήστη", &ChatWindow::Kick1Click);
    Register1 = add("Register1", "Register Nickname", &ChatWindow::Register1Click);
    Identify1 = add("Identify1", "Δώσε το Pass", &ChatWindow::Identify1Click);
}

void ChatWindow::ConnectControls() {
    connect(LMDShapeButton1, &QPushButton::clicked, this, &ChatWindow::LMDShapeButton1Click);
    connect(LMDShapeButton2, &QPushButton::clicked, this, &ChatWindow::LMDShapeButton2Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &ChatWindow::CheckBox1Click);
    connect(Timer1, &QTimer::timeout, this, &ChatWindow::Timer1Timer);
    connect(Memo1, &InputMemo::returnPressed, this, &ChatWindow::Memo1Return);
    connect(RichEdit1, &QTextBrowser::anchorClicked, this, &ChatWindow::RichEdit1URLClick);
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &ChatWindow::TakeListSelection);
    // Both signals lead to the same handler. While ShowUsers rebuilds the list, m_showingUsers
    // makes that handler ignore them.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &ChatWindow::TakeListSelection);
    connect(ListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(ListBox1->viewport()->mapToGlobal(at)); });

    connect(irc1, &IrcClient::chatEvent, this, &ChatWindow::OnChatEvent);
    connect(irc1, &IrcClient::rawLine, this, &ChatWindow::irc1RawData);
    connect(irc1, &IrcClient::lineParsed, this, &ChatWindow::irc1LineParsed);
    connect(irc1, &IrcClient::saslFinished, this, &ChatWindow::irc1SaslFinished);
    connect(m_usersTimer, &QTimer::timeout, this, &ChatWindow::ShowUsers);
    connect(irc1, &IrcClient::malformedLine, this, &ChatWindow::irc1Malformed);
    connect(irc1, &IrcClient::connectionFailed, this, &ChatWindow::irc1ConnectionFailed);
    connect(m_paced, &PacedSender::lineDue, this, &ChatWindow::SendPacedLine);
}

void ChatWindow::FormCreate() {
    // The profile is read once. Every Connect builds its plan from it.
    m_profile = ChatProfile::Load();
}

bool ChatWindow::event(QEvent* event) {
    // This runs on every activation, not only the first, and the base class still handles the
    // event afterwards.
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QWidget::event(event);
}

void ChatWindow::FormActivate() {
    // A connection that is still being made is left to finish; only a window without one
    // starts again.
    if (!m_joinedFlag && !irc1->IsActive()) {
        // Activating a window that is neither joined nor connecting presses Connect. Without a
        // profile the plan is empty, and that press changes nothing but m_joinedFlag.
        LMDShapeButton1Click();
    }
    // The room box shows the room from the last connect plan.
    if (!m_channelName.empty()) {
        Edit5->setText(QString::fromStdString(m_channelName));
    }
    Memo1->setFocus();
}

void ChatWindow::closeEvent(QCloseEvent* event) {
    // The room is left and the connection closed before the window is allowed to close.
    FormClose();
    event->accept();
}

void ChatWindow::FormClose() {
    if (!m_channelName.empty()) {
        irc1->Part(m_channelName);
    }
    irc1->Disconnect();
}

void ChatWindow::CheckBox1Click() {
    if (CheckBox1->isChecked()) {
        Panel3->show();
        // Ticking loads the live-score page. Unticking hides the strip and loads about:blank, so
        // the page stops running.
        WebBrowser11->Navigate(QUrl(QString::fromStdString(DeploymentValues().LiveScoreAddress())));
    } else {
        Panel3->hide();
        WebBrowser11->Navigate(QUrl("about:blank"));
    }
}

QString ChatWindow::LogText() const {
    return RichEdit1->toPlainText();
}

void ChatWindow::Log(const std::string& text, std::uint32_t rgb) {
    // LogLine::Html turns the text and the 0xRRGGBB colour into one line of markup.
    RichEdit1->append(QString::fromStdString(LogLine::Html(text, rgb)));
}

void ChatWindow::ShowStatus(const QString& text) {
    // With no timeout, the message stays until another replaces it.
    fcStatusBar1->showMessage(text);
}

} // namespace zeph
