// Printing, the system pages, the coupon exports and the companion programs of the real main
// window, on a program folder written by the test. The slip libraries are the fake ones built
// beside this test and found through LD_LIBRARY_PATH.
#include "CouponXml.h"
#include "Cp1253.h"
#include "Date.h"
#include "Deployment.h"
#include "MainWindow.h"
#include "MessageSink.h"
#include "OutsideLibrary.h"
#include "ProcessFormats.h"
#include "ProgramFolder.h"
#include "SystemFile.h"
#include "SystemTablePage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>
#include <fstream>
#include <vector>

namespace zeph {
namespace {

// Records every Inform text and every save-dialog request. Confirm always says yes and AskText
// always gives no answer. AskSaveFile returns whatever saveAnswer holds, so leaving it at nullopt
// acts as a cancelled dialog.
class RecordedMessages final : public MessageSink {
  public:
    void Inform(QWidget*, const QString& text) override { texts << text; }
    bool Confirm(QWidget*, const QString&) override { return true; }
    std::optional<QString> AskText(QWidget*, const QString&, const QString&,
                                   const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> AskSaveFile(QWidget*, const FileDialogRequest& request) override {
        // The request is stored before the answer is returned, so cancelled and accepted dialogs
        // are both counted; the export test expects two requests per command for this reason.
        requests.push_back(request);
        return saveAnswer;
    }
    QStringList texts;
    std::vector<FileDialogRequest> requests;
    std::optional<QString> saveAnswer;
};

// What a fake slip library recorded. The test holds its own reference to the library (a
// plain dlopen, apart from Qt's), so the program's unloading leaves it and its record in place.
class FakeLibrary {
  public:
    // The file name becomes lib<name>.so, so "slipdrv" gives libslipdrv.so. It is passed to dlopen
    // with no folder, so the loader's own search, LD_LIBRARY_PATH included, decides which file is
    // loaded.
    explicit FakeLibrary(const char* name) : m_name(std::string("lib") + name + ".so") {}
    // Closes only the reference this object opened with Load; a handle that was never loaded is
    // left alone.
    ~FakeLibrary() {
        if (m_handle != nullptr) {
            ::dlclose(m_handle);
        }
    }
    // Copying is deleted so that one object owns the handle and dlclose runs once for it.
    FakeLibrary(const FakeLibrary&) = delete;
    FakeLibrary& operator=(const FakeLibrary&) = delete;

    // Must succeed before any accessor below is used, since each resolves its symbol on m_handle;
    // RTLD_NOW binds every symbol at load time rather than at first use.
    bool Load() {
        m_handle = ::dlopen(m_name.c_str(), RTLD_NOW);
        return m_handle != nullptr;
    }
    // Each accessor looks up the exported function by name at every call and calls it at once; the
    // tests read Calls before and after a trigger and compare the difference.
    int Calls() { return Resolve<int (*)()>("fake_calls")(); }
    void* Window() { return Resolve<void* (*)()>("fake_window")(); }
    long long WatchedSize() { return Resolve<long long (*)()>("fake_watched_size")(); }
    // Hands the library a path to watch; WatchedSize later reports what the library saw at that
    // path while it was being called, which the temps.plu test compares with the size on disk.
    void Watch(const std::string& path) {
        Resolve<void (*)(const char*)>("fake_watch")(path.c_str());
    }

  private:
    // dlsym yields an untyped pointer; the cast turns it into the function type F that the caller
    // names.
    template <typename F> F Resolve(const char* symbol) {
        return reinterpret_cast<F>(::dlsym(m_handle, symbol));
    }
    std::string m_name;
    void* m_handle = nullptr;
};

// Builds one coupon record with a fixed 20:30 time and fixed odds: 1.8, 3.2 and 4.1 for the first
// three outcomes and 3.5 at index 6. The HTML report test expects "1 (1,80) ,X (3,20)" from
// apod[0] and apod[1].
MatchRecord Match(double date, int code, int sign, const char* home, const char* away) {
    MatchRecord r = EmptyMatchRecord();
    r.mdate = date;
    r.mtime = EncodeTime(20, 30);
    // Narrowed to 16 bits; the codes used here, 111 to 145, fit.
    r.mkod = static_cast<std::uint16_t>(code);
    r.msimio = sign;
    r.mkratos.set("ΑΓ1");
    r.mhome.set(home);
    r.maway.set(away);
    r.apod[0] = 1.8;
    r.apod[1] = 3.2;
    r.apod[2] = 4.1;
    r.apod[6] = 3.5; // "1-1"
    return r;
}

// Reads the whole file and converts it from code page 1253 to UTF-8, so the pages can be searched
// with UTF-8 literals. A file that cannot be opened gives an empty string, and the find checks
// that follow then fail.
std::string Utf8File(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    return FromCp1253(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace

// Receives what the window opens with the desktop's handlers.
class OpenedUrls : public QObject {
    Q_OBJECT

  public:
    // Filled in the order the window opens URLs; init clears it, so each test sees only its own
    // openings.
    QList<QUrl> urls;

  public slots:
    // Registered with QDesktopServices::setUrlHandler by the slot name "open", so the name and the
    // QUrl parameter must stay exactly as they are.
    void open(const QUrl& url) { urls << url; }
};

// One temporary program folder, the message recorder, the URL recorder and the three fake
// libraries live for the whole run. Each test gets a new MainWindow from init, which cleanup
// destroys.
class MainWindowExportsTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_folder;
    RecordedMessages m_messages;
    OpenedUrls m_opened;
    std::unique_ptr<MainWindow> m_window;
    // Loaded once in initTestCase and kept open to the end, so the call counters keep adding up
    // across tests; each test compares against the value it read first.
    FakeLibrary m_slipdrv{"slipdrv"};
    FakeLibrary m_slipset{"slipset"};
    FakeLibrary m_signshare{"signshare"};

    QString Path(const char* name) const { return m_folder.path() + "/" + name; }
    QString Folder() const { return m_folder.path() + "/"; }
    // Finds an action by object name and returns null if there is none; commandsAreInTheMenus
    // checks this for the names it lists, while later tests call trigger on the result directly.
    QAction* Command(const char* name) { return m_window->findChild<QAction*>(name); }

    // After setting the matrix cell for this row and code, the selected-matches list is rebuilt
    // from the coupon table and the matrix. The Set is always followed by this rebuild.
    void Mark(int row, int code) {
        SharedTables& tables = m_window->Tables();
        tables.SelectionMatrix().Set(row, code);
        tables.SelectedMatches().Rebuild(m_window->Coupon().CouponTable(),
                                         tables.SelectionMatrix());
    }

  private slots:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        // The base date is 4 March 2023. The records fall 14 and 7 days before it with signs 2 and
        // 1, and on the day after it with sign 0.
        const double day = EncodeDate(2023, 3, 4);
        const std::vector<MatchRecord> records = {
            Match(day - 14, 113, 2, "Leeds", "Wolves"),
            Match(day - 7, 111, 1, "Arsenal", "Chelsea"), // the last day of results
            Match(day + 1, 112, 0, "Fulham & Co", "Everton"),
            Match(day + 1, 145, 0, "Roma", "<Lazio>"),
        };
        // Writes the raw bytes of the record array, four times sizeof(MatchRecord), as
        // zephyrion.dat in the temporary folder; this must happen before any window is built in
        // init.
        std::ofstream out(Path("zephyrion.dat").toStdString(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(records.data()),
                  static_cast<std::streamsize>(records.size() * sizeof(MatchRecord)));
        out.close();
        // The program folder and the executable folder both point at the temporary folder, so the
        // pages, the exports and the launched programs are all looked for there.
        SetProgramFolder(m_folder.path().toStdString());
        SetExecutableFolder(m_folder.path().toStdString()); // the launched programs
        SetProcessFormats();
        QVERIFY(m_slipdrv.Load());
        QVERIFY(m_slipset.Load());
        QVERIFY(m_signshare.Load());
        // Every file, http and https URL goes to m_opened instead of a real browser, so the tests
        // can compare exactly which pages were opened.
        for (const char* scheme : {"file", "http", "https"}) {
            QDesktopServices::setUrlHandler(scheme, &m_opened, "open");
        }
    }

    void cleanupTestCase() {
        // Removes the handlers before the test object that receives them is destroyed.
        for (const char* scheme : {"file", "http", "https"}) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }

    void init() {
        // The sink is installed before the window is built, so start-up messages are recorded too;
        // the clears below then drop them.
        SetMessages(&m_messages);
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_messages.texts.clear(); // the start-up's own messages
        m_messages.requests.clear();
        m_opened.urls.clear();
    }

    void cleanup() {
        // The window is destroyed while the sink is still installed; only after that is the sink
        // set back to null.
        m_window.reset();
        SetMessages(nullptr);
    }

    void commandsAreInTheMenus() {
        // Every name must be a QAction child of the window and enabled; QVERIFY2 prints the name
        // that failed.
        for (const char* name :
             {"Deltia", "A4Format", "RythmiseisEktypoti", "HtmlFormat", "StilesHtml",
              "KouponiExcel", "KouponiHtml", "KouponiXml", "Enimerosi", "Vathmologies",
              "StatApodoseis", "StatProtathlima", "StatKodikos", "StatOmades", "Synomilia",
              "PinakasAImix", "PinakasBImix", "PinakasASkor", "PinakasBSkor"}) {
            QAction* action = Command(name);
            QVERIFY2(action != nullptr && action->isEnabled(), name);
        }
    }

    // "Δελτία" writes a complete temps.plu, also without a stored column, before the library
    // is called with the main window; a second one overwrites it and nothing else changes.
    void slipsGoThroughTempsPlu() {
        const QString temps = Path("temps.plu");
        // Removing the file first means the size check depends on this trigger's write alone. The
        // watch lets the fake library record the file's size at the moment it is called.
        QFile::remove(temps);
        m_slipdrv.Watch(temps.toStdString());
        const int calls = m_slipdrv.Calls();
        // Files in the folder before either trigger; after the second trigger, temps.plu is the
        // only name allowed to differ.
        const QStringList before = QDir(m_folder.path()).entryList(QDir::Files);

        Command("Deltia")->trigger();
        QCOMPARE(m_slipdrv.Calls(), calls + 1);
        // The library must receive the main window's native id as its window argument.
        QCOMPARE(m_slipdrv.Window(), reinterpret_cast<void*>(m_window->winId()));
        const qint64 size = QFileInfo(temps).size();
        // The file on disk must have the size SystemFile::Size gives for the arguments 0, {} and
        // -1.
        QCOMPARE(static_cast<std::uint64_t>(size), SystemFile::Size(0, {}, -1));
        // The size the library saw during its call equals the final size, so the file was complete
        // before the call.
        QCOMPARE(m_slipdrv.WatchedSize(), size);

        Command("Deltia")->trigger();
        QCOMPARE(m_slipdrv.Calls(), calls + 2);
        QStringList after = QDir(m_folder.path()).entryList(QDir::Files);
        after.removeAll("temps.plu");
        QCOMPARE(after, before);
        QVERIFY(m_messages.texts.isEmpty());
    }

    void printerSettingsAndSignShareCallTheirLibraries() {
        const int settings = m_slipset.Calls();
        const int shares = m_signshare.Calls();
        Command("RythmiseisEktypoti")->trigger();
        Command("StatKodikos")->trigger();
        QCOMPARE(m_slipset.Calls(), settings + 1);
        QCOMPARE(m_signshare.Calls(), shares + 1);
        QCOMPARE(m_signshare.Window(), reinterpret_cast<void*>(m_window->winId()));
        QVERIFY(m_messages.texts.isEmpty());
    }

    // The message names the library, the folders looked in and the hint; a library in the
    // program's own folder is found there even off the platform's search path.
    void missingLibraryOrExportIsReportedAndNothingIsCalled() {
        const int calls = m_slipdrv.Calls();
        // Call returns an error text, or an empty string when the library was loaded and the
        // function called, as the localonly check below shows. The last argument is the hint that
        // ends the message.
        const QString message =
            OutsideLibrary::Call("nosuchlibrary", "print_coupon", m_window.get(), "A4 Format");
        QVERIFY2(
            message.startsWith(QString::fromUtf8("Δεν βρέθηκε η βιβλιοθήκη libnosuchlibrary.so.")),
            qPrintable(message));
        QVERIFY2(message.contains(QCoreApplication::applicationDirPath()), qPrintable(message));
        // The message must include both the application's folder and the LD_LIBRARY_PATH value
        // among the places searched.
        QVERIFY2(message.contains(qEnvironmentVariable("LD_LIBRARY_PATH")), qPrintable(message));
        QVERIFY2(message.endsWith(" A4 Format"), qPrintable(message));
        // A library that loads but lacks the export gives its own message, and the unchanged
        // slipdrv counter shows that nothing in it was called.
        QCOMPARE(OutsideLibrary::Call("slipdrv", "no_such_export", m_window.get()),
                 QString::fromUtf8("Η βιβλιοθήκη libslipdrv.so δεν έχει τη συνάρτηση "
                                   "no_such_export"));
        QCOMPARE(m_slipdrv.Calls(), calls);

        QCOMPARE(OutsideLibrary::Call("localonly", "print_coupon", m_window.get()), QString());
    }

    void a4FormatWritesTheTableCopiesItAndOpensIt() {
        // Marks code 112 in selection rows 18 and 24. The page must show the escaped team name and
        // CRLF line ends, the clipboard must hold exactly ClipboardPart of the page, and m.htm
        // must be opened once.
        Mark(18, 112);
        Mark(24, 112);
        Command("A4Format")->trigger();
        const std::string page = Utf8File(Path("m.htm"));
        QVERIFY(page.find("&nbsp;Fulham &amp; Co</td>\r\n") != std::string::npos);
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(copied, QString::fromStdString(SystemTablePage::ClipboardPart(page)));
        QVERIFY(copied.startsWith("<table width=\"59%\""));
        QVERIFY(!copied.contains("</body>"));
        QCOMPARE(m_opened.urls, QList<QUrl>{QUrl::fromLocalFile(Path("m.htm"))});
    }

    void htmlFormatWritesTheReportAndOpensIt() {
        // With rows 18 and 19 marked, the report lists code 112, both teams, then "1 (1,80) ,X
        // (3,20) ,", built from the odds that Match sets, with comma decimals.
        Mark(18, 112);
        Mark(19, 112);
        Command("HtmlFormat")->trigger();
        const std::string page = Utf8File(Path("systhma.html"));
        QVERIFY(page.find("\r\n112\r\nFulham &amp; Co\r\nEverton\r\n</td>\r\n<td>\r\n"
                          "1 (1,80) ,X (3,20) ,\r\n") != std::string::npos);
        // The page title includes the maker's web address from the deployment values.
        QVERIFY(page.find("<title>Συστημα από " + DeploymentValues().makerWebAddress) !=
                std::string::npos);
        QCOMPARE(m_opened.urls, QList<QUrl>{QUrl::fromLocalFile(Path("systhma.html"))});
        // The report leaves the grid in contra mode, showing the selected match.
        QCOMPARE(m_window->Tables().GridMode(), GridMode::Contra);
        // In the generator test, four grid rows hold three positions, so two rows here hold the
        // one selected match.
        QCOMPARE(m_window->Grid().RowCount(), 2);
    }

    void storedColumnsPageOpens() {
        // The page must be written to sel.html and opened through the file handler.
        Command("StilesHtml")->trigger();
        QVERIFY(QFile::exists(Path("sel.html")));
        QCOMPARE(m_opened.urls, QList<QUrl>{QUrl::fromLocalFile(Path("sel.html"))});
    }

    // No handler and no browser launcher on the path: the player learns where the page is.
    void aPageThatNoBrowserOpensIsReported() {
        // Without the file handler and with PATH set to an empty folder, nothing can open the
        // page. PATH and the handler are restored before QCOMPARE, because a failing compare
        // returns at once and would leave them broken for later tests.
        QDesktopServices::unsetUrlHandler("file");
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        qputenv("PATH", empty.path().toLocal8Bit());
        Command("StilesHtml")->trigger();
        qputenv("PATH", path);
        QDesktopServices::setUrlHandler("file", &m_opened, "open");
        QCOMPARE(m_messages.texts,
                 QStringList{QString::fromUtf8("Δεν μπόρεσα να ανοίξω πρόγραμμα περιήγησης. Η "
                                               "σελίδα γράφτηκε στο ") +
                             Path("sel.html")});
    }

    void couponPageEscapesTeamNames() {
        // The coupon page must escape both & and the angle brackets in the team names.
        Command("KouponiHtml")->trigger();
        const std::string page = Utf8File(Path("kup.html"));
        QVERIFY(page.find("<td >Fulham &amp; Co</td>") != std::string::npos);
        QVERIFY(page.find("<td >&lt;Lazio&gt;</td>") != std::string::npos);
        QCOMPARE(m_opened.urls, QList<QUrl>{QUrl::fromLocalFile(Path("kup.html"))});
    }

    void xmlAndSemicolonFilesGoWhereTheDialogSays() {
        struct Case {
            const char* command;
            const char* title;
            int filterIndex;
            const char* offered;
            const char* file;
            int lines;
        };
        // For XML, 2 + 2 × 24 + 1 gives 51 newlines; the semicolon file must have 2. Each case
        // also fixes the dialog title, the filter index and the offered file name.
        const Case cases[] = {
            {"KouponiXml", "Export Σε XML", 13, "kup.xml", "out.xml", 2 + 2 * 24 + 1},
            {"KouponiExcel", "Εξαγωγή σε excel Format", 14, "Kupouni.csv", "out.csv", 2},
        };
        for (const Case& c : cases) {
            m_messages.requests.clear();
            m_messages.saveAnswer = std::nullopt; // cancelled: nothing is written
            // The first trigger is cancelled and must write nothing; the second answers with a
            // path, so two requests are recorded and the last one is checked.
            Command(c.command)->trigger();
            QVERIFY(!QFile::exists(Path(c.file)));

            m_messages.saveAnswer = Path(c.file);
            Command(c.command)->trigger();
            QCOMPARE(m_messages.requests.size(), std::size_t{2});
            const FileDialogRequest& request = m_messages.requests.back();
            QCOMPARE(request.title, QString::fromUtf8(c.title));
            QCOMPARE(request.filterIndex, c.filterIndex);
            QCOMPARE(request.fileName, QString(c.offered));
            // The dialog must start in the program folder.
            QCOMPARE(request.folder, QString::fromStdString(ProgramFolder()));
            const std::string text = Utf8File(Path(c.file));
            QCOMPARE(static_cast<int>(std::count(text.begin(), text.end(), '\n')), c.lines);
            // The name is accepted either raw or entity-escaped, so one check fits both formats.
            QVERIFY(text.find("Fulham & Co") != std::string::npos ||
                    text.find("Fulham &amp; Co") != std::string::npos);
        }
        QVERIFY(m_messages.texts.isEmpty());
    }

    // Tested programs that are missing are named with their full path; untested ones are
    // started blindly, which shows nothing.
    void launchersSayWhichFileIsMissing() {
        // Each pair is a command and the program it needs; none of these files exists in the
        // folder, so each trigger must give exactly one message with Folder() plus the file name.
        const std::pair<const char*, const char*> tested[] = {
            {"Enimerosi", "cpnfetch"},     {"Vathmologies", "bathmoi"},
            {"StatApodoseis", "oddsview"}, {"StatProtathlima", "Marovia"},
            {"StatOmades", "fenomena"},    {"ParagogiOmilon", "groupmix"},
        };
        for (const auto& [command, file] : tested) {
            m_messages.texts.clear();
            Command(command)->trigger();
            QCOMPARE(m_messages.texts,
                     QStringList{QString::fromUtf8("Λείπει το αρχείο ") + Folder() + file});
        }
        m_messages.texts.clear();
        // N95 and Synomilia give no message even though their programs are absent too.
        Command("N95")->trigger();
        Command("Synomilia")->trigger();
        QVERIFY(m_messages.texts.isEmpty());
    }

    void presentProgramIsStartedFromTheProgramFolder() {
        // The script writes its working directory to a relative bathmoi.ran, so the file appears
        // in the program folder only if the program starts there. It needs owner execute
        // permission to run.
        QFile script(Path("bathmoi"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\npwd > bathmoi.ran\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Command("Vathmologies")->trigger();
        // Polls because the script runs in a separate process.
        QTRY_VERIFY(QFile::exists(Path("bathmoi.ran")));
        QVERIFY(m_messages.texts.isEmpty());
        QFile::remove(Path("bathmoi"));
    }

    void helpPageHostComesFromTheSettingsFile() {
        // Writes a settings file with help_host and rereads the deployment values. N96 must then
        // open that host followed by "/zephyrion.asp". The file is removed and the values are
        // reread, so later tests see the values without it.
        std::ofstream(Path("zephyrion.ini").toStdString())
            << "# deployment\nhelp_host = http://help.example.gr\n";
        ReadDeploymentValues();
        Command("N96")->trigger();
        QFile::remove(Path("zephyrion.ini"));
        ReadDeploymentValues();
        QCOMPARE(m_opened.urls, QList<QUrl>{QUrl("http://help.example.gr/zephyrion.asp")});
    }
};

} // namespace zeph

// QTEST_MAIN builds the QApplication and runs the slots in order. The moc include is needed
// because Q_OBJECT classes are defined in this .cpp.
QTEST_MAIN(zeph::MainWindowExportsTest)
#include "MainWindowExportsTest.moc"
