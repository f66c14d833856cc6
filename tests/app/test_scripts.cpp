// The scripts a person runs by hand: what they say while they work and when they cannot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Execucao {
    int codigo;
    QString saida, erros;
};

Execucao executar(const QString& programa, const QStringList& args,
                  const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(programa, args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

void escrever(const QString& arquivo, const QByteArray& texto) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
}

}  // namespace

// Run by root, pg-pair.sh starts the servers as postgres. A DIR inside a folder postgres cannot
// enter (mktemp -d makes them 0700) is refused at once, naming that folder, instead of five
// attempts and "could not start the PostgreSQL pair".
TEST(PgPair, pastaQueOServidorNaoAlcancaEhDita) {
    if (getuid() != 0) GTEST_SKIP() << "not root: the servers run as this user";
    QTemporaryDir privada;  // 0700, root's
    ASSERT_TRUE(QFile::permissions(privada.path()) ==
                (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                 QFile::WriteUser | QFile::ExeUser));
    const QString dir = privada.filePath("par/dentro");
    const Execucao e = executar(QString(PESAGEM_SCRIPTS_DIR) + "/pg-pair.sh", {"start", dir});
    EXPECT_EQ(e.codigo, 2) << e.erros.toStdString();
    EXPECT_TRUE(e.erros.contains("postgres cannot enter " + privada.path() + " "))
        << e.erros.toStdString();
    EXPECT_TRUE(e.erros.contains("drwx------ root root")) << e.erros.toStdString();
    EXPECT_FALSE(e.erros.contains("initdb")) << e.erros.toStdString();
    EXPECT_TRUE(e.saida.isEmpty()) << e.saida.toStdString();
    EXPECT_FALSE(QFile::exists(dir + "/primario"));
}

// run.sh builds with its output in a log; the one line it prints follows the build, with the
// build's percentage: rewritten in place on a terminal, one line per tenth otherwise. Tried on a
// copy of the script whose package and build steps only print as the real ones do, then fail.
TEST(RunSh, preparacaoMostraOAndamentoDaCompilacao) {
    QTemporaryDir raiz;
    ASSERT_TRUE(QDir(raiz.path()).mkpath("scripts"));
    ASSERT_TRUE(QFile::copy(QString(PESAGEM_SCRIPTS_DIR) + "/run.sh", raiz.filePath("scripts/run.sh")));
    escrever(raiz.filePath("scripts/deps.sh"), "#!/bin/sh\necho 'Installing: qt6-base-dev'\n");
    QByteArray build = "#!/bin/sh\n";
    for (int p : {0, 3, 8, 12, 27, 27, 55, 91, 100})
        build += QString("echo '[%1%] Building CXX object x%2.o'\n").arg(p, 3).arg(p).toUtf8();
    build += "echo 'erro: x.cpp:1: faltou algo' >&2\nexit 1\n";
    escrever(raiz.filePath("scripts/build.sh"), build);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", raiz.filePath("dados"));
    const QString log = raiz.filePath("dados/pesagem-abate/compilacao.log");
    const QString linha = "Preparando a estação (registro em " + log + "): ";

    // Not a terminal: a line per tenth reached.
    Execucao e = executar("bash", {raiz.filePath("scripts/run.sh")}, env);
    EXPECT_EQ(e.codigo, 1);
    QStringList linhas = e.saida.split('\n', Qt::SkipEmptyParts);
    // 0, 12, 27, 55, 91 and 100: the first of each tenth reached.
    EXPECT_EQ(linhas.filter(linha + "compilando").size(), 6) << e.saida.toStdString();
    EXPECT_TRUE(linhas.contains(linha + "instalando pacotes")) << e.saida.toStdString();
    EXPECT_TRUE(linhas.contains(linha + "compilando 55%")) << e.saida.toStdString();
    EXPECT_TRUE(linhas.contains(linha + "compilando 100%")) << e.saida.toStdString();
    EXPECT_FALSE(e.saida.contains('\r'));
    EXPECT_TRUE(e.erros.contains("faltou algo")) << e.erros.toStdString();  // the log's tail
    EXPECT_TRUE(e.erros.contains("A preparação falhou")) << e.erros.toStdString();
    QFile registro(log);
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    const QByteArray tudo = registro.readAll();
    EXPECT_TRUE(tudo.contains("[ 27%] Building CXX object x27.o")) << tudo.toStdString();
    EXPECT_TRUE(tudo.contains("faltou algo"));

    // On a terminal (a pseudo-terminal of script(1)): one line, rewritten at each percentage.
    e = executar("script", {"-qec", "bash " + raiz.filePath("scripts/run.sh"), "/dev/null"}, env);
    EXPECT_EQ(e.codigo, 1);
    const QString tela = e.saida;
    for (const char* pct : {"0%", "3%", "8%", "12%", "27%", "55%", "91%", "100%"})
        EXPECT_TRUE(tela.contains("\r\x1b[K" + linha + "compilando " + pct))
            << pct << "\n" << tela.toStdString();
    EXPECT_EQ(tela.count("compilando 27%"), 1) << tela.toStdString();
}
