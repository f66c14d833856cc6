#pragma once
// What a station counts for the plant's monitoring, kept apart from the screen: the screen's
// thread writes into it as things happen, and the HTTP endpoint and the heartbeat read it from
// their own threads. Every access holds one short lock: nobody ever waits on the screen.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "host/estado_ligacao.h"
#include "scale/balanca.h"

namespace pesagem::metricas {

// The links of the screen's indicator, in its order.
enum class Ligacao { Balanca, Banco, Impressora, Rastreabilidade, Quantidade };
const char* chaveLigacao(Ligacao l);  // "balanca", "banco", "impressora", "rastreabilidade"
// A stable key of a link's situation (metric labels, the heartbeat row): "conectada", ...
const char* chaveSituacao(EstadoLigacao::Situacao s);

struct SituacaoLigacao {
    EstadoLigacao::Situacao situacao = EstadoLigacao::Situacao::Parada;
    QDateTime desde;
    QString motivo;
};

// The last side the station recorded.
struct UltimoLado {
    QString lote, banda;
    qint64 sequencia = 0;
    double peso = 0;
    QDateTime quando;  // the station's clock
};

// What the heartbeat writes: a copy taken under the lock.
struct Instantaneo {
    QString estacao;
    int empresa = 0;
    qint64 lados = 0;  // recorded since the station started, less those it reversed
    std::optional<UltimoLado> ultimoLado;
    std::array<SituacaoLigacao, size_t(Ligacao::Quantidade)> ligacoes;
    bool telaAberta = false;
};

class RegistroMetricas {
public:
    // The recording cycle's buckets, in seconds.
    static constexpr std::array<double, 9> kLimitesGravacao{0.05, 0.1, 0.25, 0.5, 1, 2, 5, 10, 30};

    RegistroMetricas();

    void definirEstacao(const QString& estacao, int empresa, const QString& versao);
    void ladoGravado(const UltimoLado& lado);
    // The side reversed; when it is the last one recorded, the one before is the last again.
    void estorno(qint64 sequencia, const QString& banda);
    // A frame the station read: a reading, or refused with its reason.
    void quadroLido(MotivoRecusa recusa);
    void gravacao(double segundos);
    void ligacao(Ligacao l, const SituacaoLigacao& s);
    // The labels that failed since the start, as the printers count them (never goes down).
    void etiquetasFalhas(qint64 total);
    // The station's outbox: events still to send, and today's that failed; -1 while unknown.
    void saidaRastreabilidade(int pendentes, int falharam);
    void tela(bool aberta);

    // The Prometheus text exposition format (version 0.0.4).
    QByteArray textoPrometheus() const;
    struct Saude {
        bool bem = false;
        QString texto;  // "ok", or why not
    };
    // Up while the screen is and its database is not lost.
    Saude saude() const;
    Instantaneo instantaneo() const;

private:
    mutable std::mutex mutex_;
    QString estacao_, versao_;
    int empresa_ = 0;
    qint64 lados_ = 0, estornos_ = 0, quadros_ = 0, etiquetasFalhas_ = 0;
    std::map<MotivoRecusa, qint64> recusados_;
    std::array<qint64, kLimitesGravacao.size()> baldes_{};  // not cumulative here
    qint64 gravacoes_ = 0;
    double somaGravacao_ = 0;
    std::array<SituacaoLigacao, size_t(Ligacao::Quantidade)> ligacoes_;
    int pendentes_ = -1, falharam_ = -1;
    std::deque<UltimoLado> ultimosLados_;  // the newest last, a few of them
    bool telaAberta_ = false, telaFoiAberta_ = false;
};

}  // namespace pesagem::metricas
