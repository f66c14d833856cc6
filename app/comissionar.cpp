// pesagem-abate-comissionar: the commissioning commands of the host program (balanca, etiqueta),
// which pesagem-abate runs in its place with the same arguments.
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <csignal>
#include <memory>

#include "ajuda.h"
#include "balanca.h"
#include "etiqueta_previa.h"
#include "formatos.h"
#include "idioma.h"
#include "textos.h"
#include "versao.h"

namespace {

bool pedeJanela(int argc, char** argv) {
    for (int i = 2; i < argc; ++i)
        if (qstrcmp(argv[i], "--window") == 0 || qstrcmp(argv[i], "-window") == 0) return true;
    return false;
}

// A platform that draws without a display (offscreen, vnc, ...) needs none; X and Wayland do.
bool haTela() {
    const QString plataforma = qEnvironmentVariable("QT_QPA_PLATFORM").section(':', 0, 0);
    const bool x = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (plataforma.isEmpty()) return x || wayland;
    if (plataforma == "xcb") return x;
    if (plataforma.startsWith("wayland")) return wayland;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace pesagem::programa;
    std::signal(SIGPIPE, SIG_IGN);
    pesagem::fixarFusoHorario();
    const QString comando = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (comando == "--version") {
        QTextStream(stdout) << "pesagem-abate-comissionar " PESAGEM_VERSAO "\n";
        return 0;
    }
    // The label preview draws fonts and pictures: a GUI application, without needing a display.
    const bool desenha = comando == "etiqueta";
    if (desenha && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool janela = comando == "balanca" && pedeJanela(argc, argv);
    // Without a display Qt would abort the program in its own words: ours say what to do.
    const bool semTela = janela && !haTela();
    const std::unique_ptr<QCoreApplication> aplicacao =
        janela && !semTela ? std::make_unique<QApplication>(argc, argv)
        : desenha          ? std::make_unique<QGuiApplication>(argc, argv)
                           : std::make_unique<QCoreApplication>(argc, argv);
    const pesagem::TraducaoInstalada traducao(pesagem::idiomaDoAmbiente());
    if (semTela) {
        QTextStream(stderr) << "pesagem-abate balanca monitor: "
                            << Textos::tr(
                                   "--window precisa de uma tela (DISPLAY ou "
                                   "WAYLAND_DISPLAY); numa sessão sem tela, como por "
                                   "ssh, rode sem --window e o monitor escreve no "
                                   "terminal.")
                            << "\n";
        return 1;
    }
    QStringList args = aplicacao->arguments();
    if (args.size() > 1) args.removeAt(1);
    if (comando == "balanca") return balanca(args);
    if (comando == "etiqueta") return etiqueta(args);
    QTextStream(stderr) << usoCurto();
    return 2;
}
