/*
 * Stands in for the message, file dialog, clipboard, shell, help, mail and settings services with
 * objects that keep their state in public fields. A test first fills the answer queues and sets
 * the success or failure flags, then runs code that calls the platform interfaces, and afterwards
 * reads the recorded calls from the same objects. Queued answers are used up one by one, while
 * recorded calls stay until the test removes them.
 */
#pragma once
// Scripted doubles of the platform services: they record every question and give the answers a test
// queued. Only tests, benchmarks and fuzz targets link them.

#include "platform/Mail.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace testsupport {

// Answers from the queue, or with the default button when it is empty.
class ScriptedMessages : public platform::Messages {
public:
    platform::MsgAnswer Ask(const platform::MessageRequest& request) override;
    void Queue(platform::MsgAnswer answer) { answers.append(answer); }
    QStringList Texts() const;
    QList<platform::MessageRequest> asked;
    QList<platform::MsgAnswer> answers;
};

class ScriptedFileDialogs : public platform::FileDialogs {
public:
    std::optional<QStringList> GetFileNames(const platform::FileDialogRequest& request) override;
    void Queue(const QStringList& names) { answers.append(names); }
    // Puts a cancelled dialog at a chosen place among the answers. The caller gets nullopt, which
    // is not the same as an empty list of names.
    void QueueCancel() { answers.append(std::nullopt); }
    QList<platform::FileDialogRequest> asked;
    QList<std::optional<QStringList>> answers; // empty queue: cancelled
};

// Holds one kind of content at a time: each setter drops the other kinds, so after SetImage the
// text is empty and Data finds no stored type.
class MemoryClipboard : public platform::Clipboard {
public:
    QString Text() const override { return text; }
    void SetText(const QString& t) override { text = t, image = {}, dataType.clear(), data.clear(); }
    QImage Image() const override { return image; }
    void SetImage(const QImage& i) override { image = i, text.clear(), dataType.clear(), data.clear(); }
    void Clear() override { text.clear(), image = {}, dataType.clear(), data.clear(); }
    QByteArray Data(const QString& mimeType) const override {
        // The whole type string must match: "text/html" finds nothing while
        // "text/html;charset=utf-8" is held.
        return mimeType == dataType ? data : QByteArray();
    }
    void SetData(const QString& mimeType, const QByteArray& bytes) override {
        text.clear(), image = {};
        dataType = mimeType, data = bytes;
    }
    QString text;
    QImage image;
    QString dataType; // the one MIME type held, with its bytes
    QByteArray data;
};

class ScriptedShell : public platform::Shell {
public:
    bool OpenDocument(const QString& pathOrAddress, QString* error) override {
        opened.append(pathOrAddress);
        // A caller may pass a null error; on success the string is left untouched.
        if (!succeed && error)
            *error = failText;
        return succeed;
    }
    bool OpenDocument(const QString& pathOrAddress, QString* error,
                      std::function<void()> onLateFailure) override {
        // Going through the other overload records the call once. With succeed false the late
        // callback is never run; with failLate set it runs before this returns true, so the caller
        // must cope with a failure reported during the call.
        const bool started = OpenDocument(pathOrAddress, error);
        if (started && failLate && onLateFailure)
            onLateFailure();
        return started;
    }
    QStringList opened;
    bool succeed = true;
    // The opener starts but finds no program.
    bool failLate = false;
    QString failText = QStringLiteral("File not found");
};

class ScriptedHelp : public platform::Help {
public:
    void ShowHelp(const QString& helpFile, platform::HelpContext context) override {
        calls.append({helpFile, int(context)});
    }
    QList<QPair<QString, int>> calls;
};

class ScriptedMail : public platform::Mail {
public:
    bool Compose(const platform::MailMessage& message, QString* error) override {
        // Recorded before the outcome is decided, so a failed attempt shows up as well.
        composed.append(message);
        if (!succeed && error)
            *error = failText;
        return succeed;
    }
    QList<platform::MailMessage> composed;
    bool succeed = true;
    QString failText = QStringLiteral("Sähköpostiohjelmaa ei voitu avata.");
};

class MemorySettingsStore : public platform::SettingsStore {
public:
    QString GetSetting(const QString& section, const QString& key,
                       const QString& defaultValue) const override {
        // The default is only for a key that is absent: a value saved as an empty string comes
        // back empty.
        return values.value(section + QLatin1Char('/') + key, defaultValue);
    }
    void SaveSetting(const QString& section, const QString& key, const QString& value) override {
        values.insert(section + QLatin1Char('/') + key, value);
    }
    void DeleteApplication() override { values.clear(); }
    bool HoldsSettings() const override { return !values.isEmpty(); }
    bool Flush(QString* error = nullptr) override {
        // Counts failed attempts too, so it tells how often saving was tried, not how often it
        // worked.
        ++flushes;
        if (!failFlush)
            return true;
        if (error)
            *error = QStringLiteral("Ohjelman asetuksia ei voitu tallentaa.");
        return false;
    }
    bool Contains(const QString& section, const QString& key) const {
        return values.contains(section + QLatin1Char('/') + key);
    }
    QMap<QString, QString> values; // "section/key" -> value
    int flushes = 0;
    bool failFlush = false;
};

} // namespace testsupport
