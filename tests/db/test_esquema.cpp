// The plant schema and its routines, on both backends.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include "backend.h"
#include "erros.h"
#include "esquema.h"
#include "data_module.h"
#include "fixture.h"
#include "funcoes.h"
#include "transacao.h"
#include "url.h"

using namespace pesagem;
using teste::BancoTeste;
using teste::TesteBanco;
using teste::TipoBanco;

// Exercises the plant schema on SQLite and PostgreSQL: creating and upgrading it, refusing a newer
// one, key sequences, text order, session settings and the SQL routines. Tests that change the
// schema open a TDatabase of their own with entrarComoPapel off and pass the role's name and
// password to criarOuAtualizarEsquema; the others work through the fixture's connection, as a
// station does. Tests that start from an old version build a separate BancoTeste, so the fixture's
// database stays current. A session made by hand gets configurarSessao as its AfterConnect before
// its first query.
class Esquema : public TesteBanco {};
PESAGEM_AMBOS_BANCOS(Esquema);

// The company row goes in before the second run, so its count shows that the run neither recreated
// nor emptied the table.
TEST_P(Esquema, criarDuasVezesMantemVersaoEDados) {
    executar("INSERT INTO empresa (codigo_empresa, razao_social) VALUES (7, 'X')");
    const int versao = db::versaoEsquemaBanco(conexao());
    EXPECT_EQ(versao, db::versaoEsquemaPrograma());
    // Upgrades run as the database owner (init-db), not under the session role.
    db::TDatabase dono("dono");
    banco->apontar(dono);
    dono.entrarComoPapel = false;
    db::criarOuAtualizarEsquema(dono, dono.configuracao.papel, dono.configuracao.senhaPapel);
    EXPECT_EQ(db::versaoEsquemaBanco(conexao()), versao);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM empresa").toInt(), 1);
}

TEST_P(Esquema, atualizaUmBancoDaVersaoAnteriorGuardandoOsDados) {
    BancoTeste antigo(GetParam(), false);
    db::TDatabase dono("dono-antigo");
    antigo.apontar(dono);
    dono.entrarComoPapel = false;
    const int programa = db::versaoEsquemaPrograma();
    // The last argument stops the schema one version short of the program's. The assertion after
    // it matters: had the schema gone all the way, the upgrade below would pass with nothing to
    // do.
    db::criarOuAtualizarEsquema(dono, dono.configuracao.papel, dono.configuracao.senhaPapel,
                                programa - 1);
    ASSERT_EQ(db::versaoEsquemaBanco(dono), programa - 1);
    db::inserirLinha(dono, "empresa", {{"codigo_empresa", 7}, {"razao_social", "X"}});
    // parametro_balanca gets one row and parametro_balanca_item none, which is where the counts of
    // 1 and 0 further down come from.
    db::inserirLinha(dono, "parametro_balanca",
                     {{"id_parametro_balanca", 1}, {"codigo_empresa", 7}, {"estacao", "E"}});

    // Without a target version the same routine goes up to the program's own, this time over a
    // database that already holds rows.
    db::criarOuAtualizarEsquema(dono, dono.configuracao.papel, dono.configuracao.senhaPapel);
    EXPECT_EQ(db::versaoEsquemaBanco(dono), programa);
    db::TQuery empresas(dono, {}, "SELECT COUNT(*) AS n FROM empresa");
    empresas.Open();
    EXPECT_EQ(empresas.asInteger("n"), 1);
    // The heartbeat rows of version 11: one per station and day, never two.
    db::inserirLinha(dono, "estacao_batimento",
                     {{"data", QDate(2026, 12, 18)}, {"codigo_empresa", 7}, {"estacao", "E"}});
    EXPECT_ANY_THROW(
        db::inserirLinha(dono, "estacao_batimento",
                         {{"data", QDate(2026, 12, 18)}, {"codigo_empresa", 7}, {"estacao", "E"}}));
    // Only the date differs from the first heartbeat, so this insert must pass: the day is part of
    // what makes a row unique.
    db::inserirLinha(dono, "estacao_batimento",
                     {{"data", QDate(2026, 12, 19)}, {"codigo_empresa", 7}, {"estacao", "E"}});
    // Version 10's work: the status-byte stability columns beside the frame columns, on both
    // parameter tables, empty on the rows that were there.
    for (const QString tabela : {"parametro_balanca", "parametro_balanca_item"}) {
        // Naming the three columns also proves that they exist, since the query would fail
        // otherwise. A default value in just one of them would take the row out of the count.
        db::TQuery c(dono, {},
                     "SELECT COUNT(*) AS n FROM " + tabela +
                         " WHERE posicao_byte_estab IS NULL AND mascara_bit_estab IS NULL"
                         " AND bit_estab_movimento IS NULL");
        c.Open();
        EXPECT_EQ(c.asInteger("n"), tabela == "parametro_balanca" ? 1 : 0) << qPrintable(tabela);
    }
    // The waiting list's indexes in place of the partial ones.
    auto indices = [&](const QString& nome) {
        // Each backend lists its indexes in its own catalogue; the name pattern is bound the same
        // way in both.
        const QString catalogo =
            GetParam() == TipoBanco::SQLite
                ? "SELECT COUNT(*) AS n FROM sqlite_master WHERE type = 'index' AND name LIKE :p"
                : "SELECT COUNT(*) AS n FROM pg_indexes WHERE indexname LIKE :p";
        db::TQuery q(dono, {}, catalogo);
        q.setParam("p", nome);
        q.Open();
        return q.asInteger("n");
    };
    // Both halves are needed: an upgrade that created the new indexes and kept the old ones would
    // pass the first check and fail the second.
    EXPECT_EQ(indices("registro_abate_fila_%"), 2);
    EXPECT_EQ(indices("registro_abate_aguarda_%"), 0);
}

TEST_P(Esquema, esquemaMaisNovoQueOProgramaEhRecusado) {
    db::TDatabase dono("dono");
    banco->apontar(dono);
    dono.entrarComoPapel = false;
    // One version row above the program's is enough to make the database look newer; no table has
    // to change.
    db::TQuery v(dono, {}, "INSERT INTO versao_esquema (versao) VALUES (:v)");
    v.setParam("v", db::versaoEsquemaPrograma() + 1);
    v.ExecSQL();
    // The message is checked as well as the type, hence a try block in place of EXPECT_THROW. FAIL
    // ends the test if nothing is thrown, and an exception of another type escapes the catch and
    // fails it too.
    try {
        db::criarOuAtualizarEsquema(dono, dono.configuracao.papel, dono.configuracao.senhaPapel);
        FAIL() << "a newer schema must be refused";
    } catch (const Erro& e) {
        EXPECT_TRUE(e.mensagem().contains("mais nova")) << e.mensagem().toStdString();
    }
}

namespace {
// Takes a key on the session it is given, which proximoSequencial cannot do as it receives only
// the sequence's name. The key travels as a double, exact for whole numbers up to 2^53.
double proximoValor(db::TDatabase& sessao, const QString& sequencia) {
    db::TQuery q(sessao, {}, "SELECT nextval(:nome) AS v");
    q.setParam("nome", sequencia);
    q.Open();
    return q.asFloat("v");
}
}  // namespace

TEST_P(Esquema, sequenciasNuncaDevolvemUmaChave) {
    const QString carcaca = "telum_pec.sq_carcaca_pesagem";
    const QString log = "telum_pec.sq_carcaca_pesagem_log_balanca";
    const double a = proximoSequencial(carcaca);
    // The name with spaces around it and in capitals has to reach the same counter, so b must come
    // out above a.
    const double b = proximoSequencial("  TELUM_PEC.SQ_CARCACA_PESAGEM ");
    // The connection is closed between two keys: a counter kept only in the session would start
    // again and c would not pass b.
    conexao().Close();
    const double c = proximoSequencial(carcaca);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);

    // A key taken in a transaction that rolls back is not handed out again: not to this session...
    double desfeita = 0;
    {
        // The transaction object leaves the block unconfirmed, which undoes it. The key is kept in
        // a variable outside so that it can be compared with the next one.
        db::Transacao t(conexao());
        desfeita = proximoSequencial(log);
    }
    const double depois = proximoSequencial(log);
    EXPECT_GT(depois, desfeita);
    // ...nor to another session of the same database.
    db::TDatabase outra("Outra");
    banco->apontar(outra);
    // The data module did not make this session, so its set-up has to be hooked in before the
    // first query connects it.
    outra.AfterConnect = [](db::TDatabase& s) { configurarSessao(s); };
    {
        // Now the other session loses the key. If depois is 5, it gets at least 6 and rolls back,
        // and the first session must then get at least 7.
        db::Transacao t(outra);
        desfeita = proximoValor(outra, log);
        EXPECT_GT(desfeita, depois);
    }
    EXPECT_GT(proximoSequencial(log), desfeita);
    outra.Close();

    if (GetParam() == TipoBanco::SQLite) {
        // The database keeps every committed key as a floor, should the counters' file be lost.
        const double ultima = proximoSequencial(log);
        // Closed before the file goes, so that the next key is taken on a new connection that
        // finds the counters missing.
        conexao().Close();
        const QString arquivo = db::UrlBanco::ler(banco->url()).caminho + "-sequencias";
        // A successful removal proves that the counters were in a file of this name; without it
        // the next check would say nothing about the floor.
        ASSERT_TRUE(QFile::remove(arquivo));
        EXPECT_GT(proximoSequencial(log), ultima);
    }
}

// The last schema version whose PostgreSQL text columns followed the database's own collation.
const int kVersaoAntesDaColacaoBinaria = 3;

// The order of steps is the test: old schema, column on the database's collation, upgrade, rows,
// and only then the queries, through an ordinary session instead of the owner's.
TEST_P(Esquema, textoComparaOrdenaEMudaDeCaixaDoMesmoModoEmTodosOsBancos) {
    // On PostgreSQL: a database whose own collation sorts without regard to case, as a server
    // set up in Portuguese does, made before text was compared byte by byte, then upgraded.
    BancoTeste planta(GetParam(), QStringLiteral("pt-BR"));
    db::TDatabase dono("dono-colacao");
    planta.apontar(dono);
    dono.entrarComoPapel = false;
    const QString papel = dono.configuracao.papel, senha = dono.configuracao.senhaPapel;
    db::criarOuAtualizarEsquema(dono, papel, senha, kVersaoAntesDaColacaoBinaria);
    if (GetParam() == TipoBanco::PostgreSQL) {
        // Makes sure the column follows the database's own collation before the upgrade, so that
        // the byte order checked below can only come from the upgrade.
        QSqlQuery antes(dono.conexao());
        ASSERT_TRUE(antes.exec("ALTER TABLE tipificacao_gado ALTER COLUMN descricao"
                               " TYPE varchar(100) COLLATE \"default\""))
            << antes.lastError().text().toStdString();
    }
    db::criarOuAtualizarEsquema(dono, papel, senha);
    int id = 0;
    for (const char* d : {"angus", "Nelore", "bufalo", "Zebu", "ação"})
        db::inserirLinha(dono, "tipificacao_gado",
                         {{"id_tipificacao_gado", ++id}, {"descricao", QString::fromUtf8(d)}});

    db::TDatabase sessao("sessao-colacao");
    planta.apontar(sessao);
    sessao.AfterConnect = [](db::TDatabase& s) { configurarSessao(s); };
    struct Caso {
        const char* sql;
        QStringList esperado;
    };
    // Expected lists follow UTF-8 bytes. Capitals precede small letters, so 'Zebu' sorts before
    // 'angus', and 'angus' precedes 'ação' because n is 0x6E while ç starts with 0xC3. LIKE
    // respects case: 'n%' misses 'Nelore' and 'B%' misses 'bufalo', leaving 'Zebu'. upper changes
    // ASCII letters only, so 'ação' becomes 'AçãO'.
    const Caso casos[] = {
        {"SELECT descricao AS v FROM tipificacao_gado ORDER BY descricao",
         {"Nelore", "Zebu", "angus", "ação", "bufalo"}},
        {"SELECT descricao AS v FROM tipificacao_gado WHERE descricao > 'Zebu' ORDER BY descricao",
         {"angus", "ação", "bufalo"}},
        {"SELECT descricao AS v FROM tipificacao_gado"
         " WHERE descricao LIKE 'n%' OR descricao LIKE 'Z%' OR descricao LIKE 'B%'"
         " ORDER BY descricao",
         {"Zebu"}},
        {"SELECT upper(descricao) AS v FROM tipificacao_gado WHERE descricao LIKE 'a%' ORDER BY 1",
         {"ANGUS", "AçãO"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        db::TQuery q(sessao, {}, c.sql);
        q.Open();
        QStringList v;
        for (q.First(); !q.Eof(); q.Next()) v << q.asString("v");
        EXPECT_EQ(v, c.esperado);
    }
}

TEST_P(Esquema, empresaDaSessaoEhDeCadaConexao) {
    EXPECT_EQ(empresaSessao(), 1);  // DEFAULT COMPANY=1 of the default parameters
    auto outra = modulo->CreateAndPrepareDatabase("Outra");
    banco->apontar(*outra);
    // Replaced before the first query opens the connection, so that this session starts with
    // company 5. The anchored pattern swaps the whole entry and does not add a second one.
    outra->Params.replaceInStrings(QRegularExpression("^DEFAULT COMPANY=.*$"), "DEFAULT COMPANY=5");
    db::TQuery q(*outra, {}, "SELECT get_empresa() AS e");
    q.Open();
    EXPECT_EQ(q.asInteger("e"), 5);
    // Changes the module's session alone: the same query, reopened on the other connection, must
    // still answer 5.
    modulo->SetEmpresa(3);
    EXPECT_EQ(empresaSessao(), 3);
    q.Open();
    EXPECT_EQ(q.asInteger("e"), 5);
}

// A station's session joins the tables in the order written and plans each statement once.
TEST_P(Esquema, sessaoPostgresPlanejaCadaComandoUmaVez) {
    if (GetParam() != TipoBanco::PostgreSQL) GTEST_SKIP() << "PostgreSQL only";
    EXPECT_EQ(valor("SELECT current_setting('join_collapse_limit')").toString(), "1");
    // A generic plan is made without looking at the parameter values, so a station's statement has
    // to run well for whatever values it is given.
    EXPECT_EQ(valor("SELECT current_setting('plan_cache_mode')").toString(), "force_generic_plan");
}

TEST_P(Esquema, rotinasDoBanco) {
    // The pens of lot 9 hold 12 and 8, so the routine must add them to 20; lot 10 has no pens and
    // reads as 0.
    executar("INSERT INTO lote_abate_curral (id_lote_abate_curral, id_lote_abate, quantidade) VALUES (1, 9, 12)");
    executar("INSERT INTO lote_abate_curral (id_lote_abate_curral, id_lote_abate, quantidade) VALUES (2, 9, 8)");
    EXPECT_EQ(valor("SELECT quantidade_animais_lote(:l)", {{"l", 9.0}}).toInt(), 20);
    EXPECT_EQ(valor("SELECT quantidade_animais_lote(:l)", {{"l", 10.0}}).toInt(), 0);

    // The stored pattern is only a part of the database's message: 'unique' is found inside
    // 'ERROR: unique violation'. A message that no pattern fits comes back unchanged.
    executar("INSERT INTO mensagem_erro (id_mensagem_erro, padrao, mensagem) VALUES (1, 'unique', 'Registro duplicado')");
    EXPECT_EQ(valor("SELECT mensagem_erro(:m)", {{"m", "ERROR: unique violation"}}).toString(), "Registro duplicado");
    EXPECT_EQ(valor("SELECT mensagem_erro(:m)", {{"m", "outra coisa"}}).toString(), "outra coisa");

    executar("INSERT INTO layout_exp (id_layout_exp, descricao) VALUES (4, 'L')");
    registrarUsoLayout("Data_Base", 4);
    // The expected day comes from the server's clock and not from this machine's, which may differ
    // around midnight.
    EXPECT_EQ(db::comoData(valor("SELECT data_utilizacao FROM layout_exp")), dataHoraServidor().date());

    executar("INSERT INTO inconsistencia_contabil_pendente (id_inconsistencia, codigo_empresa, chave, descricao_erro) VALUES (1, 1, 'K', 'falta conta')");
    // The order counts: grava_inconsistencia records the pending row, and zera_inconsistencia run
    // first would leave it nothing to record.
    executar("SELECT grava_inconsistencia()");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM inconsistencia_contabilizacao").toInt(), 1);
    executar("SELECT zera_inconsistencia()");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM inconsistencia_contabil_pendente").toInt(), 0);

    executar("SELECT inserir_log_ecotrace(:a, :b, :c, :d, :e, :f, :g, :h)",
             {{"a", 3}, {"b", "15/12/2026  10:00:00"}, {"c", "peso"}, {"d", 3}, {"e", "Executada"},
              {"f", "{}"}, {"g", "{\"msg\":\"ok\"}"}, {"h", "ok"}});
    // The arguments are positional, and the fifth one must be what lands in situacao.
    EXPECT_EQ(valor("SELECT situacao FROM integracao_log WHERE id_integracao_recurso = 3").toString(), "Executada");
}

TEST_P(Esquema, relogioDoServidorEDataHoraIso) {
    const QDateTime servidor = dataHoraServidor();
    // The absolute value lets the server be ahead or behind; five seconds leave room for the query
    // and a small clock difference.
    EXPECT_LE(std::abs(servidor.secsTo(QDateTime::currentDateTime())), 5);
    // Bound as a date and a date-time, then read back in three ways: as text, by equality on the
    // day and as a QDateTime. A backend that stored either in another form would fail at least one
    // of them.
    executar("INSERT INTO registro_abate (id_registro_abate, data_abate, data_classificacao) VALUES (1, :d, :h)",
             {{"d", QDate(2026, 3, 4)}, {"h", QDateTime(QDate(2026, 3, 4), QTime(7, 8, 9))}});
    EXPECT_EQ(valor("SELECT hora_texto(data_classificacao) FROM registro_abate").toString(), "07:08:09");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM registro_abate WHERE data_abate = :d", {{"d", QDate(2026, 3, 4)}}).toInt(), 1);
    EXPECT_EQ(db::comoDataHora(valor("SELECT data_classificacao FROM registro_abate")),
              QDateTime(QDate(2026, 3, 4), QTime(7, 8, 9)));
}
