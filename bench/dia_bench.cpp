#include "dia_bench.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>

#include "backend.h"
#include "consulta.h"
#include "demo.h"
#include "erros.h"
#include "esquema.h"
#include "formatos.h"
#include "funcoes.h"
#include "transacao.h"
#include "url.h"

namespace pesagem::bench {

namespace {

QString urlServidorPg() { return qEnvironmentVariable("PESAGEM_TEST_PG_URL"); }

void executar(db::TDatabase& c, const QString& sql, const QList<QPair<QString, QVariant>>& p = {}) {
    db::TQuery q(c, {}, sql);
    for (const auto& [n, v] : p) q.setParam(n, v);
    q.ExecSQL();
}

std::map<QString, std::unique_ptr<Dia>> g_dias;

// The alias "Data_Base" names the day in use: what the station looks up by alias (sequences,
// labels) goes to the same database as its own queries.
Dia& emUso(Dia& d) {
    db::Sessao::padrao().remover(&d.conexao());
    db::Sessao::padrao().registrar(&d.conexao());
    return d;
}

}  // namespace

QDate diaBench() { return QDate::currentDate(); }
bool temPostgres() { return !urlServidorPg().isEmpty(); }

double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void prepararAmbiente() {
    if (!qEnvironmentVariableIsSet("PESAGEM_ROLE_PASSWORD"))
        qputenv("PESAGEM_ROLE_PASSWORD", "senha-do-papel-no-benchmark");
    if (!qEnvironmentVariableIsSet("PESAGEM_CONFIG")) qputenv("PESAGEM_CONFIG", "/dev/null");
    fixarFusoHorario();  // as the station's library does when it loads
}

Dia& dia(bool postgres, int animais) {
    const QString chave = QString("%1/%2").arg(postgres).arg(animais);
    auto& d = g_dias[chave];
    if (d) return emUso(*d);
    d = std::make_unique<Dia>();
    db::Configuracao cfg = db::Configuracao::carregar();
    if (postgres) {
        db::UrlBanco u = db::UrlBanco::ler(urlServidorPg());
        u.banco = QString("bench_%1_%2").arg(QCoreApplication::applicationPid()).arg(animais);
        d->bancoPg = u.banco;
        d->url = u.texto();
        db::backendDe(u).garantirBanco(u, cfg.senhaBanco);
    } else {
        d->url = "sqlite:" + d->pasta.filePath("planta.db");
        if (qEnvironmentVariableIsSet("PESAGEM_BENCH_MANTER")) {
            d->pasta.setAutoRemove(false);
            std::fprintf(stderr, "banco mantido: %s\n", qPrintable(d->url));
        }
    }
    {
        // Built as the database's owner, as init-db does.
        db::TDatabase dono("dono");
        dono.configuracao = cfg;
        dono.Params = {"SERVER NAME=" + d->url};
        dono.entrarComoPapel = false;
        dono.Open();
        db::criarOuAtualizarEsquema(dono, cfg.papel, cfg.senhaPapel);
        db::OpcoesDemo o;
        o.animais = animais;
        o.semente = 7;
        o.data = diaBench();
        o.estacao = nomeEstacao();
        // The lots on the scale are in the same state on both days: 50 head each, all bought
        // without an assessor. A lot's summaries read its sides, so a lot of another size or
        // another pricing would be measured, not the length of the day.
        o.cabecasPorLote = 50;
        // Under both days, the two days before, weighed: a plant's tables hold history. Their
        // indexes are then as deep at the day's first animal as at its last, and PostgreSQL
        // plans a lot's fifty rows as lookups by key, as on a plant's tables, not as a read of
        // the whole of a table still small enough to cost less.
        criarHistoria(dono, o, 2);
        db::criarDemo(dono, o);
        executar(dono, "UPDATE ordem_compra_gado SET id_entidade_acessor = NULL");
        // The last 70 animals wait: the waiting list's first page (50 sides) stays full on the
        // short day as on the long one through the 90 sides bench_pesagem records, and the short
        // day's weighed list still fills its first page.
        pesarLados(dono, diaBench(), 70);
    }
    d->modulo = std::make_unique<TDataModule_Library>(QStringLiteral("/nonexistent"));
    d->modulo->Database1.configuracao = cfg;
    d->modulo->Database1.Params.replaceInStrings(QRegularExpression("^SERVER NAME=.*$"),
                                                 "SERVER NAME=" + d->url);
    return emUso(*d);
}

// Every animal weighed on both sides but the last ones, as the line leaves them ahead of the
// scale; among the last 30 weighed, one in twenty has side B still to weigh. The stragglers
// stay near the scale on either day: they head the waiting list, and the lot the screen follows
// is theirs. The keys stay clear of the ones the station takes from its sequence.
void pesarLados(db::TDatabase& c, const QDate& data, int aguardando) {
    db::TQuery ultimo(c, {},
                      "SELECT MAX(id_registro_abate) - :aguardando AS id FROM registro_abate"
                      " WHERE data_abate = :d");
    ultimo.setParam("aguardando", aguardando);
    ultimo.setParam("d", data);
    ultimo.Open();
    const QList<QPair<QString, QVariant>> p = {{"d", data}, {"ultimo", ultimo.asFloat("id")}};
    const QString ladoBPendente = "id_registro_abate % 20 = 5 AND id_registro_abate > :ultimo - 30";
    db::Transacao t(c);
    executar(
        c,
        "INSERT INTO carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado,"
        " carcaca1, carcaca2, peso1, peso2, sequencia1, sequencia2, id_classificacao_pesagem,"
        " id_qualidade_carcaca, id_qualidade_carcaca_b, id_tipificacao_gado,"
        " id_tipificacao_gado_b, id_tipificacao_carcaca, impresso, tara, nome_terminal,"
        " id_idade, local_pesagem_dif)"
        " SELECT r.id_registro_abate + 1000000, r.id_lote_abate, r.id_especie,"
        " r.sequencia_abate * 2 - 1, r.sequencia_abate * 2, 100 + r.sequencia_abate % 50,"
        " CASE WHEN " +
            ladoBPendente +
            " THEN 0 ELSE 98 + r.sequencia_abate % 47 END,"
            " 0, 0, CASE WHEN r.id_especie = 1 THEN 2 ELSE 5 END, r.id_qualidade,"
            " r.id_qualidade_b, r.id_tipificacao, r.id_tipificacao_b, r.id_tipificacao_carcaca,"
            " 1, 1.5, 'BALANCA01', r.id_idade, 'B'"
            " FROM registro_abate r WHERE r.data_abate = :d AND r.id_registro_abate <= :ultimo"
            " AND COALESCE(r.classificado_dif, 0) <> 1",
        p);
    executar(c,
             "UPDATE registro_abate SET id_carcaca_pesagem = id_registro_abate + 1000000,"
             " data_pesagem_banda_a = data_classificacao,"
             " data_pesagem_banda_b = CASE WHEN " +
                 ladoBPendente +
                 " THEN NULL ELSE data_classificacao END"
                 " WHERE data_abate = :d AND id_registro_abate + 1000000 IN"
                 " (SELECT id_carcaca_pesagem FROM carcaca_pesagem)",
             p);
    t.commit();
    // Dead row versions cleared and planner statistics taken, as a plant database's routine
    // maintenance leaves them (statements that cannot be prepared). PostgreSQL first counts this
    // session's writes, which it holds back for up to a second: counted after the ANALYZE they
    // would have the server take the statistics again, in the middle of a measure.
    QSqlQuery manutencao(c.conexao());
    QStringList comandos = {"VACUUM", "ANALYZE"};
    if (c.backend().nome() == "PostgreSQL") comandos.prepend("SELECT pg_stat_force_next_flush()");
    for (const QString& comando : comandos)
        if (!manutencao.exec(comando)) throw ErroBancoDados(comando);
}

void criarHistoria(db::TDatabase& c, const db::OpcoesDemo& dia, int dias) {
    for (int antes = dias; antes >= 1; --antes) {
        db::OpcoesDemo historia = dia;
        historia.data = dia.data.addDays(-antes);
        historia.animais = 5000;
        db::criarDemo(c, historia);
        pesarLados(c, historia.data, 0);
    }
}

void apagarBancosPg() {
    QStringList bancos;
    for (auto& [chave, d] : g_dias) {
        if (!d->bancoPg.isEmpty()) bancos << d->bancoPg;
        d.reset();
    }
    if (bancos.isEmpty()) return;
    // Kept on request, to look at a statement's plan on the day the benchmark measured.
    if (qEnvironmentVariableIsSet("PESAGEM_BENCH_MANTER")) {
        std::fprintf(stderr, "bancos mantidos: %s\n", qPrintable(bancos.join(' ')));
        return;
    }
    const db::UrlBanco u = db::UrlBanco::ler(urlServidorPg());
    const QString nome = "bench-admin-" + QUuid::createUuid().toString();
    {
        QSqlDatabase adm = QSqlDatabase::addDatabase("QPSQL", nome);
        db::backendDe(u).configurar(adm, u, db::Configuracao::carregar().senhaBanco);
        if (adm.open())
            for (const QString& b : bancos)
                QSqlQuery(adm).exec("DROP DATABASE IF EXISTS " + b + " WITH (FORCE)");
    }
    QSqlDatabase::removeDatabase(nome);
}

}  // namespace pesagem::bench
