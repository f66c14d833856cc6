/*
 * Runs the project's programs as child processes for the tests, with every wait bounded, and
 * reports failure through the returned value.
 */
#include "simulador_teste.h"

#include <QRandomGenerator>
#include <QTcpServer>

namespace pesagem::teste {

int portaLivre() {
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        // Gives 32768 to 64767. Listening proves the port is free, and s closes on return so that
        // the caller's program can take it.
        const int porta = 32768 + int(QRandomGenerator::global()->bounded(32000));
        QTcpServer s;
        if (s.listen(QHostAddress::LocalHost, quint16(porta))) return porta;
    }
    return -1;
}

QString iniciarSimulador(QProcess& p, const QStringList& args, const QString& tipo) {
    p.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate-simulador-balanca", args);
    if (!p.waitForStarted(5000)) return {};
    // Up to 50 waits of 100 ms, about 5 s. Lines of another kind are dropped; for tcp, "tcp 40000"
    // returns "40000".
    for (int i = 0; i < 50; ++i) {
        while (p.canReadLine()) {
            const QString linha = QString::fromUtf8(p.readLine()).trimmed();
            if (linha.startsWith(tipo + " ")) return linha.mid(tipo.size() + 1);
        }
        p.waitForReadyRead(100);
    }
    return {};
}

QString criarDiaDemo(const QString& url, int animais, int portaBalanca) {
    QProcess init;
    init.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate",
               {"init-db", "--database", url, "--demo", "--animals", QString::number(animais),
                "--scale-port", QString::number(portaBalanca)});
    if (!init.waitForFinished(60000)) return "init-db não terminou em 60 s";
    // The exit code means something only after a normal exit, so a crash is tested first.
    if (init.exitStatus() != QProcess::NormalExit || init.exitCode() != 0)
        return "init-db: " + QString::fromUtf8(init.readAllStandardError());
    return {};
}

}  // namespace pesagem::teste
