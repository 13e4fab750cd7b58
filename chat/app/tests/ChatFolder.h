#pragma once

#include "ChatProfile.h"
#include "Deployment.h"
#include "ProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace zeph {

// A program folder for the chat window with a "newdata.bmp" of the given nickname and e-mail
// (no file at all when both are empty).
class ChatFolder {
  public:
    ChatFolder(const std::string& nick, const std::string& email) {
        SetProgramFolder(m_dir.path().toStdString());
        if (nick.empty() && email.empty()) {
            return;
        }
        QByteArray record(ChatProfile::RecordSize, '\0');
        record[0] = static_cast<char>(nick.size());
        record.replace(1, static_cast<qsizetype>(nick.size()), nick.c_str());
        record[ChatProfile::EmailOffset] = static_cast<char>(email.size());
        record.replace(ChatProfile::EmailOffset + 1, static_cast<qsizetype>(email.size()),
                       email.c_str());
        QFile file(m_dir.filePath(ChatProfile::FileName));
        file.open(QIODevice::WriteOnly);
        file.write(record);
    }

    ~ChatFolder() {
        if (m_settings) {
            QFile::remove(m_dir.filePath(Deployment::SettingsFileName));
            ReadDeploymentValues(); // the defaults again for the next test
        }
    }

    // A settings file in the folder, read at once.
    void WriteSettings(const QByteArray& text) {
        QFile file(m_dir.filePath(Deployment::SettingsFileName));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        file.close();
        m_settings = true;
        ReadDeploymentValues();
    }

  private:
    QTemporaryDir m_dir;
    bool m_settings = false;
};

} // namespace zeph
