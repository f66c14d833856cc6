// pesagem-abate-comissionar: the commissioning commands of the host program (balanca, etiqueta),
// which pesagem-abate runs in its place with the same arguments.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <csignal>
#include <memory>

#include "ajuda.h"
#include "balanca.h"
#include "etiqueta_previa.h"
#include "idioma.h"
#include "textos.h"

int main(int argc, char** argv) {
    using namespace pesagem::programa;
    std::signal(SIGPIPE, SIG_IGN);
    const QString comando = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // The label preview draws fonts and pictures: a GUI application, without needing a display.
    const bool desenha = comando == "etiqueta";
    if (desenha && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> aplicacao =
        desenha ? std::make_unique<QGuiApplication>(argc, argv)
                : std::make_unique<QCoreApplication>(argc, argv);
    const pesagem::TraducaoInstalada traducao(pesagem::idiomaDoAmbiente());
    QStringList args = aplicacao->arguments();
    if (args.size() > 1) args.removeAt(1);
    if (comando == "balanca") return balanca(args);
    if (comando == "etiqueta") return etiqueta(args);
    QTextStream(stderr) << usoCurto();
    return 2;
}
