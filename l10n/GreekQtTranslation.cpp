/*
 * Supplies Greek texts for Qt's own dialogs and menus through a translator that answers from a
 * fixed table. The table becomes a hash map keyed by context and source text, built once, and each
 * translate request is looked up there. InstallGreekQtTranslation registers one translator for the
 * whole run and makes Qt use its own dialogs, where these texts appear. Lookups are exact: the
 * source must match byte for byte, mnemonic "&" included, so "&Yes" and "Yes" are different keys.
 */
#include "GreekQtTranslation.h"

#include <QCoreApplication>

#include <string>
#include <string_view>
#include <unordered_map>

namespace zeph {
namespace {

// One translation: the asking context, its English text and the Greek text. All three are string
// literals that live for the whole program, which lets the map hold the Greek pointer directly.
struct Entry {
    // Qt's translation context, a class name such as QFileDialog.
    const char* context;
    // The English text exactly as Qt passes it, including "&", "%1", "\n" and any trailing blank,
    // as in "Show ".
    const char* source;
    // Greek text as UTF-8, which translate converts with QString::fromUtf8.
    const char* greek;
};

// Context and source text exactly as Qt asks for them; the keyboard mnemonic ("&") is kept on
// a letter of the Greek text.
constexpr Entry Table[] = {
    // Standard buttons of message boxes, input boxes and every button box.
    {"QPlatformTheme", "OK", "Εντάξει"},
    {"QPlatformTheme", "Save", "Αποθήκευση"},
    {"QPlatformTheme", "Save All", "Αποθήκευση όλων"},
    {"QPlatformTheme", "Open", "Άνοιγμα"},
    {"QPlatformTheme", "&Yes", "&Ναι"},
    {"QPlatformTheme", "Yes to &All", "Ναι σε &όλα"},
    {"QPlatformTheme", "&No", "Ό&χι"},
    {"QPlatformTheme", "N&o to All", "Όχι σε ό&λα"},
    {"QPlatformTheme", "Abort", "Διακοπή"},
    {"QPlatformTheme", "Retry", "Επανάληψη"},
    {"QPlatformTheme", "Ignore", "Παράβλεψη"},
    {"QPlatformTheme", "Close", "Κλείσιμο"},
    {"QPlatformTheme", "Cancel", "Άκυρο"},
    {"QPlatformTheme", "Discard", "Απόρριψη"},
    {"QPlatformTheme", "Help", "Βοήθεια"},
    {"QPlatformTheme", "Apply", "Εφαρμογή"},
    {"QPlatformTheme", "Reset", "Επαναφορά"},
    {"QPlatformTheme", "Restore Defaults", "Επαναφορά προεπιλογών"},
    // The same buttons on a GNOME desktop.
    {"QGnomeTheme", "&OK", "&Εντάξει"},
    {"QGnomeTheme", "&Save", "&Αποθήκευση"},
    {"QGnomeTheme", "&Cancel", "Ά&κυρο"},
    {"QGnomeTheme", "&Close", "&Κλείσιμο"},
    {"QGnomeTheme", "Close without Saving", "Κλείσιμο χωρίς αποθήκευση"},
    {"QMessageBox", "Show Details...", "Εμφάνιση λεπτομερειών..."},
    {"QMessageBox", "Hide Details...", "Απόκρυψη λεπτομερειών..."},
    {"QMessageBox", "OK", "Εντάξει"},

    // File dialogs.
    {"QFileDialog", "Look in:", "Αναζήτηση σε:"},
    {"QFileDialog", "Back", "Πίσω"},
    {"QFileDialog", "Go back", "Μετάβαση πίσω"},
    {"QFileDialog", "Forward", "Εμπρός"},
    {"QFileDialog", "Go forward", "Μετάβαση εμπρός"},
    {"QFileDialog", "Parent Directory", "Γονικός φάκελος"},
    {"QFileDialog", "Go to the parent directory", "Μετάβαση στον γονικό φάκελο"},
    {"QFileDialog", "Create New Folder", "Νέος φάκελος"},
    {"QFileDialog", "Create a New Folder", "Δημιουργία νέου φακέλου"},
    {"QFileDialog", "List View", "Λίστα"},
    {"QFileDialog", "Change to list view mode", "Προβολή ως λίστα"},
    {"QFileDialog", "Detail View", "Λεπτομέρειες"},
    {"QFileDialog", "Change to detail view mode", "Προβολή με λεπτομέρειες"},
    {"QFileDialog", "Sidebar", "Πλευρική στήλη"},
    {"QFileDialog", "List of places and bookmarks", "Τοποθεσίες και σελιδοδείκτες"},
    {"QFileDialog", "Files", "Αρχεία"},
    {"QFileDialog", "Files of type:", "Αρχεία τύπου:"},
    {"QFileDialog", "File &name:", "Όνομα &αρχείου:"},
    {"QFileDialog", "&Open", "Ά&νοιγμα"},
    {"QFileDialog", "&Save", "&Αποθήκευση"},
    {"QFileDialog", "&Choose", "&Επιλογή"},
    {"QFileDialog", "Open", "Άνοιγμα"},
    {"QFileDialog", "Save As", "Αποθήκευση ως"},
    {"QFileDialog", "Find Directory", "Επιλογή φακέλου"},
    {"QFileDialog", "Directory:", "Φάκελος:"},
    {"QFileDialog", "Directories", "Φάκελοι"},
    {"QFileDialog", "All Files (*)", "Όλα τα αρχεία (*)"},
    {"QFileDialog", "Show ", "Εμφάνιση "},
    {"QFileDialog", "&Rename", "&Μετονομασία"},
    {"QFileDialog", "&Delete", "&Διαγραφή"},
    {"QFileDialog", "Delete", "Διαγραφή"},
    {"QFileDialog", "Show &hidden files", "Εμφάνιση &κρυφών αρχείων"},
    {"QFileDialog", "&New Folder", "&Νέος φάκελος"},
    {"QFileDialog", "New Folder", "Νέος φάκελος"},
    {"QFileDialog", "Recent Places", "Πρόσφατες τοποθεσίες"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", "Να διαγραφεί το «%1»;"},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     "Το «%1» προστατεύεται από εγγραφή.\nΝα διαγραφεί παρ' όλα αυτά;"},
    {"QFileDialog", "Could not delete directory.", "Δεν μπόρεσα να διαγράψω τον φάκελο."},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?",
     "Το %1 υπάρχει ήδη.\nΝα αντικατασταθεί;"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nΔεν βρέθηκε το αρχείο.\nΕλέγξτε ότι δώσατε το σωστό όνομα."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nΔεν βρέθηκε ο φάκελος.\nΕλέγξτε ότι δώσατε το σωστό όνομα."},
    {"QFileSystemModel", "Name", "Όνομα"},
    {"QFileSystemModel", "Size", "Μέγεθος"},
    {"QFileSystemModel", "Type", "Τύπος"},
    {"QFileSystemModel", "Kind", "Είδος"},
    {"QFileSystemModel", "Date Modified", "Τελευταία αλλαγή"},
    {"QFileSystemModel", "Computer", "Υπολογιστής"},
    {"QFileSystemModel", "My Computer", "Ο υπολογιστής μου"},
    {"QFileSystemModel", "Invalid filename", "Άκυρο όνομα αρχείου"},
    {"QFileSystemModel",
     "<b>The name \"%1\" cannot be used.</b><p>Try using another name, with fewer characters or "
     "no punctuation marks.",
     "<b>Το όνομα «%1» δεν γίνεται δεκτό.</b><p>Δοκιμάστε άλλο όνομα, πιο σύντομο ή χωρίς "
     "σημεία στίξης."},
    {"QAbstractFileIconProvider", "Drive", "Δίσκος"},
    {"QAbstractFileIconProvider", "Folder", "Φάκελος"},
    {"QAbstractFileIconProvider", "File", "Αρχείο"},
    {"QAbstractFileIconProvider", "File Folder", "Φάκελος"},
    {"QAbstractFileIconProvider", "Alias", "Συντόμευση"},
    {"QAbstractFileIconProvider", "Shortcut", "Συντόμευση"},
    {"QAbstractFileIconProvider", "%1 File", "Αρχείο %1"},
    {"QAbstractFileIconProvider", "Unknown", "Άγνωστο"},

    // Edit menus of text boxes.
    {"QLineEdit", "&Undo", "&Αναίρεση"},
    {"QLineEdit", "&Redo", "Ε&πανάληψη"},
    {"QLineEdit", "Cu&t", "Απο&κοπή"},
    {"QLineEdit", "&Copy", "Αντι&γραφή"},
    {"QLineEdit", "&Paste", "&Επικόλληση"},
    {"QLineEdit", "Delete", "Διαγραφή"},
    {"QLineEdit", "Select All", "Επιλογή όλων"},
    {"QWidgetTextControl", "&Undo", "&Αναίρεση"},
    {"QWidgetTextControl", "&Redo", "Ε&πανάληψη"},
    {"QWidgetTextControl", "Cu&t", "Απο&κοπή"},
    {"QWidgetTextControl", "&Copy", "Αντι&γραφή"},
    {"QWidgetTextControl", "Copy &Link Location", "Αντιγραφή &διεύθυνσης"},
    {"QWidgetTextControl", "&Paste", "&Επικόλληση"},
    {"QWidgetTextControl", "Delete", "Διαγραφή"},
    {"QWidgetTextControl", "Select All", "Επιλογή όλων"},

    // Colour dialog.
    {"QColorDialog", "Select Color", "Επιλογή χρώματος"},
    {"QColorDialog", "Hu&e:", "Α&πόχρωση:"},
    {"QColorDialog", "&Sat:", "&Κορεσμός:"},
    {"QColorDialog", "&Val:", "&Τιμή:"},
    {"QColorDialog", "&Red:", "Κ&όκκινο:"},
    {"QColorDialog", "&Green:", "Π&ράσινο:"},
    {"QColorDialog", "Bl&ue:", "Μπ&λε:"},
    {"QColorDialog", "A&lpha channel:", "Διαφάνεια (&άλφα):"},
    {"QColorDialog", "&HTML:", "&HTML:"},
    {"QColorDialog", "&Basic colors", "&Βασικά χρώματα"},
    {"QColorDialog", "&Custom colors", "&Δικά σας χρώματα"},
    {"QColorDialog", "&Add to Custom Colors", "Προσ&θήκη στα δικά σας χρώματα"},
    {"QColorDialog", "&Pick Screen Color", "Χρώμα από την &οθόνη"},

    // Print dialog.
    {"QPrintDialog", "Print", "Εκτύπωση"},
    {"QPrintDialog", "&Print", "&Εκτύπωση"},
    {"QPrintDialog", "&Options >>", "Ε&πιλογές >>"},
    {"QPrintDialog", "&Options <<", "Ε&πιλογές <<"},
    {"QPrintDialog", "Print to File (PDF)", "Εκτύπωση σε αρχείο (PDF)"},
    {"QPrintDialog", "Print To File ...", "Εκτύπωση σε αρχείο ..."},
    {"QPrintDialog", "Local file", "Τοπικό αρχείο"},
    {"QPrintDialog", "Write PDF file", "Εγγραφή αρχείου PDF"},
    {"QPrintDialog", "All Pages", "Όλες οι σελίδες"},
    {"QPrintDialog", "Odd Pages", "Μονές σελίδες"},
    {"QPrintDialog", "Even Pages", "Ζυγές σελίδες"},
    {"QPrintDialog", "Automatic", "Αυτόματα"},
    {"QPrintDialog", "File exists", "Το αρχείο υπάρχει"},
    {"QPrintDialog", "<qt>Do you want to overwrite it?</qt>", "<qt>Να αντικατασταθεί;</qt>"},
    {"QPrintDialog", "%1 is a directory.\nPlease choose a different file name.",
     "Το %1 είναι φάκελος.\nΔιαλέξτε άλλο όνομα αρχείου."},
    {"QPrintDialog", "File %1 is not writable.\nPlease choose a different file name.",
     "Δεν γίνεται εγγραφή στο αρχείο %1.\nΔιαλέξτε άλλο όνομα αρχείου."},
    {"QPrintDialog", "The 'From' value cannot be greater than the 'To' value.",
     "Η πρώτη σελίδα δεν μπορεί να είναι μετά την τελευταία."},
    {"QPrintDialog", "Left to Right, Top to Bottom", "Αριστερά προς δεξιά, πάνω προς κάτω"},
    {"QPrintDialog", "Left to Right, Bottom to Top", "Αριστερά προς δεξιά, κάτω προς πάνω"},
    {"QPrintDialog", "Right to Left, Bottom to Top", "Δεξιά προς αριστερά, κάτω προς πάνω"},
    {"QPrintDialog", "Right to Left, Top to Bottom", "Δεξιά προς αριστερά, πάνω προς κάτω"},
    {"QPrintDialog", "Bottom to Top, Left to Right", "Κάτω προς πάνω, αριστερά προς δεξιά"},
    {"QPrintDialog", "Bottom to Top, Right to Left", "Κάτω προς πάνω, δεξιά προς αριστερά"},
    {"QPrintDialog", "Top to Bottom, Left to Right", "Πάνω προς κάτω, αριστερά προς δεξιά"},
    {"QPrintDialog", "Top to Bottom, Right to Left", "Πάνω προς κάτω, δεξιά προς αριστερά"},
    {"QPrintWidget", "Printer", "Εκτυπωτής"},
    {"QPrintWidget", "&Name:", "Ό&νομα:"},
    {"QPrintWidget", "P&roperties", "Ι&διότητες"},
    {"QPrintWidget", "Location:", "Θέση:"},
    {"QPrintWidget", "Preview", "Προεπισκόπηση"},
    {"QPrintWidget", "Type:", "Τύπος:"},
    {"QPrintWidget", "Output &file:", "&Αρχείο εξόδου:"},
    {"QPrintSettingsOutput", "Print range", "Σελίδες που τυπώνονται"},
    {"QPrintSettingsOutput", "Print all", "Όλες"},
    {"QPrintSettingsOutput", "Pages from", "Σελίδες από"},
    {"QPrintSettingsOutput", "to", "έως"},
    {"QPrintSettingsOutput", "Pages", "Σελίδες"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
     "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Σελίδες ή περιοχές σελίδων χωρισμένες με κόμμα· μια περιοχή είναι δύο αριθμοί με παύλα "
     "ανάμεσα. Π.χ. το 3,5-7,9 τυπώνει τις σελίδες 3, 5, 6, 7 και 9."},
    {"QPrintSettingsOutput", "Current Page", "Τρέχουσα σελίδα"},
    {"QPrintSettingsOutput", "Selection", "Επιλογή"},
    {"QPrintSettingsOutput", "Page Set:", "Σελίδες:"},
    {"QPrintSettingsOutput", "Output Settings", "Ρυθμίσεις εκτύπωσης"},
    {"QPrintSettingsOutput", "Copies:", "Αντίτυπα:"},
    {"QPrintSettingsOutput", "Collate", "Σελιδοποίηση"},
    {"QPrintSettingsOutput", "Reverse", "Αντίστροφη σειρά"},
    {"QPrintSettingsOutput", "Copies", "Αντίτυπα"},
    {"QPrintSettingsOutput", "Color Mode", "Χρώμα"},
    {"QPrintSettingsOutput", "Color", "Έγχρωμη"},
    {"QPrintSettingsOutput", "Grayscale", "Ασπρόμαυρη"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Εκτύπωση δύο όψεων"},
    {"QPrintSettingsOutput", "Off", "Όχι"},
    {"QPrintSettingsOutput", "Long side binding", "Γύρισμα στη μεγάλη πλευρά"},
    {"QPrintSettingsOutput", "Short side binding", "Γύρισμα στη μικρή πλευρά"},
    {"QPrintSettingsOutput", "Options", "Επιλογές"},
    {"QPrintPropertiesDialog", "Printer Properties", "Ιδιότητες εκτυπωτή"},
    {"QPrintPropertiesDialog", "Job Options", "Επιλογές εργασίας"},
    {"QPrintPropertiesDialog", "Page Setup", "Διαμόρφωση σελίδας"},
    {"QPrintPropertiesDialog", "Advanced", "Για προχωρημένους"},

    // Page setup, in the print dialog and on its own.
    {"QPrintPreviewDialog", "Page Setup", "Διαμόρφωση σελίδας"},
    {"QPageSetupWidget", "Paper", "Χαρτί"},
    {"QPageSetupWidget", "Page size:", "Μέγεθος σελίδας:"},
    {"QPageSetupWidget", "Width:", "Πλάτος:"},
    {"QPageSetupWidget", "Height:", "Ύψος:"},
    {"QPageSetupWidget", "Paper source:", "Τροφοδοσία χαρτιού:"},
    {"QPageSetupWidget", "Orientation", "Προσανατολισμός"},
    {"QPageSetupWidget", "Portrait", "Κατακόρυφα"},
    {"QPageSetupWidget", "Landscape", "Οριζόντια"},
    {"QPageSetupWidget", "Reverse landscape", "Οριζόντια ανάποδα"},
    {"QPageSetupWidget", "Reverse portrait", "Κατακόρυφα ανάποδα"},
    {"QPageSetupWidget", "Margins", "Περιθώρια"},
    {"QPageSetupWidget", "top margin", "πάνω περιθώριο"},
    {"QPageSetupWidget", "left margin", "αριστερό περιθώριο"},
    {"QPageSetupWidget", "right margin", "δεξί περιθώριο"},
    {"QPageSetupWidget", "bottom margin", "κάτω περιθώριο"},
    {"QPageSetupWidget", "Page Layout", "Διάταξη σελίδων"},
    {"QPageSetupWidget", "Page order:", "Σειρά σελίδων:"},
    {"QPageSetupWidget", "Pages per sheet:", "Σελίδες ανά φύλλο:"},
    {"QPageSetupWidget", "Millimeters (mm)", "Χιλιοστά (mm)"},
    {"QPageSetupWidget", "Inches (in)", "Ίντσες (in)"},
    {"QPageSetupWidget", "Points (pt)", "Στιγμές (pt)"},
    {"QPageSetupWidget", "Custom", "Δικό σας μέγεθος"},
};

// Builds the map on the first call and returns the same map after that. A function-local static is
// initialised only once even when threads race, so every caller sees a complete map.
const std::unordered_map<std::string, const char*>& Lookup() {
    static const std::unordered_map<std::string, const char*> lookup = [] {
        std::unordered_map<std::string, const char*> map;
        for (const Entry& entry : Table) {
            // The key is the context, a unit-separator control byte and then the source. This
            // keeps ("QLineEdit", "Delete") apart from ("QWidgetTextControl", "Delete"), and no
            // context can run into its source text. If two entries shared a key, emplace would
            // keep the first and ignore the second.
            map.emplace(std::string(entry.context) + '\x1f' + entry.source, entry.greek);
        }
        return map;
    }();
    return lookup;
}

} // namespace

// Answers one request from Qt. Disambiguation and count are ignored, so a text gets the same Greek
// whatever n is. An empty QString tells Qt this translator has no text, and Qt then asks other
// installed translators or keeps the English source.
QString GreekQtTranslator::translate(const char* context, const char* sourceText,
                                     const char* /*disambiguation*/, int /*n*/) const {
    // A std::string cannot be built from a null pointer, so such a request is declined before any
    // key is made.
    if (context == nullptr || sourceText == nullptr) {
        return {};
    }
    // The key is built the same way as in Lookup. A context absent from the table, such as one of
    // this program's own classes, finds nothing.
    const auto found = Lookup().find(std::string(context) + '\x1f' + sourceText);
    // Both Lookup calls return the same map, so comparing against its end is valid.
    return found != Lookup().end() ? QString::fromUtf8(found->second) : QString();
}

// Installs the translator and turns off native dialogs. QCoreApplication::installTranslator
// returns false and installs nothing while no application object exists, so this has to run after
// one is created.
void InstallGreekQtTranslation() {
    // Static, so it outlives every lookup, since Qt keeps only a pointer to an installed
    // translator; a second call reuses the same object.
    static GreekQtTranslator translator;
    // Translators installed later are asked first, so a translator added after this one can
    // override these texts.
    QCoreApplication::installTranslator(&translator);
    // The desktop's own file dialogs follow the desktop's language, which need not be Greek:
    // Qt's dialogs, with the texts above, are used everywhere instead.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

} // namespace zeph
