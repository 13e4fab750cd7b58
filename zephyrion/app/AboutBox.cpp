/*
 * Builds the information dialog as one vertical column: the program's name, the maker line, a
 * fixed version label, the selectable line from VersionText, a link to the maker's web address
 * taken from the deployment values, and an OK button that accepts the dialog. VersionText shows
 * the number the caller passes, followed by the database's capacity and the program folder.
 */
#include "AboutBox.h"

#include "Deployment.h"
#include "MatchDatabase.h"
#include "ProgramFolder.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zeph {

QString AboutBox::VersionText(int lastResultDayStart) {
    // The maximum comes from MatchDatabase::Capacity, so this text follows that constant.
    return QString::fromUtf8("Παιχνίδια Τώρα:") + QString::number(lastResultDayStart) +
           " - Max:" + QString::number(MatchDatabase::Capacity) + "\n" +
           QString::fromStdString(ProgramFolder());
}

AboutBox::AboutBox(int lastResultDayStart, QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle(QString::fromUtf8("Πληροφορίες"));
    auto* column = new QVBoxLayout(this);
    auto* name = new QLabel("<h2>Zephyrion</h2>", this);
    name->setObjectName("AppName");
    column->addWidget(name);
    auto* description = new QLabel(QString::fromUtf8("Corvane Πληροφορική."), this);
    description->setObjectName("Description");
    column->addWidget(description);
    column->addWidget(new QLabel("Version 1.0", this));
    auto* version = new QLabel(VersionText(lastResultDayStart), this);
    version->setObjectName("VersionLine");
    // Mouse selection lets the user copy the program folder's path.
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(version);
    const QString site = QString::fromStdString(DeploymentValues().makerWebAddress);
    // The address is HTML-escaped before it goes into both the anchor and its text.
    // setOpenExternalLinks makes Qt open it in the system browser when clicked.
    auto* link = new QLabel(QString("<a href=\"%1\">%1</a>").arg(site.toHtmlEscaped()), this);
    link->setObjectName("WebLink");
    link->setOpenExternalLinks(true);
    column->addWidget(link);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    column->addWidget(buttons);
}

} // namespace zeph
