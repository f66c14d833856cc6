// Many stations, one database: K stations (separate processes, as separate machines are) record
// sides on one slaughter day, each through the screen's real recording path (the confirming
// frame: the next side read, the recording transaction, the lists refreshed). Two modes:
//   - paced, as a plant runs them: each station records one side a second (four times the
//     fastest line) for a minute, the stations spread over the second; p50, p99 and maximum of
//     the time of each side;
//   - saturation: each station records N sides at full speed; sides per second.
// The first side of each station, which prepares its statements, is recorded before the measure
// and reported apart. Both report the recordings refused because another station took the side
// first, and check that every side was recorded exactly once.
//
//   bench_estacoes [--estacoes N,N,...] [--modo ritmado|saturado] [--banco sqlite|postgresql]
//                  [--lados N] [--segundos S]
//       by default paced: PostgreSQL (PESAGEM_TEST_PG_URL) with 8 stations, SQLite (one file)
//       with 2, for S seconds (default 60); saturation: PostgreSQL with 1, 2, 4, 8 stations,
//       SQLite with 1 and 2, N sides per station (default 100)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <tuple>

#include "backend.h"
#include "consulta.h"
#include "controlador_pesagem.h"
#include "data_module.h"
#include "demo.h"
#include "dia_bench.h"
#include "erros.h"
#include "esquema.h"
#include "interface_usuario.h"
#include "linha_comando.h"
#include "url.h"

using namespace pesagem;

namespace {

// Shows nothing and never waits; keeps the last box, which says why a recording failed.
class InterfaceMuda : public InterfaceUsuario {
public:
    void mensagem(const QString&, const QString& texto, TipoMensagem) override { ultima = texto; }
    bool pergunta(const QString&, const QString&) override { return false; }
    void formulario(QDialog&, const QString& texto) override { ultima = texto; }
    void beep(bool) override {}
    void processarEventos() override {}
    void esperar(int) override {}
    QDateTime agora() override { return QDateTime::currentDateTime(); }
    QString ultima;
};

QString quadro(double kg, bool estavel) {
    return QString("%1%2 kg\r\n").arg(estavel ? 'E' : 'M').arg(qRound(kg * 10), 6, 10, QChar('0'));
}

// One station: shows the screen, starts weighing, says "pronto", waits for "vai" and then weighs
// until it has recorded its sides or nothing is left to weigh. One line per attempt. Paced
// (intervalo > 0 ms), the side i is weighed at atraso + i × intervalo after "vai".
int estacao(const QString& url, int lados, int intervalo, int atraso) {
    QTextStream out(stdout);
    InterfaceMuda ui;
    TDataModule_Library modulo(QStringLiteral("/nonexistent"));
    modulo.Database1.Params.replaceInStrings(QRegularExpression("^SERVER NAME=.*$"),
                                             "SERVER NAME=" + url);
    ControladorPesagemAbate tela(modulo.Database1, ui);
    tela.FormCreate();
    tela.FormShow();
    tela.btnIniciarPesagemClick();
    int gravados = 0;
    QObject::connect(&tela, &ControladorPesagemAbate::ladoGravado, [&] { ++gravados; });
    // One side: "ok", "recusa", "erro" or "" when nothing is left to weigh.
    auto pesar = [&](int i, double& ms) -> QString {
        tela.receberLeitura(
            tela.balanca().lerQuadro(quadro(0, true)));  // the previous carcass left the scale
        ui.ultima.clear();
        const int antes = gravados;
        QElapsedTimer t;
        t.start();
        tela.receberLeitura(tela.balanca().lerQuadro(quadro(240 + i % 20, true)));
        ms = t.nsecsElapsed() / 1e6;
        if (gravados > antes) return "ok";
        if (tela.pesando()) return {};
        // A failed recording stops weighing, as on the screen; the operator starts again.
        const QString falha = ui.ultima.contains("já foi pesado em outra estação")
                                  ? QStringLiteral("recusa")
                                  : "erro " + ui.ultima;
        tela.btnIniciarPesagemClick();
        return falha;
    };
    // The station's first side prepares every statement and fills the server's caches once a
    // day: it is recorded before the measure starts, and reported apart.
    double ms = 0;
    for (QString primeiro = QStringLiteral("recusa"); primeiro == "recusa";) {
        primeiro = pesar(0, ms);
        out << "primeiro " << ms << " " << primeiro << Qt::endl;
    }
    out << "pronto" << Qt::endl;
    std::string linha;
    std::getline(std::cin, linha);
    QElapsedTimer inicio;
    inicio.start();
    for (int i = 1, ok = 0; ok < lados; ++i) {
        if (intervalo > 0) {
            const qint64 espera = atraso + qint64(i - 1) * intervalo - inicio.elapsed();
            if (espera > 0) QThread::msleep(espera);
        }
        const QString r = pesar(i, ms);
        if (r.isEmpty()) break;  // nothing left to weigh
        ok += r == "ok";
        out << "lado " << ms << " " << r << Qt::endl;
    }
    out << "fim" << Qt::endl;
    return 0;
}

struct Resultado {
    int estacoes = 0, gravados = 0, recusas = 0, erros = 0;
    double segundos = 0, p50 = 0, p99 = 0, maximo = 0, primeiro = 0;
    QStringList problemas;
};

double percentil(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = size_t(std::ceil(p * double(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

int contar(db::TDatabase& d, const QString& sql) {
    db::TQuery q(d, {}, sql);
    if (sql.contains(":hoje")) q.setParam("hoje", bench::diaBench());
    q.Open();
    return int(q.asInteger(q.campos().first()));
}

// Each side of the day stamped once, with its weight, its number unique in its lot and its scale
// log.
QStringList conferir(db::TDatabase& d, int gravados) {
    QStringList p;
    const int carimbos = contar(d,
                                "SELECT COUNT(data_pesagem_banda_a) + COUNT(data_pesagem_banda_b)"
                                " FROM registro_abate WHERE data_abate = :hoje");
    if (carimbos != gravados)
        p << QString("%1 lados carimbados para %2 gravações").arg(carimbos).arg(gravados);
    const QString doDia =
        " AND id_lote_abate IN (SELECT id_lote_abate FROM lote_abate"
        " WHERE data = :hoje)";
    const int pesos = contar(d, "SELECT COUNT(*) FROM carcaca_pesagem WHERE peso1 > 0" + doDia) +
                      contar(d, "SELECT COUNT(*) FROM carcaca_pesagem WHERE peso2 > 0" + doDia);
    if (pesos != gravados) p << QString("%1 pesos para %2 gravações").arg(pesos).arg(gravados);
    if (contar(d,
               "SELECT COUNT(*) FROM carcaca_pesagem c WHERE (SELECT COUNT(*) FROM "
               "registro_abate r WHERE r.id_carcaca_pesagem = c.id_carcaca_pesagem) <> 1") > 0)
        p << "pesagem de carcaça ligada a mais de um animal";
    if (contar(d,
               "SELECT COUNT(*) FROM (SELECT id_lote_abate, n FROM ("
               " SELECT id_lote_abate, carcaca1 AS n FROM carcaca_pesagem WHERE peso1 > 0"
               " UNION ALL SELECT id_lote_abate, carcaca2 FROM carcaca_pesagem WHERE peso2 > 0)"
               " x GROUP BY id_lote_abate, n HAVING COUNT(*) > 1) d") > 0)
        p << "número de carcaça repetido no lote";
    const int logs = contar(d, "SELECT COUNT(*) FROM carcaca_pesagem_log_balanca");
    if (logs != gravados)
        p << QString("%1 logs da balança para %2 gravações").arg(logs).arg(gravados);
    return p;
}

// A fresh day with a workstation row for each station, on a new database that also holds the day
// before, weighed: the tables hold much more than a run changes, as a plant's do. On a database
// of only the new day the server took new statistics during the run, after which every station
// planned its statements anew on its next side, and that one minute's event made the p99.
QString criarDia(bool postgres, int estacoes, int lados, QTemporaryDir& pasta, QString& bancoPg) {
    const db::Configuracao cfg = db::Configuracao::carregar();
    QString url;
    if (postgres) {
        db::UrlBanco u = db::UrlBanco::ler(qEnvironmentVariable("PESAGEM_TEST_PG_URL"));
        u.banco =
            QString("bench_estacoes_%1_%2").arg(QCoreApplication::applicationPid()).arg(estacoes);
        bancoPg = u.banco;
        db::backendDe(u).garantirBanco(u, cfg.senhaBanco);
        url = u.texto();
    } else {
        url = "sqlite:" + pasta.filePath(QString("planta%1.db").arg(estacoes));
    }
    db::TDatabase dono("dono");
    dono.entrarComoPapel = false;  // the database's owner creates the role and grants it
    dono.configuracao = cfg;
    dono.Params = {"SERVER NAME=" + url};
    dono.Open();
    db::criarOuAtualizarEsquema(dono, cfg.papel, cfg.senhaPapel);
    db::OpcoesDemo o;
    o.animais = estacoes * lados / 2 + 10;
    o.semente = 11;
    o.data = bench::diaBench();
    o.portaBalanca = 9;  // nothing listens: the frames are handed in
    o.portaImpressora.clear();
    for (int i = 1; i <= estacoes; ++i) {
        o.estacao = QString("BENCH%1").arg(i);
        if (i == 1)
            db::criarDemo(dono, o);
        else
            db::garantirEstacao(dono, o);
    }
    bench::criarHistoria(dono, o, 1);
    return url;
}

// intervalo 0: at full speed; otherwise one side every intervalo ms per station.
Resultado medir(bool postgres, int estacoes, int lados, int intervalo) {
    Resultado r;
    r.estacoes = estacoes;
    QTemporaryDir pasta;
    QString bancoPg;
    const QString url = criarDia(postgres, estacoes, lados, pasta, bancoPg);
    std::vector<std::unique_ptr<QProcess>> filhos;
    for (int i = 1; i <= estacoes; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ClientName", QString("BENCH%1").arg(i));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {"--estacao", "--url", url, "--lados", QString::number(lados), "--intervalo",
                  QString::number(intervalo), "--atraso",
                  QString::number(intervalo * (i - 1) / estacoes)});
        filhos.push_back(std::move(p));
    }
    // Each station records its first side, then says "pronto".
    for (auto& p : filhos)
        for (QString l; !l.startsWith("pronto");) {
            while (!p->canReadLine() && p->waitForReadyRead(60000)) {
            }
            if (!p->canReadLine()) break;
            l = QString::fromUtf8(p->readLine());
            const QStringList c = l.trimmed().split(' ');
            if (c.value(0) != "primeiro") continue;
            if (c.value(2) == "ok") {
                ++r.gravados;
                r.primeiro = std::max(r.primeiro, c.value(1).toDouble());
            } else if (c.value(2) == "recusa") {
                ++r.recusas;
            } else {
                ++r.erros;
                r.problemas << l.trimmed();
            }
        }
    QElapsedTimer relogio;
    relogio.start();
    // Written out now: a QProcess writes only inside its own waits, and the stations are waited
    // for one after another.
    for (auto& p : filhos) p->write("vai\n");
    for (auto& p : filhos) p->waitForBytesWritten(10000);
    std::vector<double> latencias;
    for (auto& p : filhos) {
        p->waitForFinished(600000);
        for (const QString& l : QString::fromUtf8(p->readAllStandardOutput()).split('\n')) {
            const QStringList c = l.split(' ');
            if (c.value(0) != "lado") continue;
            if (c.value(2) == "ok") {
                ++r.gravados;
                latencias.push_back(c.value(1).toDouble());
            } else if (c.value(2) == "recusa") {
                ++r.recusas;
            } else {
                ++r.erros;
                r.problemas << l;
            }
        }
    }
    r.segundos = relogio.nsecsElapsed() / 1e9;
    r.p50 = percentil(latencias, 0.50);
    r.p99 = percentil(latencias, 0.99);
    r.maximo = latencias.empty() ? 0 : *std::max_element(latencias.begin(), latencias.end());
    {
        db::TDatabase d("conferencia");
        d.Params = {"SERVER NAME=" + url};
        r.problemas << conferir(d, r.gravados);
    }
    if (postgres) {
        db::UrlBanco u = db::UrlBanco::ler(qEnvironmentVariable("PESAGEM_TEST_PG_URL"));
        const QString nome = "bench-admin";
        {
            QSqlDatabase adm = QSqlDatabase::addDatabase("QPSQL", nome);
            db::backendDe(u).configurar(adm, u, db::Configuracao::carregar().senhaBanco);
            if (adm.open())
                QSqlQuery(adm).exec("DROP DATABASE IF EXISTS " + bancoPg + " WITH (FORCE)");
        }
        QSqlDatabase::removeDatabase(nome);
    }
    return r;
}

QString linha(bool pg, const Resultado& r, bool ritmado) {
    QString t;
    QTextStream out(&t);
    out << "| " << (pg ? "PostgreSQL" : "SQLite") << " | " << r.estacoes << " | " << r.gravados
        << " | ";
    if (!ritmado) out << QString::number(r.gravados / r.segundos, 'f', 1) << " | ";
    out << QString::number(r.p50, 'f', 1) << " | " << QString::number(r.p99, 'f', 1) << " | "
        << QString::number(r.maximo, 'f', 1) << " | " << QString::number(r.primeiro, 'f', 1)
        << " | " << r.recusas << " | " << r.erros << " | "
        << (r.problemas.isEmpty() ? "cada lado uma vez" : r.problemas.join("; ")) << " |";
    return t;
}

const char* const kUso =
    "uso: bench_estacoes [--estacoes N,N,...] [--modo ritmado|saturado]\n"
    "                    [--banco sqlite|postgresql] [--lados N] [--segundos S]\n"
    "Várias estações, um banco: cada estação é um processo que grava lados de um dia pelo caminho\n"
    "real da tela. Ritmado, como numa planta: um lado por segundo por estação durante S segundos;\n"
    "p50, p99 e máximo do tempo de cada lado. Saturado: N lados por estação sem pausa; lados/s.\n"
    "  --estacoes N,N,...  quantas estações, cada número uma linha da tabela (padrão: ritmado 8\n"
    "                      no PostgreSQL e 2 no SQLite; saturado 1,2,4,8 no PostgreSQL e 1,2 no\n"
    "                      SQLite)\n"
    "  --modo M            ritmado ou saturado (padrão: os dois)\n"
    "  --banco B           sqlite ou postgresql (padrão: os dois; PostgreSQL no servidor de\n"
    "                      PESAGEM_TEST_PG_URL, só quando definido)\n"
    "  --lados N           lados por estação no modo saturado (padrão 100)\n"
    "  --segundos S        duração do modo ritmado (padrão 60)\n";

struct Opcoes {
    QList<int> estacoes;                 // empty: the defaults of each mode and database
    QList<bool> modos = {true, false};   // paced, saturated
    QList<bool> bancos = {true, false};  // PostgreSQL, SQLite
    int lados = 100, segundos = 60;
    // A station process of the program's own: its database and pace.
    bool estacao = false;
    QString url;
    int intervalo = 0, atraso = 0;
};

// The options, or the reason they are wrong.
QString lerOpcoes(const QStringList& args, Opcoes& o) {
    QCommandLineParser p;
    p.addOptions({{"estacoes", "", "N,N"},
                  {"modo", "", "M"},
                  {"banco", "", "B"},
                  {"lados", "", "N"},
                  {"segundos", "", "S"},
                  {"estacao", ""},
                  {"url", "", "URL"},
                  {"intervalo", "", "MS"},
                  {"atraso", "", "MS"}});
    QString erro = bench::analisar(p, args);
    for (const auto& [nome, minimo, valor] :
         {std::tuple{"lados", 1, &o.lados}, std::tuple{"segundos", 1, &o.segundos},
          std::tuple{"intervalo", 0, &o.intervalo}, std::tuple{"atraso", 0, &o.atraso}})
        if (erro.isEmpty()) erro = bench::lerInteiro(p, nome, minimo, *valor);
    if (!erro.isEmpty()) return erro;
    if (p.isSet("estacoes")) {
        for (const QString& n : p.value("estacoes").split(',')) {
            bool ok = false;
            const int k = n.toInt(&ok);
            if (!ok || k < 1)
                return "--estacoes precisa de números inteiros positivos separados por vírgulas, "
                       "como 1,2,4,8,16";
            o.estacoes << k;
        }
    }
    if (p.isSet("modo")) {
        const QString m = p.value("modo");
        if (m != "ritmado" && m != "saturado") return "--modo precisa de ritmado ou saturado";
        o.modos = {m == "ritmado"};
    }
    if (p.isSet("banco")) {
        const QString b = p.value("banco").toLower();
        if (b != "sqlite" && b != "postgresql") return "--banco precisa de sqlite ou postgresql";
        o.bancos = {b == "postgresql"};
    }
    o.estacao = p.isSet("estacao");
    o.url = p.value("url");
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (bench::pedeAjuda(argc, argv)) {
        std::fputs(kUso, stdout);
        return 0;
    }
    bench::prepararAmbiente();
    QCoreApplication app(argc, argv);
    Opcoes o;
    if (const QString erro = lerOpcoes(app.arguments(), o); !erro.isEmpty())
        return bench::linhaErrada("bench_estacoes", erro, kUso);
    const int lados = o.lados, segundos = o.segundos;
    try {
        if (o.estacao) return estacao(o.url, lados, o.intervalo, o.atraso);
        QTextStream out(stdout);
        int falhas = 0;
        for (const bool ritmado : o.modos) {
            out << (ritmado ? "\nRitmado: cada estação grava um lado por segundo durante " +
                                  QString::number(segundos) + " s\n"
                            : QString("\nSaturação: cada estação grava %1 lados sem pausa\n")
                                  .arg(lados))
                << "| banco | estações | lados gravados | " << (ritmado ? "" : "lados/s | ")
                << "p50 ms | p99 ms | máx ms | 1º lado ms | recusados | erros | conferência |\n"
                << "|---|---|---|" << (ritmado ? "" : "---|") << "---|---|---|---|---|---|---|"
                << Qt::endl;
            for (const bool pg : o.bancos) {
                if (pg && !bench::temPostgres()) {
                    std::fprintf(stderr, "PESAGEM_TEST_PG_URL não definido: só SQLite\n");
                    continue;
                }
                const QList<int> ks = !o.estacoes.isEmpty() ? o.estacoes
                                      : ritmado             ? QList<int>{pg ? 8 : 2}
                                      : pg                  ? QList<int>{1, 2, 4, 8}
                                                            : QList<int>{1, 2};
                for (const int k : ks) {
                    const Resultado r =
                        ritmado ? medir(pg, k, segundos, 1000) : medir(pg, k, lados, 0);
                    falhas += int(r.problemas.size());
                    out << linha(pg, r, ritmado) << Qt::endl;
                }
            }
        }
        return falhas == 0 ? 0 : 1;
    } catch (const Erro& e) {
        std::fprintf(stderr, "bench_estacoes: %s\n", e.mensagem().toUtf8().constData());
        return 1;
    }
}
