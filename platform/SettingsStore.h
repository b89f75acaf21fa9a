#pragma once
// The per-user settings store: text values by section and key under one application name.

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>

namespace platform {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString GetSetting(const QString& section, const QString& key,
                               const QString& defaultValue) const = 0;
    virtual void SaveSetting(const QString& section, const QString& key, const QString& value) = 0;
    // Deletes every section and key of the application.
    virtual void DeleteApplication() = 0;
    // True while the application has any key stored; a store that can't tell says true.
    virtual bool HoldsSettings() const { return true; }
    // Writes what is pending to its backing store; false with a Finnish reason when it could not.
    virtual bool Flush(QString* error = nullptr) {
        (void)error;
        return true;
    }
};

// INI file in the user's configuration folder, named for the application. The file is read once; the
// values live in memory and are written back whole, through the program's safe file writing, by Flush
// (and at the end, when something is still unwritten).
class IniSettingsStore : public SettingsStore {
public:
    explicit IniSettingsStore(const QString& applicationName);
    // For tests: an explicit file.
    static std::unique_ptr<IniSettingsStore> AtPath(const QString& iniPath);
    ~IniSettingsStore() override;
    QString GetSetting(const QString& section, const QString& key,
                       const QString& defaultValue) const override;
    void SaveSetting(const QString& section, const QString& key, const QString& value) override;
    void DeleteApplication() override;
    bool HoldsSettings() const override;
    bool Flush(QString* error = nullptr) override;
    QString FileName() const;

    // The file's text for the values: the INI text QSettings reads back to the same values.
    static QByteArray IniText(const QMap<QString, QString>& values);

private:
    IniSettingsStore() = default;
    void Load();
    QString path;
    QMap<QString, QString> values;
    bool unwritten = false;
};

} // namespace platform
