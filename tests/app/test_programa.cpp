// The host program as a plant runs it: a separate process that loads the station library.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include "consulta.h"
#include "esquema.h"
#include "programa_teste.h"
#include "transacao.h"
#include "url.h"

using namespace pesagem;
using namespace pesagem::teste;

namespace {
QStringList bibliotecasNecessarias(const QString& arquivo) {
    QProcess readelf;
    readelf.start("readelf", {"-d", arquivo});
    readelf.waitForFinished(60000);
    QStringList nomes;
    for (const QString& linha : QString::fromUtf8(readelf.readAllStandardOutput()).split('\n'))
        if (linha.contains("(NEEDED)")) nomes << linha.section('[', 1).section(']', 0, 0);
    return nomes;
}

// A statement that PostgreSQL cannot prepare (DDL, LOCK), run as it is.
void executarDireto(db::TDatabase& d, const QString& sql) {
    QSqlQuery q(d.conexao());
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
}

class ProgramaNaPlanta : public PlantaDemo {};
PESAGEM_AMBOS_BANCOS(ProgramaNaPlanta);
}  // namespace

// A scale given by name makes the station look the name up through QtNetwork, which the host
// does not link (as a plant's host would not): the library it loaded brought it in.
TEST_P(ProgramaNaPlanta, balancaPorNomeTerminaSemQuebrarDepoisDeDescarregarABiblioteca) {
    const QStringList bibliotecas = bibliotecasNecessarias(caminhoPrograma());
    ASSERT_TRUE(bibliotecas.contains("libQt6Widgets.so.6")) << bibliotecas.join(' ').toStdString();
    ASSERT_FALSE(bibliotecas.contains("libQt6Network.so.6"));
    criarDia("localhost", 1);
    const Execucao e = rodar({"--stop-after", "1", "--time-limit", "2"});
    EXPECT_TRUE(e.terminou) << relato(e);
    EXPECT_FALSE(e.quebrou) << relato(e);
    EXPECT_EQ(e.codigo, 4) << relato(e);
    EXPECT_TRUE(e.erros.contains("tempo limite de 2 s atingido")) << relato(e);
}

// The screen shown non-modally closes by itself after the side asked for, as when the operator
// closes it: the host's loop ends, LibExit runs (the count printed after it) and the run ends 0.
TEST_P(ProgramaNaPlanta, naoModalTerminaQuandoATelaFecha) {
    QProcess simulador;
    const int porta = iniciarSimulador(simulador, "252.4,246.8");
    ASSERT_NE(porta, 0) << simulador.readAllStandardError().toStdString();
    criarDia("127.0.0.1", porta);
    const Execucao e = rodar({"--non-modal", "--stop-after", "1", "--time-limit", "60"}, 90000);
    simulador.kill();
    simulador.waitForFinished(3000);
    EXPECT_TRUE(e.terminou) << relato(e);
    EXPECT_EQ(e.codigo, 0) << relato(e);
    EXPECT_TRUE(e.saida.contains("gravado: lote ")) << relato(e);
    EXPECT_TRUE(e.saida.contains("lados gravados: 1")) << relato(e);
}

// The lines of an unattended run, the links' included, follow the language asked for from the
// first one: here English, on a Portuguese environment.
TEST_P(ProgramaNaPlanta, linhasSemOperadorNoIdiomaPedido) {
    QProcess simulador;
    const int porta = iniciarSimulador(simulador, "252.4,246.8");
    ASSERT_NE(porta, 0) << simulador.readAllStandardError().toStdString();
    criarDia("127.0.0.1", porta);
    const Execucao e = rodar({"--language", "3", "--stop-after", "1", "--time-limit", "60"}, 90000);
    simulador.kill();
    simulador.waitForFinished(3000);
    EXPECT_EQ(e.codigo, 0) << relato(e);
    for (const char* linha : {"link: database connected since ", "link: scale connected since ",
                              "recorded: lot ", "sides recorded: 1"})
        EXPECT_TRUE(e.saida.contains(linha)) << linha << "\n" << relato(e);
    EXPECT_FALSE(e.saida.contains("ligação")) << relato(e);
}

// Two stations weighing one day at once: each counts the sides it recorded itself, as its own
// "gravado" lines show, not the day's.
TEST_P(ProgramaNaPlanta, duasEstacoesContamCadaUmaOsSeusLados) {
    criarDia();
    QProcess simuladores[2];
    QProcess estacoes[2];
    for (int i = 0; i < 2; ++i) {
        const int porta = iniciarSimulador(simuladores[i], "252.4,246.8,250.2,249.9");
        ASSERT_NE(porta, 0);
        const QString nome = QString("BALANCA%1").arg(i + 1);
        db::TDatabase d("estacao");
        banco->apontar(d);
        db::OpcoesDemo o;
        o.estacao = nome;
        o.hostBalanca = "127.0.0.1";
        o.portaBalanca = porta;
        db::garantirEstacao(d, o);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("ClientName", nome);
        estacoes[i].setProcessEnvironment(ambiente);
        estacoes[i].start(caminhoPrograma(), {"run", "--database", banco->url(), "--unattended",
                                              "--stop-after", "3", "--time-limit", "90"});
    }
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(estacoes[i].waitForFinished(120000));
        const QString saida = QString::fromUtf8(estacoes[i].readAllStandardOutput());
        const QStringList gravados = saida.split('\n').filter(QRegularExpression("^gravado: "));
        EXPECT_EQ(gravados.size(), 3) << saida.toStdString();
        EXPECT_TRUE(saida.contains("lados gravados: 3\n")) << saida.toStdString();
        EXPECT_EQ(estacoes[i].exitCode(), 0) << saida.toStdString();
        simuladores[i].kill();
        simuladores[i].waitForFinished(3000);
    }
}

// A run that weighed nothing still prints the day as the database has it.
TEST_P(ProgramaNaPlanta, nadaPesadoMostraODiaComoEstaNoBanco) {
    criarDia();
    const Execucao e = rodar({"--time-limit", "2"});
    EXPECT_EQ(e.codigo, 4) << relato(e);
    EXPECT_TRUE(
        e.saida.contains("Resumo do Dia: totais 10.0, pesadas 0.0, graxaria 0.0, "
                         "restantes 10.0"))
        << relato(e);
    EXPECT_TRUE(e.saida.contains("lados gravados: 0")) << relato(e);
}

// A day without pens has no head count: the unattended summary leaves its total and what
// remains blank, as the screen does, instead of printing 0.0.
TEST_P(ProgramaNaPlanta, diaSemCurraisDeixaTotaisEmBranco) {
    criarDia();
    banco->executarComoDono("DELETE FROM lote_abate_curral");
    const Execucao e = rodar({"--time-limit", "2"});
    EXPECT_EQ(e.codigo, 4) << relato(e);
    EXPECT_TRUE(e.saida.contains("Resumo do Dia: totais , pesadas 0.0, graxaria 0.0, restantes \n"))
        << relato(e);
}

// Unattended, an error no code handles goes through the error form to standard error, translated
// and raw, and the run goes on to its end instead of waiting on a window nobody sees.
TEST_P(ProgramaNaPlanta, semOperadorOFormularioDeErroVaiParaASaidaDeErros) {
    criarDia();
    banco->executarComoDono("DROP TABLE parametros");
    const Execucao e = rodar({"--stop-after", "1", "--time-limit", "30"});
    EXPECT_TRUE(e.terminou) << relato(e);
    EXPECT_EQ(e.codigo, 4) << relato(e);
    EXPECT_TRUE(e.erros.contains(QRegularExpression("\\[Mensagem\\] .*parametros"))) << relato(e);
    EXPECT_FALSE(e.erros.contains("tempo limite")) << relato(e);
}

namespace {
// Another session that keeps the station out of the plant's tables while it lives.
class Trava {
public:
    Trava(const BancoTeste& banco) {
        if (banco.tipo() == TipoBanco::SQLite) {
            sqlite_ = QSqlDatabase::addDatabase("QSQLITE", nome_);
            sqlite_.setDatabaseName(db::UrlBanco::ler(banco.url()).caminho);
            EXPECT_TRUE(sqlite_.open());
            for (const char* sql : {"PRAGMA locking_mode=EXCLUSIVE", "BEGIN EXCLUSIVE",
                                    "SELECT COUNT(*) FROM registro_abate"}) {
                QSqlQuery q(sqlite_);
                EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
            }
        } else {
            postgres_ = std::make_unique<db::TDatabase>("trava");
            banco.apontar(*postgres_);
            transacao_ = std::make_unique<db::Transacao>(*postgres_);
            executarDireto(*postgres_, "LOCK TABLE registro_abate IN ACCESS EXCLUSIVE MODE");
        }
    }
    ~Trava() {
        if (sqlite_.isValid()) {
            sqlite_.close();
            sqlite_ = QSqlDatabase();
            QSqlDatabase::removeDatabase(nome_);
        }
    }

private:
    QString nome_ = QUuid::createUuid().toString();
    QSqlDatabase sqlite_;
    std::unique_ptr<db::TDatabase> postgres_;
    std::unique_ptr<db::Transacao> transacao_;
};
}  // namespace

// Stuck on a lock another session holds, the station cannot close when asked: the time limit
// still ends the run, with code 4 and a message. A SQLite file's lock holds a statement for the
// busy time-out only: then the station says that the database is locked.
TEST_P(ProgramaNaPlanta, tempoLimiteValeComAEstacaoPresaNoBanco) {
    criarDia();
    Trava trava(*banco);
    const Execucao e = rodar({"--time-limit", "2"});
    EXPECT_TRUE(e.terminou) << relato(e);
    EXPECT_FALSE(e.quebrou) << relato(e);
    EXPECT_EQ(e.codigo, 4) << relato(e);
    EXPECT_TRUE(e.erros.contains("tempo limite de 2 s atingido")) << relato(e);
    if (GetParam() == TipoBanco::SQLite)
        EXPECT_TRUE(e.erros.contains("database is locked")) << relato(e);
    else
        EXPECT_TRUE(e.erros.contains("não parou")) << relato(e);
}

// The server's clock three hours and more from the local one: the warning goes to standard error
// and the screen does not open. (A SQLite file has no server clock of its own.)
TEST(ProgramaNoPostgreSQL, avisoDoRelogioDoServidorVaiParaASaidaDeErros) {
    BancoTeste banco(TipoBanco::PostgreSQL);
    {
        db::TDatabase d("demo");
        banco.apontar(d);
        db::OpcoesDemo o;
        o.animais = 4;
        o.estacao = nomeEstacao();
        o.portaBalanca = 1;
        db::criarDemo(d, o);
    }
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("TZ", "UTC0");
    ambiente.insert("PGTZ", "Etc/GMT-4");  // the server's sessions four hours ahead
    const Execucao e = executarPrograma({"run", "--database", banco.url(), "--unattended",
                                         "--stop-after", "1", "--time-limit", "30"},
                                        ambiente);
    EXPECT_TRUE(e.terminou) << relato(e);
    EXPECT_EQ(e.codigo, 4) << relato(e);
    EXPECT_TRUE(
        e.erros.contains("[Aviso] Data/hora do servidor é muito diferente do computador local."))
        << relato(e);
    EXPECT_FALSE(e.saida.contains("status: ")) << relato(e);  // the screen never ran
    EXPECT_FALSE(e.erros.contains("tempo limite")) << relato(e);
}

// run refuses what is not a plant database of this program's schema with one message that names
// it and says what to do, and creates nothing.
TEST_P(ProgramaNaPlanta, bancoQueNaoEDaPlantaComEsteEsquemaEhRecusado) {
    const bool sqlite = GetParam() == TipoBanco::SQLite;
    const int programa = db::versaoEsquemaPrograma();
    QTemporaryDir pasta;
    struct Caso {
        QString nome, url;
        QStringList trechos;
    };
    QList<Caso> casos;
    if (sqlite) {
        casos << Caso{
            "ausente", "sqlite:" + pasta.filePath("nenhum.db"), {"não existe", "init-db"}};
        QFile texto(pasta.filePath("texto.db"));
        ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
        texto.write("não sou um banco de dados, sou um texto qualquer com várias linhas\n");
        texto.close();
        casos << Caso{"arquivoQueNaoESQLite", "sqlite:" + texto.fileName(), {"init-db"}};
    } else {
        db::UrlBanco u = db::UrlBanco::ler(qEnvironmentVariable("PESAGEM_TEST_PG_URL"));
        u.banco = QString("nenhum_%1").arg(QCoreApplication::applicationPid());
        casos << Caso{"ausente", u.texto(), {"init-db"}};
    }
    BancoTeste vazio(GetParam(), false);
    // A database with a table of its own, none of the plant's.
    vazio.executarComoDono(sqlite ? "CREATE TABLE outra_coisa (x INTEGER)"
                                  : "CREATE TABLE public.outra_coisa (x INTEGER)");
    casos << Caso{"semOEsquemaDaPlanta", vazio.url(), {"não tem o esquema da planta", "init-db"}};
    BancoTeste antigo(GetParam(), false);
    {
        db::TDatabase d("antigo");
        antigo.apontar(d);
        d.entrarComoPapel = false;
        db::criarOuAtualizarEsquema(d, d.configuracao.papel, d.configuracao.senhaPapel,
                                    programa - 1);
    }
    casos << Caso{"esquemaAntigo", antigo.url(), {"mais antiga", "init-db"}};
    {
        banco->executarComoDono(
            QString("INSERT INTO versao_esquema (versao) VALUES (%1)").arg(programa + 1));
    }
    casos << Caso{"esquemaNovo", banco->url(), {"mais nova", "Atualize o programa"}};

    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        const Execucao e = executarPrograma({"run", "--database", c.url, "--unattended"});
        EXPECT_TRUE(e.terminou) << relato(e);
        EXPECT_EQ(e.codigo, 1) << relato(e);
        EXPECT_EQ(e.erros.count("pesagem-abate run: "), 1) << relato(e);
        EXPECT_TRUE(e.erros.contains(c.url)) << relato(e);
        for (const QString& trecho : c.trechos)
            EXPECT_TRUE(e.erros.contains(trecho)) << trecho.toStdString() << "\n" << relato(e);
    }
    EXPECT_FALSE(QFile::exists(pasta.filePath("nenhum.db")));
}

// A server that does not answer is named as such, not taken for a database to create.
TEST(ProgramaSemServidor, servidorQueNaoRespondeEhDitoComoTal) {
    const Execucao e = executarPrograma(
        {"run", "--database", "postgresql://postgres@127.0.0.1:1/planta", "--unattended"});
    EXPECT_EQ(e.codigo, 1) << relato(e);
    EXPECT_TRUE(e.erros.contains("O servidor PostgreSQL em 127.0.0.1:1 não responde")) << relato(e);
    EXPECT_FALSE(e.erros.contains("init-db")) << relato(e);
}
