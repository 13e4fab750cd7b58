// The main window's menus. Commands that are not built yet are present and disabled.
#include "TkyriaForma.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>

namespace zeph {

// Creates a window-owned action and attaches it to the menu, or to the window itself when there is
// no menu, then wires triggered to the handler. The object name lets code find the action with
// findChild.
QAction* TkyriaForma::AddCommand(QMenu* menu, const char* objectName, const char* caption,
                                 const QKeySequence& shortcut, void (TkyriaForma::*handler)()) {
    // The caption is read as UTF-8, which the Greek literals need.
    auto* action = new QAction(QString::fromUtf8(caption), this);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    // The shortcut fires while any window of the application is active, not only while the main
    // window has focus.
    action->setShortcutContext(Qt::ApplicationShortcut);
    if (menu != nullptr) {
        menu->addAction(action);
    } else {
        addAction(action); // reached by its shortcut alone
    }
    // The triggered signal's checked flag is dropped, since the handler takes no arguments.
    connect(action, &QAction::triggered, this, handler);
    return action;
}

// Works like AddCommand, but with no handler and disabled, so neither the entry nor its shortcut
// does anything. The shortcut keeps Qt's default window context.
QAction* TkyriaForma::AddPending(QMenu* menu, const char* objectName, const char* caption,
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

// Fills the menu bar with six top-level menus, in the order they are added here, plus two window
// actions reached only by shortcut. Every entry goes through AddCommand, so all the shortcuts are
// application-wide.
void TkyriaForma::BuildMenus() {
    QMenuBar* bar = menuBar();
    // Adds a top-level menu with its caption and sets its object name, which addMenu does not set.
    auto menu = [bar](const char* name, const char* caption) {
        QMenu* m = bar->addMenu(QString::fromUtf8(caption));
        m->setObjectName(name);
        return m;
    };

    // Ctrl+N, Ctrl+I, Ctrl+L and Ctrl+S are bound here. A second application-wide action with the
    // same key would make that key ambiguous, and Qt would then trigger neither action.
    QMenu* systems = menu("Systimata", "Συστήματα");
    AddCommand(systems, "NeoSystima", "Νέο Σύστημα", QKeySequence("Ctrl+N"),
               &TkyriaForma::NeoSystimaClick);
    AddCommand(systems, "Enimerosi", "Click εδώ για  ενημέρωση Αγώνων", QKeySequence("Ctrl+I"),
               &TkyriaForma::EnimerosiClick);
    AddCommand(systems, "Kataskeui", "Κατασκευή συστήματος", {}, &TkyriaForma::ShowLimitsPanel);
    AddCommand(systems, "Meletitirio", "Μελετητήριο", {}, &TkyriaForma::MeletitirioClick);
    systems->addSeparator();
    AddCommand(systems, "SystimaApoArxeio", "Σύστημα απο αρχείο", QKeySequence("Ctrl+L"),
               &TkyriaForma::SystimaApoArxeioClick);
    AddCommand(systems, "SystimaSeArxeio", "Σύστημα σε αρχείο", QKeySequence("Ctrl+S"),
               &TkyriaForma::SystimaSeArxeioClick);
    systems->addSeparator();
    // F2 opens the preferences editor and F12 exits; these are the only function-key shortcuts.
    AddCommand(systems, "N95", "Παράμετροι προγράμματος", QKeySequence(Qt::Key_F2),
               &TkyriaForma::N95Click);
    AddCommand(systems, "N96", "Βοήθεια για το Πρόγραμμα", {}, &TkyriaForma::N96Click);
    AddCommand(systems, "About2", "About", {}, &TkyriaForma::About2Click);
    systems->addSeparator();
    AddCommand(systems, "N37", "Εξοδος", QKeySequence(Qt::Key_F12), &TkyriaForma::N37Click);
    // Without a visible entry: reached by their shortcuts.
    AddCommand(nullptr, "FortoseVivliothiki", "Φόρτωσε Σύστημα απο Βιβλιοθήκη",
               QKeySequence("Ctrl+B"), &TkyriaForma::FortoseVivliothikiClick);
    AddCommand(nullptr, "SosimoXyma", "Σώσιμο Χύμα Στηλών", QKeySequence("Ctrl+X"),
               &TkyriaForma::SosimoXymaClick);

    QMenu* limits = menu("Periorismoi", "Περιορισμοί");
    AddCommand(limits, "EpilogiAgonon", "Επιλογή αγώνων συστήματος", QKeySequence("Ctrl+D"),
               &TkyriaForma::EpilogiAgononClick);
    // Κόντρες is a submenu of Περιορισμοί; its name is set by hand for the same reason as the
    // top-level menus.
    QMenu* contras = limits->addMenu(QString::fromUtf8("Κόντρες"));
    contras->setObjectName("Kontres");
    AddCommand(contras, "EisagogiSimeion", "Εισαγωγή σημείων", {},
               &TkyriaForma::EisagogiSimeionClick);
    AddCommand(contras, "StilesMnimis", "Στήλες Μνήμης σε κόντρες", {},
               &TkyriaForma::StilesMnimisClick);
    AddCommand(contras, "ArxeioStilon", "Αρχείο Στηλών σε κόντρες", {},
               &TkyriaForma::ArxeioStilonClick);
    AddCommand(contras, "Yperomiloi", "Υπερόμιλοι", {}, &TkyriaForma::YperomiloiClick);
    // These entries go back in the Περιορισμοί menu itself, after the Κόντρες submenu.
    AddCommand(limits, "Enallages", "Εναλλαγές Συμμετρικά", {}, &TkyriaForma::EnallagesClick);
    AddCommand(limits, "N55", "Συμμετοχή σημείων (1Χ2)", {}, &TkyriaForma::N55Click);
    AddCommand(limits, "ParagogiOmilon", "Παραγωγή ΑχΒχΓ Ομίλων", {},
               &TkyriaForma::ParagogiOmilonClick);
    limits->addSeparator();
    AddCommand(limits, "N71", "Επεξεργασία", {}, &TkyriaForma::N71Click);
    AddCommand(limits, "N74", "Ακύρωση", {}, &TkyriaForma::N74Click);

    QMenu* checks = menu("Dialogi", "Διαλογή");
    AddCommand(checks, "NikitriaStili", "Νικήτρια στήλη", {}, &TkyriaForma::NikitriaStiliClick);
    AddCommand(checks, "MidenisNikitria", "Μηδένισε Νικήτρια", {},
               &TkyriaForma::MidenisNikitriaClick);
    // The object name is DialogiCmd rather than Dialogi, which the menu itself already uses, so a
    // lookup by name finds exactly one object for each.
    AddCommand(checks, "DialogiCmd", "Διαλογή", {}, &TkyriaForma::DialogiClick);
    AddCommand(checks, "AnalytikiDialogi", "Αναλυτική διαλογή", {},
               &TkyriaForma::AnalytikiDialogiClick);
    AddCommand(checks, "DeixeApotelesmata", "Δείξε / κρύψε αποτελέσματα διαλογής", {},
               &TkyriaForma::DeixeApotelesmataClick);
    AddCommand(checks, "DeixeDeltia", "Δείξε δελτία μετα απο μάζεμα στηλών", {},
               &TkyriaForma::DeixeDeltiaClick);

    QMenu* print = menu("Ektyposi", "Εκτύπωση");
    AddCommand(print, "Deltia", "Δελτία", {}, &TkyriaForma::DeltiaClick);
    AddCommand(print, "A4Format", "A4 Format", {}, &TkyriaForma::A4FormatClick);
    AddCommand(print, "RythmiseisEktypoti", "Ρυθμίσεις Εκτυπωτή", {},
               &TkyriaForma::RythmiseisEktypotiClick);
    print->addSeparator();
    AddCommand(print, "HtmlFormat", "html Format", {}, &TkyriaForma::HtmlFormatClick);
    AddCommand(print, "StilesHtml", "Στήλες σε html Format", {}, &TkyriaForma::StilesHtmlClick);
    print->addSeparator();
    AddCommand(print, "KouponiExcel", "Σώσιμο Κουπονιού σε Excel", {},
               &TkyriaForma::KouponiExcelClick);
    AddCommand(print, "KouponiHtml", "Export Κουπόνι σε Html Σελίδα", {},
               &TkyriaForma::KouponiHtmlClick);
    AddCommand(print, "KouponiXml", "Export Πρόγνωση ή Κουπόνι σε Xml", {},
               &TkyriaForma::KouponiXmlClick);

    QMenu* forecast = menu("Prognosi", "Πρόγνωση");
    AddCommand(forecast, "Vathmologies", "Βαθμολογίες", {}, &TkyriaForma::VathmologiesClick);
    AddCommand(forecast, "ZefyriaProvlepsi", "Ζεφύρια Πρόβλεψη", QKeySequence("Ctrl+P"),
               &TkyriaForma::ZefyriaProvlepsiClick);
    forecast->addSeparator();
    AddCommand(forecast, "StatApodoseis", "Στατιστική στις Μέχρι τώρα Αποδόσεις της Εταιρείας", {},
               &TkyriaForma::StatApodoseisClick);
    AddCommand(forecast, "StatProtathlima", "Στατιστική σε κάθε Πρωτάθλημα χώρια", {},
               &TkyriaForma::StatProtathlimaClick);
    AddCommand(forecast, "StatKodikos", "Ποσοστά Σημείων σε Κάθε Κωδικό Ξεχωριστά", {},
               &TkyriaForma::StatKodikosClick);
    AddCommand(forecast, "StatOmades", "Ομάδες και τα Στατιστικά τους", {},
               &TkyriaForma::StatOmadesClick);

    QMenu* tools = menu("Voithitika", "Βοηθητικά");
    AddCommand(tools, "Synomilia", "Ζωντανή Συνομιλία με αλλους Χρήστες", {},
               &TkyriaForma::SynomiliaClick);
}

// Builds the window's right-click menu from three submenus, one of them holding five check items.
// All entries go through AddCommand, so their handlers are wired the same way as the menu bar's.
void TkyriaForma::BuildContextMenu() {
    // Parented to the window, so it is deleted with it.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    QMenu* contras = PopupMenu1->addMenu(QString::fromUtf8("Βασικές"));
    // DeleteContraClick and DeleteGroupClick are also public, so tests can call them without the
    // menu.
    AddCommand(contras, "DiagrafiVasikis", "Διαγραφή Βασικής", {}, &TkyriaForma::DeleteContraClick);
    AddCommand(contras, "DiagrafiOmadas", "Διαγραφή Ομάδας", {}, &TkyriaForma::DeleteGroupClick);
    AddCommand(contras, "SosimoOmadas", "Σώσιμο Ομάδας", {}, &TkyriaForma::SosimoOmadasClick);
    AddCommand(contras, "FortomaOmadas", "Φόρτωμα Ομάδας", {}, &TkyriaForma::FortomaOmadasClick);

    QMenu* view = PopupMenu1->addMenu(QString::fromUtf8("Εμφάνιση"));
    // Every view item shares ViewItemClick, which gets no argument naming the item. Each item
    // starts checked, and the returned actions are kept in members.
    auto viewItem = [this, view](const char* name, const char* caption) {
        QAction* action = AddCommand(view, name, caption, {}, &TkyriaForma::ViewItemClick);
        action->setCheckable(true);
        action->setChecked(true);
        return action;
    };
    ViewAll = viewItem("OlaTaPaixnidia", "Ολα τα Παιχνίδια");
    ViewDoubleChances = viewItem("DiplesEykairies", "Διπλές Ευκαιρίες");
    ViewScores = viewItem("Skors", "Σκόρς");
    ViewSigns = viewItem("Simeia", "Σημεία");
    ViewHalfTimes = viewItem("Imixrona", "Ημίχρονα");
    // Not checkable, unlike the five items above.
    AddCommand(view, "KanonikiMorfi", "Κανονική Μορφή", {}, &TkyriaForma::KanonikiMorfiClick);

    QMenu* tables = PopupMenu1->addMenu(QString::fromUtf8("Πίνακες Αποδόσεων"));
    AddCommand(tables, "PinakasAImix", "Πίνακας Α ημιχ", {}, &TkyriaForma::PinakasAImixClick);
    AddCommand(tables, "PinakasBImix", "Πίανακς Β Ημίχ", {}, &TkyriaForma::PinakasBImixClick);
    AddCommand(tables, "PinakasASkor", "Πίνακας Α σκόρς", {}, &TkyriaForma::PinakasASkorClick);
    AddCommand(tables, "PinakasBSkor", "Πίανακς Β σκόρς", {}, &TkyriaForma::PinakasBSkorClick);

    // With CustomContextMenu, a right-click emits customContextMenuRequested with a window-local
    // point, which is mapped to screen coordinates for popup.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
}

} // namespace zeph
