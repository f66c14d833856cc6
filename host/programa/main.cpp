// The host program: plays the plant's enterprise application. It sets up the plant database and
// runs the weighing station from the library.
#include <QCoreApplication>
#include <QTextStream>

#include "init_db.h"
#include "run.h"

int main(int argc, char** argv) {
    const QString comando = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (comando == "init-db") {
        QCoreApplication app(argc, argv);
        QStringList args = app.arguments();
        args.removeAt(1);
        return pesagem::programa::initDb(args);
    }
    if (comando == "run") return pesagem::programa::run(argc, argv);
    QTextStream(stderr) << "uso: pesagem-abate init-db --database URL [--demo] [--animals N] "
                           "[--seed S] [--date AAAA-MM-DD]\n"
                           "     pesagem-abate run [--database URL] [--company N] [--language N] "
                           "[--non-modal]\n";
    return 2;
}
