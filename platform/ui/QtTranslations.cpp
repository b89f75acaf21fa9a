#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {
namespace {

// Qt's catalogue says "Peru" for Cancel; the program's own questions say "Peruuta", and one dialog
// must not show both.
class FinnishQtTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text == QLatin1String("Peru"))
            return QStringLiteral("Peruuta");
        if (text == QLatin1String("&Peru"))
            return QStringLiteral("&Peruuta");
        return text;
    }
};

} // namespace

QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QTranslator* InstallQtFinnishTranslations() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return nullptr;
    // "qtbase_fi" rather than the "qt_fi" meta file: Debian ships the catalogues per module, and the
    // widgets' and dialogs' texts are all in qtbase.
    auto translator = new FinnishQtTranslator(application);
    if (!translator->load(QStringLiteral("qtbase_fi"), QtTranslationsFolder()) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace platform
