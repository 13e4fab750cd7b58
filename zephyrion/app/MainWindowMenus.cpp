// The main window's menus. Commands that are not built yet are present and disabled.
#include "MainWindow.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>

namespace zeph {

// Creates an action owned by the window and connects its triggered signal to a handler that takes
// no arguments; the checked flag is dropped. Qt::ApplicationShortcut lets the shortcut work while
// any window of the application is active. With a null menu the action is added to the window
// itself, because a shortcut works only while its action belongs to a widget. The action is
// returned so that callers can make it checkable.
QAction* MainWindow::AddCommand(QMenu* menu, const char* objectName, const char* caption,
                                const QKeySequence& shortcut, void (MainWindow::*handler)()) {
    auto* action = new QAction(QString::fromUtf8(caption), this);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::ApplicationShortcut);
    if (menu != nullptr) {
        menu->addAction(action);
    } else {
        addAction(action); // reached by its shortcut alone
    }
    connect(action, &QAction::triggered, this, handler);
    return action;
}

// Like AddCommand, but the action starts disabled and nothing is connected to it. Its shortcut
// context is left at Qt's default, the window, so the shortcut is tied to this window only and
// does nothing while the action is disabled.
QAction* MainWindow::AddPending(QMenu* menu, const char* objectName, const char* caption,
                                const QKeySequence& shortcut) {
    auto* action = new QAction(QString::fromUtf8(caption), this);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    action->setEnabled(false);
    if (menu != nullptr) {
        menu->addAction(action);
    } else {
        addAction(action);
    }
    return action;
}

// Menus appear on the bar in the order of the menu() calls. Each gets an object name in Latin
// letters next to its Greek caption. An empty {} key sequence means the command has no shortcut.
void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    auto menu = [bar](const char* name, const char* caption) {
        QMenu* m = bar->addMenu(QString::fromUtf8(caption));
        m->setObjectName(name);
        return m;
    };

    QMenu* systems = menu("Systimata", "Συστήματα");
    AddCommand(systems, "NeoSystima", "Νέο Σύστημα", QKeySequence("Ctrl+N"),
               &MainWindow::NeoSystimaClick);
    AddCommand(systems, "Enimerosi", "Click εδώ για  ενημέρωση Αγώνων", QKeySequence("Ctrl+I"),
               &MainWindow::EnimerosiClick);
    // "Κατασκευή συστήματος" has no handler of its own and only shows the limits panel.
    AddCommand(systems, "Kataskeui", "Κατασκευή συστήματος", {}, &MainWindow::ShowLimitsPanel);
    // Made checkable on the returned action, so its tick flips at each trigger while
    // MeletitirioClick still takes no argument.
    AddCommand(systems, "Meletitirio", "Μελετητήριο", {}, &MainWindow::MeletitirioClick)
        ->setCheckable(true);
    systems->addSeparator();
    AddCommand(systems, "SystimaApoArxeio", "Σύστημα απο αρχείο", QKeySequence("Ctrl+L"),
               &MainWindow::SystimaApoArxeioClick);
    AddCommand(systems, "SystimaSeArxeio", "Σύστημα σε αρχείο", QKeySequence("Ctrl+S"),
               &MainWindow::SystimaSeArxeioClick);
    systems->addSeparator();
    // F2 opens the program parameters and F12 exits. Like every shortcut made here, they work from
    // any window of the application.
    AddCommand(systems, "N95", "Παράμετροι προγράμματος", QKeySequence(Qt::Key_F2),
               &MainWindow::N95Click);
    AddCommand(systems, "N96", "Βοήθεια για το Πρόγραμμα", {}, &MainWindow::N96Click);
    AddCommand(systems, "About2", "About", {}, &MainWindow::About2Click);
    systems->addSeparator();
    AddCommand(systems, "N37", "Εξοδος", QKeySequence(Qt::Key_F12), &MainWindow::N37Click);
    // Without a visible entry: reached by their shortcuts.
    AddCommand(nullptr, "FortoseVivliothiki", "Φόρτωσε Σύστημα απο Βιβλιοθήκη",
               QKeySequence("Ctrl+B"), &MainWindow::FortoseVivliothikiClick);
    AddCommand(nullptr, "SosimoXyma", "Σώσιμο Χύμα Στηλών", QKeySequence("Ctrl+X"),
               &MainWindow::SosimoXymaClick);

    QMenu* limits = menu("Periorismoi", "Περιορισμοί");
    // Ctrl+D chooses the matches of the system. A later click on a group in Listbox3 returns the
    // grid to contra mode.
    AddCommand(limits, "EpilogiAgonon", "Επιλογή αγώνων συστήματος", QKeySequence("Ctrl+D"),
               &MainWindow::EpilogiAgononClick);
    // The "Κόντρες" submenu sits inside "Περιορισμοί" rather than on the bar, so it gets its
    // object name here instead of through the menu lambda.
    QMenu* contras = limits->addMenu(QString::fromUtf8("Κόντρες"));
    contras->setObjectName("Kontres");
    AddCommand(contras, "EisagogiSimeion", "Εισαγωγή σημείων", {},
               &MainWindow::EisagogiSimeionClick);
    AddCommand(contras, "StilesMnimis", "Στήλες Μνήμης σε κόντρες", {},
               &MainWindow::StilesMnimisClick);
    AddCommand(contras, "ArxeioStilon", "Αρχείο Στηλών σε κόντρες", {},
               &MainWindow::ArxeioStilonClick);
    AddCommand(contras, "Yperomiloi", "Υπερόμιλοι", {}, &MainWindow::YperomiloiClick);
    AddCommand(limits, "Enallages", "Εναλλαγές Συμμετρικά", {}, &MainWindow::EnallagesClick);
    AddCommand(limits, "N55", "Συμμετοχή σημείων (1Χ2)", {}, &MainWindow::N55Click);
    AddCommand(limits, "ParagogiOmilon", "Παραγωγή ΑχΒχΓ Ομίλων", {},
               &MainWindow::ParagogiOmilonClick);
    limits->addSeparator();
    AddCommand(limits, "N71", "Επεξεργασία", {}, &MainWindow::N71Click);
    AddCommand(limits, "N74", "Ακύρωση", {}, &MainWindow::N74Click);

    // "Διαλογή" holds the winning-column and checking commands. "Δείξε δελτία" loads slip files
    // and checks them at once.
    QMenu* checks = menu("Dialogi", "Διαλογή");
    AddCommand(checks, "NikitriaStili", "Νικήτρια στήλη", {}, &MainWindow::NikitriaStiliClick);
    AddCommand(checks, "MidenisNikitria", "Μηδένισε Νικήτρια", {},
               &MainWindow::MidenisNikitriaClick);
    AddCommand(checks, "DialogiCmd", "Διαλογή", {}, &MainWindow::DialogiClick);
    AddCommand(checks, "AnalytikiDialogi", "Αναλυτική διαλογή", {},
               &MainWindow::AnalytikiDialogiClick);
    AddCommand(checks, "DeixeApotelesmata", "Δείξε / κρύψε αποτελέσματα διαλογής", {},
               &MainWindow::DeixeApotelesmataClick);
    AddCommand(checks, "DeixeDeltia", "Δείξε δελτία μετα απο μάζεμα στηλών", {},
               &MainWindow::DeixeDeltiaClick);

    // The print menu is split by separators into printing, HTML output and exports of the coupon.
    QMenu* print = menu("Ektyposi", "Εκτύπωση");
    AddCommand(print, "Deltia", "Δελτία", {}, &MainWindow::DeltiaClick);
    AddCommand(print, "A4Format", "A4 Format", {}, &MainWindow::A4FormatClick);
    AddCommand(print, "RythmiseisEktypoti", "Ρυθμίσεις Εκτυπωτή", {},
               &MainWindow::RythmiseisEktypotiClick);
    print->addSeparator();
    AddCommand(print, "HtmlFormat", "html Format", {}, &MainWindow::HtmlFormatClick);
    AddCommand(print, "StilesHtml", "Στήλες σε html Format", {}, &MainWindow::StilesHtmlClick);
    print->addSeparator();
    AddCommand(print, "KouponiExcel", "Σώσιμο Κουπονιού σε Excel", {},
               &MainWindow::KouponiExcelClick);
    AddCommand(print, "KouponiHtml", "Export Κουπόνι σε Html Σελίδα", {},
               &MainWindow::KouponiHtmlClick);
    AddCommand(print, "KouponiXml", "Export Πρόγνωση ή Κουπόνι σε Xml", {},
               &MainWindow::KouponiXmlClick);

    // Only "Ζεφύρια Πρόβλεψη" in the forecast menu has a shortcut, Ctrl+P.
    QMenu* forecast = menu("Prognosi", "Πρόγνωση");
    AddCommand(forecast, "Vathmologies", "Βαθμολογίες", {}, &MainWindow::VathmologiesClick);
    AddCommand(forecast, "ZefyriaProvlepsi", "Ζεφύρια Πρόβλεψη", QKeySequence("Ctrl+P"),
               &MainWindow::ZefyriaProvlepsiClick);
    forecast->addSeparator();
    AddCommand(forecast, "StatApodoseis", "Στατιστική στις Μέχρι τώρα Αποδόσεις της Εταιρείας", {},
               &MainWindow::StatApodoseisClick);
    AddCommand(forecast, "StatProtathlima", "Στατιστική σε κάθε Πρωτάθλημα χώρια", {},
               &MainWindow::StatProtathlimaClick);
    AddCommand(forecast, "StatKodikos", "Ποσοστά Σημείων σε Κάθε Κωδικό Ξεχωριστά", {},
               &MainWindow::StatKodikosClick);
    AddCommand(forecast, "StatOmades", "Ομάδες και τα Στατιστικά τους", {},
               &MainWindow::StatOmadesClick);

    QMenu* tools = menu("Voithitika", "Βοηθητικά");
    AddCommand(tools, "Synomilia", "Ζωντανή Συνομιλία με αλλους Χρήστες", {},
               &MainWindow::SynomiliaClick);
}

// Builds PopupMenu1, which both the grid (through ConnectControls) and the window itself pop up.
// It must exist before either is right-clicked.
void MainWindow::BuildContextMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    QMenu* contras = PopupMenu1->addMenu(QString::fromUtf8("Βασικές"));
    // The commands in "Βασικές" act on the current contra and group of m_limits through
    // DeleteContraClick, DeleteGroupClick, SosimoOmadasClick and FortomaOmadasClick.
    AddCommand(contras, "DiagrafiVasikis", "Διαγραφή Βασικής", {}, &MainWindow::DeleteContraClick);
    AddCommand(contras, "DiagrafiOmadas", "Διαγραφή Ομάδας", {}, &MainWindow::DeleteGroupClick);
    AddCommand(contras, "SosimoOmadas", "Σώσιμο Ομάδας", {}, &MainWindow::SosimoOmadasClick);
    AddCommand(contras, "FortomaOmadas", "Φόρτωμα Ομάδας", {}, &MainWindow::FortomaOmadasClick);

    QMenu* view = PopupMenu1->addMenu(QString::fromUtf8("Εμφάνιση"));
    // All five view entries share ViewItemClick. Each is checkable and starts ticked, and is kept
    // in a member so that the handler can read which parts are shown.
    auto viewItem = [this, view](const char* name, const char* caption) {
        QAction* action = AddCommand(view, name, caption, {}, &MainWindow::ViewItemClick);
        action->setCheckable(true);
        action->setChecked(true);
        return action;
    };
    ViewAll = viewItem("OlaTaPaixnidia", "Ολα τα Παιχνίδια");
    ViewDoubleChances = viewItem("DiplesEykairies", "Διπλές Ευκαιρίες");
    ViewScores = viewItem("Skors", "Σκόρς");
    ViewSigns = viewItem("Simeia", "Σημεία");
    ViewHalfTimes = viewItem("Imixrona", "Ημίχρονα");
    // "Κανονική Μορφή" is a plain command, not a tick like the entries above.
    AddCommand(view, "KanonikiMorfi", "Κανονική Μορφή", {}, &MainWindow::KanonikiMorfiClick);

    QMenu* tables = PopupMenu1->addMenu(QString::fromUtf8("Πίνακες Αποδόσεων"));
    AddCommand(tables, "PinakasAImix", "Πίνακας Α ημιχ", {}, &MainWindow::PinakasAImixClick);
    AddCommand(tables, "PinakasBImix", "Πίανακς Β Ημίχ", {}, &MainWindow::PinakasBImixClick);
    AddCommand(tables, "PinakasASkor", "Πίνακας Α σκόρς", {}, &MainWindow::PinakasASkorClick);
    AddCommand(tables, "PinakasBSkor", "Πίανακς Β σκόρς", {}, &MainWindow::PinakasBSkorClick);

    // The window's context-menu position is in window coordinates, so it is mapped with the
    // window's own mapToGlobal, unlike the grid's, which maps from its viewport.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
}

} // namespace zeph
