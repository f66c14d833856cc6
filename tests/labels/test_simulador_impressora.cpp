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
    p.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate-simulador-impressora",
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

// Labels written to the FIFO one right after the other, as the station prints them: each is one
// job and one file, none merged with its neighbour and none lost while the previous one is saved.
TEST(SimuladorImpressora, trabalhosSeguidosNaFifoCadaUmSeuArquivo) {
    QTemporaryDir pasta;
    const QString fifo = pasta.filePath("lp0");
    QProcess p;
    p.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate-simulador-impressora",
            {"--fifo", fifo, "--dir", pasta.filePath("jobs"), "--jobs", "20"});
    ASSERT_TRUE(p.waitForStarted(5000));
    ASSERT_EQ(linhas(p, 1), QStringList{"fifo " + fifo}) << p.readAllStandardError().toStdString();
    db::Configuracao config;
    QStringList esperados;
    for (int i = 1; i <= 20; ++i) {
        // Larger than one pipe buffer now and then, so that some jobs take several reads.
        const QString texto =
            QString("^XA^FDetiqueta %1^FS%2^XZ").arg(i).arg(QString(i % 5 == 0 ? 70000 : 10, 'x'));
        enviarImpressora(texto, fifo, config);
        esperados << texto + "\r\n";
    }
    EXPECT_EQ(linhas(p, 20).size(), 20);
    EXPECT_TRUE(p.waitForFinished(10000));
    const QDir jobs(pasta.filePath("jobs"));
    const QStringList arquivos = jobs.entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(arquivos.size(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(QString::fromUtf8(teste::lerArquivo(jobs.filePath(arquivos[i]))), esperados[i])
            << i + 1;
}

TEST(SimuladorImpressora, opcoesInvalidas) {
    for (const QStringList& args : {QStringList{}, QStringList{"--tcp", "70000"},
                                    QStringList{"--tcp", "0", "--jobs", "-1"}}) {
        QProcess p;
        p.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate-simulador-impressora", args);
        ASSERT_TRUE(p.waitForFinished(5000));
        EXPECT_NE(p.exitCode(), 0) << args.join(' ').toStdString();
        EXPECT_FALSE(p.readAllStandardError().isEmpty());
    }
}
