// The host program: plays the plant's enterprise application. It sets up the plant database and
// runs the weighing station from the library.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <csignal>
#include <memory>

#include "ajuda.h"
#include "balanca.h"
#include "config.h"
#include "etiqueta_previa.h"
#include "idioma.h"
#include "init_db.h"
#include "rastreabilidade.h"
#include "run.h"
#include "textos.h"

int main(int argc, char** argv) {
    using namespace pesagem::programa;
    // A printer, the database or the traceability service that closes its end mid-write is an
    // error of that write, shown for what it is; never a signal that ends the station.
    std::signal(SIGPIPE, SIG_IGN);
    const QString comando = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // The station needs its own application object, made once the options allow it.
    if (comando == "run") return run(argc, argv);
    // The label preview draws fonts and pictures: a GUI application, without needing a display.
    const bool desenha = comando == "etiqueta";
    if (desenha && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> aplicacao =
        desenha ? std::make_unique<QGuiApplication>(argc, argv)
                : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication& app = *aplicacao;
    const pesagem::TraducaoInstalada traducao(pesagem::idiomaDoAmbiente());
    QStringList args = app.arguments();
    if (args.size() > 1) args.removeAt(1);
    if (comando == "init-db") return initDb(args);
    if (comando == "rastreabilidade") return rastreabilidade(args);
    if (comando == "config") return config(args);
    if (comando == "balanca") return balanca(args);
    if (comando == "etiqueta") return etiqueta(args);
    if (comando == "--help" || comando == "-h" || comando == "help") {
        QTextStream(stdout) << ajudaGeral();
        return 0;
    }
    QTextStream err(stderr);
    if (!comando.isEmpty())
        err << "pesagem-abate: " << Textos::tr("comando desconhecido: %1").arg(comando) << "\n";
    err << usoCurto();
    return 2;
}
