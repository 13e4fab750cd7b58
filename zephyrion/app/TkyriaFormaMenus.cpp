// The main window's menus. Commands that are not built yet are present and disabled.
#include "TkyriaForma.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>

namespace zeph {

QAction* TkyriaForma::AddCommand(QMenu* menu, const char* objectName, const char* caption,
                                 const QKeySequence& shortcut, void (TkyriaForma::*handler)()) {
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

void TkyriaForma::BuildMenus() {
    QMenuBar* bar = menuBar();
    auto menu = [bar](const char* name, const char* caption) {
        QMenu* m = bar->addMenu(QString::fromUtf8(caption));
        m->setObjectName(name);
        return m;
    };

    QMenu* systems = menu("Systimata", "Συστήματα");
    AddCommand(systems, "NeoSystima", "Νέο Σύστημα", QKeySequence("Ctrl+N"),
               &TkyriaForma::NeoSystimaClick);
    AddPending(systems, "Enimerosi", "Click εδώ για  ενημέρωση Αγώνων", QKeySequence("Ctrl+I"));
    AddCommand(systems, "Kataskeui", "Κατασκευή συστήματος", {}, &TkyriaForma::ShowLimitsPanel);
    AddPending(systems, "Meletitirio", "Μελετητήριο");
    systems->addSeparator();
    AddPending(systems, "SystimaApoArxeio", "Σύστημα απο αρχείο", QKeySequence("Ctrl+L"));
    AddPending(systems, "SystimaSeArxeio", "Σύστημα σε αρχείο", QKeySequence("Ctrl+S"));
    systems->addSeparator();
    AddCommand(systems, "N95", "Παράμετροι προγράμματος", QKeySequence(Qt::Key_F2),
               &TkyriaForma::N95Click);
    AddCommand(systems, "N96", "Βοήθεια για το Πρόγραμμα", {}, &TkyriaForma::N96Click);
    AddCommand(systems, "About2", "About", {}, &TkyriaForma::About2Click);
    systems->addSeparator();
    AddCommand(systems, "N37", "Εξοδος", QKeySequence(Qt::Key_F12), &TkyriaForma::N37Click);
    // Without a visible entry: reached by their shortcuts.
    AddPending(nullptr, "FortoseVivliothiki", "Φόρτωσε Σύστημα απο Βιβλιοθήκη",
               QKeySequence("Ctrl+B"));
    AddPending(nullptr, "SosimoXyma", "Σώσιμο Χύμα Στηλών", QKeySequence("Ctrl+X"));

    QMenu* limits = menu("Periorismoi", "Περιορισμοί");
    AddCommand(limits, "EpilogiAgonon", "Επιλογή αγώνων συστήματος", QKeySequence("Ctrl+D"),
               &TkyriaForma::EpilogiAgononClick);
    QMenu* contras = limits->addMenu(QString::fromUtf8("Κόντρες"));
    contras->setObjectName("Kontres");
    AddCommand(contras, "EisagogiSimeion", "Εισαγωγή σημείων", {},
               &TkyriaForma::EisagogiSimeionClick);
    AddPending(contras, "StilesMnimis", "Στήλες Μνήμης σε κόντρες");
    AddPending(contras, "ArxeioStilon", "Αρχείο Στηλών σε κόντρες");
    AddPending(contras, "Yperomiloi", "Υπερόμιλοι");
    AddPending(limits, "Enallages", "Εναλλαγές Συμμετρικά");
    AddPending(limits, "N55", "Συμμετοχή σημείων (1Χ2)");
    AddPending(limits, "ParagogiOmilon", "Παραγωγή ΑχΒχΓ Ομίλων");
    limits->addSeparator();
    AddPending(limits, "N71", "Επεξεργασία");
    AddPending(limits, "N74", "Ακύρωση");

    QMenu* checks = menu("Dialogi", "Διαλογή");
    AddPending(checks, "NikitriaStili", "Νικήτρια στήλη");
    AddPending(checks, "MidenisNikitria", "Μηδένισε Νικήτρια");
    AddPending(checks, "DialogiCmd", "Διαλογή");
    AddPending(checks, "AnalytikiDialogi", "Αναλυτική διαλογή");
    AddPending(checks, "DeixeApotelesmata", "Δείξε / κρύψε αποτελέσματα διαλογής");
    AddPending(checks, "DeixeDeltia", "Δείξε δελτία μετα απο μάζεμα στηλών");

    QMenu* print = menu("Ektyposi", "Εκτύπωση");
    AddPending(print, "Deltia", "Δελτία");
    AddPending(print, "A4Format", "A4 Format");
    AddPending(print, "RythmiseisEktypoti", "Ρυθμίσεις Εκτυπωτή");
    print->addSeparator();
    AddPending(print, "HtmlFormat", "html Format");
    AddPending(print, "StilesHtml", "Στήλες σε html Format");
    print->addSeparator();
    AddPending(print, "KouponiExcel", "Σώσιμο Κουπονιού σε Excel");
    AddPending(print, "KouponiHtml", "Export Κουπόνι σε Html Σελίδα");
    AddPending(print, "KouponiXml", "Export Πρόγνωση ή Κουπόνι σε Xml");

    QMenu* forecast = menu("Prognosi", "Πρόγνωση");
    AddPending(forecast, "Vathmologies", "Βαθμολογίες");
    AddPending(forecast, "ZefyriaProvlepsi", "Ζεφύρια Πρόβλεψη", QKeySequence("Ctrl+P"));
    forecast->addSeparator();
    AddPending(forecast, "StatApodoseis", "Στατιστική στις Μέχρι τώρα Αποδόσεις της Εταιρείας");
    AddPending(forecast, "StatProtathlima", "Στατιστική σε κάθε Πρωτάθλημα χώρια");
    AddPending(forecast, "StatKodikos", "Ποσοστά Σημείων σε Κάθε Κωδικό Ξεχωριστά");
    AddPending(forecast, "StatOmades", "Ομάδες και τα Στατιστικά τους");

    QMenu* tools = menu("Voithitika", "Βοηθητικά");
    AddPending(tools, "Synomilia", "Ζωντανή Συνομιλία με αλλους Χρήστες");
}

void TkyriaForma::BuildContextMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    QMenu* contras = PopupMenu1->addMenu(QString::fromUtf8("Βασικές"));
    AddCommand(contras, "DiagrafiVasikis", "Διαγραφή Βασικής", {}, &TkyriaForma::DeleteContraClick);
    AddCommand(contras, "DiagrafiOmadas", "Διαγραφή Ομάδας", {}, &TkyriaForma::DeleteGroupClick);
    AddPending(contras, "SosimoOmadas", "Σώσιμο Ομάδας");
    AddPending(contras, "FortomaOmadas", "Φόρτωμα Ομάδας");

    QMenu* view = PopupMenu1->addMenu(QString::fromUtf8("Εμφάνιση"));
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
    AddCommand(view, "KanonikiMorfi", "Κανονική Μορφή", {}, &TkyriaForma::KanonikiMorfiClick);

    QMenu* tables = PopupMenu1->addMenu(QString::fromUtf8("Πίνακες Αποδόσεων"));
    AddPending(tables, "PinakasAImix", "Πίνακας Α ημιχ");
    AddPending(tables, "PinakasBImix", "Πίανακς Β Ημίχ");
    AddPending(tables, "PinakasASkor", "Πίνακας Α σκόρς");
    AddPending(tables, "PinakasBSkor", "Πίανακς Β σκόρς");

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
}

} // namespace zeph
