#include "platform/SettingsStore.h"

#include <QSettings>

namespace platform {
namespace {

// QSettings gives the INI section "General" a meaning of its own; a prefix keeps our sections apart.
QString SettingsKey(const QString& section, const QString& key) {
    return QStringLiteral("ORIVEK_") + section + QLatin1Char('/') + key;
}

} // namespace

IniSettingsStore::IniSettingsStore(const QString& applicationName)
    : settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, applicationName,
                                           applicationName)) {}

std::unique_ptr<IniSettingsStore> IniSettingsStore::AtPath(const QString& iniPath) {
    std::unique_ptr<IniSettingsStore> store(new IniSettingsStore());
    store->settings = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
    return store;
}

IniSettingsStore::~IniSettingsStore() {
    if (settings)
        settings->sync();
}

QString IniSettingsStore::GetSetting(const QString& section, const QString& key,
                                     const QString& defaultValue) const {
    const QVariant value = settings->value(SettingsKey(section, key));
    if (!value.isValid())
        return defaultValue;
    // An unquoted comma in a hand-edited file makes the INI reader split the text into a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void IniSettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value) {
    settings->setValue(SettingsKey(section, key), value);
}

void IniSettingsStore::DeleteApplication() {
    settings->clear();
    settings->sync();
}

bool IniSettingsStore::HoldsSettings() const {
    return !settings->allKeys().isEmpty();
}

bool IniSettingsStore::Flush(QString* error) {
    settings->sync();
    if (settings->status() == QSettings::NoError)
        return true;
    if (error)
        *error = QStringLiteral("Ohjelman asetuksia ei voitu tallentaa tiedostoon ") + settings->fileName() +
                 QStringLiteral(".");
    return false;
}

QString IniSettingsStore::FileName() const {
    return settings->fileName();
}

} // namespace platform
