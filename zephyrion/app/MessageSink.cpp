/*
 * Supplies the default message sink, which shows real Qt modal boxes titled with the application
 * name, and the switch that lets another sink take its place. Messages() returns the installed
 * sink when one is set and otherwise one function-local MessageBoxes instance. SetMessages only
 * stores the pointer, so the caller must keep an installed sink alive while it is in use. The base
 * class's file-dialog methods answer nothing, so a sink that overrides only the pure methods acts
 * as if the player cancelled.
 */
#include "MessageSink.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace zeph {
namespace {

class MessageBoxes final : public MessageSink {
  public:
    void Inform(QWidget* parent, const QString& text) override {
        QMessageBox::information(parent, QApplication::applicationName(), text);
    }
    bool Confirm(QWidget* parent, const QString& text) override {
        return QMessageBox::question(parent, QApplication::applicationName(), text,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }
    std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& prompt,
                                   const QString& initial) override {
        bool ok = false;
        const QString text =
            QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, initial, &ok);
        // Only Cancel (ok false) gives nothing; an accepted empty text comes back as an empty
        // string.
        return ok ? std::optional<QString>(text) : std::nullopt;
    }
    std::optional<QString> AskOpenFile(QWidget* parent, const FileDialogRequest& request) override {
        QFileDialog dialog(parent, request.title, request.folder);
        Prepare(dialog, request);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Several files may be picked here, but Answer keeps only the first.
        dialog.setFileMode(QFileDialog::ExistingFiles);
        return Answer(dialog);
    }
    std::optional<QString> AskSaveFile(QWidget* parent, const FileDialogRequest& request) override {
        QFileDialog dialog(parent, request.title, request.folder);
        Prepare(dialog, request);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!request.fileName.isEmpty()) {
            dialog.selectFile(request.fileName);
        }
        return Answer(dialog);
    }

  private:
    static void Prepare(QFileDialog& dialog, const FileDialogRequest& request) {
        dialog.setNameFilters(request.filters);
        // value() gives an empty text for an out-of-range filterIndex, which the suffix pattern
        // cannot match.
        const QString chosen = request.filters.value(request.filterIndex);
        dialog.selectNameFilter(chosen);
        // A name typed without an extension takes the one of the chosen filter.
        const QRegularExpressionMatch extension =
            QRegularExpression(R"(\*\.(\w+)\))").match(chosen);
        // "Συστήματα (*.plu)" captures "plu". A filter such as "All (*)" has no match and sets no
        // default suffix. With "(*.a *.b)" only "b" is taken, because the extension must be
        // followed directly by ")".
        if (extension.hasMatch()) {
            dialog.setDefaultSuffix(extension.captured(1));
        }
    }
    static std::optional<QString> Answer(QFileDialog& dialog) {
        // A rejected dialog and an accepted one with no selection both count as cancelled.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        return dialog.selectedFiles().first();
    }
};

MessageSink* g_installed = nullptr;

} // namespace

// The base answers cancel, so a test sink needs to override these only when it answers file
// dialogs.
std::optional<QString> MessageSink::AskOpenFile(QWidget*, const FileDialogRequest&) {
    return std::nullopt;
}

std::optional<QString> MessageSink::AskSaveFile(QWidget*, const FileDialogRequest&) {
    return std::nullopt;
}

MessageSink& Messages() {
    static MessageBoxes boxes;
    // An installed sink always wins; the box sink is built on the first call and is kept for later
    // ones.
    return g_installed != nullptr ? *g_installed : boxes;
}

void SetMessages(MessageSink* sink) {
    // Ownership stays with the caller.
    g_installed = sink;
}

} // namespace zeph
