// Qt's own dialogs, opened offscreen, show Greek buttons and labels once the translation is in.
#include "GreekQtTranslation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

#include <functional>
#include <memory>

namespace zeph {

// Qt Test runs initTestCase first, so the translation and the switch-off of native dialogs are in
// place before any dialog case is built.
class GreekQtTranslationTest : public QObject {
    Q_OBJECT

    // Every text of the dialog's buttons and labels, after it was shown.
    static QStringList TextsOf(QDialog& dialog) {
        dialog.show();
        QTest::qWait(20); // lets the dialog build its widgets
        QStringList texts;
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            // An ampersand marks a button's shortcut letter; removing it makes a text compare the
            // same whether or not it carries a shortcut.
            texts << button->text().remove('&');
        }
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            texts << label->text().remove('&');
        }
        for (const QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
            texts << box->title().remove('&');
        }
        // The window title is collected too, so the caption Qt gives a dialog is checked along
        // with its widgets.
        texts << dialog.windowTitle();
        dialog.hide();
        return texts;
    }

  private slots:
    void initTestCase() {
        InstallGreekQtTranslation();
        // Without this attribute the file dialogs would open the desktop's own dialog, whose texts
        // do not come from this translation and are not child widgets to collect.
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    }

    void dialogsSpeakGreek() {
        // The print and page-setup cases capture this printer by reference, so it has to live for
        // the whole loop below.
        QPrinter printer;
        struct Case {
            const char* name;
            std::function<std::unique_ptr<QDialog>()> make;
            QStringList expected;
        };
        // Each expected list names only texts that must appear somewhere in the dialog; other
        // texts the dialog shows are not checked.
        const Case cases[] = {
            {"message box",
             [] {
                 // Four standard buttons are asked for so that each one's Greek text can be found.
                 return std::make_unique<QMessageBox>(QMessageBox::Question, "Zephyrion", "?",
                                                      QMessageBox::Yes | QMessageBox::No |
                                                          QMessageBox::Ok | QMessageBox::Cancel);
             },
             {"Ναι", "Όχι", "Εντάξει", "Άκυρο"}},
            {"input box",
             [] {
                 auto box = std::make_unique<QInputDialog>();
                 box->setLabelText("Όνομα");
                 return box;
             },
             {"Εντάξει", "Άκυρο"}},
            {"open dialog", // as the programs make it: Qt's dialog, not the desktop's
             [] {
                 auto box = std::make_unique<QFileDialog>(nullptr, "Ανοιγμα Αρχείων");
                 box->setAcceptMode(QFileDialog::AcceptOpen);
                 return box;
             },
             {"Αναζήτηση σε:", "Όνομα αρχείου:", "Αρχεία τύπου:", "Άνοιγμα", "Άκυρο"}},
            {"save dialog",
             [] {
                 auto box = std::make_unique<QFileDialog>(nullptr, "Σώσιμο");
                 box->setAcceptMode(QFileDialog::AcceptSave);
                 return box;
             },
             {"Αποθήκευση", "Άκυρο"}},
            {"print dialog",
             [&printer] { return std::make_unique<QPrintDialog>(&printer); },
             {"Εκτύπωση", "Εκτυπωτής", "Όνομα:", "Άκυρο"}},
            {"page setup",
             [&printer] { return std::make_unique<QPageSetupDialog>(&printer); },
             {"Διαμόρφωση σελίδας", "Μέγεθος σελίδας:", "Εντάξει"}},
        };
        // Each dialog is created, shown, read and hidden, then destroyed by its unique_ptr at the
        // end of the iteration, before the next one opens.
        for (const Case& c : cases) {
            const std::unique_ptr<QDialog> dialog = c.make();
            const QStringList texts = TextsOf(*dialog);
            for (const QString& expected : c.expected) {
                QVERIFY2(
                    texts.contains(expected),
                    qPrintable(
                        QString("%1: no \"%2\" in %3").arg(c.name, expected, texts.join(" | "))));
            }
            // QStringList::contains matches whole entries, so only a text that reads exactly "OK",
            // "Open" and so on fails; "&Yes" is stripped to "Yes" just as the collected texts
            // were.
            for (const char* english : {"OK", "Cancel", "Look in:", "Save", "Open", "&Yes"}) {
                QVERIFY2(!texts.contains(QString(english).remove('&')),
                         qPrintable(QString("%1 still shows \"%2\"").arg(c.name, english)));
            }
        }
    }

    void unknownTextsStayAsTheyAre() {
        // A text missing from the table, or a known text under an unknown context, comes back as
        // the source text unchanged.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "no such text"),
                 QString("no such text"));
        QCOMPARE(QCoreApplication::translate("NoSuchContext", "OK"), QString("OK"));
    }
};

} // namespace zeph

QTEST_MAIN(zeph::GreekQtTranslationTest)
#include "GreekQtTranslationTest.moc"
