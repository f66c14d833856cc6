// The weighing screen's refresh after a weighing: the waiting list, the open lots, the header,
// the seven summaries of the followed lot and day, and the weighed list; on a demo day of 100
// and of 5,000 animals with most sides weighed. SQLite in a temporary file; PostgreSQL in a
// scratch database on the server of PESAGEM_TEST_PG_URL, when set, dropped at the end.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <cstdio>
#include <map>
#include <memory>

#include "backend.h"
#include "consultas_pesagem.h"
#include "demo.h"
#include "erros.h"
#include "esquema.h"
#include "transacao.h"
#include "url.h"

using namespace pesagem;

namespace {

const QDate kDia(2026, 12, 15);

void executar(db::TDatabase& c, const QString& sql, const QList<QPair<QString, QVariant>>& p = {}) {
    db::TQuery q(c, {}, sql);
    for (const auto& [n, v] : p) q.setParam(n, v);
    q.ExecSQL();
}

// Every animal weighed on both sides but one in twenty on side A only and one in ten not at all.
void pesarLados(db::TDatabase& c) {
    db::Transacao t(c);
    executar(
        c,
        "INSERT INTO carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado,"
        " carcaca1, carcaca2, peso1, peso2, sequencia1, sequencia2, id_classificacao_pesagem,"
        " id_qualidade_carcaca, id_qualidade_carcaca_b, id_tipificacao_gado,"
        " id_tipificacao_gado_b, id_tipificacao_carcaca, impresso, tara, nome_terminal,"
        " id_idade, local_pesagem_dif)"
        " SELECT r.id_registro_abate, r.id_lote_abate, r.id_especie, r.sequencia_abate * 2 - 1,"
        " r.sequencia_abate * 2, 100 + r.sequencia_abate % 50,"
        " CASE WHEN r.id_registro_abate % 20 = 5 THEN 0 ELSE 98 + r.sequencia_abate % 47 END,"
        " 0, 0, CASE WHEN r.id_especie = 1 THEN 2 ELSE 5 END, r.id_qualidade, r.id_qualidade_b,"
        " r.id_tipificacao, r.id_tipificacao_b, r.id_tipificacao_carcaca, 1, 1.5, 'BALANCA01',"
        " r.id_idade, 'B'"
        " FROM registro_abate r WHERE r.data_abate = :d AND r.id_registro_abate % 10 <> 0"
        " AND COALESCE(r.classificado_dif, 0) <> 1",
        {{"d", kDia}});
    executar(c,
             "UPDATE registro_abate SET id_carcaca_pesagem = id_registro_abate,"
             " data_pesagem_banda_a = data_classificacao,"
             " data_pesagem_banda_b = CASE WHEN id_registro_abate % 20 = 5 THEN NULL"
             " ELSE data_classificacao END"
             " WHERE id_registro_abate IN (SELECT id_carcaca_pesagem FROM carcaca_pesagem)");
    t.commit();
    // Planner statistics, as a plant database has them (a statement that cannot be prepared).
    QSqlQuery analise(c.conexao());
    if (!analise.exec("ANALYZE")) throw ErroBancoDados("ANALYZE");
}

struct Dia {
    QTemporaryDir pasta;
    QString url, bancoPg;
    std::unique_ptr<db::TDatabase> conexao;
    std::unique_ptr<ConsultasPesagem> consultas;
};

std::map<QString, std::unique_ptr<Dia>> g_dias;

QString urlServidorPg() { return qEnvironmentVariable("PESAGEM_TEST_PG_URL"); }

Dia& dia(bool postgres, int animais) {
    const QString chave = QString("%1/%2").arg(postgres).arg(animais);
    auto& d = g_dias[chave];
    if (d) return *d;
    d = std::make_unique<Dia>();
    db::Configuracao cfg = db::Configuracao::carregar();
    if (postgres) {
        db::UrlBanco u = db::UrlBanco::ler(urlServidorPg());
        u.banco = QString("bench_tela_%1_%2").arg(QCoreApplication::applicationPid()).arg(animais);
        d->bancoPg = u.banco;
        d->url = u.texto();
        db::backendDe(u).garantirBanco(u, cfg.senhaBanco);
    } else {
        d->url = "sqlite:" + d->pasta.filePath("planta.db");
    }
    d->conexao = std::make_unique<db::TDatabase>("Data_Base");
    d->conexao->configuracao = cfg;
    d->conexao->Params = {"SERVER NAME=" + d->url};
    d->conexao->Open();
    db::criarOuAtualizarEsquema(*d->conexao, cfg.papel, cfg.senhaPapel);
    db::OpcoesDemo o;
    o.animais = animais;
    o.semente = 7;
    o.data = kDia;
    o.estacao = "BALANCA01";
    db::criarDemo(*d->conexao, o);
    pesarLados(*d->conexao);
    d->consultas = std::make_unique<ConsultasPesagem>(*d->conexao);
    return *d;
}

// What the screen reopens after a weighing, in its order; `so` limits it to one query by name.
void atualizarTela(ConsultasPesagem& c, const QString& so = {}) {
    auto abrir = [&](db::TQuery& q) {
        if (so.isEmpty() || q.nome() == so) q.Open();
    };
    c.Q_ProxRegistroAbate.setParam("data_abate", kDia);
    c.Q_ProxRegistroAbate.setParam("codigo_empresa", 1.0);
    if (!so.isEmpty() && !c.Q_ProxRegistroAbate.Active()) c.Q_ProxRegistroAbate.Open();
    abrir(c.Q_ProxRegistroAbate);
    c.Q_GridPrincipal.setParam("DATA_ABATE", kDia);
    c.Q_GridPrincipal.setParam("CODIGO_EMPRESA", 1.0);
    if (!so.isEmpty() && !c.Q_GridPrincipal.Active()) c.Q_GridPrincipal.Open();
    abrir(c.Q_GridPrincipal);
    const double lote = !c.Q_ProxRegistroAbate.IsEmpty()
                            ? c.Q_ProxRegistroAbate.asFloat("ID_LOTE_ABATE")
                            : c.Q_GridPrincipal.asFloat("ID_LOTE_ABATE");
    for (db::TQuery* q : {&c.Q_TotalLote, &c.Q_Tipificacao, &c.Q_Classificacao}) {
        q->setParam("ID_LOTE_ABATE", lote);
        abrir(*q);
    }
    if (!so.isEmpty() && !c.Q_TotalLote.Active()) c.Q_TotalLote.Open();
    c.Q_TotalDia.setParam("DATA_ABATE", kDia);
    c.Q_TotalDia.setParam("ID_LINHA_PRODUCAO", c.Q_TotalLote.asFloat("ID_LINHA_PRODUCAO"));
    abrir(c.Q_TotalDia);
    for (db::TQuery* q : {&c.Q_Media, &c.Q_MediaSexo, &c.Q_Nomenclatura}) {
        q->setParam("ID_LOTE_ABATE", lote);
        abrir(*q);
    }
    c.Q_Cabecalho.setParam("ID_LOTE_ABATE", lote);
    c.Q_Cabecalho.setParam("PESAGEM_ATUAL", 1);
    abrir(c.Q_Cabecalho);
    c.Q_LoteAbate.setParam("DATA_ABATE", kDia);
    c.Q_LoteAbate.setParam("codigo_empresa", 1.0);
    abrir(c.Q_LoteAbate);
}

void BM_AtualizacaoTela(benchmark::State& state, bool postgres) {
    const int animais = int(state.range(0));
    try {
        Dia& d = dia(postgres, animais);
        for (auto _ : state) atualizarTela(*d.consultas);
        state.counters["aguardando"] = d.consultas->Q_ProxRegistroAbate.RecordCount();
        state.counters["pesados"] = d.consultas->Q_GridPrincipal.RecordCount();
    } catch (const Erro& e) {
        state.SkipWithError(e.what());
    }
}

// One query of the refresh alone, to find the one that grows with the day.
void BM_Consulta(benchmark::State& state, bool postgres, QString nome) {
    try {
        Dia& d = dia(postgres, int(state.range(0)));
        for (auto _ : state) atualizarTela(*d.consultas, nome);
    } catch (const Erro& e) {
        state.SkipWithError(e.what());
    }
}

void apagarBancosPg() {
    QStringList bancos;
    for (auto& [chave, d] : g_dias) {
        if (!d->bancoPg.isEmpty()) bancos << d->bancoPg;
        d.reset();
    }
    if (bancos.isEmpty()) return;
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

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("PESAGEM_ROLE_PASSWORD"))
        qputenv("PESAGEM_ROLE_PASSWORD", "senha-do-papel-no-benchmark");
    if (!qEnvironmentVariableIsSet("PESAGEM_CONFIG")) qputenv("PESAGEM_CONFIG", "/dev/null");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("atualizacaoTela/SQLite", BM_AtualizacaoTela, false)
        ->Arg(100)
        ->Arg(5000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    const bool comPg = !urlServidorPg().isEmpty();
    if (comPg)
        benchmark::RegisterBenchmark("atualizacaoTela/PostgreSQL", BM_AtualizacaoTela, true)
            ->Arg(100)
            ->Arg(5000)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    else
        std::fprintf(stderr, "PESAGEM_TEST_PG_URL não definido: só SQLite\n");
    // Per query (select with --benchmark_filter=consulta/).
    for (const char* nome : {"Q_ProxRegistroAbate", "Q_GridPrincipal", "Q_LoteAbate", "Q_Cabecalho",
                             "Q_TotalLote", "Q_TotalDia", "Q_Tipificacao", "Q_Classificacao",
                             "Q_Media", "Q_MediaSexo", "Q_Nomenclatura"})
        for (bool pg : {false, true})
            if (!pg || comPg)
                benchmark::RegisterBenchmark(QString("consulta/%1/%2")
                                                 .arg(nome, pg ? "PostgreSQL" : "SQLite")
                                                 .toStdString()
                                                 .c_str(),
                                             BM_Consulta, pg, QString(nome))
                    ->Arg(100)
                    ->Arg(5000)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    apagarBancosPg();
    benchmark::Shutdown();
    return 0;
}
