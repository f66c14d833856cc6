// The label printer simulator: jobs over loopback TCP and through a FIFO, each saved as a
// numbered file and announced with one line.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "apoio_impressora.h"
#include "saida_impressora.h"

using namespace pesagem;

namespace {
QStringList linhas(QProcess& p, int n, int ms = 10000) {
    QStringList r;
    for (QDeadlineTimer prazo(ms); r.size() < n && !prazo.hasExpired();) {
        while (r.size() < n && p.canReadLine()) r << QString::fromUtf8(p.readLine()).trimmed();
        if (r.size() < n) p.waitForReadyRead(50);
    }
    return r;
}
}  // namespace

TEST(SimuladorImpressora, guardaCadaTrabalhoNumerado) {
    QTemporaryDir pasta;
    const QString fifo = pasta.filePath("lp0");
    QProcess p;
    p.start(QString(PESAGEM_BIN_DIR) + "/simulador-impressora",
            {"--tcp", "0", "--fifo", fifo, "--dir", pasta.filePath("jobs"), "--jobs", "3"});
    ASSERT_TRUE(p.waitForStarted(5000));
    const QStringList inicio = linhas(p, 2);
    ASSERT_EQ(inicio.size(), 2) << p.readAllStandardError().toStdString();
    ASSERT_TRUE(inicio[0].startsWith("tcp ")) << inicio[0].toStdString();
    EXPECT_EQ(inicio[1], "fifo " + fifo);
    const QString porta = "tcp://127.0.0.1:" + inicio[0].mid(4);
    db::Configuracao config;
    enviarImpressora("^XA^FDprimeira^FS^XZ", porta, config);
    ASSERT_EQ(linhas(p, 1), QStringList{"job 1 tcp 22 bytes ^XA^FDprimeira^FS^XZ"});
    enviarImpressora("LINHA 1\nLINHA 2", fifo, config);
    ASSERT_EQ(linhas(p, 1), QStringList{"job 2 fifo 17 bytes LINHA 1"});
    enviarImpressora("^XA^FDterceira^FS^XZ", porta, config);
    EXPECT_EQ(linhas(p, 1), QStringList{"job 3 tcp 22 bytes ^XA^FDterceira^FS^XZ"});
    // With --jobs 3 it ends by itself.
    EXPECT_TRUE(p.waitForFinished(5000));
    EXPECT_EQ(p.exitCode(), 0);
    const QDir jobs(pasta.filePath("jobs"));
    EXPECT_EQ(jobs.entryList(QDir::Files, QDir::Name),
              (QStringList{"etiqueta-0001.prn", "etiqueta-0002.prn", "etiqueta-0003.prn"}));
    EXPECT_EQ(teste::lerArquivo(jobs.filePath("etiqueta-0002.prn")),
              QByteArray("LINHA 1\nLINHA 2\r\n"));
}

TEST(SimuladorImpressora, opcoesInvalidas) {
    for (const QStringList& args : {QStringList{}, QStringList{"--tcp", "70000"},
                                    QStringList{"--tcp", "0", "--jobs", "-1"}}) {
        QProcess p;
        p.start(QString(PESAGEM_BIN_DIR) + "/simulador-impressora", args);
        ASSERT_TRUE(p.waitForFinished(5000));
        EXPECT_NE(p.exitCode(), 0) << args.join(' ').toStdString();
        EXPECT_FALSE(p.readAllStandardError().isEmpty());
    }
}
