// The host program: plays the plant's enterprise application. It sets up the plant database and
// runs the weighing station from the library.
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#include "ajuda.h"
#include "argumentos.h"
#include "config.h"
#include "estado.h"
#include "formatos.h"
#include "idioma.h"
#include "init_db.h"
#include "rastreabilidade.h"
#include "run.h"
#include "textos.h"
#include "versao.h"

namespace {
// Not a user command: installed in the package's own folder, beside this program in the build
// tree.
QString ferramentaComissionar() {
    const QDir aqui(
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath());
    const QString aoLado = aqui.absoluteFilePath(QStringLiteral("pesagem-abate-comissionar"));
    if (QFileInfo::exists(aoLado)) return aoLado;
    return QDir::cleanPath(aqui.absoluteFilePath(QStringLiteral(PESAGEM_COMISSIONAR_INSTALADO)));
}
}  // namespace

int main(int argc, char** argv) {
    using namespace pesagem::programa;
    // A printer, the database or the traceability service that closes its end mid-write is an
    // error of that write, shown for what it is; never a signal that ends the station.
    std::signal(SIGPIPE, SIG_IGN);
    pesagem::fixarFusoHorario();
    const QString comando = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (comando == "--version") {
        QTextStream(stdout) << "pesagem-abate " PESAGEM_VERSAO "\n";
        return 0;
    }
    // The station needs its own application object, made once the options allow it.
    if (comando == "run") return run(argc, argv);
    // The commissioning tools open scale links and printer ports through QtNetwork and
    // QtSerialPort, which the host itself does not link (the station's library brings them): they
    // are a program of their own beside this one, run in its place.
    if (comando == "balanca" || comando == "etiqueta") {
        const QString ferramenta = ferramentaComissionar();
        const QByteArray caminho = ferramenta.toLocal8Bit();
        argv[0] = const_cast<char*>(caminho.constData());
        ::execv(caminho.constData(), argv);
        QCoreApplication app(argc, argv);
        const pesagem::TraducaoInstalada traducao(pesagem::idiomaDoAmbiente());
        QTextStream(stderr) << "pesagem-abate: "
                            << Textos::tr("não foi possível executar %1: %2")
                                   .arg(ferramenta, QString::fromLocal8Bit(strerror(errno)))
                            << "\n";
        return 1;
    }
    QCoreApplication app(argc, argv);
    const pesagem::TraducaoInstalada traducao(pesagem::idiomaDoAmbiente());
    QStringList args = app.arguments();
    if (args.size() > 1) args.removeAt(1);
    if (comando == "init-db") {
        // The application object already turned such bytes into U+FFFD: argv still has them.
        if (const QString problema = problemaCodificacao(argc, argv, 2); !problema.isEmpty()) {
            QTextStream(stderr) << "pesagem-abate init-db: " << problema << "\n" << usoCurto();
            return 2;
        }
        return initDb(args);
    }
    if (comando == "rastreabilidade") return rastreabilidade(args);
    if (comando == "config") return config(args);
    if (comando == "estado") return estado(args);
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
