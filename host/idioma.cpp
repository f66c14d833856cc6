/*
 * Turns a language number into a catalogue and ties its installation to an object's lifetime.
 * idiomaDoAmbiente picks the number from the environment, codigoIdioma gives the code that names
 * the catalogue in the program's resources, and TraducaoInstalada loads and installs it. The
 * arrays above them only mark texts for extraction.
 */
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
// And the command line's mistakes, which Qt words itself.
[[maybe_unused]] const char* const kErrosLinhaComando[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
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

int idiomaDoAmbiente() {
    for (const char* variavel : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString valor = qEnvironmentVariable(variavel);
        // A variable set to nothing counts as unset. The first with a value decides alone:
        // LC_ALL=C gives 1 even when LANG is "es_AR.UTF-8".
        if (valor.isEmpty()) continue;
        if (valor.startsWith(QLatin1String("es"))) return 2;
        if (valor.startsWith(QLatin1String("en"))) return 3;
        return 1;
    }
    return 1;
}

TraducaoInstalada::TraducaoInstalada(int idioma) : tradutor_(std::make_unique<QTranslator>()) {
    const QString codigo = codigoIdioma(idioma);
    // With an unknown number, no application or a catalogue that does not load, the object remains
    // valid but instalada() stays false.
    if (codigo.isEmpty() || !QCoreApplication::instance()) return;
    if (tradutor_->load(QStringLiteral(":/i18n/pesagem_%1.qm").arg(codigo)))
        instalada_ = QCoreApplication::installTranslator(tradutor_.get());
}

TraducaoInstalada::~TraducaoInstalada() {
    // The translator is freed after this body, so Qt must let go of it first; once the application
    // is gone there is nothing to remove it from.
    if (instalada_ && QCoreApplication::instance())
        QCoreApplication::removeTranslator(tradutor_.get());
}

}  // namespace pesagem
