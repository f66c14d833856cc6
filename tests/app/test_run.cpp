// The host program's run command and its loading of the station library.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "biblioteca_estacao.h"
#include "erros.h"

using pesagem::Erro;
using pesagem::programa::BibliotecaEstacao;

// Starts the real executable rather than calling its code, so the exit status, the message and the
// absence of side effects are checked as a shell would see them.
TEST(Run, semTelaGraficaDizIssoESaiComErro) {
    QTemporaryDir pasta;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An inherited display would let the program open its window, and a QT_QPA_PLATFORM such as
    // offscreen would let Qt start without a screen. Either would keep this test from reaching the
    // refusal.
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(v);
    // The database address points into the temporary folder, so the file check at the end can tell
    // whether the program got as far as creating it.
    env.insert("PESAGEM_DATABASE", "sqlite:" + pasta.filePath("planta.db"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate", {"run"});
    // False both when the program could not start and when it is still running after 60 s. The
    // test stops here because the exit code and output would mean nothing.
    ASSERT_TRUE(p.waitForFinished(60000));
    // Checked apart from the exit code, since a crash must not pass as the expected refusal.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(p.exitCode(), 0);
    const QString erro = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(erro.contains("não há tela gráfica")) << erro.toStdString();
    // The way to run it all the same, where the screen cannot show.
    EXPECT_TRUE(erro.contains("--unattended")) << erro.toStdString();
    EXPECT_FALSE(QFile::exists(pasta.filePath("planta.db")));  // nothing touched
}

TEST(BibliotecaEstacao, arquivoAusenteOuQueNaoEBibliotecaDaErroComONome) {
    QTemporaryDir pasta;
    const QString ausente = pasta.filePath("libpesagem-abate.so");
    try {
        BibliotecaEstacao b(ausente);
        // Reached only if the constructor did not throw. An exception of another type is not
        // caught below and fails the test as well.
        FAIL() << "carregou um arquivo ausente";
    } catch (const Erro& e) {
        EXPECT_TRUE(e.mensagem().contains(ausente));
    }
    // The same path is used again, now with a file behind it, so the second failure comes from the
    // content and not from absence.
    QFile texto(ausente);
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("não sou uma biblioteca\n");
    // Closing flushes Qt's write buffer, so the loader finds the text and not an empty file.
    texto.close();
    // The braces matter: with parentheses the statement would declare a new variable called
    // ausente instead of constructing from the path.
    EXPECT_THROW(BibliotecaEstacao{ausente}, Erro);
}

TEST(BibliotecaEstacao, aBibliotecaRealTemAsTresEntradas) {
    BibliotecaEstacao b(PESAGEM_LIB_DIR "/libpesagem-abate.so");
    EXPECT_NE(b.DBSync, nullptr);
    EXPECT_NE(b.Ex_F_PesagemAbateNovo, nullptr);
    EXPECT_NE(b.LibExit, nullptr);
}

// Compares the whole dynamic symbol table with an exact list, so an extra exported symbol fails
// the test just as a missing one does.
TEST(BibliotecaEstacao, exportaAsTresEntradasENadaMaisDoQueENosso) {
    QProcess nm;
    nm.start("nm", {"-D", "--defined-only", PESAGEM_LIB_DIR "/libpesagem-abate.so"});
    ASSERT_TRUE(nm.waitForFinished(60000));
    ASSERT_EQ(nm.exitCode(), 0);
    QStringList simbolos;
    // nm prints address, type and name separated by spaces, as in "0000000000001139 T DBSync";
    // section(' ', -1) keeps the last field, DBSync.
    for (const QString& linha :
         QString::fromUtf8(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        simbolos << linha.section(' ', -1);
    // Sorted here because the comparison depends on order, while the order nm prints in can vary
    // with the locale.
    simbolos.sort();
    EXPECT_EQ(simbolos, QStringList({"DBSync", "Ex_F_PesagemAbateNovo", "LibExit"}));
}

// Help needs neither a display nor a database: it exits 0 and lists every option of the command
// (the program's own help, both commands'); a mistake in the options exits 2 and says what.
TEST(Ajuda, listaTodasAsOpcoesSemTelaNemBanco) {
    const QStringList run = {"--database",   "--company",    "--language",
                             "--non-modal",  "--unattended", "--stop-after",
                             "--time-limit", "--metrics",    "--help"};
    const QStringList initDb = {"--database", "--demo",    "--animals",    "--seed",
                                "--date",     "--station", "--scale-port", "--help"};
    QTemporaryDir pasta;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(v);
    env.insert("PESAGEM_DATABASE", "sqlite:" + pasta.filePath("planta.db"));
    struct Caso {
        QStringList args;
        int codigo;
        QStringList opcoes;  // on standard output for help, standard error for a mistake
    };
    // The general help expects both lists joined. --database and --help then appear twice, which
    // is harmless because each entry is only searched for. The last case passes no arguments at
    // all and must name both commands and --help.
    const Caso casos[] = {
        {{"--help"}, 0, run + initDb},
        {{"-h"}, 0, run + initDb},
        {{"run", "--help"}, 0, run},
        {{"run", "--unattended", "-h"}, 0, run},
        {{"init-db", "--help"}, 0, initDb},
        {{"run", "--bogus"}, 2, {"bogus"}},
        {{"run", "--language", "7"}, 2, {"--language precisa de 1, 2 ou 3"}},
        {{"run", "--unattended", "--stop-after", "x"}, 2, {"--stop-after"}},
        {{"run", "--size", "800x600"}, 2, {"--size vale só com --screenshot"}},
        {{"init-db", "--demo", "--animals"}, 2, {"animals"}},
        {{"run", "--metrics", "1:2:3"}, 2, {"endereço de métricas inválido: 1:2:3"}},
        {{"estado", "--help"}, 0, {"--database", "--date", "SEM SINAL"}},
        {{"estado", "--bogus"}, 2, {"bogus"}},
        {{"estado", "hoje"}, 2, {"argumento a mais: hoje"}},
        {{}, 2, {"init-db", "run", "--help"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate", c.args);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.codigo);
        // Only the stream that fits the expected code is searched: {"run", "--bogus"} expects 2,
        // so "bogus" must be on standard error, and text on standard output would not count.
        const QString saida =
            QString::fromUtf8(c.codigo == 0 ? p.readAllStandardOutput() : p.readAllStandardError());
        for (const QString& opcao : c.opcoes)
            EXPECT_TRUE(saida.contains(opcao)) << opcao.toStdString() << "\n"
                                               << saida.toStdString();
    }
    // All cases share the folder and the address, so one check after the loop covers them all.
    EXPECT_FALSE(QFile::exists(pasta.filePath("planta.db")));
}

// The help and the mistakes of the command line read in the language asked for: --language for
// run, else the environment's (LC_ALL over LC_MESSAGES over LANG), Portuguese when it names
// none of the three. Qt's own parser errors follow too. Nothing is created on the way.
TEST(Ajuda, segueOIdiomaPedidoOuODoAmbiente) {
    QTemporaryDir pasta;
    // Passed as an argument by two cases that must fail without creating the file: init-db stops
    // at the three-character station NU2, and run does not create a database that is missing.
    const QString planta = "sqlite:" + pasta.filePath("planta.db");
    struct Caso {
        // Variables set for the case after the inherited locale is cleared; an empty list leaves
        // no language named by the three.
        QList<QPair<QString, QString>> ambiente;
        QStringList args;
        int codigo;
        QString texto;  // on standard output for help, standard error otherwise
    };
    const QPair<QString, QString> ingles{"LANG", "en_US.UTF-8"}, espanhol{"LANG", "es_ES.UTF-8"};
    // Pairs that disagree show which source wins. LANG en_US with LC_MESSAGES es_AR answers in
    // Spanish; LANG es_ES with LC_ALL en_GB answers in English; --language=2 gives Spanish despite
    // an English LANG. With --language 7 the option names no language, so its own error comes in
    // the environment's English.
    const Caso casos[] = {
        {{ingles}, {"--help"}, 0, "usage: pesagem-abate run [options]"},
        {{ingles}, {"init-db", "--help"}, 0, "Adds the demonstration plant and a slaughter day."},
        {{espanhol}, {"rastreabilidade", "--help"}, 0, "Muestra esta ayuda."},
        {{{"LANG", "de_DE.UTF-8"}}, {"--help"}, 0, "uso: pesagem-abate run [opções]"},
        {{espanhol}, {"pesar"}, 2, "comando desconocido: pesar"},
        {{espanhol, {"LC_ALL", "en_GB.UTF-8"}}, {"pesar"}, 2, "unknown command: pesar"},
        {{ingles, {"LC_MESSAGES", "es_AR.UTF-8"}}, {"pesar"}, 2, "comando desconocido: pesar"},
        {{}, {"run", "--language", "3", "--bogus"}, 2, "Unknown option 'bogus'."},
        {{ingles},
         {"run", "--language=2", "--stop-after", "1"},
         2,
         "--stop-after y --time-limit valen solo con --unattended"},
        {{ingles}, {"run", "--language", "7"}, 2, "--language needs 1, 2 or 3"},
        {{espanhol},
         {"init-db", "--database", planta, "--demo", "--station", "NU2"},
         2,
         "\"NU2\" tiene menos de 4 caracteres"},
        {{ingles}, {"init-db", "--database", "mysql://h/b"}, 1, "Invalid database address"},
        {{ingles},
         {"rastreabilidade", "classificacao", "--date", "ontem"},
         2,
         "--date needs a YYYY-MM-DD date"},
        {{espanhol},
         {"rastreabilidade", "pendentes", "--side", "1"},
         2,
         "--side no vale para pendentes"},
        {{ingles},
         {"run", "--unattended", "--database", planta},
         1,
         "The database " + planta + " does not exist."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Without this, an LC_ALL set on the machine running the tests would override the LANG of
        // a case.
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(v);
        for (const auto& [nome, valor] : c.ambiente) env.insert(nome, valor);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate", c.args);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), c.codigo);
        // Both failure codes, 1 and 2, are read from standard error.
        const QString saida =
            QString::fromUtf8(c.codigo == 0 ? p.readAllStandardOutput() : p.readAllStandardError());
        EXPECT_TRUE(saida.contains(c.texto)) << saida.toStdString();
    }
    EXPECT_FALSE(QFile::exists(pasta.filePath("planta.db")));
}
