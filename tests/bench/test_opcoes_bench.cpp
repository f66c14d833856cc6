// The benchmark programs' command lines: --help says what a program measures and how to run it,
// and measures nothing; an option a program does not know, or a wrong value, ends it with 2
// before anything is measured.
#include <gtest/gtest.h>

#include <QProcess>

namespace {

struct Execucao {
    bool terminou;
    int codigo;
    QString saida, erros;
};

// Runs a program of build/bin for at most `segundos`: one that starts measuring does not end
// that soon (each takes a day to prepare or minutes to measure).
Execucao executar(const QString& programa, const QStringList& args, int segundos = 20) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QString(PESAGEM_BIN_DIR) + "/" + programa, args);
    const bool terminou = p.waitForFinished(segundos * 1000);
    if (!terminou) {
        p.kill();
        p.waitForFinished();
    }
    return {terminou, p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

const char* const kProgramas[] = {"bench_atualizacao_tela", "bench_pesagem",
                                  "bench_parser",           "bench_estacoes",
                                  "bench_quadros",          "bench_troca_primario",
                                  "bench_relatorio_dia"};

}  // namespace

TEST(OpcoesBench, ajudaDizOQueMedeENaoMedeNada) {
    for (const char* programa : kProgramas) {
        for (const char* ajuda : {"--help", "-h"}) {
            SCOPED_TRACE(std::string(programa) + " " + ajuda);
            const Execucao e = executar(programa, {ajuda});
            ASSERT_TRUE(e.terminou) << "still measuring";
            EXPECT_EQ(e.codigo, 0) << e.erros.toStdString();
            EXPECT_TRUE(e.saida.startsWith(QString("uso: %1").arg(programa)))
                << e.saida.toStdString();
            // Google Benchmark names the program it runs on standard error before measuring.
            EXPECT_FALSE(e.erros.contains("Running ")) << e.erros.toStdString();
        }
    }
}

TEST(OpcoesBench, opcaoDesconhecidaSai2) {
    for (const char* programa : kProgramas) {
        SCOPED_TRACE(programa);
        const Execucao e = executar(programa, {"--lentamente"});
        ASSERT_TRUE(e.terminou) << "measuring";
        EXPECT_EQ(e.codigo, 2) << e.erros.toStdString();
        EXPECT_TRUE(e.erros.contains("lentamente")) << e.erros.toStdString();
    }
}

// bench_estacoes measures the station counts and the modes it is told.
TEST(OpcoesBench, estacoesEModosVemDasOpcoes) {
    const struct {
        QStringList args;
        const char* diz;
    } casos[] = {
        {{"--estacoes", "0"}, "--estacoes"},    {{"--estacoes", "1,,4"}, "--estacoes"},
        {{"--estacoes", "dois"}, "--estacoes"}, {{"--modo", "rapido"}, "--modo"},
        {{"--lados", "-3"}, "--lados"},         {{"--segundos", "x"}, "--segundos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Execucao e = executar("bench_estacoes", c.args);
        ASSERT_TRUE(e.terminou) << "measuring";
        EXPECT_EQ(e.codigo, 2) << e.erros.toStdString();
        EXPECT_TRUE(e.erros.contains(c.diz)) << e.erros.toStdString();
    }
    const Execucao ajuda = executar("bench_estacoes", {"--help"});
    for (const char* opcao :
         {"--estacoes", "--modo", "ritmado", "saturado", "--lados", "--segundos"})
        EXPECT_TRUE(ajuda.saida.contains(opcao)) << opcao;

    // One saturated station on SQLite, three sides: only that row is measured.
    const Execucao e = executar(
        "bench_estacoes",
        {"--estacoes", "1", "--modo", "saturado", "--lados", "3", "--banco", "sqlite"}, 240);
    ASSERT_TRUE(e.terminou);
    EXPECT_EQ(e.codigo, 0) << e.erros.toStdString();
    EXPECT_FALSE(e.saida.contains("Ritmado")) << e.saida.toStdString();
    EXPECT_TRUE(e.saida.contains("Saturação")) << e.saida.toStdString();
    const QStringList linhas = e.saida.split('\n', Qt::SkipEmptyParts).filter("| SQLite |");
    ASSERT_EQ(linhas.size(), 1) << e.saida.toStdString();
    EXPECT_TRUE(linhas[0].startsWith("| SQLite | 1 | ")) << linhas[0].toStdString();
    EXPECT_TRUE(e.saida.split('\n').filter("| PostgreSQL |").isEmpty()) << e.saida.toStdString();
}
