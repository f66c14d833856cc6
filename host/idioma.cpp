#include "idioma.h"

#include <QCoreApplication>
#include <QTranslator>

namespace pesagem {

namespace {
// Qt's standard buttons of message boxes take their texts from these contexts; listed here so
// that the catalogues carry them in the station's languages.
[[maybe_unused]] const char* const kBotoesPadrao[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),   QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"), QT_TRANSLATE_NOOP("QGnomeTheme", "&OK"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&Cancel"),  QT_TRANSLATE_NOOP("QGnomeTheme", "&Close"),
};
}  // namespace

QString codigoIdioma(int numero) {
    switch (numero) {
        case 1:
            return QStringLiteral("pt_BR");
        case 2:
            return QStringLiteral("es");
        case 3:
            return QStringLiteral("en");
        default:
            return {};
    }
}

TraducaoInstalada::TraducaoInstalada(int idioma) : tradutor_(std::make_unique<QTranslator>()) {
    const QString codigo = codigoIdioma(idioma);
    if (codigo.isEmpty() || !QCoreApplication::instance()) return;
    if (tradutor_->load(QStringLiteral(":/i18n/pesagem_%1.qm").arg(codigo)))
        instalada_ = QCoreApplication::installTranslator(tradutor_.get());
}

TraducaoInstalada::~TraducaoInstalada() {
    if (instalada_ && QCoreApplication::instance())
        QCoreApplication::removeTranslator(tradutor_.get());
}

}  // namespace pesagem
