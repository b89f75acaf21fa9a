#include "platform/SettingsStore.h"

#include "platform/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace platform {
namespace {

// A settings file of the program is a few kilobytes; anything far larger is no settings file of ours.
constexpr qint64 MaxSettingsFileBytes = 4LL * 1024 * 1024;

// QSettings gives the INI section "General" a meaning of its own; a prefix keeps our sections apart.
QString SettingsKey(const QString& section, const QString& key) {
    return QStringLiteral("ORIVEK_") + section + QLatin1Char('/') + key;
}

bool IsHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A section name or key as the INI reader expects it: letters, digits and "_-." as they are, the rest
// percent-coded.
void PutIniKey(const QString& key, QByteArray& out) {
    static const char hex[] = "0123456789ABCDEF";
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
            c == u'-' || c == u'.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += hex[c / 16];
            out += hex[c % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(c >> shift) & 0xF];
        }
    }
}

// A text value as the INI reader reads it back unchanged: control characters, quotes and backslashes
// escaped, the rest UTF-8, and quotes around a value with a separator or an outer space.
void PutIniValue(const QString& value, QByteArray& out) {
    QString text = value;
    // A leading "@" marks a typed value for the reader; a doubled one is a plain "@".
    if (text.startsWith(QLatin1Char('@')))
        text.prepend(QLatin1Char('@'));
    QByteArray escaped;
    QString plain;
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    const auto flushPlain = [&] {
        escaped += plain.toUtf8();
        plain.clear();
    };
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u';' || c == u',' || c == u'=')
            needsQuotes = true;
        if (escapeNextIfHex && IsHexDigit(c)) {
            flushPlain();
            escaped += "\\x" + QByteArray::number(int(c), 16);
            continue;
        }
        escapeNextIfHex = false;
        const char* named = nullptr;
        switch (c) {
        case u'\0':
            named = "\\0";
            escapeNextIfHex = true;
            break;
        case u'\a':
            named = "\\a";
            break;
        case u'\b':
            named = "\\b";
            break;
        case u'\f':
            named = "\\f";
            break;
        case u'\n':
            named = "\\n";
            break;
        case u'\r':
            named = "\\r";
            break;
        case u'\t':
            named = "\\t";
            break;
        case u'\v':
            named = "\\v";
            break;
        case u'"':
            named = "\\\"";
            break;
        case u'\\':
            named = "\\\\";
            break;
        default:
            break;
        }
        if (named) {
            flushPlain();
            escaped += named;
        } else if (c <= 0x1F) {
            flushPlain();
            escaped += "\\x" + QByteArray::number(int(c), 16);
            escapeNextIfHex = true;
        } else {
            plain += qc;
        }
    }
    flushPlain();
    if (needsQuotes || escaped.startsWith(' ') || escaped.endsWith(' '))
        escaped = '"' + escaped + '"';
    out += escaped;
}

} // namespace

IniSettingsStore::IniSettingsStore(const QString& applicationName)
    : path(QSettings(QSettings::IniFormat, QSettings::UserScope, applicationName, applicationName)
               .fileName()) {
    Load();
}

std::unique_ptr<IniSettingsStore> IniSettingsStore::AtPath(const QString& iniPath) {
    std::unique_ptr<IniSettingsStore> store(new IniSettingsStore());
    store->path = iniPath;
    store->Load();
    return store;
}

IniSettingsStore::~IniSettingsStore() {
    Flush();
}

void IniSettingsStore::Load() {
    // A device, a folder or a huge file under the settings' name is not read: the defaults apply.
    QByteArray probe;
    if (!ReadFileCapped(path, MaxSettingsFileBytes, probe))
        return;
    const QSettings settings(path, QSettings::IniFormat);
    for (const QString& key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        // An unquoted comma in a hand-edited file makes the INI reader split the text into a list.
        values.insert(key, value.typeId() == QMetaType::QStringList
                               ? value.toStringList().join(QStringLiteral(", "))
                               : value.toString());
    }
}

QString IniSettingsStore::GetSetting(const QString& section, const QString& key,
                                     const QString& defaultValue) const {
    const auto found = values.constFind(SettingsKey(section, key));
    return found == values.constEnd() ? defaultValue : *found;
}

void IniSettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value) {
    const QString name = SettingsKey(section, key);
    const auto found = values.constFind(name);
    if (found != values.constEnd() && *found == value)
        return;
    values.insert(name, value);
    unwritten = true;
}

void IniSettingsStore::DeleteApplication() {
    values.clear();
    unwritten = true;
    Flush();
}

bool IniSettingsStore::HoldsSettings() const {
    return !values.isEmpty();
}

QByteArray IniSettingsStore::IniText(const QMap<QString, QString>& values) {
    QByteArray out;
    QString section;
    bool first = true;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        const QString keySection = slash < 0 ? QString() : it.key().left(slash);
        const QString key = it.key().mid(slash + 1);
        if (first || keySection != section) {
            if (!first)
                out += '\n';
            out += '[';
            PutIniKey(keySection.isEmpty() ? QStringLiteral("General") : keySection, out);
            out += "]\n";
            section = keySection;
            first = false;
        }
        PutIniKey(key, out);
        out += '=';
        PutIniValue(*it, out);
        out += '\n';
    }
    return out;
}

bool IniSettingsStore::Flush(QString* error) {
    if (!unwritten)
        return true;
    QString reason;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        reason = QStringLiteral("kansiota ei voi luoda");
    else if (WriteFileAtomically(path, IniText(values), &reason)) {
        unwritten = false;
        return true;
    }
    if (error)
        *error = QStringLiteral("Ohjelman asetuksia ei voitu tallentaa tiedostoon %1: %2. Aiempi tiedosto "
                                "säilyi ennallaan.")
                     .arg(path, reason);
    return false;
}

QString IniSettingsStore::FileName() const {
    return path;
}

} // namespace platform
