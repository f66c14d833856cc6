// The plant's monitoring of running stations, as IT runs it: a real Prometheus scraping a
// station run unattended on the scale simulator, and `pesagem-abate estado` over two stations
// weighing one day; on both databases.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <nlohmann/json.hpp>

#include "consulta.h"
#include "fixture.h"
#include "metrics/endereco_metricas.h"
#include "programa_teste.h"
#include "versao.h"

using namespace pesagem;
using namespace pesagem::teste;

namespace {

// A station run unattended with the options given, its output read as it comes.
class Estacao {
public:
    Estacao(const QString& url, const QString& nome, const QStringList& opcoes) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        if (!nome.isEmpty()) ambiente.insert("ClientName", nome);
        processo.setProcessEnvironment(ambiente);
        processo.start(
            caminhoPrograma(),
            QStringList{"run", "--database", url, "--unattended", "--time-limit", "90"} + opcoes);
    }
    ~Estacao() { parar(); }
    // Waits until a line of the output matches; its first group, or empty after the limit.
    QString esperarLinha(const QRegularExpression& padrao, int limiteMs = 30000) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < limiteMs) {
            saida += QString::fromUtf8(processo.readAllStandardOutput());
            const auto m = padrao.match(saida);
            if (m.hasMatch()) return m.captured(1).isEmpty() ? m.captured(0) : m.captured(1);
            if (processo.state() == QProcess::NotRunning) break;
            processo.waitForReadyRead(100);
        }
        return {};
    }
    int gravados() { return int(saida.count(QRegularExpression("(?m)^gravado: "))); }
    bool esperarGravados(int n) {
        return esperar(
                   [&] {
                       processo.waitForReadyRead(50);
                       saida += QString::fromUtf8(processo.readAllStandardOutput());
                       return gravados() >= n || processo.state() == QProcess::NotRunning;
                   },
                   40000) &&
               gravados() >= n;
    }
    // SIGTERM, as systemd stops a unit: the screen closes as the operator would close it.
    void parar() {
        if (processo.state() == QProcess::NotRunning) return;
        processo.terminate();
        if (!processo.waitForFinished(20000)) processo.kill();
        processo.waitForFinished(3000);
        saida += QString::fromUtf8(processo.readAllStandardOutput());
    }
    std::string relato() {
        return (saida + "\n--- erros\n" + QString::fromUtf8(processo.readAllStandardError()))
            .toStdString();
    }
    QProcess processo;
    QString saida;
};

// Debian's Prometheus on a loopback port of its own, scraping the targets every second.
class Prometheus {
public:
    bool iniciar(const QStringList& alvos) {
        const QString programa = QStandardPaths::findExecutable("prometheus");
        if (programa.isEmpty() || !pasta.isValid()) return false;
        QFile config(pasta.filePath("prometheus.yml"));
        if (!config.open(QIODevice::WriteOnly)) return false;
        config.write(
            QString("global:\n  scrape_interval: 1s\n  scrape_timeout: 1s\n"
                    "scrape_configs:\n  - job_name: pesagem-estacoes\n    static_configs:\n"
                    "      - targets: ['%1']\n")
                .arg(alvos.join("', '"))
                .toUtf8());
        config.close();
        // The port is free when looked at; a server that takes it first is told by the exit.
        for (int tentativa = 0; tentativa < 5; ++tentativa) {
            {
                QTcpServer livre;
                if (!livre.listen(QHostAddress::LocalHost, 0)) return false;
                porta = livre.serverPort();
            }
            processo.start(programa, {"--config.file=" + config.fileName(),
                                      "--storage.tsdb.path=" + pasta.filePath("dados"),
                                      "--web.listen-address=127.0.0.1:" + QString::number(porta),
                                      "--log.level=warn"});
            if (!processo.waitForStarted(10000)) return false;
            if (esperar(
                    [&] {
                        processo.waitForFinished(0);  // takes the process's news
                        return processo.state() == QProcess::NotRunning ||
                               obter("/-/ready").first == 200;
                    },
                    30000) &&
                processo.state() == QProcess::Running)
                return true;
            processo.kill();
            processo.waitForFinished(3000);
        }
        return false;
    }
    ~Prometheus() {
        processo.terminate();
        if (!processo.waitForFinished(10000)) processo.kill();
        processo.waitForFinished(3000);
    }
    std::pair<int, std::string> obter(const std::string& caminho) {
        httplib::Client c("127.0.0.1", porta);
        c.set_read_timeout(5, 0);
        const auto r = c.Get(caminho.c_str());
        return r ? std::pair{r->status, r->body} : std::pair{0, std::string()};
    }
    // The result of an instant query, empty when the query failed.
    nlohmann::json consulta(const std::string& expressao) {
        const auto [status, corpo] =
            obter("/api/v1/query?query=" + httplib::detail::encode_query_param(expressao));
        if (status != 200) return nlohmann::json::array();
        return nlohmann::json::parse(corpo)["data"]["result"];
    }
    QTemporaryDir pasta;
    QProcess processo;
    int porta = 0;
};

class MetricasPrograma : public PlantaDemo {};
PESAGEM_AMBOS_BANCOS(MetricasPrograma);

}  // namespace

TEST(EnderecoMetricas, loopbackAMenosQueOEnderecoDigaOutraCoisa) {
    struct Caso {
        const char* texto;
        const char* lido;  // nullptr: refused
    };
    const Caso casos[] = {
        {"9464", "127.0.0.1:9464"},
        {"0.0.0.0:9464", "0.0.0.0:9464"},
        {"localhost:0", "localhost:0"},
        {"[::1]:9464", "[::1]:9464"},
        {" 9464 ", "127.0.0.1:9464"},
        {"9464x", nullptr},
        {"65536", nullptr},
        {"-1", nullptr},
        {":9464", nullptr},
        {"::1:9464", nullptr},
        {"[::1]9464", nullptr},
        {"host:", nullptr},
        {"http://host:9464", nullptr},
    };
    for (const Caso& c : casos) {
        QString erro;
        const auto e = metricas::EnderecoMetricas::ler(c.texto, &erro);
        if (c.lido) {
            ASSERT_TRUE(e.has_value()) << c.texto << ": " << erro.toStdString();
            EXPECT_EQ(e->texto(), c.lido);
            EXPECT_TRUE(erro.isEmpty());
        } else {
            EXPECT_FALSE(e.has_value()) << c.texto;
            EXPECT_TRUE(erro.contains(c.texto)) << erro.toStdString();
        }
    }
    EXPECT_FALSE(metricas::EnderecoMetricas::ler("").has_value());
}

TEST(EnderecoMetricas, runRecusaUmEnderecoErradoAntesDeAbrirQualquerCoisa) {
    const Execucao e = executarPrograma(
        {"run", "--database", "sqlite:/nonexistent/planta.db", "--metrics", "9464x"});
    EXPECT_EQ(e.codigo, 2) << relato(e);
    EXPECT_TRUE(e.erros.contains("endereço de métricas inválido: 9464x")) << relato(e);
}

// The station's page is what Prometheus reads: after two scrapes its series are there with the
// station's figures, and promtool accepts the page as it is served.
TEST_P(MetricasPrograma, prometheusRaspaAEstacaoEmExecucao) {
    QProcess simulador;
    const int portaBalanca = iniciarSimulador(simulador, "252.4,246.8");
    ASSERT_NE(portaBalanca, 0);
    criarDia("127.0.0.1", portaBalanca);
    Estacao estacao(banco->url(), {}, {"--metrics", "127.0.0.1:0"});
    const QString alvo = estacao.esperarLinha(
        QRegularExpression("métricas em http://(127\\.0\\.0\\.1:\\d+)/metrics"));
    ASSERT_FALSE(alvo.isEmpty()) << estacao.relato();
    ASSERT_TRUE(estacao.esperarGravados(2)) << estacao.relato();

    Prometheus prometheus;
    ASSERT_TRUE(prometheus.iniciar({alvo}))
        << "prometheus não iniciou: " << prometheus.processo.readAllStandardError().toStdString();
    ASSERT_TRUE(esperar(
        [&] {
            const auto r = prometheus.consulta("count_over_time(up{job=\"pesagem-estacoes\"}[5m])");
            return !r.empty() && std::stoi(r[0]["value"][1].get<std::string>()) >= 2;
        },
        30000))
        << prometheus.processo.readAllStandardError().toStdString();
    EXPECT_EQ(prometheus.consulta("up{job=\"pesagem-estacoes\"}")[0]["value"][1], "1");
    auto valor = [&](const std::string& expressao) {
        const auto r = prometheus.consulta(expressao);
        return r.empty() ? std::string("(nenhuma série)") : r[0]["value"][1].get<std::string>();
    };
    EXPECT_EQ(valor("pesagem_lados_gravados_total"), "2");
    EXPECT_EQ(valor("pesagem_gravacao_segundos_count"), "2");
    EXPECT_EQ(valor("pesagem_estornos_total"), "0");
    // The simulator closes once its carcasses are presented: the scale link may be down by now.
    EXPECT_EQ(prometheus.consulta("pesagem_ligacao_estado").size(), 4u);
    EXPECT_EQ(valor("pesagem_ligacao_estado{ligacao=\"banco\"}"), "1");
    EXPECT_EQ(valor("sum(pesagem_quadros_recusados_total)"), "0");
    EXPECT_NE(valor("pesagem_quadros_lidos_total"), "0");
    const auto info = prometheus.consulta("pesagem_estacao_info");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0]["metric"]["estacao"], maiusculasAscii(nomeEstacao()).toStdString());
    EXPECT_EQ(info[0]["metric"]["empresa"], "1");
    // Every family the plant's dashboard reads is among the series stored.
    const auto [status, series] = prometheus.obter("/api/v1/label/__name__/values");
    ASSERT_EQ(status, 200);
    const auto nomes = nlohmann::json::parse(series)["data"];
    for (const char* nome :
         {"pesagem_lados_gravados_total", "pesagem_estornos_total", "pesagem_quadros_lidos_total",
          "pesagem_quadros_recusados_total", "pesagem_gravacao_segundos_bucket",
          "pesagem_ligacao_estado", "pesagem_etiquetas_falhas_total",
          "pesagem_rastreabilidade_eventos", "pesagem_estacao_info"})
        EXPECT_NE(std::find(nomes.begin(), nomes.end(), nome), nomes.end()) << nome;

    // Every query of the plant's dashboard runs on these series; only the table of links that
    // are down may be empty.
    QFile arquivo(PESAGEM_MONITORAMENTO "/grafana-estacoes.json");
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const auto painel = nlohmann::json::parse(arquivo.readAll().toStdString());
    int consultas = 0;
    for (const auto& p : painel["panels"])
        for (const auto& alvo : p["targets"]) {
            QString expressao = QString::fromStdString(alvo["expr"].get<std::string>());
            expressao.replace("$__rate_interval", "1m").replace("$__range", "5m");
            const auto [status, corpo] =
                prometheus.obter("/api/v1/query?query=" +
                                 httplib::detail::encode_query_param(expressao.toStdString()));
            ASSERT_EQ(status, 200) << expressao.toStdString() << "\n" << corpo;
            const auto r = nlohmann::json::parse(corpo);
            EXPECT_EQ(r["status"], "success") << expressao.toStdString();
            if (p["title"].get<std::string>().find("fora do ar") == std::string::npos) {
                EXPECT_FALSE(r["data"]["result"].empty()) << expressao.toStdString();
            }
            ++consultas;
        }
    EXPECT_GE(consultas, 10);

    // The page as served passes promtool's checks.
    httplib::Client cliente(alvo.section(':', 0, 0).toStdString(), alvo.section(':', 1).toInt());
    const auto pagina = cliente.Get("/metrics");
    ASSERT_TRUE(pagina);
    QProcess promtool;
    promtool.start("promtool", {"check", "metrics"});
    ASSERT_TRUE(promtool.waitForStarted(10000));
    promtool.write(pagina->body.data(), qint64(pagina->body.size()));
    promtool.closeWriteChannel();
    ASSERT_TRUE(promtool.waitForFinished(30000));
    EXPECT_EQ(promtool.exitCode(), 0) << promtool.readAllStandardOutput().toStdString()
                                      << promtool.readAllStandardError().toStdString();
    estacao.parar();
    simulador.kill();
    simulador.waitForFinished(3000);
}

// Two stations weighing one day at once and a third that went silent: `estado` lists each with
// its own figures from their heartbeats, and the stopped ones as closed.
TEST_P(MetricasPrograma, estadoMostraAsEstacoesDoDia) {
    criarDia();
    const QStringList pesos = {"252.4,246.8", "250.2"};
    QProcess simuladores[2];
    std::unique_ptr<Estacao> estacoes[2];
    for (int i = 0; i < 2; ++i) {
        const int porta = iniciarSimulador(simuladores[i], pesos[i]);
        ASSERT_NE(porta, 0);
        db::TDatabase d("estacao");
        banco->apontar(d);
        db::OpcoesDemo o;
        o.estacao = QString("BALANCA%1").arg(i + 1);
        o.hostBalanca = "127.0.0.1";
        o.portaBalanca = porta;
        db::garantirEstacao(d, o);
        estacoes[i] = std::make_unique<Estacao>(banco->url(), o.estacao, QStringList{});
    }
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(estacoes[i]->esperarGravados(2 - i)) << estacoes[i]->relato();
    // A station whose last sign is three minutes old.
    db::TDatabase d("silenciosa");
    banco->apontar(d);
    {
        db::TQuery agora(d, {}, "SELECT sysdate() AS agora");
        agora.Open();
        const QDateTime t = agora.asDateTime("agora");
        db::inserirLinha(d, "estacao_batimento",
                         {{"data", t.date()},
                          {"codigo_empresa", 1},
                          {"estacao", "BALANCA9"},
                          {"versao", "0.1"},
                          {"inicio", t.addSecs(-3600)},
                          {"batimento", t.addSecs(-180)},
                          {"encerrada", 0},
                          {"lados", 7},
                          {"balanca", "conectada"},
                          {"banco", "conectada"},
                          {"impressora", "desconectada"},
                          {"rastreabilidade", "parada"}});
    }
    const QRegularExpression bloco("(?ms)^(BALANCA\\d)  .*?(?=^BALANCA|\\z)");
    auto blocos = [&](const Execucao& e) {
        std::map<QString, QString> m;
        for (auto i = bloco.globalMatch(e.saida); i.hasNext();) {
            const auto c = i.next();
            m[c.captured(1)] = c.captured(0);
        }
        return m;
    };
    Execucao e;
    std::map<QString, QString> b;
    // The second side's heartbeat follows the side at once.
    ASSERT_TRUE(esperar(
        [&] {
            e = executarPrograma({"estado", "--database", banco->url()});
            b = blocos(e);
            return b["BALANCA1"].contains("lados no dia: 2;") &&
                   b["BALANCA2"].contains("lados no dia: 1;");
        },
        20000))
        << relato(e);
    EXPECT_EQ(e.codigo, 0) << relato(e);
    EXPECT_EQ(b.size(), 3u) << relato(e);
    for (const QString nome : {"BALANCA1", "BALANCA2"}) {
        const QString& t = b[nome];
        EXPECT_TRUE(t.contains("empresa 1, versão " PESAGEM_VERSAO)) << t.toStdString();
        EXPECT_TRUE(t.contains("  rodando desde ")) << t.toStdString();
        EXPECT_TRUE(
            t.contains(QRegularExpression("último: lote \\S+, sequência \\d+, lado [AB], "
                                          "\\d+\\.\\d kg às \\d\\d:\\d\\d:\\d\\d")))
            << t.toStdString();
        // The simulator closes once its carcasses are presented: the scale may be down by now.
        EXPECT_TRUE(t.contains(QRegularExpression(
            "ligações: balança: (conectada|DESCONECTADA|SEM DADOS) desde \\d\\d:")))
            << t.toStdString();
        EXPECT_TRUE(t.contains("; banco: conectada desde ")) << t.toStdString();
        EXPECT_TRUE(t.contains("fila de rastreabilidade: 0 pendente(s), 0 falharam"))
            << t.toStdString();
    }
    EXPECT_TRUE(b["BALANCA9"].contains("SEM SINAL há 3 min (último sinal às ")) << relato(e);
    EXPECT_TRUE(b["BALANCA9"].contains("lados no dia: 7\n")) << relato(e);
    EXPECT_TRUE(b["BALANCA9"].contains("impressora: DESCONECTADA;")) << relato(e);

    // Stopped as systemd stops them: their last rows say so.
    for (auto& estacao : estacoes) estacao->parar();
    for (auto& s : simuladores) s.kill();
    e = executarPrograma({"estado", "--database", banco->url()});
    b = blocos(e);
    for (const QString nome : {"BALANCA1", "BALANCA2"})
        EXPECT_TRUE(b[nome].contains("  encerrada às ")) << relato(e);
    EXPECT_TRUE(b["BALANCA1"].contains("lados no dia: 2;")) << relato(e);

    e = executarPrograma({"estado", "--database", banco->url(), "--date", "2001-02-03"});
    EXPECT_EQ(e.codigo, 0) << relato(e);
    EXPECT_TRUE(e.saida.contains("nenhuma estação pesou nem está rodando neste dia")) << relato(e);
    e = executarPrograma({"estado", "--database", banco->url(), "--date", "ontem"});
    EXPECT_EQ(e.codigo, 2) << relato(e);
    EXPECT_TRUE(e.erros.contains("--date precisa de uma data AAAA-MM-DD")) << relato(e);
}
